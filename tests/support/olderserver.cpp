/*
 * Sets up a database holding the one-column tables listed here, and runs the program's schema
 * steps. The list feeds UseOlderServerDatabase, which sends it statement by statement to a new
 * database. RunStartupSchemaSteps takes no database of its own: it works on whatever the shared
 * connection has open, so a test of an upgrade has to call UseOlderServerDatabase first. The two
 * functions are tied by that connection alone.
 */
#include "support/olderserver.h"

#include "foundation/connection.h"
#include "foundation/schema.h"

#include <QSqlError>
#include <QSqlQuery>

// The list is built at the first call and kept until the program ends, so the reference stays
// valid and later calls cost nothing.
const QStringList& OlderServerStatements()
{
    // These 38 statements leave 37 tables: the second MASTERBARANG finds its table already there,
    // and IF NOT EXISTS keeps that from being an error that would stop UseOlderServerDatabase. Six
    // tables have a 50-character primary key; the others have a single 100-character column
    // without a key, so they accept repeated and NULL values. MASTERETIKET is one of these, unlike
    // the other MASTER tables.
    static const QStringList statements{
        "CREATE TABLE IF NOT EXISTS `MASTERUSER` (`kode` VARCHAR(50), PRIMARY KEY (`kode`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `MASTERBARANG` (`kode` VARCHAR(50), PRIMARY KEY (`kode`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `MASTERPELANGGAN` (`kode` VARCHAR(50), PRIMARY KEY (`kode`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `MASTERSUPLIER` (`kode` VARCHAR(50), PRIMARY KEY (`kode`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `MASTERDOKTER` (`kode` VARCHAR(50), PRIMARY KEY (`kode`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `Kategori` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `SatuanBeli` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `SatuanJual` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `KodeAuto` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `KeluarMasuk` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `Kas` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `PenjualanGlobal` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `PenjualanDetail` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `PembelianGlobal` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `PembelianDetail` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `ReturJualGlobal` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `ReturJualDetail` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `ReturBeliGlobal` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `ReturBeliDetail` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `Hutang` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `Piutang` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `MASTERETIKET` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `BayarHutang` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `BayarPiutang` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `Pengaturan` (`jenis` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `FakturPembelian` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `FakturReturBeli` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `FakturPenjualan` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `FakturReturJual` (`faktur` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `HistoryProgram` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `RatingBarang` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `RatingBarang_Temp` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `RatingBeliBarang` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `RatingBeliBarang_Temp` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `KodeOtomatis` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `MASTERBiayaGaji` (`kode` VARCHAR(50), PRIMARY KEY (`kode`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `MASTERBARANG` (`kode` VARCHAR(50), PRIMARY KEY (`kode`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
        "CREATE TABLE IF NOT EXISTS `uuuuuuuuu` (`kode` VARCHAR(100)) ENGINE=MyISAM DEFAULT CHARSET=utf8;",
    };
    return statements;
}

::testing::AssertionResult UseOlderServerDatabase(const TestServer& server, const QString& name)
{
    // A failure to get the empty database is handed back with its own message, before any table is
    // attempted.
    if (auto opened = UseEmptyServerDatabase(server, name); !opened)
        return opened;
    // The query is made only after the switch above, so that it belongs to the connection on the
    // new database.
    QSqlQuery query(DatabaseConnection());
    // The first refused statement ends the loop, and its text and the server's error go into the
    // message. Tables made before it stay, since MySQL does not roll back CREATE TABLE.
    for (const QString& statement : OlderServerStatements())
        if (!query.exec(statement))
            return ::testing::AssertionFailure() << statement.toStdString() << ": "
                                                 << query.lastError().text().toStdString();
    return ::testing::AssertionSuccess();
}

// True only when all four calls succeed; a false result does not tell which one failed.
bool RunStartupSchemaSteps()
{
    // Every step runs, as at a start, whatever the one before it answered.
    bool allPassed = CreateMySqlTables();
    // The call stands left of && because the right side is skipped once the left is false. If the
    // tables step gave false and this one gives true, the columns step has still run and allPassed
    // stays false.
    allPassed = AddMissingColumns() && allPassed;
    allPassed = CreateAccessTables() && allPassed;
    // The second pass over the columns comes after CreateAccessTables, so it also meets the tables
    // that step has just made.
    return AddMissingColumns() && allPassed;
}
