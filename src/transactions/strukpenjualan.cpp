#include "transactions/strukpenjualan.h"

#include "platform/usersettings.h"
#include "transactions/printmodel.h"

namespace {

const QString SettingsApp = QStringLiteral("Struk");

struct SizeLayout {
    QString font;
    double pointSize;
    int ruleLength;
};

SizeLayout LayoutOf(ReceiptSize size)
{
    switch (size) {
    case ReceiptSize::Sedang: return {QStringLiteral("Courier New"), 12, 70};
    case ReceiptSize::Besar: return {QStringLiteral("Courier New"), 14, 70};
    case ReceiptSize::Kecil: break;
    }
    return {QStringLiteral("Verdana"), 7, 60};
}

void Line(PrintModel& out, const QString& label, const QString& value)
{
    out.printAt(1, label);
    out.printAt(15, QStringLiteral(":"));
    out.printAt(17, value);
}

} // namespace

ReceiptSize ReceiptSizeFromText(const QString& txtStruk)
{
    if (txtStruk.compare(QLatin1String("KECIL"), Qt::CaseInsensitive) == 0)
        return ReceiptSize::Kecil;
    if (txtStruk.compare(QLatin1String("SEDANG"), Qt::CaseInsensitive) == 0)
        return ReceiptSize::Sedang;
    if (txtStruk.compare(QLatin1String("BESAR"), Qt::CaseInsensitive) == 0)
        return ReceiptSize::Besar;
    return ReceiptSize::Kecil;
}

QString ReceiptSizeName(ReceiptSize size)
{
    switch (size) {
    case ReceiptSize::Sedang: return QStringLiteral("SEDANG");
    case ReceiptSize::Besar: return QStringLiteral("BESAR");
    case ReceiptSize::Kecil: break;
    }
    return QStringLiteral("KECIL");
}

void CetakStruk(const SaleReceiptData& data, ReceiptSize size, const ShopHeader& header, PrintCanvas& canvas)
{
    const SizeLayout layout = LayoutOf(size);
    const QString rule(layout.ruleLength, QLatin1Char('-'));
    PrintModel out(canvas);

    out.setFont(layout.font, layout.pointSize, false);
    out.setTextColour(Qt::black);
    out.home();

    out.lineEnd();
    out.printAt(1, QStringLiteral("KWITANSI PENJUALAN BARANG"));
    out.lineEnd();
    out.lineEnd();
    PrintShopHeader(out, header, 1);
    out.printRuleAt(1, rule);
    out.printAt(1, QStringLiteral("IDENTITAS PEMBELI"));
    Line(out, QStringLiteral("Nama"), data.namaPembeli);
    Line(out, QStringLiteral("Alamat"), data.alamatPembeli);
    Line(out, QStringLiteral("Telp."), data.nomorHPPembeli);
    out.printRuleAt(1, rule);
    out.printAt(1, QStringLiteral("IDENTITAS BARANG"));
    Line(out, QStringLiteral("No Seri/IMEI"), data.nomorSeri);
    Line(out, QStringLiteral("Nama"), data.namaBarang);
    Line(out, QStringLiteral("Deskripsi"), data.deskripsiBarang);
    Line(out, QStringLiteral("Kondisi"), data.kondisiBarang);
    Line(out, QStringLiteral("Harga Jual"), data.hargaJual);
    out.printAt(1, data.hargaJualTerbilang);
    out.printRuleAt(1, rule);
    out.printAt(1, QString());
    out.endDocument();
}

PrintOutcome CetakStrukKePrinter(const SaleReceiptData& data, ReceiptSize size)
{
    const ShopHeader header = ReadShopHeader();
    return PrintDocument(QStringLiteral("Kwitansi Penjualan"),
                         [&](PrintCanvas& canvas) { CetakStruk(data, size, header, canvas); });
}

QString ReceiptSizeSetting()
{
    return GetSetting(SettingsApp, QStringLiteral("Ukuran"), QStringLiteral("Jual"), QStringLiteral("KECIL")).trimmed();
}

bool SaveReceiptSize(const QString& text)
{
    return SaveSetting(SettingsApp, QStringLiteral("Ukuran"), QStringLiteral("Jual"), text.trimmed().toUpper());
}
