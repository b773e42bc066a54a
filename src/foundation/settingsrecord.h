#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The shop's settings that live in the database: one row of Pengaturan per
// kind of setting, found by its Jenis, with the values in Nilai01..Nilai20.
// Only the first row of a Jenis counts (SqlDialect::firstRowSelect); the
// program never adds a second one.

inline constexpr char JenisHeader[] = "Header";
inline constexpr char JenisSaranLaba[] = "SaranLaba";
inline constexpr char JenisRubahTanggalHarga[] = "RubahTanggalHarga";

// "Nilai01".."Nilai20".
QString NilaiColumn(int number);
QStringList NilaiColumns(int first, int last);

struct SettingsRecord {
    bool found = false;                    // the table holds a row of the Jenis
    QList<std::optional<QString>> values;  // one per column asked for; none for a Null

    // The value of the i-th column asked for; the empty text for a Null or
    // when there is no row.
    QString text(int i) const;
};

// The first row of the Jenis, the columns asked for. No row, a closed
// connection or a table that cannot be read give a record not found.
SettingsRecord ReadSettingsRecord(const QSqlDatabase& database, const QString& jenis, const QStringList& columns);

// Writes the values into the first row of the Jenis, and only those
// columns, creating the row (Jenis and these values, the rest Null) when
// there is none. A text is stored as it is (a null text as the empty one);
// no value stores Null. All in one transaction: true only once it is
// committed; otherwise nothing changed and `why` says what the database
// answered.
using SettingsValues = QList<std::pair<QString, std::optional<QString>>>;
bool WriteSettingsRecord(QSqlDatabase database, const QString& jenis, const SettingsValues& values,
                         QString* why = nullptr);
