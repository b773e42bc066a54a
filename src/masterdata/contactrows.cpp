#include "masterdata/contactrows.h"

#include "foundation/schema.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "transactions/entrychecks.h"

#include <QSqlError>
#include <QStringList>
#include <QVariant>

namespace {

const char* const Columns[ContactFieldCount] = {"Kode",  "Nama",     "Alamat",      "Telpon",    "Email",
                                                "Kontak", "Rekening", "SaldoHutang", "keterangan"};

QString table()
{
    return QString::fromLatin1(Tbl::MASTERDokter);
}

const QString& columnList()
{
    static const QString list = [] {
        QStringList names;
        for (int field = 0; field < ContactFieldCount; ++field)
            names << ContactColumn(ContactField(field));
        return names.join(QStringLiteral(", "));
    }();
    return list;
}

QSqlQuery run(QSqlDatabase database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database);
    RunListStatement(query, database, {sql, values});
    return query;
}

WriteOutcome failed(const QSqlQuery& query)
{
    return {WriteResult::Failed, query.lastError().text()};
}

// How many contacts carry the code; -1 when the table cannot be read. The
// drivers word a refused key each their own way, so the table itself says
// whether the code was taken.
int contactsWithCode(QSqlDatabase database, const QString& kode)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                            .arg(table(), KeyMatchesCondition(SqlDialect::forDatabase(database),
                                                              QString::fromLatin1(Tbl::MASTERDokter)));
    QSqlQuery query = run(database, sql, {kode});
    if (!query.isActive() || !query.next())
        return -1;
    return query.value(0).toInt();
}

QVariantList entryValues(const ContactEntry& entry)
{
    QVariantList values;
    for (const QString& text : entry)
        values << text;
    return values;
}

} // namespace

QString ContactColumn(ContactField field)
{
    return QString::fromLatin1(Columns[field]);
}

ContactRow ReadContact(const QSqlQuery& query)
{
    ContactRow row;
    for (int field = 0; field < ContactFieldCount; ++field) {
        const QVariant value = query.value(field);
        if (!value.isNull())
            row.values[size_t(field)] = value.toString();
    }
    return row;
}

ListStatement ContactListStatement()
{
    return {QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columnList(), table(), ContactColumn(ContactKode)),
            {}};
}

ListStatement ContactSearchStatement(const SqlDialect& dialect, const QString& text)
{
    // The bank account is shown but not searched; the debt balance is
    // searched but not shown.
    QStringList joined;
    for (ContactField field : {ContactKode, ContactNama, ContactAlamat, ContactTelpon, ContactEmail, ContactKontak,
                               ContactSaldoHutang, ContactKeterangan})
        joined << ContactColumn(field);
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(columnList(), table(), dialect.likeCondition(dialect.concat(joined))),
            {dialect.likeValue(QLatin1Char('%') + text + QLatin1Char('%'))}};
}

QSqlQuery SelectContacts(QSqlDatabase database)
{
    const ListStatement statement = ContactListStatement();
    return run(database, statement.sql, statement.values);
}

QSqlQuery SearchContacts(QSqlDatabase database, const QString& text)
{
    const ListStatement statement = ContactSearchStatement(SqlDialect::forDatabase(database), text);
    return run(database, statement.sql, statement.values);
}

std::optional<ContactRow> FindContact(QSqlDatabase database, const QString& kode)
{
    QSqlQuery query = run(
        database,
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columnList(), table(), ContactColumn(ContactKode)),
        {kode});
    if (!query.isActive() || !query.next())
        return std::nullopt;
    return ReadContact(query);
}

WriteOutcome AddContact(QSqlDatabase database, const ContactEntry& entry)
{
    QStringList marks;
    for (int field = 0; field < ContactFieldCount; ++field)
        marks << QStringLiteral("?");
    QSqlQuery query = run(database,
                          QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table(), columnList(), marks.join(QStringLiteral(", "))),
                          entryValues(entry));
    if (query.isActive())
        return {WriteResult::Stored, QString()};
    const WriteOutcome refused = failed(query);
    if (contactsWithCode(database, entry[ContactKode]) > 0)
        return {WriteResult::KeyExists, refused.error};
    return refused;
}

WriteOutcome SaveContact(QSqlDatabase database, const QString& oldKode, const ContactEntry& entry)
{
    QStringList sets;
    for (int field = 0; field < ContactFieldCount; ++field)
        sets << ContactColumn(ContactField(field)) + QStringLiteral(" = ?");
    QVariantList values = entryValues(entry);
    values << oldKode;
    QSqlQuery query = run(database,
                          QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                              .arg(table(), sets.join(QStringLiteral(", ")), ContactColumn(ContactKode)),
                          values);
    if (!query.isActive()) {
        const WriteOutcome refused = failed(query);
        // Only a new code can collide with another contact's.
        if (entry[ContactKode] != oldKode && contactsWithCode(database, entry[ContactKode]) > 0)
            return {WriteResult::KeyExists, refused.error};
        return refused;
    }
    if (query.numRowsAffected() > 0)
        return {WriteResult::Stored, QString()};
    // The server counts only rows whose values changed: saving a contact
    // unchanged still finds its row under the code it now has.
    const int rows = contactsWithCode(database, entry[ContactKode]);
    if (rows > 0 && contactsWithCode(database, oldKode) > 0)
        return {WriteResult::Stored, QString()};
    return {rows < 0 ? WriteResult::Failed : WriteResult::NoRow, QString()};
}

WriteOutcome DeleteContact(QSqlDatabase database, const QString& kode)
{
    QSqlQuery query = run(
        database, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(), ContactColumn(ContactKode)), {kode});
    if (!query.isActive())
        return failed(query);
    return {query.numRowsAffected() > 0 ? WriteResult::Stored : WriteResult::NoRow, QString()};
}

std::optional<ContactRefusal> CheckContactEntry(const ContactEntry& entry)
{
    // A code or name of blanks alone names no contact.
    if (entry[ContactKode].trimmed().isEmpty())
        return ContactRefusal{QStringLiteral("isi kode Dokter "), ContactKode};
    if (entry[ContactNama].trimmed().isEmpty())
        return ContactRefusal{QStringLiteral("isi nama Dokter "), ContactNama};
    // The one-line columns take 250 characters on both roads; the address
    // and the remarks are long texts.
    const struct {
        ContactField field;
        const char* what;
    } limited[] = {{ContactKode, "Kode Dokter"},     {ContactNama, "Nama Dokter"},
                   {ContactTelpon, "Telpon"},        {ContactEmail, "Email"},
                   {ContactKontak, "Kontak Person"}, {ContactRekening, "Rekening"},
                   {ContactSaldoHutang, "Saldo Hutang"}};
    for (const auto& column : limited)
        if (!FitsTextColumn(entry[column.field]))
            return ContactRefusal{TooLongMessage(QString::fromLatin1(column.what), TextColumnLength), column.field};
    const struct {
        ContactField field;
        const char* what;
    } longTexts[] = {{ContactAlamat, "Alamat"}, {ContactKeterangan, "Keterangan"}};
    for (const auto& column : longTexts)
        if (!FitsLongTextColumn(entry[column.field]))
            return ContactRefusal{LongTextTooLongMessage(QString::fromLatin1(column.what)), column.field};
    return std::nullopt;
}
