#include "settings/databasebackup.h"

#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqlitehandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The live database is only ever read and written through SQLite. A file
// descriptor of its own on the live file would, once closed, drop every lock
// this process holds on it (POSIX locks belong to the process, not to the
// descriptor), and a file renamed over it would leave the other terminals
// writing into the old one. SQLite's online backup copies page by page under
// SQLite's own locks, so other terminals wait while it writes and read the new
// content on the connections they have open.

namespace {

// What SQLite keeps beside a database file while it writes.
const char* const SqliteCompanions[] = {"-journal", "-wal", "-shm"};

// The program's work files: "<target>.part-XXXXXX" for a copy being written,
// "<live>.restore-XXXXXX" for the folder a chosen file is checked in. What a
// run that was killed left of them is removed by the next run.
const QLatin1String PartTag(".part-");
const QLatin1String RestoreTag(".restore-");
const QLatin1String CheckedName("restore.db");

// How long a connection waits for another terminal's lock, as the shared
// connection does.
constexpr int BusyMilliseconds = 5000;

// Pages of a copy written between two starts of its way to the disk.
constexpr int StepPages = 1024;

FileOutcome refused(const QString& message)
{
    return {false, message};
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString absolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(fsPath(a), fsPath(b), error))
        return true;
    return absolutePath(a) == absolutePath(b);
}

// The path with its folder resolved through links, so that two spellings of
// one place compare equal; the file itself need not exist.
QString resolvedPath(const QString& path)
{
    const QFileInfo info(absolutePath(path));
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// True when the path names the journal, log or shared-memory file SQLite
// keeps beside the live database: SQLite would delete or overwrite it. A
// live database named through a link has them beside the file the link
// leads to, where SQLite opens it.
bool isCompanionOf(const QString& livePath, const QString& path)
{
    const QString candidate = resolvedPath(path);
    for (const QString& live : {resolvedPath(livePath), QFileInfo(livePath).canonicalFilePath()})
        for (const char* suffix : SqliteCompanions)
            if (!live.isEmpty() && candidate == live + QLatin1String(suffix))
                return true;
    return false;
}

bool replaceFile(const QString& from, const QString& to, QString* why)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error && why)
        *why = QString::fromStdString(error.message());
    return !error;
}

