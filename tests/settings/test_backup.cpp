#include "settingsfixture.h"

#include "platform/clock.h"
#include "platform/pushbutton.h"
#include "settings/databasebackup.h"
#include "settings/frmpengaturandbhapus.h"

#include "transactions/unitrow.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Every column of every unit, in key order.
QList<QVariantList> Units(QSqlDatabase database)
{
    QSqlQuery query(database);
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM TRANSAKSIJUALBELI ORDER BY Kode")))
        << query.lastError().text().toStdString();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

void AddUnit(QSqlDatabase database, const QString& kode, const QString& name, const QString& price)
{
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO TRANSAKSIJUALBELI (Kode, NomorSeri, NamaBarang, HargaBeli, "
                                  "TanggalPembelian, StatusTerjual) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value : QVariantList{kode, kode.right(6), name, price, "2012-03-10 10:15:00", "BELUM TERJUAL"})
        insert.addBindValue(value);
    ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
}

// A connection of its own on a database file, for as long as it lives.
class FileConnection {
public:
    explicit FileConnection(const QString& path, const QString& options = QString())
        : m_name(QStringLiteral("file-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        database.setConnectOptions(options.isEmpty() ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000") : options);
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
    }
    ~FileConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    void exec(const QString& sql) const
    {
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }

private:
    QString m_name;
};

// The units of a database file, read through a connection of its own.
QList<QVariantList> UnitsIn(const QString& path)
{
    const FileConnection file(path);
    return Units(file.db());
}

QStringList Keys(QSqlDatabase database)
{
    QStringList keys;
    QSqlQuery query(database);
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT Kode FROM TRANSAKSIJUALBELI ORDER BY Kode")));
    while (query.next())
        keys << query.value(0).toString();
    return keys;
}

// A database file with the program's tables and the named units.
void MakeShopFile(const QString& path, int units, const QString& namePattern)
{
    const FileConnection file(path);
    ASSERT_TRUE(CreateTables(file.db(), false));
    file.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < units; ++i)
        AddUnit(file.db(), QStringLiteral("20120310-101500-35%1").arg(i, 4, 10, QLatin1Char('0')),
                namePattern.arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("1000"));
    file.exec(QStringLiteral("COMMIT"));
}

// A database file made by the statements given.
void MakeFile(const QString& path, const QStringList& statements)
{
    const FileConnection file(path);
    for (const QString& statement : statements)
        file.exec(statement);
}

// A copy of an older program: its tables lack most columns.
void MakeOlderFile(const QString& path)
{
    MakeFile(path, {"CREATE TABLE TRANSAKSIJUALBELI (Kode TEXT PRIMARY KEY, NomorSeri TEXT)",
                    "CREATE TABLE MASTERUSER (Nama TEXT)",
                    "INSERT INTO TRANSAKSIJUALBELI VALUES ('20120310-101500-351234', '351234')"});
}

// A purchase stored through the program's own save.
void ExpectPurchaseStored(QSqlDatabase database)
{
    PurchaseEntry entry;
    entry.nomorSeri = QStringLiteral("359876");
    entry.namaBarang = QStringLiteral("Telepon C");
    entry.hargaBeli = QStringLiteral("1000");
    const WriteOutcome outcome = AddPurchase(database, entry, QDateTime(QDate(2012, 3, 11), QTime(9, 0)));
    EXPECT_TRUE(outcome.stored()) << outcome.error.toStdString();
}

