#pragma once

#include "foundation/listquery.h"
#include "transactions/unitrow.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <array>
#include <optional>

// The shop's contacts ("Dokter") in MASTERDokter: the statements of the
// contacts list and the contact entry, and the entry's checks. Every value
// from a box or a list cell is bound, never written into the statement.

// The nine columns, in the order the entry writes them.
enum ContactField {
    ContactKode,
    ContactNama,
    ContactAlamat,
    ContactTelpon,
    ContactEmail,
    ContactKontak,
    ContactRekening,
    ContactSaldoHutang,
    ContactKeterangan,
    ContactFieldCount
};

// The column of a field as the table spells it.
QString ContactColumn(ContactField field);

// A contact as stored: a value the row does not hold (null) is nullopt.
struct ContactRow {
    std::array<std::optional<QString>, ContactFieldCount> values;
    const std::optional<QString>& operator[](ContactField field) const { return values[size_t(field)]; }
};

// A contact as typed, every box exactly as it stands.
using ContactEntry = std::array<QString, ContactFieldCount>;

// Reads the row the query stands on; its columns are the nine fields in order.
ContactRow ReadContact(const QSqlQuery& query);

class SqlDialect;

// The statements of the list and the search, as the two functions below run
// them.
ListStatement ContactListStatement();
ListStatement ContactSearchStatement(const SqlDialect& dialect, const QString& text);

// Every contact in code order, the nine fields in order. The executed,
// forward-only query; not active when the database refused it.
QSqlQuery SelectContacts(QSqlDatabase database);
// The contacts in whose code, name, address, telephone, e-mail, contact
// person, debt balance and remarks, joined end to end, the text stands, in the
// database's own order. The text is taken as typed; % and _ stay wildcards.
QSqlQuery SearchContacts(QSqlDatabase database, const QString& text);

// The contact of the code; nullopt when there is none (or the database
// could not be read).
std::optional<ContactRow> FindContact(QSqlDatabase database, const QString& kode);

// A new contact: KeyExists when another contact has its code.
WriteOutcome AddContact(QSqlDatabase database, const ContactEntry& entry);
// Rewrites the contact of the old code, its code included: KeyExists when
// the new code is another contact's, NoRow when the old one is gone.
WriteOutcome SaveContact(QSqlDatabase database, const QString& oldKode, const ContactEntry& entry);
// Removes the contact of the code: NoRow when it was not there (any more).
WriteOutcome DeleteContact(QSqlDatabase database, const QString& kode);

// What the entry says before it saves, and which box it sends the operator
// back to; nullopt when the entry may be saved.
struct ContactRefusal {
    QString message;
    ContactField field;
};
std::optional<ContactRefusal> CheckContactEntry(const ContactEntry& entry);