// A copy made by the kernel for the program's own work, not synced: it is
// read at once and never outlives the run. It is the program's own and may
// be written whatever the mode of the file it was made from (read-only
// media, a copy its owner protected): SQLite writes into it to roll a broken
// write back or count a log in.
bool copyWorkFile(const QString& from, const QString& to)
{
    std::error_code error;
    if (!std::filesystem::copy_file(fsPath(from), fsPath(to), error) || error)
        return false;
    std::filesystem::permissions(fsPath(to), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
    return !error;
}

// Starts writing what the file holds so far to the disk, without waiting:
// the sync at its end then has less left to wait for.
void startWriteBack(int fd)
{
#ifdef __linux__
    if (fd >= 0)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

// The folder's new entry on the disk as well, after a rename into it.
void syncFolder(const QString& file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What a move to a name that must be free came to.
enum class Move { Done, Taken, Failed };

// A new file or folder of the program's work, made from a template ending in
// "XXXXXX". It holds a lock while this object lives, so that a run in another
// terminal does not take it for a leftover, and it is removed when it goes
// unless it was moved to its place.
class WorkFile {
public:
    WorkFile(const QString& pattern, bool folder)
        : m_folder(folder)
    {
        // A run in another terminal may take the new entry for a leftover
        // in the moment before it is locked, and remove it: then another
        // one is made.
        for (int attempt = 0; attempt < 10 && m_path.isEmpty(); ++attempt) {
            QByteArray name = QFile::encodeName(pattern + QStringLiteral("XXXXXX"));
            if (folder) {
                if (::mkdtemp(name.data()))
                    m_fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            } else {
                m_fd = ::mkostemp(name.data(), O_CLOEXEC);
            }
            if (m_fd < 0) {
                m_error = systemError();
                return;
            }
            if (::flock(m_fd, LOCK_EX) == 0 && stillNamed(name))
                m_path = QFile::decodeName(name);
            else
                closeFile();
        }
    }
    ~WorkFile()
    {
        closeFile();
        if (m_path.isEmpty())
            return;
        if (m_folder)
            QDir(m_path).removeRecursively();
        else
            QFile::remove(m_path);
    }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    bool isMade() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString error() const { return m_error; }
    bool sync() const { return m_fd >= 0 && ::fsync(m_fd) == 0; }
    void startWriteBack() const { ::startWriteBack(m_fd); }
    // Moves the finished file over the target in one step: the target is
    // either the old file or the new one, never a part of it.
    bool moveTo(const QString& target, QString* why)
    {
        if (!sync()) {
            *why = systemError();
            return false;
        }
        if (!replaceFile(m_path, target, why))
            return false;
        m_path.clear();
        syncFolder(target);
        return true;
    }
    // Gives the finished file the name, only while no other file has it: a
    // name taken even in the same moment by another terminal is left to it.
    Move moveToFreeName(const QString& target, QString* why)
    {
        if (!sync()) {
            *why = systemError();
            return Move::Failed;
        }
        const QByteArray name = QFile::encodeName(target);
        if (::link(QFile::encodeName(m_path).constData(), name.constData()) == 0) {
            QFile::remove(m_path);
        } else {
            if (errno == EEXIST)
                return Move::Taken;
            // A file system without hard links (a memory card's): the name
            // is taken as it was found just before.
            struct stat existing {};
            if (::lstat(name.constData(), &existing) == 0)
                return Move::Taken;
            if (!replaceFile(m_path, target, why))
                return Move::Failed;
        }
        m_path.clear();
        syncFolder(target);
        return Move::Done;
    }

private:
    // True while the name still leads to the file this object holds open.
    bool stillNamed(const QByteArray& name) const
    {
        struct stat held {};
        struct stat named {};
        return ::fstat(m_fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
               && held.st_ino == named.st_ino;
    }
    void closeFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    bool m_folder;
    int m_fd = -1;
    QString m_path;
    QString m_error;
};

// True when a folder holds nothing but what a check of a chosen file leaves.
bool holdsOnlyCheckedCopy(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        bool ours = name == CheckedName;
        for (const char* suffix : SqliteCompanions)
            ours = ours || name == CheckedName + QLatin1String(suffix);
        if (!ours)
            return false;
    }
    return true;
}

// Removes what an interrupted backup or restore of the program left in the
// folder: work files named by the program's patterns that no run holds now,
// whatever they hold (a backup killed midway leaves its first page zeroed:
// SQLite writes it last). The live database and SQLite's files beside it are
// never opened here.
void removeLeftovers(const QString& folder, const QString& livePath)
{
    static const QRegularExpression workName(QStringLiteral("^(.+)(\\.part-|\\.restore-)[A-Za-z0-9]{6}$"));
    const QString liveName = QFileInfo(livePath).fileName();
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = workName.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink())
            continue;
        const bool restoreWork = match.captured(2) == RestoreTag;
        // A check folder or file is named after the live database it was for.
        if (restoreWork && match.captured(1) != liveName)
            continue;
        if (sameFile(entry.absoluteFilePath(), livePath) || isCompanionOf(livePath, entry.absoluteFilePath()))
            continue;
        const bool folderEntry = entry.isDir();
        if (folderEntry && !restoreWork)
            continue;
        const int fd = ::open(QFile::encodeName(entry.absoluteFilePath()).constData(),
                              O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (folderEntry ? O_DIRECTORY : 0));
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (!folderEntry)
                QFile::remove(entry.absoluteFilePath());
            else if (holdsOnlyCheckedCopy(entry.absoluteFilePath()))
                QDir(entry.absoluteFilePath()).removeRecursively();
        }
        ::close(fd);
    }
}

// A connection of SQLite's own on a database file.
class SqliteFile {
public:
    SqliteFile(const QString& path, int flags, const char* vfs = nullptr)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_handle, flags | SQLITE_OPEN_NOMUTEX, vfs)
            != SQLITE_OK) {
            m_error = m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : QStringLiteral("out of memory");
            sqlite3_close_v2(m_handle);
            m_handle = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_handle, BusyMilliseconds);
    }
    ~SqliteFile() { sqlite3_close_v2(m_handle); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    sqlite3* handle() const { return m_handle; }
    QString error() const { return m_error; }
    // Runs a statement without values; the error text, or empty.
    QString exec(const char* sql) const
    {
        char* message = nullptr;
        if (sqlite3_exec(m_handle, sql, nullptr, nullptr, &message) == SQLITE_OK)
            return QString();
        const QString why = QString::fromUtf8(message ? message : sqlite3_errmsg(m_handle));
        sqlite3_free(message);
        return why;
    }

private:
    sqlite3* m_handle = nullptr;
    QString m_error;
};