// Another terminal: a connection of its own, in a thread of its own, that
// stores purchases one after another until it is told to stop, then reads
// the keys on the same connection.
class SavingTerminal {
public:
    // Its purchases take serials from the first one given on.
    SavingTerminal(const QString& path, int firstSerial)
        : m_thread([this, path, firstSerial] { run(path, firstSerial); })
    {
    }
    ~SavingTerminal() { stop(); }
    // Waits until the terminal has stored that many purchases in all (each
    // is synced to the disk, which a busy machine may take its time over).
    bool waitForStored(int count) const
    {
        for (int i = 0; i < 10000 && m_stored.load() < count && !m_finished; ++i)
            QThread::msleep(2);
        return m_stored.load() >= count;
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int stored() const { return m_stored.load(); }
    // After stop: the keys of every purchase the terminal was told it stored,
    // and the keys it read last on its own connection.
    QStringList storedKeys;
    QStringList lastRead;
    QStringList failures;

private:
    void run(const QString& path, int firstSerial)
    {
        {
            const FileConnection terminal(path);
            const QDateTime start(QDate(2012, 3, 11), QTime(9, 0));
            for (int i = firstSerial; i < firstSerial + 200 && !m_stop; ++i) {
                PurchaseEntry entry;
                entry.nomorSeri = QStringLiteral("3599%1").arg(i, 6, 10, QLatin1Char('0'));
                entry.namaBarang = QStringLiteral("Terminal dua");
                entry.hargaBeli = QStringLiteral("1000");
                const QDateTime moment = start.addSecs(i);
                const WriteOutcome outcome = AddPurchase(terminal.db(), entry, moment);
                if (outcome.stored()) {
                    storedKeys << MakeUnitKey(moment, entry.nomorSeri);
                    ++m_stored;
                } else {
                    failures << outcome.error;
                }
                QThread::msleep(1);
            }
            lastRead = Keys(terminal.db());
        }
        m_finished = true;
    }

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_stored{0};
    std::thread m_thread;
};

// Another process holding a work file's lock, as a backup running in
// another terminal does; kill() ends it as kill -9 would, dropping the lock.
class LockHolder {
public:
    explicit LockHolder(const QString& path)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const QByteArray name = QFile::encodeName(path);
        m_child = fork();
        if (m_child == 0) {
            const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            const char locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            (void)!::write(ready[1], &locked, 1);
            for (;;)
                ::pause();
        }
        char locked = 0;
        m_holding = m_child > 0 && ::read(ready[0], &locked, 1) == 1 && locked == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() { kill(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holding() const { return m_holding; }
    void kill()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        m_child = -1;
        m_holding = false;
    }

private:
    pid_t m_child = -1;
    bool m_holding = false;
};

const QString BackedUp = QStringLiteral("Database berhasil dibackup");
const QString Restored = QStringLiteral("Database berhasil di-Restore  ");

} // namespace

class BackupTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        setClockForTesting([] { return QDateTime(QDate(2012, 3, 10), QTime(10, 15, 30)); });
        AddUnit(db(), QStringLiteral("20120310-101500-356789"), QStringLiteral("Telepon \"Nokia\" O'Neil"),
                QStringLiteral("1500000"));
        AddUnit(db(), QStringLiteral("20120310-101600-351111"), QStringLiteral("Telepon B"), QStringLiteral("250000"));
        units = Units(db());
        messages->answer(MsgAnswer::Yes);
        messages->answer(MsgAnswer::Yes);
        FrmPengaturanDBHapus::OpenAfterQuestions(nullptr, QStringLiteral("?"));
        window = FrmPengaturanDBHapus::Peek();
        messages->clear();
    }
    void TearDown() override
    {
        setClockForTesting({});
        SettingsTest::TearDown();
    }
    // Restores from the file, answering both questions with go on.
    void restoreFrom(const QString& path)
    {
        messages->clear();
        dialogs->answer(path);
        messages->answer(MsgAnswer::Yes);
        messages->answer(MsgAnswer::Ok);
        QTest::mouseClick(window->CmdRestore, Qt::LeftButton);
    }
    QStringList folderFiles() const
    {
        return QDir(folder->path()).entryList(QDir::Files, QDir::Name);
    }
    // A restore from the file is refused with a message that says why, and
    // leaves the live database and the files beside it as they were.
    void expectRestoreRefused(const QString& path, const QString& why)
    {
        const QByteArray before = Bytes(Globals::AccessDatabasePath);
        const QStringList files = folderFiles();
        restoreFrom(path);
        ASSERT_EQ(messages->count(), 3);
        EXPECT_TRUE(messages->last().text.contains(why)) << messages->last().text.toStdString();
        EXPECT_EQ(Bytes(Globals::AccessDatabasePath), before);
        EXPECT_EQ(folderFiles(), files);
        EXPECT_EQ(Units(db()), units);
    }

    QList<QVariantList> units;
    FrmPengaturanDBHapus* window = nullptr;
};

TEST_F(BackupTest, BackupThenRestoreGivesBackEveryUnit)
{
    const QString target = folder->file(QStringLiteral("cadangan/2012-03-10-DatabaseDravelo.db"));
    QDir(folder->path()).mkdir(QStringLiteral("cadangan"));
    WriteFile(target, "an older backup"); // replaced without a question
    dialogs->answer(target);
    QTest::mouseClick(window->CmdBackup, Qt::LeftButton);
    ASSERT_EQ(dialogs->requests().size(), 1);
    EXPECT_TRUE(dialogs->requests()[0].save);
    EXPECT_EQ(dialogs->requests()[0].suggestedName, QStringLiteral("2012-03-10-DatabaseDravelo.db"));
    EXPECT_EQ(messages->texts(), QStringList{BackedUp});
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(messages->last().icon, MsgIcon::Information);
    EXPECT_EQ(QDir(folder->file(QStringLiteral("cadangan"))).entryList(QDir::Files),
              QStringList{QStringLiteral("2012-03-10-DatabaseDravelo.db")});

    // Units sold and cleared after the backup come back with the restore.
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM TRANSAKSIJUALBELI"));
    AddUnit(db(), QStringLiteral("20120311-090000-359999"), QStringLiteral("Baru"), QStringLiteral("1"));
    const QList<QVariantList> unitsBefore = Units(db());
    restoreFrom(target);
    ASSERT_EQ(messages->count(), 3);
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("PERINGATAN !!!"));
    EXPECT_EQ(messages->shown()[0].defaultButton, 1);
    EXPECT_EQ(messages->shown()[1].text, QStringLiteral("Tekan OK untuk melanjutkan, tekan CANCEL untuk membatalkan   "));
    EXPECT_EQ(messages->shown()[1].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().title, QStringLiteral("Berhasil"));
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(Units(db()), units);
    const QString kept = folder->file(QStringLiteral("Database.before-restore-20120310-101530.db"));
    EXPECT_EQ(UnitsIn(kept), unitsBefore);
    EXPECT_EQ(folderFiles(), (QStringList{"Database.before-restore-20120310-101530.db", "Database.db",
                                          "database.ini"}));
}

