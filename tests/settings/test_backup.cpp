#include "settingsfixture.h"

#include "platform/clock.h"
#include "platform/pushbutton.h"
#include "settings/databasebackup.h"
#include "settings/frmpengaturandbhapus.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTest>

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
    const QByteArray before = Bytes(Globals::AccessDatabasePath);
    restoreFrom(target);
    ASSERT_EQ(messages->count(), 3);
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("PERINGATAN !!!"));
    EXPECT_EQ(messages->shown()[0].defaultButton, 1);
    EXPECT_EQ(messages->shown()[1].text, QStringLiteral("Tekan OK untuk melanjutkan, tekan CANCEL untuk membatalkan   "));
    EXPECT_EQ(messages->shown()[1].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(messages->last().text, Restored);
    EXPECT_EQ(messages->last().title, QStringLiteral("Berhasil"));
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(Units(db()), units);
    const QString kept = folder->file(QStringLiteral("Database.before-restore-20120310-101530.db"));
    EXPECT_EQ(Bytes(kept), before);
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