// The live database: the shared connection when it is open on that file (so
// the program's own connection takes part in SQLite's locking as it always
// does), otherwise a connection of its own.
class LiveDatabase {
public:
    explicit LiveDatabase(const QString& livePath)
    {
        if (sqlite3* shared = SqliteHandle(DatabaseConnection())) {
            const char* file = sqlite3_db_filename(shared, "main");
            if (file && *file && sameFile(QString::fromUtf8(file), livePath)) {
                m_handle = shared;
                return;
            }
        }
        m_own = std::make_unique<SqliteFile>(livePath, SQLITE_OPEN_READWRITE);
        m_handle = m_own->handle();
        m_error = m_own->error();
    }
    sqlite3* handle() const { return m_handle; }
    QString error() const { return m_error; }

private:
    std::unique_ptr<SqliteFile> m_own;
    sqlite3* m_handle = nullptr;
    QString m_error;
};

// One run of SQLite's online backup from one connection's database into
// another's. The destination stays locked for writing from the first step to
// the last; finishing before the last step leaves it as it was.
class PageCopy {
public:
    PageCopy(sqlite3* destination, sqlite3* source)
        : m_destination(destination)
        , m_copy(sqlite3_backup_init(destination, "main", source, "main"))
    {
        if (!m_copy)
            m_error = QString::fromUtf8(sqlite3_errmsg(destination));
    }
    ~PageCopy() { sqlite3_backup_finish(m_copy); }
    PageCopy(const PageCopy&) = delete;
    PageCopy& operator=(const PageCopy&) = delete;

    bool isReady() const { return m_copy != nullptr; }
    // Takes the destination's write lock (waiting as SQLite's busy time-out
    // says) without copying a page yet.
    bool lock() { return step(0) == SQLITE_OK; }
    // Copies every page and commits them in one transaction.
    bool finish() { return finish(-1, [] {}); }
    // The same in steps of that many pages, calling back between them; the
    // source must be in a read transaction so that it cannot change between
    // two steps.
    template <class Between>
    bool finish(int pages, Between between)
    {
        for (int result = step(pages); result != SQLITE_DONE; result = step(pages)) {
            if (result != SQLITE_OK)
                return false;
            between();
        }
        const int result = sqlite3_backup_finish(m_copy);
        m_copy = nullptr;
        if (result != SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errstr(result));
            return false;
        }
        return true;
    }
    // Once locked: every page but the last, which commits. What is copied
    // so far waits in the destination's cache and journal: finishing here
    // leaves the destination as it was. The source must be in a read
    // transaction, so that its pages cannot change between two steps.
    bool copyAllButLast()
    {
        const int remaining = m_copy ? sqlite3_backup_remaining(m_copy) : 0;
        if (remaining <= 1)
            return m_copy != nullptr;
        const int result = step(remaining - 1);
        return result == SQLITE_OK || result == SQLITE_DONE;
    }
    QString error() const { return m_error; }

private:
    // SQLite's answer to one step; its error text kept when it failed.
    int step(int pages)
    {
        if (!m_copy)
            return SQLITE_MISUSE;
        const int result = sqlite3_backup_step(m_copy, pages);
        if (result == SQLITE_OK || result == SQLITE_DONE)
            return result;
        m_error = QString::fromUtf8(sqlite3_errmsg(m_destination));
        if (m_error.isEmpty() || m_error == QLatin1String("not an error"))
            m_error = QString::fromUtf8(sqlite3_errstr(result));
        return result;
    }

    sqlite3* m_destination;
    sqlite3_backup* m_copy;
    QString m_error;
};