TEST_F(BackupTest, RefusedBackupsChangeNoFile)
{
    const QString live = Globals::AccessDatabasePath;
    const QByteArray before = Bytes(live);
    struct Case {
        const char* what;
        QString target;
    };
    const Case cases[] = {
        {"the live file", live},
        {"the live file by another path", folder->path() + QStringLiteral("/./Database.db")},
        {"a folder that is not there", folder->file(QStringLiteral("tidak/ada/cadangan.db"))},
        {"a folder", folder->path()},
        // SQLite deletes or overwrites these at the next write.
        {"the live file's journal", live + QStringLiteral("-journal")},
        {"the live file's log", live + QStringLiteral("-wal")},
        {"the live file's shared memory", folder->path() + QStringLiteral("/./Database.db-shm")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        dialogs->answer(c.target);
        QTest::mouseClick(window->CmdBackup, Qt::LeftButton);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_NE(messages->last().text, BackedUp);
        EXPECT_EQ(messages->last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(Bytes(live), before);
        EXPECT_EQ(folderFiles(), (QStringList{"Database.db", "database.ini"}));
    }
    // Cancel does nothing at all.
    messages->clear();
    QTest::mouseClick(window->CmdBackup, Qt::LeftButton);
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(BackupTest, RefusedRestoresLeaveTheDatabaseByteForByte)
{
    const QString live = Globals::AccessDatabasePath;
    const QString backup = folder->file(QStringLiteral("backup.db"));
    ASSERT_TRUE(BackupDatabase(live, backup).done);
    const QByteArray whole = Bytes(backup);

    const QString text = folder->file(QStringLiteral("catatan.txt"));
    WriteFile(text, "Ini bukan database, hanya catatan toko.\n");
    const QString truncated = folder->file(QStringLiteral("potong.db"));
    WriteFile(truncated, whole.left(whole.size() / 2));
    const QString damaged = folder->file(QStringLiteral("rusak.db"));
    QByteArray broken = whole;
    for (qsizetype i = 4096 + 100; i < broken.size(); i += 7)
        broken[i] = char(0x5A);
    WriteFile(damaged, broken);
    const QString empty = folder->file(QStringLiteral("kosong.db"));
    WriteFile(empty, QByteArray());
    const QString foreign = folder->file(QStringLiteral("lain.db"));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(foreign);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE Pelanggan (Nama TEXT)"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    const QStringList files = folderFiles();
    const QByteArray before = Bytes(live);

    const struct {
        const char* what;
        QString path;
    } cases[] = {{"a text file", text},     {"a truncated database", truncated}, {"a damaged database", damaged},
                 {"an empty file", empty},  {"another program's database", foreign}, {"the live file", live},
                 {"a file gone after it was chosen", folder->file(QStringLiteral("hilang.db"))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restoreFrom(c.path);
        ASSERT_EQ(messages->count(), 3);
        EXPECT_NE(messages->last().text, Restored);
        EXPECT_EQ(messages->last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(Bytes(live), before);
        EXPECT_EQ(folderFiles(), files);
        EXPECT_EQ(Units(db()), units);
    }

    // No to the first question, Cancel to the second, or no file chosen.
    messages->clear();
    dialogs->answer(backup);
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->CmdRestore, Qt::LeftButton);
    dialogs->answer(backup);
    messages->answer(MsgAnswer::Yes);
    messages->answer(MsgAnswer::Cancel);
    QTest::mouseClick(window->CmdRestore, Qt::LeftButton);
    QTest::mouseClick(window->CmdRestore, Qt::LeftButton);
    EXPECT_EQ(messages->count(), 3);
    EXPECT_EQ(Bytes(live), before);
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(Units(db()), units);
}

TEST_F(BackupTest, DamagedIndexPageOfAFileReadInPlaceRefusesTheRestore)
{
    // A complete file is read where it is, and its pages are copied into the
    // live database's journal while it is checked: one damaged page of an
    // index, found by the check, takes them all back.
    const QString chosen = folder->file(QStringLiteral("indeks.db"));
    MakeShopFile(chosen, 400, QStringLiteral("Unit indeks %1"));
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        const FileConnection file(chosen);
        ASSERT_TRUE(AddColumns(file.db()));
        QSqlQuery query(file.db());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                              "'TRANSAKSIJUALBELI' AND sql IS NOT NULL ORDER BY name")));
        ASSERT_TRUE(query.next());
        page = query.value(0).toLongLong();
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
        pageSize = query.value(0).toLongLong();
    }
    QByteArray content = Bytes(chosen);
    ASSERT_GE(content.size(), page * pageSize);
    content.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, char(0x5A)));
    WriteFile(chosen, content);
    EXPECT_EQ(RestoreSourceProblem(chosen), QStringLiteral("file database rusak"));
    expectRestoreRefused(chosen, QStringLiteral("file database rusak"));
    EXPECT_EQ(Bytes(chosen), content);
}

