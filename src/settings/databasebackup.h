#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Backup and restore of the shop's embedded database file. Either one
// finishes completely or leaves every file as it was.

struct FileOutcome {
    bool done = false;
    QString message; // for the operator when not done
};

// "yyyy-MM-dd-DatabaseDravelo.db" for the day.
QString ProposedBackupName(const QDate& day);

// Writes a complete copy of the live database to the target: first into a
// new file beside the target, which then replaces it, so that an existing
// target is only ever replaced by a whole copy. The live file itself is
// refused as target.
FileOutcome BackupDatabase(const QString& livePath, const QString& target);

// Why the file cannot be a database of this program (a text file, a
// damaged database, another program's database); empty when it can.
QString RestoreSourceProblem(const QString& path);

// Replaces the live database with a copy of the source once that copy has
// proved a sound database of this program. The current file is kept beside
// it as "<name>.before-restore-yyyyMMdd-HHmmss.db" first; the shared
// connection is closed meanwhile and open again (and probed) afterwards.
FileOutcome RestoreDatabase(const QString& livePath, const QString& source, const QDateTime& now);