// A copy of a connection's database written into a new file beside the
// target, which then takes the target's place: the target is only ever
// replaced by a whole, consistent copy.
class DatabaseCopy {
public:
    explicit DatabaseCopy(const QString& target)
        : m_target(QFileInfo(target).absoluteFilePath())
        , m_part(m_target + PartTag, false)
    {
    }
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    // Writes every page of the source into the new file; the error text, or
    // empty when done.
    QString write(sqlite3* source, const QString& permissionsOf)
    {
        if (!m_part.isMade())
            return QStringLiteral("folder tujuan tidak bisa ditulis: ") + m_part.error();
        {
            SqliteFile copy(m_part.path(), SQLITE_OPEN_READWRITE);
            if (!copy.handle())
                return copy.error();
            // A new file needs no journal and no sync of its own: until it
            // takes the target's place it is nobody's database, and it is
            // synced once, whole, before it does.
            for (const char* setting : {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF"})
                if (const QString why = copy.exec(setting); !why.isEmpty())
                    return why;
            // Read in one transaction, so the source cannot change between
            // two steps; each step's pages start on their way to the disk
            // while the next are copied.
            bool ownRead = false;
            if (sqlite3_get_autocommit(source)) {
                ownRead = sqlite3_exec(source, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)
                          == SQLITE_OK;
                if (!ownRead && !sqlite3_get_autocommit(source))
                    sqlite3_exec(source, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            const bool reading = !sqlite3_get_autocommit(source);
            PageCopy pages(copy.handle(), source);
            const bool copied = pages.finish(reading ? StepPages : -1, [this] { m_part.startWriteBack(); });
            if (ownRead)
                sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
            if (!copied)
                return pages.error();
        }
        QFile::setPermissions(m_part.path(), QFile::permissions(permissionsOf));
        return QString();
    }
    // Once written: the copy synced to the disk, moved over the target and
    // the folder's entry synced too; the error text, or empty when done.
    QString place()
    {
        QString why;
        if (!m_part.moveTo(m_target, &why))
            return why.isEmpty() ? QStringLiteral("salinan tidak bisa disimpan") : why;
        return QString();
    }
    // The same under the first of the names (1, 2, ...) that no file has,
    // never replacing one; the error text, or empty when done.
    template <class NameFor>
    QString placeAtFreeName(NameFor nameFor, QString* placedAt)
    {
        QString why = QStringLiteral("salinan tidak bisa disimpan");
        for (int count = 1; count <= 9999; ++count) {
            const QString name = nameFor(count);
            switch (m_part.moveToFreeName(name, &why)) {
            case Move::Done:
                *placedAt = name;
                return QString();
            case Move::Taken:
                continue;
            case Move::Failed:
                return why;
            }
        }
        return why;
    }

private:
    QString m_target;
    WorkFile m_part;
};

// Copies the database of the connection to the target; the error text, or
// empty when done.
QString copyDatabaseTo(sqlite3* source, const QString& target, const QString& permissionsOf)
{
    DatabaseCopy copy(target);
    if (const QString why = copy.write(source, permissionsOf); !why.isEmpty())
        return why;
    return copy.place();
}

// The copy of the live database kept beside it before a restore, taken at
// the one moment when the restore already holds the write lock and nothing
// can have changed since: a save of another terminal is then either in the
// kept copy or comes after the restore, never lost between the two.
//
// In the plain journal mode the restore's lock shuts readers out as well, so
// a reader of its own holds a read lock from the start. The restore, wanting
// its exclusive lock, has to wait for that reader; its wait (the busy
// handler) takes the copy through the reader once the restore holds the
// pending lock, which bars every other writer and every new reader, and then
// lets the reader go. Should another writer take the write lock first, the
// reader steps aside until it is done. With a write-ahead log readers are not
// shut out: the copy is read after the restore holds its lock.
//
// The copy is named "<stem>.db", or "<stem>-2.db" and on when that name is
// taken (two restores within one second of the clock): a kept copy never
// replaces another.
class KeptCopy {
public:
    KeptCopy(sqlite3* live, const QString& livePath, const QString& stem)
        : m_live(live)
        , m_livePath(livePath)
        , m_stem(stem)
        , m_copy(name(1))
        , m_holder(livePath, SQLITE_OPEN_READWRITE)
        , m_reader(livePath, SQLITE_OPEN_READONLY)
    {
        for (const SqliteFile* connection : {&m_holder, &m_reader})
            if (!connection->handle()) {
                m_error = connection->error();
                return;
            }
        m_writeAhead = journalMode() == "wal";
        // Read whole once: through a mapping rather than a read per page.
        m_reader.exec(QByteArray("PRAGMA mmap_size = " + QByteArray::number(QFileInfo(livePath).size() + (1 << 20)))
                          .constData());
        if (!holdWriteLock() || (!m_writeAhead && !holdReadLock()))
            return;
        sqlite3_busy_handler(m_live, &KeptCopy::onBusy, this);
        m_waiting = true;
    }
    // A kept copy that the restore did not keep (it failed) goes with it.
    ~KeptCopy()
    {
        stopWaiting();
        if (!m_placed.isEmpty() && !m_keep)
            QFile::remove(m_placed);
    }
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;

    bool isReady() const { return m_error.isEmpty(); }
    // Once the restore holds its lock: the copy written (or written now),
    // on the disk under its name, its folder synced, so that the content the
    // restore replaces is never lost, whatever happens after. Gives the live
    // connection its usual wait back either way.
    bool finish()
    {
        stopWaiting();
        releaseWriteLock();
        if (!m_done && m_error.isEmpty()) {
            if (m_writeAhead && holdReadLock())
                take();
            else if (m_error.isEmpty())
                m_error = QStringLiteral("database terkunci");
        }
        m_reader.exec("ROLLBACK");
        if (m_done)
            m_error = m_copy.placeAtFreeName([this](int count) { return name(count); }, &m_placed);
        return !m_placed.isEmpty();
    }
    QString path() const { return m_placed; }
    // The restore committed: the copy stays.
    void keep() { m_keep = true; }
    QString error() const { return m_error; }

private:
    static int onBusy(void* self, int) { return static_cast<KeptCopy*>(self)->busy(); }

    QByteArray journalMode() const
    {
        QByteArray mode;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_reader.handle(), "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            mode = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))).toLower();
        sqlite3_finalize(statement);
        return mode;
    }
    // The holder queues for the write lock as any writer does, so that the
    // restore does not have to win it against a terminal saving in a loop.
    bool holdWriteLock()
    {
        m_error = m_holder.exec("BEGIN IMMEDIATE");
        m_holding = m_error.isEmpty();
        return m_holding;
    }
    void releaseWriteLock()
    {
        if (m_holding)
            m_holder.exec("ROLLBACK");
        m_holding = false;
    }
    bool holdReadLock()
    {
        m_reader.exec("ROLLBACK");
        m_error = m_reader.exec("BEGIN; SELECT count(*) FROM sqlite_master");
        return m_error.isEmpty();
    }
    QString name(int count) const
    {
        return m_stem + (count > 1 ? QStringLiteral("-%1").arg(count) : QString()) + QStringLiteral(".db");
    }
    // The other terminals wait while the copy is read.
    void take()
    {
        m_error = m_copy.write(m_reader.handle(), m_livePath);
        m_done = m_error.isEmpty();
    }
    void stopWaiting()
    {
        if (m_waiting)
            sqlite3_busy_timeout(m_live, BusyMilliseconds);
        m_waiting = false;
    }
    // The lock the live connection holds on its file now.
    int lockState() const
    {
        int state = SQLITE_LOCK_PENDING;
        if (sqlite3_file_control(m_live, "main", SQLITE_FCNTL_LOCKSTATE, &state) != SQLITE_OK)
            state = SQLITE_LOCK_PENDING;
        return state;
    }

    int busy()
    {
        // The restore's first wait is for the holder: it hands over.
        if (m_holding) {
            releaseWriteLock();
            return 1;
        }
        if (!m_writeAhead && !m_done && m_error.isEmpty()) {
            const int state = lockState();
            if (state >= SQLITE_LOCK_PENDING) {
                take();
                m_reader.exec("ROLLBACK");
                return m_done ? 1 : 0;
            }
            if (state < SQLITE_LOCK_RESERVED) {
                // Another writer came first and waits for the reader: the
                // reader steps aside until it is done, and the restore
                // queues again.
                m_reader.exec("ROLLBACK");
                return holdWriteLock() && holdReadLock() ? 1 : 0;
            }
        }
        if (m_waited >= BusyMilliseconds)
            return 0;
        sqlite3_sleep(10);
        m_waited += 10;
        return 1;
    }

    sqlite3* m_live;
    QString m_livePath;
    QString m_stem;
    DatabaseCopy m_copy;
    SqliteFile m_holder;
    SqliteFile m_reader;
    bool m_writeAhead = false;
    bool m_holding = false;
    bool m_waiting = false;
    bool m_done = false;
    int m_waited = 0;
    QString m_error;
    QString m_placed;
    bool m_keep = false;
};

// What PRAGMA quick_check finds of the database of a connection: SQLite's
// error when it cannot read it, the text given when it finds damage, empty
// when it is sound.
QString quickCheck(sqlite3* handle, const QString& unsound)
{
    sqlite3_stmt* statement = nullptr;
    QString why;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK)
        why = QString::fromUtf8(sqlite3_errmsg(handle));
    else if (sqlite3_step(statement) != SQLITE_ROW)
        why = QString::fromUtf8(sqlite3_errmsg(handle));
    else if (const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
             !answer || std::strcmp(answer, "ok") != 0)
        why = unsound;
    sqlite3_finalize(statement);
    return why;
}

// True when SQLite shows the file as it stands: a database in the plain
// journal mode with no journal or log beside it, so there is nothing to roll
// back or to count in, and it can be read where it is, unchanged.
bool readableInPlace(const QString& path)
{
    for (const char* suffix : {"-wal", "-journal"})
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith(QByteArrayView("SQLite format 3\0", 16)) && header[18] == 1
           && header[19] == 1;
}

QString sqliteUri(const QString& path, const char* mode)
{
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + QStringLiteral("?mode=")
           + QLatin1String(mode);
}

// Why the program's saves would fail on the database: a column of one of the
// program's tables (a newer program's) that may not be left empty and has no
// default, which no save of this program fills; empty when there is none.
// Such a file is refused rather than given values the shop never entered.
QString unfilledColumn(const QSqlDatabase& database)
{
    QSqlQuery columns(database);
    columns.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE \"notnull\" AND dflt_value IS NULL"));
    for (const TableDef& table : SchemaTables()) {
        columns.bindValue(0, table.name);
        if (!columns.exec())
            return QStringLiteral("tabel %1 tidak bisa dibaca: %2").arg(table.name, columns.lastError().text());
        while (columns.next()) {
            const QString column = columns.value(0).toString();
            if (column.compare(table.keyColumn, Qt::CaseInsensitive) != 0)
                return QStringLiteral("kolom %1.%2 harus diisi, program ini tidak mengisinya").arg(table.name, column);
        }
    }
    return QString();
}

// The chosen file as SQLite shows it. A file that SQLite shows as it stands
// and that already holds the program's tables and columns is read where it
// is, through a read-only connection that keeps a read transaction (and so
// other programs' writes out) from the check to the end of the restore.
// Any other file is copied with its write-ahead log or journal into a
// private folder beside the live database and opened there through SQLite
// (which counts the log and rolls a broken write back), given the program's
// tables and columns, and left in the plain journal mode so that the live
// database keeps its own. Either way the check reads the same content as
// the restore.
class CheckedCopy {
public:
    CheckedCopy(const QString& source, const QString& folderPattern)
        : m_connection(QStringLiteral("merapu-restore-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        if (!QFileInfo(source).isFile()) {
            m_problem = QStringLiteral("file tidak ditemukan");
            return;
        }
        if (!openInPlace(source))
            m_problem = openCopy(source, folderPattern);
        if (m_problem.isEmpty())
            m_problem = unfilledColumn(QSqlDatabase::database(m_connection, false));
    }
    ~CheckedCopy() { closeConnection(); }
    CheckedCopy(const CheckedCopy&) = delete;
    CheckedCopy& operator=(const CheckedCopy&) = delete;