TEST_F(BackupTest, KeptCopiesOfRestoresInOneSecondEachKeepTheirOwnName)
{
    // Three restores within one second of the clock: each kept copy takes a
    // name of its own, so what the live database held before each of them is
    // still in a file. A name taken by anything (here a folder) is passed by.
    const QString first = folder->file(QStringLiteral("pertama.db"));
    MakeShopFile(first, 50, QStringLiteral("Pertama %1"));
    const QString second = folder->file(QStringLiteral("kedua.db"));
    MakeShopFile(second, 30, QStringLiteral("Kedua %1"));
    const QString stamp = QStringLiteral("Database.before-restore-20120310-101530");
    ASSERT_TRUE(QDir().mkdir(folder->file(stamp + QStringLiteral("-3.db"))));

    restoreFrom(first);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    const QList<QVariantList> firstUnits = Units(db());
    ASSERT_EQ(firstUnits.size(), 50);
    restoreFrom(second);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    const QList<QVariantList> secondUnits = Units(db());
    ASSERT_EQ(secondUnits.size(), 30);
    restoreFrom(first);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();

    EXPECT_EQ(UnitsIn(folder->file(stamp + QStringLiteral(".db"))), units);
    EXPECT_EQ(UnitsIn(folder->file(stamp + QStringLiteral("-2.db"))), firstUnits);
    EXPECT_EQ(UnitsIn(folder->file(stamp + QStringLiteral("-4.db"))), secondUnits);
    EXPECT_EQ(Units(db()), firstUnits);
    EXPECT_EQ(folderFiles(), (QStringList{stamp + QStringLiteral("-2.db"), stamp + QStringLiteral("-4.db"),
                                          stamp + QStringLiteral(".db"), "Database.db", "database.ini", "kedua.db",
                                          "pertama.db"}));
}

TEST_F(BackupTest, DatabaseWritingAheadIsCopiedWhole)
{
    // A file written ahead into its log keeps committed rows outside the
    // file itself: the copy must hold them all the same.
    const QString logged = folder->file(QStringLiteral("logged.db"));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("logged"));
        database.setDatabaseName(logged);
        ASSERT_TRUE(database.open());
        QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        QSqlQuery(database).exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        ASSERT_TRUE(CreateTables(database, false));
        AddUnit(database, QStringLiteral("20120310-101500-350001"), QStringLiteral("Di log"), QStringLiteral("1"));
        const QString copy = folder->file(QStringLiteral("logged-copy.db"));
        ASSERT_TRUE(BackupDatabase(logged, copy).done);
        EXPECT_EQ(RestoreSourceProblem(copy), QString());
        QSqlDatabase read = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("logged-copy"));
        read.setDatabaseName(copy);
        ASSERT_TRUE(read.open());
        EXPECT_EQ(CountRows(read, Tbl::TRANSAKSIJUALBELI), 1);
        read.close();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("logged-copy"));
    QSqlDatabase::removeDatabase(QStringLiteral("logged"));
}

