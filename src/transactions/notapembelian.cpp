#include "transactions/notapembelian.h"

#include "foundation/amount.h"
#include "platform/usersettings.h"
#include "transactions/printmodel.h"

#include <cmath>

namespace {

const QString SettingsApp = QStringLiteral("Struk");
const QString FontName = QStringLiteral("Courier New");
constexpr double DefaultFontSize = 7;
// The largest size a printer font takes.
constexpr double LargestFontSize = 2160;

void Line(PrintModel& out, const QString& label, const QString& value)
{
    out.printAt(1, label);
    out.printAt(12, QStringLiteral(":"));
    out.printAt(14, value);
}

} // namespace

double NotaFontSize(const QString& ukuranFont)
{
    const double size = LeadingNumber(ukuranFont);
    if (!std::isfinite(size) || size <= 0 || size > LargestFontSize)
        return DefaultFontSize;
    return size;
}

void CetakNota(const PurchaseNoteData& data, const ShopHeader& header, PrintCanvas& canvas)
{
    PrintModel out(canvas);
    const QString rule(55, QLatin1Char('-'));

    out.setFont(FontName, NotaFontSize(data.ukuranFont), false);
    out.setTextColour(Qt::black);
    out.home();

    out.lineEnd();
    out.printAt(1, QStringLiteral("NOTA PEMBELIAN BARANG"));
    out.lineEnd();
    out.lineEnd();
    PrintShopHeader(out, header, 1);
    out.printRuleAt(1, rule);
    out.printAt(1, QStringLiteral("IDENTITAS PENJUAL"));
    Line(out, QStringLiteral("Nama"), data.namaPenjual);
    Line(out, QStringLiteral("Alamat"), data.alamatPenjual);
    Line(out, QStringLiteral("Telp."), data.nomorHPPenjual);
    out.printRuleAt(1, rule);
    out.printAt(1, QStringLiteral("IDENTITAS BARANG"));
    Line(out, QStringLiteral("No Seri"), data.nomorSeri);
    Line(out, QStringLiteral("Nama"), data.namaBarang);
    Line(out, QStringLiteral("Deskripsi"), data.deskripsiBarang);
    Line(out, QStringLiteral("Kondisi"), data.kondisiBarang);
    Line(out, QStringLiteral("Harga beli"), data.hargaBeli);
    out.printAt(1, data.hargaBeliTerbilang.trimmed());
    out.printRuleAt(1, rule);
    out.printAt(1, QString());
    out.endDocument();
}

PrintOutcome CetakNotaKePrinter(const PurchaseNoteData& data)
{
    const ShopHeader header = ReadShopHeader();
    return PrintDocument(QStringLiteral("Nota Pembelian"),
                         [&](PrintCanvas& canvas) { CetakNota(data, header, canvas); });
}

QString NotaStyleSetting()
{
    return GetSetting(SettingsApp, QStringLiteral("Model"), QStringLiteral("Beli"), QStringLiteral("STRUK")).trimmed();
}

QString NotaFontSizeSetting()
{
    return GetSetting(SettingsApp, QStringLiteral("Ukuran"), QStringLiteral("Beli"), QStringLiteral("7")).trimmed();
}

bool SaveNotaStyle(const QString& text)
{
    return SaveSetting(SettingsApp, QStringLiteral("Model"), QStringLiteral("Beli"), text.trimmed().toUpper());
}

bool SaveNotaFontSize(const QString& text)
{
    return SaveSetting(SettingsApp, QStringLiteral("Ukuran"), QStringLiteral("Beli"), text.trimmed().toUpper());
}