    // Why the file cannot be restored, as far as opening it and finding the
    // program's tables tells; empty when it can.
    QString problem() const { return m_problem; }
    bool readsInPlace() const { return m_inPlace; }
    sqlite3* handle() const { return SqliteHandle(QSqlDatabase::database(m_connection, false)); }
    // Why the content is not a sound database, found through a connection
    // of its own, so that it may run on another thread while this one makes
    // the kept copy; empty when it is sound.
    QString damage()
    {
        if (!m_checker)
            if (const QString why = openChecker(); !why.isEmpty())
                return QStringLiteral("bukan file database: ") + why;
        const QString damaged = QStringLiteral("file database rusak");
        const QString why = quickCheck(m_checker->handle(), damaged);
        m_checker.reset();
        return why.isEmpty() || why == damaged ? why : QStringLiteral("bukan file database: ") + why;
    }
    // Once the content proved sound: why it cannot be a database of the
    // program; empty when it can, with every table and column in place.
    QString completion()
    {
        if (m_inPlace)
            return QString();
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        // Saves use every column of the current program.
        if (!CreateTables(database, false) || !AddColumns(database))
            return QStringLiteral("tabel database tidak bisa dilengkapi: ") + database.lastError().text();
        QSqlQuery mode(database);
        if (!mode.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) || !mode.next()
            || mode.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            return QStringLiteral("log database tidak bisa digabung: ") + mode.lastError().text();
        mode.finish();
        // The restore reads it in steps, each page once: a read transaction
        // keeps it as it is from the first step to the last.
        if (sqlite3_exec(handle(), "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            return QStringLiteral("file tidak bisa dibaca: ") + QString::fromUtf8(sqlite3_errmsg(handle()));
        return QString();
    }
    // The whole check at once, on this thread.
    QString unfitness()
    {
        if (!m_problem.isEmpty())
            return m_problem;
        if (const QString why = damage(); !why.isEmpty())
            return why;
        return completion();
    }

private:
    static qint64 mappingFor(const QString& path) { return QFileInfo(path).size() + (1 << 20); }

    // The checker's connection; SQLite's error, or empty.
    QString openChecker()
    {
        m_checker = std::make_unique<SqliteFile>(m_path, SQLITE_OPEN_READONLY);
        if (!m_checker->handle()) {
            const QString why = m_checker->error();
            m_checker.reset();
            return why;
        }
        // Read whole once: through a mapping of the file rather than a read
        // per page.
        m_checker->exec(QByteArray("PRAGMA mmap_size = " + QByteArray::number(mappingFor(m_path))).constData());
        return QString();
    }

    // Both connections on the file in place hold a read transaction before
    // either reads more: a writer of another program waiting for the first
    // to finish would bar the second from starting, and each would wait for
    // the other. When the second cannot start at once, the first steps aside
    // and both try again.
    bool holdReadTransactions()
    {
        if (!openChecker().isEmpty())
            return false;
        const char* const begin = "BEGIN; SELECT count(*) FROM sqlite_master";
        for (int waited = 0; waited < BusyMilliseconds; waited += 10) {
            if (sqlite3_exec(handle(), begin, nullptr, nullptr, nullptr) != SQLITE_OK)
                return false;
            sqlite3_busy_timeout(m_checker->handle(), 0);
            const bool both = m_checker->exec(begin).isEmpty();
            sqlite3_busy_timeout(m_checker->handle(), BusyMilliseconds);
            if (both)
                return true;
            for (sqlite3* connection : {handle(), m_checker->handle()})
                if (!sqlite3_get_autocommit(connection))
                    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_sleep(10);
        }
        return false;
    }

    static bool holdsProgramTables(const QSqlDatabase& database)
    {
        const QStringList tables = database.tables();
        for (const char* needed : {Tbl::TRANSAKSIJUALBELI, Tbl::MASTERUSER})
            if (!tables.contains(QLatin1String(needed), Qt::CaseInsensitive))
                return false;
        return true;
    }

    bool open(const QString& uri)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        database.setDatabaseName(uri);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!database.open()) {
            m_problem = database.lastError().text();
            return false;
        }
        // The restore reads the file whole, after the check has read it
        // through a connection of its own.
        sqlite3_exec(handle(), QByteArray("PRAGMA mmap_size = " + QByteArray::number(mappingFor(m_path))).constData(),
                     nullptr, nullptr, nullptr);
        return true;
    }

