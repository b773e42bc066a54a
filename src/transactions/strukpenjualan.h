#pragma once

#include "foundation/shopheader.h"
#include "platform/printcanvas.h"

#include <QString>

// The sale receipt "KWITANSI PENJUALAN BARANG": the shop's header lines, the
// buyer and the unit with its agreed price in figures and in words, printed
// from the sale entry's boxes as they stand (before or after the save).
struct SaleReceiptData {
    QString namaPembeli;        // TxtNamaPembeli
    QString alamatPembeli;      // TxtAlamatPembeli
    QString nomorHPPembeli;     // TxtNomorHPPembeli
    QString nomorSeri;          // TxtNomorSeri, as typed
    QString namaBarang;         // TxtNamaBarang
    QString deskripsiBarang;    // TxtDeskripsiBarang
    QString kondisiBarang;      // TxtKondisiBarang
    QString hargaJual;          // TxtHargaJual, as typed
    QString hargaJualTerbilang; // LblHargaJual caption, unchanged
};

// The three sizes differ in font, size and the length of the rule.
enum class ReceiptSize { Kecil, Sedang, Besar };

// The size the size box's text asks for: "KECIL", "SEDANG" or "BESAR" in any
// letter case but without blanks around them; anything else is KECIL.
ReceiptSize ReceiptSizeFromText(const QString& txtStruk);
QString ReceiptSizeName(ReceiptSize size);

// Draws one receipt, and ends the document.
void CetakStruk(const SaleReceiptData& data, ReceiptSize size, const ShopHeader& header, PrintCanvas& canvas);

// The print button's road: the header read from the settings, the receipt on
// the default printer (or a PDF when there is none).
PrintOutcome CetakStrukKePrinter(const SaleReceiptData& data, ReceiptSize size);

// The receipt size kept per user: "KECIL" when none is stored; shown without
// surrounding blanks. A size picked from the list is stored in capitals.
QString ReceiptSizeSetting();
bool SaveReceiptSize(const QString& text);