TEST_F(BackupTest, RestoreTakesWhatSqliteShowsOfTheChosenFile)
{
    // A file written ahead into its log, still open in another program: its
    // 77 units are all in the log, none in the file itself.
    const QString logged = folder->file(QStringLiteral("logged.db"));
    MakeShopFile(logged, 0, QString());
    QList<QVariantList> loggedUnits;
    {
        const FileConnection other(logged);
        other.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        other.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        for (int i = 0; i < 77; ++i)
            AddUnit(other.db(), QStringLiteral("20120310-101500-35%1").arg(i, 4, 10, QLatin1Char('0')),
                    QStringLiteral("Di log %1").arg(i), QStringLiteral("1000"));
        loggedUnits = Units(other.db());
        ASSERT_EQ(loggedUnits.size(), 77);
        const QString fileOnly = folder->file(QStringLiteral("file-only.db"));
        ASSERT_TRUE(QFile::copy(logged, fileOnly));
        EXPECT_EQ(UnitsIn(fileOnly).size(), 0);
        QFile::remove(fileOnly);

        restoreFrom(logged);
        EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
        EXPECT_EQ(Units(db()), loggedUnits);
    }
    // The live database keeps its own journal: no log beside it, and its
    // header still says so.
    EXPECT_EQ(Bytes(Globals::AccessDatabasePath).mid(18, 2), QByteArray("\x01\x01", 2));
    QFile::remove(folder->file(QStringLiteral("Database.before-restore-20120310-101530.db")));
    QStringList files = folderFiles();
    files.removeIf([](const QString& name) { return name.startsWith(QLatin1String("logged.db")); });
    EXPECT_EQ(files, (QStringList{"Database.db", "database.ini"}));

    // A file whose writer was killed in the middle of an update: the file
    // holds changed pages, its hot journal the rows as they were.
    const QString original = folder->file(QStringLiteral("asli.db"));
    MakeShopFile(original, 1000, QStringLiteral("Asli %1"));
    const QList<QVariantList> originalUnits = UnitsIn(original);
    const QString torn = folder->file(QStringLiteral("robek.db"));
    {
        const FileConnection writer(original);
        writer.exec(QStringLiteral("PRAGMA cache_size = 10"));
        writer.exec(QStringLiteral("BEGIN"));
        writer.exec(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET NamaBarang = 'Robk' || substr(NamaBarang, 5)"));
        // The file and its journal as the killed writer left them.
        ASSERT_TRUE(QFile::copy(original, torn));
        ASSERT_TRUE(QFile::copy(original + QStringLiteral("-journal"), torn + QStringLiteral("-journal")));
        writer.exec(QStringLiteral("ROLLBACK"));
    }
    const QString tornFileOnly = folder->file(QStringLiteral("robek-saja.db"));
    ASSERT_TRUE(QFile::copy(torn, tornFileOnly));
    const QList<QVariantList> tornUnits = UnitsIn(tornFileOnly);
    ASSERT_EQ(tornUnits.size(), 1000);
    EXPECT_NE(tornUnits, originalUnits); // what a copy of the file alone shows
    restoreFrom(torn);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    EXPECT_EQ(Units(db()), originalUnits);
}

TEST_F(BackupTest, RestoredDatabaseTakesTheProgramsColumns)
{
    const QString old = folder->file(QStringLiteral("lama.db"));
    MakeOlderFile(old);
    restoreFrom(old);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    for (const TableDef& table : SchemaTables()) {
        QStringList columns;
        for (const ColumnDef& column : table.columns)
            columns << column.name;
        EXPECT_EQ(StoredColumns(db(), table.name), columns) << table.name.toStdString();
    }
    // The program's own saves work at once.
    ExpectPurchaseStored(db());
    EXPECT_EQ(CountRows(db(), Tbl::TRANSAKSIJUALBELI), 2);
}

TEST_F(BackupTest, ChosenFileIsLeftAsItWas)
{
    // A copy of this program, complete and closed, is read where it is; one
    // of an older program is completed on a private copy. Neither changes
    // the chosen file, nor leaves anything beside it.
    const QString complete = folder->file(QStringLiteral("lengkap.db"));
    MakeShopFile(complete, 300, QStringLiteral("Lengkap %1"));
    {
        const FileConnection file(complete);
        ASSERT_TRUE(AddColumns(file.db()));
    }
    const QString old = folder->file(QStringLiteral("lama.db"));
    MakeOlderFile(old);
    QStringList unitColumns;
    for (const TableDef& table : SchemaTables())
        if (table.name == QLatin1String(Tbl::TRANSAKSIJUALBELI))
            for (const ColumnDef& column : table.columns)
                unitColumns << column.name;
    const struct {
        const char* what;
        QString path;
        int units;
    } cases[] = {{"a complete file", complete, 300}, {"a file lacking columns", old, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = Bytes(c.path);
        const QDateTime modified = QFileInfo(c.path).lastModified();
        QStringList files = folderFiles();
        restoreFrom(c.path);
        EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
        EXPECT_EQ(CountRows(db(), Tbl::TRANSAKSIJUALBELI), c.units);
        EXPECT_EQ(StoredColumns(db(), QLatin1String(Tbl::TRANSAKSIJUALBELI)), unitColumns);
        EXPECT_EQ(Bytes(c.path), before);
        EXPECT_EQ(QFileInfo(c.path).lastModified(), modified);
        QFile::remove(folder->file(QStringLiteral("Database.before-restore-20120310-101530.db")));
        EXPECT_EQ(folderFiles(), files);
    }
}

TEST_F(BackupTest, ReadOnlyChosenFileWithAJournalOrLogBesideItIsRestored)
{
    // A copy on read-only media, or one its owner protected: the file and
    // what SQLite keeps beside it may not be written, yet the broken write
    // must be rolled back and the log counted in. Run as an ordinary user,
    // whom the permissions bind.
    const struct {
        const char* what;
        const char* companion;
    } cases[] = {{"a hot journal", "-journal"}, {"a write-ahead log", "-wal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedTempFolder shared;
        const QString media = shared.file(QStringLiteral("media"));
        const QString shop = shared.file(QStringLiteral("toko"));
        QDir().mkpath(media);
        QDir().mkpath(shop);
        const QString chosen = media + QStringLiteral("/cadangan.db");
        const QString original = shared.file(QStringLiteral("asli.db"));
        MakeShopFile(original, 1000, QStringLiteral("Asli %1"));
        QList<QVariantList> expected;
        {
            const FileConnection writer(original);
            ASSERT_TRUE(AddColumns(writer.db()));
            if (QLatin1String(c.companion) == QLatin1String("-journal")) {
                // The writer killed in the middle of an update.
                expected = Units(writer.db());
                writer.exec(QStringLiteral("PRAGMA cache_size = 10"));
                writer.exec(QStringLiteral("BEGIN"));
                writer.exec(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET NamaBarang = 'Rusak'"));
            } else {
                // Every unit still in the log.
                writer.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
                writer.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
                writer.exec(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET NamaBarang = 'Di log ' || NamaBarang"));
                expected = Units(writer.db());
            }
            ASSERT_TRUE(QFile::copy(original, chosen));
            ASSERT_TRUE(QFile::copy(original + QLatin1String(c.companion), chosen + QLatin1String(c.companion)));
            if (QLatin1String(c.companion) == QLatin1String("-journal"))
                writer.exec(QStringLiteral("ROLLBACK"));
        }
        const QString live = shop + QStringLiteral("/Database.db");
        MakeShopFile(live, 2, QStringLiteral("Lama %1"));
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                              | QFile::ReadOther | QFile::WriteOther;
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exe = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(live, everyone));
        ASSERT_TRUE(QFile::setPermissions(shop, everyone | exe));
        for (const QString& file : {chosen, chosen + QLatin1String(c.companion)})
            ASSERT_TRUE(QFile::setPermissions(file, readOnly));
        ASSERT_TRUE(QFile::setPermissions(media, readOnly | exe));

        const int result = AsOrdinaryUser([&] {
            const FileOutcome outcome = RestoreDatabase(live, chosen, QDateTime(QDate(2012, 3, 10), QTime(10, 15, 30)));
            if (!outcome.done) {
                std::fprintf(stderr, "%s\n", qPrintable(outcome.message));
                return 1;
            }
            return UnitsIn(live) == expected ? 0 : 2;
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(UnitsIn(live), expected);
        EXPECT_EQ(QDir(media).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{"cadangan.db", QStringLiteral("cadangan.db") + QLatin1String(c.companion)}));
        QFile::setPermissions(media, everyone | exe); // so that it can be cleared away
    }
}

TEST_F(BackupTest, FileWithAColumnTheSavesLeaveEmptyThatMustBeFilledIsRefused)
{
    // A newer program's file: a column of a table this program writes that
    // may not be left empty, has no default, and is not named by any save.
    // Restored, every such save would fail.
    const QString newer = folder->file(QStringLiteral("baru.db"));
    {
        const FileConnection file(newer);
        const TableDef* units = FindTable(QLatin1String(Tbl::TRANSAKSIJUALBELI));
        ASSERT_TRUE(units);
        QString create = CreateTableStatement(*units, SqlDialect::forDatabase(file.db()));
        create.insert(create.lastIndexOf(QLatin1Char(')')), QStringLiteral(", Garansi TEXT NOT NULL"));
        file.exec(create);
        ASSERT_TRUE(CreateTables(file.db(), false));
        ASSERT_TRUE(AddColumns(file.db()));
        file.exec(QStringLiteral("INSERT INTO TRANSAKSIJUALBELI (Kode, Garansi) VALUES ('20120310-101500-351234', '1')"));
    }
    const QString mixed = folder->file(QStringLiteral("campur.db"));
    MakeFile(mixed, {"CREATE TABLE TRANSAKSIJUALBELI (Kode TEXT PRIMARY KEY, NomorSeri TEXT)",
                     "CREATE TABLE MASTERUSER (Nama TEXT PRIMARY KEY, Cabang TEXT NOT NULL)"});
    EXPECT_EQ(RestoreSourceProblem(newer),
              QStringLiteral("kolom TRANSAKSIJUALBELI.Garansi harus diisi, program ini tidak mengisinya"));
    const QByteArray newerBytes = Bytes(newer);
    expectRestoreRefused(newer, QStringLiteral("kolom TRANSAKSIJUALBELI.Garansi harus diisi"));
    expectRestoreRefused(mixed, QStringLiteral("kolom MASTERUSER.Cabang harus diisi"));
    EXPECT_EQ(Bytes(newer), newerBytes);

    // One with a default, or in a table of its own, is filled without the
    // program: such a file is restored, and the saves work.
    const QString filled = folder->file(QStringLiteral("terisi.db"));
    MakeFile(filled, {"CREATE TABLE TRANSAKSIJUALBELI (Kode TEXT PRIMARY KEY, Garansi TEXT NOT NULL DEFAULT '')",
                      "CREATE TABLE MASTERUSER (Nama TEXT)", "CREATE TABLE Cabang (Nama TEXT NOT NULL)"});
    restoreFrom(filled);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    ExpectPurchaseStored(db());
}

TEST_F(BackupTest, LiveFileNamedThroughALinkIsKnownByTheFileItLeadsTo)
{
    // database.ini may name the file through a link; SQLite keeps its
    // journal, log and shared memory beside the file the link leads to.
    const QString real = Globals::AccessDatabasePath;
    QDir(folder->path()).mkdir(QStringLiteral("tautan"));
    const QString link = folder->file(QStringLiteral("tautan/toko.db"));
    ASSERT_TRUE(QFile::link(real, link));
    const QString another = folder->file(QStringLiteral("lagi.db"));
    ASSERT_TRUE(QFile::link(QStringLiteral("tautan/toko.db"), another));
    Globals::AccessDatabasePath = link;
    ASSERT_EQ(Units(db()), units);
    const QByteArray before = Bytes(real);
    const QStringList files = folderFiles();
    const QString inUse = QStringLiteral("File backup tidak boleh file database yang sedang dipakai, pilih nama file lain  ");
    for (const QString& target : {real, another, real + QStringLiteral("-journal"), real + QStringLiteral("-wal"),
                                  real + QStringLiteral("-shm"), link + QStringLiteral("-journal")}) {
        SCOPED_TRACE(target.toStdString());
        messages->clear();
        dialogs->answer(target);
        QTest::mouseClick(window->CmdBackup, Qt::LeftButton);
        EXPECT_EQ(messages->texts(), QStringList{inUse});
        EXPECT_EQ(Bytes(real), before);
        EXPECT_EQ(folderFiles(), files);
        EXPECT_EQ(Units(db()), units);
    }
    for (const QString& source : {real, another}) {
        SCOPED_TRACE(source.toStdString());
        restoreFrom(source);
        ASSERT_EQ(messages->count(), 3);
        EXPECT_EQ(messages->last().text,
                  QStringLiteral("File yang dipilih adalah database yang sedang dipakai, database tidak diganti  "));
        EXPECT_EQ(Bytes(real), before);
    }
}

TEST_F(BackupTest, ChosenFileSavedIntoMeanwhileIsRestoredAsOneState)
{
    // A complete file that another program keeps saving into while it is
    // restored: what is restored is the file as it stood at one moment,
    // with the saves before it and none after.
    const QString chosen = folder->file(QStringLiteral("dipakai.db"));
    MakeShopFile(chosen, 50, QStringLiteral("Dipakai %1"));
    {
        const FileConnection file(chosen);
        ASSERT_TRUE(AddColumns(file.db()));
    }
    const QStringList original = Keys(FileConnection(chosen).db());
    ASSERT_EQ(original.size(), 50);
    // A few rounds, each restore meeting the writer at another point of its
    // save.
    SavingTerminal writer(chosen, 2000);
    ASSERT_TRUE(writer.waitForStored(3));
    QList<QStringList> savedPerRound;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        restoreFrom(chosen);
        EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
        const QStringList restored = Keys(db());
        QStringList saved;
        for (const QString& key : restored)
            if (!original.contains(key))
                saved << key;
        EXPECT_EQ(restored.size(), original.size() + saved.size());
        savedPerRound << saved;
        ASSERT_TRUE(writer.waitForStored(writer.stored() + 2));
    }
    writer.stop();
    EXPECT_EQ(writer.failures, QStringList());
    // The writer's saves in each restored database are the first ones it
    // made, as many as it had made by then.
    for (const QStringList& saved : savedPerRound) {
        EXPECT_GE(saved.size(), 3);
        EXPECT_LT(saved.size(), writer.storedKeys.size());
        EXPECT_EQ(saved, writer.storedKeys.mid(0, saved.size()));
    }
    EXPECT_EQ(RestoreSourceProblem(chosen), QString());
}

TEST_F(BackupTest, AnotherTerminalSavingMeanwhileLosesNothing)
{
    const QString live = Globals::AccessDatabasePath;
    const QString backup = folder->file(QStringLiteral("cadangan.db"));
    const QStringList restoredKeys = Keys(db());

    // A backup while the other terminal saves: a sound copy, and every save
    // the terminal was told of is in the live database.
    {
        SavingTerminal terminal(live, 0);
        ASSERT_TRUE(terminal.waitForStored(3));
        ASSERT_TRUE(BackupDatabase(live, backup).done);
        ASSERT_TRUE(terminal.waitForStored(terminal.stored() + 3));
        terminal.stop();
        EXPECT_EQ(terminal.failures, QStringList());
        const QStringList now = Keys(db());
        for (const QString& key : terminal.storedKeys)
            EXPECT_TRUE(now.contains(key)) << key.toStdString();
        EXPECT_EQ(RestoreSourceProblem(backup), QString());
    }
    // The backup holds only what it was given: make it the two first units.
    {
        const FileConnection file(backup);
        file.exec(QStringLiteral("DELETE FROM TRANSAKSIJUALBELI WHERE NamaBarang = 'Terminal dua'"));
    }
    ASSERT_EQ(UnitsIn(backup), units);

    // A restore while the terminal saves: each save it was told of is in the
    // kept copy (before) or in the restored database (after), and the
    // terminal reads the restored database on the connection it has open.
    const QStringList before = Keys(db());
    SavingTerminal terminal(live, 1000);
    ASSERT_TRUE(terminal.waitForStored(3));
    restoreFrom(backup);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    const bool storedAfter = terminal.waitForStored(terminal.stored() + 3);
    terminal.stop();
    ASSERT_TRUE(storedAfter) << terminal.failures.join(QLatin1Char('|')).toStdString();
    const QStringList after = Keys(db());
    const QString kept = folder->file(QStringLiteral("Database.before-restore-20120310-101530.db"));
    const FileConnection keptFile(kept);
    const QStringList keptKeys = Keys(keptFile.db());
    for (const QString& key : before)
        EXPECT_TRUE(keptKeys.contains(key)) << key.toStdString();
    for (const QString& key : terminal.storedKeys)
        EXPECT_TRUE(keptKeys.contains(key) || after.contains(key)) << key.toStdString();
    EXPECT_EQ(terminal.lastRead, after);
    for (const QString& key : restoredKeys)
        EXPECT_TRUE(after.contains(key)) << key.toStdString();
    EXPECT_GT(after.size(), restoredKeys.size()); // the terminal's saves after the restore
}

TEST_F(BackupTest, BackupKeepsTheLocksOfTheProgramsConnections)
{
    // SQLite's write lock is a lock on a byte of the file held by the
    // process; another process must still see it after the backup.
    const QString live = Globals::AccessDatabasePath;
    const FileConnection other(live);
    other.exec(QStringLiteral("BEGIN IMMEDIATE"));
    ASSERT_TRUE(BackupDatabase(live, folder->file(QStringLiteral("cadangan.db"))).done);
    const QByteArray path = QFile::encodeName(live);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(path.constData(), O_RDONLY);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = 0x40000001; // the byte SQLite's write lock holds
        probe.l_len = 1;
        const bool held = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        _exit(held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write lock was dropped";
    other.exec(QStringLiteral("ROLLBACK"));
}

TEST_F(BackupTest, LeftoversOfAnInterruptedRunAreRemoved)
{
    QDir(folder->path()).mkdir(QStringLiteral("cadangan"));
    const QString target = folder->file(QStringLiteral("cadangan/2012-03-10-DatabaseDravelo.db"));
    const QByteArray database = Bytes(Globals::AccessDatabasePath);
    // A backup killed midway leaves its first page zeroed: SQLite writes it
    // last.
    QByteArray unfinished = database;
    unfinished.replace(0, 4096, QByteArray(4096, '\0'));
    // What killed runs left, whatever they hold: parts of backups and of a
    // kept copy, a check folder and an older check file.
    const QString killed = target + QStringLiteral(".part-Ab12Cd");
    WriteFile(killed, unfinished);
    WriteFile(folder->file(QStringLiteral("cadangan/catatan.part-Ab12Cd")), "bukan database");
    WriteFile(folder->file(QStringLiteral("Database.before-restore-20120309-080000.db.part-Qw34Er")), QByteArray());
    QDir(folder->path()).mkdir(QStringLiteral("Database.db.restore-Zx56Vb"));
    WriteFile(folder->file(QStringLiteral("Database.db.restore-Zx56Vb/restore.db")), database);
    WriteFile(folder->file(QStringLiteral("Database.db.restore-Po78Iu")), database);
    // Not the program's by name, or still being written by a backup in
    // another process.
    const QString running = folder->file(QStringLiteral("cadangan/jalan.db.part-Lk90Mn"));
    WriteFile(folder->file(QStringLiteral("Lain.db.restore-Ab12Cd")), database);
    WriteFile(folder->file(QStringLiteral("cadangan/foto.part-12345")), database);
    WriteFile(folder->file(QStringLiteral("cadangan/foto.part-Ab12Cd.jpg")), database);
    WriteFile(running, unfinished);
    LockHolder killedRun(killed);
    ASSERT_TRUE(killedRun.holding());
    killedRun.kill();
    LockHolder runningBackup(running);
    ASSERT_TRUE(runningBackup.holding());

    const auto backupFolderFiles = [this] {
        return QDir(folder->file(QStringLiteral("cadangan"))).entryList(QDir::Files, QDir::Name);
    };
    dialogs->answer(target);
    QTest::mouseClick(window->CmdBackup, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{BackedUp});
    EXPECT_EQ(backupFolderFiles(), (QStringList{"2012-03-10-DatabaseDravelo.db", "foto.part-12345",
                                                "foto.part-Ab12Cd.jpg", "jalan.db.part-Lk90Mn"}));
    EXPECT_EQ(Bytes(running), unfinished);
    EXPECT_EQ(folderFiles(), (QStringList{"Database.db", "Lain.db.restore-Ab12Cd", "database.ini"}));
    EXPECT_EQ(QDir(folder->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"cadangan"});

    // Once that backup is killed too, the next one clears its part away.
    runningBackup.kill();
    messages->clear();
    dialogs->answer(target);
    QTest::mouseClick(window->CmdBackup, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{BackedUp});
    EXPECT_EQ(backupFolderFiles(),
              (QStringList{"2012-03-10-DatabaseDravelo.db", "foto.part-12345", "foto.part-Ab12Cd.jpg"}));

    // A restore clears the live folder too.
    WriteFile(folder->file(QStringLiteral("Database.db.restore-Po78Iu")), database);
    restoreFrom(target);
    EXPECT_EQ(messages->last().text, Restored) << messages->last().text.toStdString();
    EXPECT_EQ(folderFiles(), (QStringList{"Database.before-restore-20120310-101530.db", "Database.db",
                                          "Lain.db.restore-Ab12Cd", "database.ini"}));
}