    void closeConnection()
    {
        {
            QSqlDatabase database = QSqlDatabase::database(m_connection, false);
            if (database.isOpen() && handle() && !sqlite3_get_autocommit(handle()))
                sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            database.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }

    // The file where it is, when SQLite shows it as it stands and the
    // program's tables and columns are all there: the schema steps, which
    // cannot write through this connection, then find nothing to do.
    bool openInPlace(const QString& source)
    {
        if (!readableInPlace(source))
            return false;
        m_path = source;
        m_inPlace = open(sqliteUri(source, "ro")) && holdReadTransactions();
        if (m_inPlace) {
            QSqlDatabase database = QSqlDatabase::database(m_connection, false);
            m_inPlace = holdsProgramTables(database) && CreateTables(database, false) && AddColumns(database)
                        && !sqlite3_get_autocommit(handle());
        }
        if (!m_inPlace) {
            m_checker.reset();
            closeConnection();
            m_problem.clear();
        }
        return m_inPlace;
    }

    QString openCopy(const QString& source, const QString& folderPattern)
    {
        m_folder = std::make_unique<WorkFile>(folderPattern, true);
        if (!m_folder->isMade())
            return QStringLiteral("folder database tidak bisa ditulis: ") + m_folder->error();
        m_path = QDir(m_folder->path()).filePath(CheckedName);
        if (!copyWorkFile(source, m_path))
            return QStringLiteral("file tidak bisa dibaca");
        for (const char* suffix : {"-wal", "-journal"}) {
            const QString companion = source + QLatin1String(suffix);
            if (QFileInfo(companion).isFile() && !copyWorkFile(companion, m_path + QLatin1String(suffix)))
                return QStringLiteral("file %1 tidak bisa dibaca").arg(QFileInfo(companion).fileName());
        }
        if (!open(sqliteUri(m_path, "rw")))
            return m_problem;
        // The first read counts the log in or rolls the broken write back,
        // before the check opens the file too. A file without the program's
        // tables goes no further: an empty file is an empty database to
        // SQLite, and copying one would empty the live database.
        if (sqlite3_exec(handle(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            return QStringLiteral("bukan file database: ") + QString::fromUtf8(sqlite3_errmsg(handle()));
        if (!holdsProgramTables(QSqlDatabase::database(m_connection, false)))
            return QStringLiteral("bukan database program ini");
        return QString();
    }

    std::unique_ptr<WorkFile> m_folder;
    std::unique_ptr<SqliteFile> m_checker;
    QString m_connection;
    QString m_path;
    QString m_problem;
    bool m_inPlace = false;
};

} // namespace

QString ProposedBackupName(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-DatabaseDravelo.db");
}

FileOutcome BackupDatabase(const QString& livePath, const QString& target)
{
    const auto cannot = [](const QString& why) {
        return refused(QStringLiteral("Database tidak bisa dibackup (%1), tidak ada file yang diubah  ").arg(why));
    };
    if (livePath.trimmed().isEmpty() || !QFileInfo(livePath).isFile())
        return cannot(QStringLiteral("file database tidak ditemukan"));
    if (target.trimmed().isEmpty())
        return cannot(QStringLiteral("nama file backup kosong"));
    if (sameFile(livePath, target) || isCompanionOf(livePath, target))
        return refused(
            QStringLiteral("File backup tidak boleh file database yang sedang dipakai, pilih nama file lain  "));
    if (QFileInfo(target).isDir())
        return cannot(QStringLiteral("tujuan adalah sebuah folder"));
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return cannot(QStringLiteral("folder tujuan tidak ditemukan"));

    removeLeftovers(QFileInfo(livePath).absolutePath(), livePath);
    removeLeftovers(QFileInfo(target).absolutePath(), livePath);
    const LiveDatabase live(livePath);
    if (!live.handle())
        return cannot(live.error());
    if (const QString why = copyDatabaseTo(live.handle(), target, livePath); !why.isEmpty())
        return cannot(why);
    return {true, QString()};
}

QString RestoreSourceProblem(const QString& path)
{
    CheckedCopy copy(path, QDir(QDir::tempPath()).filePath(QStringLiteral("merapu-check-")));
    return copy.unfitness();
}

FileOutcome RestoreDatabase(const QString& livePath, const QString& source, const QDateTime& now)
{
    const auto cannot = [](const QString& why) {
        return refused(
            QStringLiteral("Database tidak bisa di-Restore (%1), database yang ada tetap seperti semula  ").arg(why));
    };
    if (livePath.trimmed().isEmpty() || !QFileInfo(livePath).isFile())
        return cannot(QStringLiteral("file database tidak ditemukan"));
    if (sameFile(livePath, source))
        return refused(
            QStringLiteral("File yang dipilih adalah database yang sedang dipakai, database tidak diganti  "));

    const QFileInfo liveFile(livePath);
    removeLeftovers(liveFile.absolutePath(), livePath);
    // What is checked is what is restored: a private copy, or the file itself
    // under a read transaction that it keeps until the restore is done.
    CheckedCopy incoming(source, liveFile.absoluteFilePath() + RestoreTag);
    const auto unfit = [](const QString& problem) {
        return refused(
            QStringLiteral("File yang dipilih bukan database program ini yang utuh (%1), database tidak diganti  ")
                .arg(problem));
    };
    if (const QString problem = incoming.problem(); !problem.isEmpty())
        return unfit(problem);

    const LiveDatabase live(livePath);
    if (!live.handle())
        return cannot(live.error());
    PageCopy restore(live.handle(), incoming.handle());
    if (!restore.isReady())
        return cannot(restore.error());

    KeptCopy keptCopy(live.handle(), liveFile.absoluteFilePath(),
                      liveFile.absoluteDir().filePath(liveFile.completeBaseName() + QStringLiteral(".before-restore-")
                                                      + now.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (!keptCopy.isReady())
        return cannot(keptCopy.error());
    // The chosen file is checked on a connection of its own while this
    // thread takes the lock, stores the kept copy and (for a file read where
    // it is, which needs nothing more) copies the restored pages; a file that
    // fails takes its kept copy and those pages back with it. Until the last
    // page, which commits, the live file holds what it held.
    QString damage;
    std::jthread checker([&incoming, &damage] { damage = incoming.damage(); });
    const bool locked = restore.lock();
    const bool kept = keptCopy.finish();
    const bool early = locked && kept && incoming.readsInPlace();
    const bool copiedEarly = early && restore.copyAllButLast();
    checker.join();
    const QString problem = damage.isEmpty() ? incoming.completion() : damage;
    if (!problem.isEmpty())
        return unfit(problem);
    if (!locked || !kept)
        return cannot(kept ? restore.error()
                           : QStringLiteral("salinan database lama tidak bisa dibuat: ") + keptCopy.error());
    if ((early && !copiedEarly) || !restore.finish())
        return cannot(restore.error());
    keptCopy.keep();
    if (const QString why = quickCheck(live.handle(), QStringLiteral("pemeriksaan database gagal")); !why.isEmpty()) {
        // Not expected after a committed copy; the kept copy goes back.
        const SqliteFile before(keptCopy.path(), SQLITE_OPEN_READONLY);
        if (before.handle()) {
            PageCopy back(live.handle(), before.handle());
            back.finish();
        }
        return cannot(why);
    }
    return {true, QString()};
}
