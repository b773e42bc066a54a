#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Backup and restore of the shop's embedded database file. Either one
// finishes completely or leaves every file as it was; what an interrupted
// run left of its work files is removed by the next run.

struct FileOutcome {
    bool done = false;
    QString message; // for the operator when not done
};

// "yyyy-MM-dd-DatabaseDravelo.db" for the day.
QString ProposedBackupName(const QDate& day);

// Writes a complete copy of the live database to the target through SQLite's
// online backup: first into a new file beside the target, which is synced and
// then replaces it, so that an existing target is only ever replaced by a
// whole copy. The live file and the journal, log and shared-memory files
// SQLite keeps beside it are refused as targets.
FileOutcome BackupDatabase(const QString& livePath, const QString& target);

// Why the file cannot be a database of this program (a text file, a
// damaged database, another program's database, tables that cannot be
// completed, a column that the program's saves would leave empty but that
// must be filled); empty when it can. The file is checked as SQLite shows it,
// its write-ahead log counted and a broken write rolled back: on a copy,
// unless SQLite shows it as it stands and it is complete, when it is read
// where it is and left unchanged.
QString RestoreSourceProblem(const QString& path);

// Replaces the content of the live database with that of the source once
// the source, as SQLite shows it, has proved a sound database of this program
// with the program's tables and columns (given them on a private copy where
// it lacks some). The content is written into the
// live database through SQLite's online backup in one transaction, so other
// terminals wait for it and then read the restored content; the content it
// replaces is kept beside it as "<name>.before-restore-yyyyMMdd-HHmmss.db"
// (with "-2", "-3" and on after the time when that name is taken, so that
// no kept copy is ever replaced), taken under the same lock. Done only once
// the live database reads back sound; otherwise it is as it was.
FileOutcome RestoreDatabase(const QString& livePath, const QString& source, const QDateTime& now);
