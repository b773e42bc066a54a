#pragma once

#include "masterdata/contactrows.h"
#include "platform/form.h"
#include "platform/singleinstance.h"

class PushButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The contact entry "Input Data Dokter": a new contact, or the contact
// selected in the contacts list. It checks the code and the name, writes the
// nine columns, says so, refills the list and closes; a code that another
// contact has is refused and the entry stays open with what was typed. Shown
// over the disabled main window, which it enables again however it closes.
class AaDokterInput : public Form, public SingleWindow<AaDokterInput> {
    Q_OBJECT
    friend class SingleWindow<AaDokterInput>;

public:
    enum class Mode { Add, Edit };

    // Shows the window owned by the main window, centred on the screen.
    static void ShowWindow();
    // Loads the entry in the mode, fills its boxes from the contact when one
    // is given, shows it and disables the main window.
    static void Open(Mode mode, const ContactRow* contact);

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QLineEdit* TxtEmail;
    QLineEdit* TxtKontak;
    QLineEdit* TxtRekening;
    QPlainTextEdit* TxtKeterangan;
    QLabel* LblSaldoHutang;
    QLineEdit* TxtSaldoHutang; // hidden: carries the stored debt balance back
    PushButton* CmdHutangPiutang;
    PushButton* CmdSimpan;
    PushButton* CmdSimpanEdit;
    PushButton* CmdKeluar;
    QFrame* Line1;
    QFrame* Line2;

    // Add: CmdSimpan shown; Edit: CmdSimpanEdit shown.
    void SetMode(Mode mode);
    // Fills the boxes from the stored row; a null value leaves its box as it is.
    void Isi(const ContactRow& row);
    // The nine boxes as typed, in the order the columns are written.
    ContactEntry Entry() const;

    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();
    void CmdHutangPiutang_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AaDokterInput();
    void Form_Load();
    // The checks, then the write; true when it was stored.
    bool save(bool edit);
    QWidget* box(ContactField field) const;
    void setBoxText(ContactField field, const QString& text);

    bool m_closing = false;
};
