/*
 * Holds the list of tools that each empty one table, and the deletion itself. A ClearingTool
 * supplies the table name and the texts, ClearingQuestion makes the question from it, and
 * ClearTable deletes the rows and reports one of three results. ClearTable asks nothing and
 * deletes at once, so a question to the operator has to come before the call.
 */
#include "settings/tableclearing.h"

#include "foundation/names.h"
#include "foundation/sqldialect.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// For "Hutang" this gives "Proses hapus Data Hutang berhasil dilaksanakan" with four blanks after
// it.
QString success(const char* name)
{
    return QStringLiteral("Proses hapus Data ") + QLatin1String(name) + QStringLiteral(" berhasil dilaksanakan    ");
}

const QString Berhasil = QStringLiteral("Berhasil");

// Only a database whose list of tables could be read, and lacks the table,
// tells that the table is missing; a locked or lost one is a failure to try
// again.
bool tableMissing(const QSqlDatabase& database, const QString& table)
{
    // An empty list counts as unreadable, not as proof that the table is missing. Case is ignored
    // because a database may list a name in other letters than the program uses.
    const QStringList tables = database.tables();
    return !tables.isEmpty() && !tables.contains(table, Qt::CaseInsensitive);
}

} // namespace

const QList<ClearingTool>& ClearingTools()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The question and the success text are separate fields because their wording can
    // differ: A4 asks about PEMBELIAN but reports Pembelian.
    static const QList<ClearingTool> tools = {
        {"A1", "Hapus Data Transaksi Jual Beli (Hapus Semua Data)", Tbl::TRANSAKSIJUALBELI,
         QStringLiteral("TRANSAKSIJUALBELI"), success("TRANSAKSIJUALBELI"), Berhasil},
        {"A2", "Hapus Data PELANGGAN", Tbl::MASTERPELANGGAN, QStringLiteral("PELANGGAN"), success("PELANGGAN"),
         Berhasil},
        {"A3", "Hapus Data SUPLIER", Tbl::MASTERSUPLIER, QStringLiteral("SUPLIER"), success("SUPLIER"), Berhasil},
        {"A4", "Hapus Data PEMBELIAN", Tbl::PembelianGlobal, QStringLiteral("PEMBELIAN"), success("Pembelian"),
         Berhasil},
        {"A5", "Hapus Data DETAIL PEMBELIAN", Tbl::PembelianDetail, QStringLiteral("DETAIL PEMBELIAN"),
         success("DETAIL PEMBELIAN"), Berhasil},
        {"A6", "Hapus Data PENJUALAN", Tbl::PenjualanGlobal, QStringLiteral("PENJUALAN"), success("PENJUALAN"),
         Berhasil},
        {"A7", "Hapus Data DETAIL PENJUALAN", Tbl::PenjualanDetail, QStringLiteral("DETAIL PENJUALAN"),
         QStringLiteral("Proses hapus seluruh Detail PENJUALAN berhasil dilaksanakan    "), QStringLiteral("BERHASIL")},
        {"A8", "Hapus Data KAS", Tbl::Kas, QStringLiteral("KAS (Cash Flow)"), success("KAS (Cash Flow)"), Berhasil},
        {"A9", "Hapus Data HUTANG", Tbl::Hutang, QStringLiteral("Hutang "), success("Hutang"), Berhasil},
        {"A10", "Hapus Data PIUTANG", Tbl::Piutang, QStringLiteral("Piutang "), success("Piutang"), Berhasil},
        {"A11", "Hapus Data Keluar Masuk Barang", Tbl::KeluarMasuk, QStringLiteral("KeluarMasuk "),
         success("KeluarMasuk"), Berhasil},
        {"A12", "Hapus Data STOK OPNAME", Tbl::StokOpname, QStringLiteral("StokOpname "), success("StokOpname"),
         Berhasil},
    };
    return tools;
}

QString ClearingQuestion(const ClearingTool& tool)
{
    return QStringLiteral("Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  ")
           + tool.questionName + QStringLiteral(" ?   ");
}

ClearResult ClearTable(QSqlDatabase database, const QString& table, QString* why)
{
    // The reason is written only for Failed; Cleared and MissingTable leave the caller's text as
    // it was.
    auto fail = [&](const QString& text) {
        if (why)
            *why = text;
        return ClearResult::Failed;
    };
    if (!database.isValid() || !database.isOpen())
        return fail(QStringLiteral("database belum terhubung"));
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    if (!database.transaction())
        return fail(database.lastError().text());
    QSqlQuery remove(database);
    if (!remove.exec(QStringLiteral("DELETE FROM %1").arg(dialect.quoteName(table)))) {
        // The error text is copied first, because the fresh query assigned next carries no error.
        const QString text = remove.lastError().text();
        // Lets go of the statement before the rollback, which some drivers refuse while a
        // statement is still open.
        remove = QSqlQuery();
        database.rollback();
        // Asked only after the rollback, since some servers answer no further query inside a
        // failed transaction.
        if (tableMissing(database, table))
            return ClearResult::MissingTable;
        return fail(text);
    }
    remove.finish();
    if (!database.commit()) {
        // Read before the rollback, which may replace the connection's last error.
        const QString text = database.lastError().text();
        database.rollback();
        return fail(text);
    }
    return ClearResult::Cleared;
}
