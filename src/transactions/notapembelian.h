#pragma once

#include "foundation/shopheader.h"
#include "platform/printcanvas.h"

#include <QString>

// The purchase note the seller gets: the shop's header lines, the seller and
// the unit with its price in figures and in words, printed from the purchase
// entry's boxes as they stand.
struct PurchaseNoteData {
    QString namaPenjual;        // TxtNamaPenjual
    QString alamatPenjual;      // TxtAlamatPenjual
    QString nomorHPPenjual;     // TxtNomorHPPenjual
    QString nomorSeri;          // TxtNomorSeri, as typed
    QString namaBarang;         // TxtNamaBarang
    QString deskripsiBarang;    // TxtDeskripsiBarang
    QString kondisiBarang;      // TxtKondisiBarang
    QString hargaBeli;          // TxtHargaBeli, as typed
    QString hargaBeliTerbilang; // LblHargaBeli caption
    QString ukuranFont;         // TxtFontSize text
};

// The note's font size from the size box's text; 7 when the text gives no
// size a printer can use.
double NotaFontSize(const QString& ukuranFont);

// Draws one note, and ends the document.
void CetakNota(const PurchaseNoteData& data, const ShopHeader& header, PrintCanvas& canvas);

// The print button's road: the header read from the settings, the note on
// the default printer (or a PDF when there is none).
PrintOutcome CetakNotaKePrinter(const PurchaseNoteData& data);

// The note's two choices, kept per user. The style is only shown and kept;
// every style prints the same note.
QString NotaStyleSetting();            // "STRUK" when none is stored
QString NotaFontSizeSetting();         // "7" when none is stored
// A choice picked from a list is stored in capitals, without surrounding blanks.
bool SaveNotaStyle(const QString& text);
bool SaveNotaFontSize(const QString& text);
