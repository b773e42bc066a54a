// The settings, operator, contacts and catalogue windows as the shop's other
// windows behave: the window manager's close (Alt+F4, the close box, a taskbar
// "Close") does what the window's own close button does and gives the main
// window back, typed text in a drop-down box stays as typed, and passwords
// show as stars.
#include "shellfixture.h"

#include "foundation/connection.h"
#include "masterdata/aabarang.h"
#include "masterdata/aabaranghapus.h"
#include "masterdata/aabaranginput.h"
#include "masterdata/aadokter.h"
#include "masterdata/aadokterinput.h"
#include "masterdata/contactrows.h"
#include "masterdata/frmkatalog.h"
#include "masterdata/goodsrow.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "settings/frmpengaturan.h"
#include "settings/frmpengaturan2.h"
#include "settings/frmpengaturandbhapus.h"
#include "shell/dispatch.h"
#include "shell/frmmuka.h"
#include "shell/frmoperator.h"
#include "shell/frmpassword.h"
#include "shell/frmutama.h"
#include "support/windowchecks.h"
#include "transactions/ccvas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <functional>

namespace {

// The walk's scripted message boxes.
ScriptedMessageBox* Messages = nullptr;

// The goods list with one goods row, a category, a unit and a supplier for
// the boxes to offer; the row selected.
AaBarang* GoodsListWithGoods()
{
    QSqlDatabase database = DatabaseConnection();
    if (ColumnValues(database, Tbl::Kategori, Col::Kategori, true).value_or(QStringList()).isEmpty()) {
        AddPickEntry(database, KategoriList, QStringLiteral("HANDPHONE"));
        AddPickEntry(database, SatuanList, QStringLiteral("UNIT"));
        QSqlQuery supplier(database);
        supplier.prepare(QStringLiteral("INSERT INTO %1 (Kode, Nama) VALUES (?, ?)").arg(QLatin1String(Tbl::MASTERSUPLIER)));
        supplier.addBindValue(QStringLiteral("SUP01"));
        supplier.addBindValue(QStringLiteral("Sumber Makmur"));
        supplier.exec();
        AddGoods(database, {.kode = QStringLiteral("BRG0001"),
                            .nama = QStringLiteral("Nokia N70"),
                            .kategori = QStringLiteral("HANDPHONE"),
                            .satuan = QStringLiteral("UNIT"),
                            .suplierKode = QStringLiteral("SUP01"),
                            .expired = NoExpiryDate});
    }
    AaBarang::BringForward();
    AaBarang* list = AaBarang::Peek();
    list->LV1->SelectRow(0);
    return list;
}

struct WindowToClose {
    const char* name;
    // Opens the window as the program shows it; returns it.
    std::function<QWidget*()> open;
    // The window's own close, cancel or Keluar button (or label).
    std::function<QWidget*(QWidget*)> ownClose;
    std::function<bool()> loaded;
};

template <class W, class Control>
WindowToClose Entry(const char* name, std::function<QWidget*()> open, Control* W::*button)
{
    return {name, std::move(open), [button](QWidget* window) { return static_cast<W*>(window)->*button; },
            [] { return W::IsLoaded(); }};
}

// The contacts list with one contact selected, and its delete question.
QWidget* OpenDeleteQuestion()
{
    AddContact(DatabaseConnection(), {"D01", "Apotek Sehat", "Jl. Mawar 12"});
    AaDokter::BringForward();
    AaDokter* list = AaDokter::Peek();
    list->LV1->SelectRow(0);
    list->CmdHapus_Click();
    return AaDokterHapus::Peek();
}

const WindowToClose Windows[] = {
    Entry<AaBarang>("AaBarang", [] { return GoodsListWithGoods(); }, &AaBarang::CmdKeluar),
    Entry<AaBarangHapus>("AaBarangHapus",
                         [] { GoodsListWithGoods()->CmdHapus_Click(); return AaBarangHapus::Peek(); },
                         &AaBarangHapus::CmdBatal),
    Entry<AaBarangInput>("AaBarangInput, new",
                         [] { GoodsListWithGoods()->CmdTambah_Click(); return AaBarangInput::Peek(); },
                         &AaBarangInput::CmdKeluar),
    Entry<AaBarangInput>("AaBarangInput, existing",
                         [] { GoodsListWithGoods()->CmdRubah_Click(); return AaBarangInput::Peek(); },
                         &AaBarangInput::CmdKeluar),
    Entry<FrmPengaturan2>("FrmPengaturan2",
                          [] { ShowOwnedOverDisabledMain(FrmPengaturan2::Instance()); return FrmPengaturan2::Peek(); },
                          &FrmPengaturan2::CmdOK),
    Entry<FrmPengaturanDBHapus>("FrmPengaturanDBHapus",
                                [] {
                                    Messages->answer(MsgAnswer::Yes);
                                    Messages->answer(MsgAnswer::Yes);
                                    FrmPengaturanDBHapus::OpenAfterQuestions(FrmUtama::Peek(), QStringLiteral("?"));
                                    Messages->clear();
                                    return FrmPengaturanDBHapus::Peek();
                                },
                                &FrmPengaturanDBHapus::CmdClose),
    Entry<FrmOperator>("FrmOperator, new", [] { FrmOperator::ShowForNew({}); return FrmOperator::Peek(); },
                       &FrmOperator::CmdKeluar),
    Entry<FrmOperator>("FrmOperator, existing",
                       [] { FrmOperator::ShowForEdit(QStringLiteral("Ani"), {}); return FrmOperator::Peek(); },
                       &FrmOperator::CmdKeluar),
    Entry<FrmPengaturan>("FrmPengaturan", [] { FrmPengaturan::BringForward(); return FrmPengaturan::Peek(); },
                         &FrmPengaturan::CmdKeluar),
    Entry<FrmPassword>("FrmPassword", [] { FrmPassword::BringForward(); return FrmPassword::Peek(); },
                       &FrmPassword::CmdKeluar),
    Entry<AaDokter>("AaDokter", [] { AaDokter::BringForward(); return AaDokter::Peek(); }, &AaDokter::CmdKeluar),
    Entry<AaDokterHapus>("AaDokterHapus", OpenDeleteQuestion, &AaDokterHapus::CmdBatal),
    Entry<AaDokterInput>("AaDokterInput, new",
                         [] { AaDokterInput::Open(AaDokterInput::Mode::Add, nullptr); return AaDokterInput::Peek(); },
                         &AaDokterInput::CmdKeluar),
    Entry<AaDokterInput>("AaDokterInput, existing",
                         [] {
                             const ContactRow contact{{QStringLiteral("D01"), QStringLiteral("Apotek Sehat")}};
                             AaDokterInput::Open(AaDokterInput::Mode::Edit, &contact);
                             return AaDokterInput::Peek();
                         },
                         &AaDokterInput::CmdKeluar),
    // A window of its own, closed by its "CLOSE" label.
    Entry<FrmKatalog>("FrmKatalog", [] { FrmKatalog::ShowWindow(); return FrmKatalog::Peek(); },
                      &FrmKatalog::TxtFullScreen),
};

// What a close leaves behind.
struct AfterClose {
    bool loaded;
    bool mainEnabled;
    QWidget* activeChild;
    bool operator==(const AfterClose&) const = default;
};

class WindowChecks : public ShellTest {
protected:
    // Opens the window over another child window and closes it one way.
    AfterClose openAndClose(FrmUtama* main, const WindowToClose& entry, bool byWindowManager)
    {
        CcVAS::BringForward();
        settle();
        QWidget* window = entry.open();
        settle();
        EXPECT_NE(window, nullptr);
        if (!window)
            return {};
        if (byWindowManager) {
            // A child window of the main window is closed through its frame.
            auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            EXPECT_TRUE(CloseLikeTheWindowManager(frame ? static_cast<QWidget*>(frame) : window));
        } else {
            QTest::mouseClick(entry.ownClose(window), Qt::LeftButton);
        }
        settle();
        QMdiSubWindow* active = main->MdiArea->activeSubWindow();
        return {entry.loaded(), main->IsEnabled(), active ? active->widget() : nullptr};
    }
};

TEST_F(WindowChecks, TheWindowManagersCloseIsTheWindowsOwnClose)
{
    addOperator(QStringLiteral("Ani"), {});
    FrmUtama* main = openMainWindow(QStringLiteral("Ani"));
    ASSERT_NE(main, nullptr);
    Messages = messages.get();
    for (const WindowToClose& entry : Windows) {
        SCOPED_TRACE(entry.name);
        const AfterClose own = openAndClose(main, entry, false);
        EXPECT_FALSE(own.loaded);
        EXPECT_TRUE(own.mainEnabled);
        const AfterClose windowManager = openAndClose(main, entry, true);
        EXPECT_FALSE(windowManager.loaded);
        EXPECT_TRUE(windowManager.mainEnabled);
        EXPECT_EQ(windowManager.activeChild, own.activeChild)
            << "active child after the window manager's close: "
            << (windowManager.activeChild ? windowManager.activeChild->metaObject()->className() : "none")
            << ", after its own: " << (own.activeChild ? own.activeChild->metaObject()->className() : "none");
    }
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(WindowChecks, TypedChoicesStayAsTypedAndPasswordsShowAsStars)
{
    addOperator(QStringLiteral("Ani"), {});
    FrmUtama* main = openMainWindow(QStringLiteral("Ani"));
    ASSERT_NE(main, nullptr);
    Messages = messages.get();
    int choiceBoxes = 0;
    int passwordBoxes = 0;
    for (const WindowToClose& entry : Windows) {
        SCOPED_TRACE(entry.name);
        QWidget* window = entry.open();
        settle();
        ASSERT_NE(window, nullptr);
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            if (!box->isEditable() || !box->isVisibleTo(window))
                continue;
            ++choiceBoxes;
            SCOPED_TRACE(box->objectName().toStdString());
            // An item's text typed and Enter: still typed text, no pick.
            const QString typed = box->count() > 0 ? box->itemText(box->count() - 1) : QStringLiteral("x");
            const int before = box->count();
            QSignalSpy picks(box, &QComboBox::activated);
            box->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(box->lineEdit(), typed.left(1));
            EXPECT_EQ(box->currentText(), typed.left(1));
            QTest::keyClicks(box->lineEdit(), typed.mid(1));
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(picks.count(), 0);
            EXPECT_EQ(box->count(), before);
            EXPECT_EQ(box->currentText(), typed);
        }
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->echoMode() == QLineEdit::Normal)
                continue;
            ++passwordBoxes;
            box->setText(QStringLiteral("rahasia"));
            EXPECT_EQ(box->displayText(), QStringLiteral("*******")) << box->objectName().toStdString();
            box->clear();
        }
        QTest::mouseClick(entry.ownClose(window), Qt::LeftButton);
        settle();
    }
    // The price-date boxes, the cash drawer's two and the password window's
    // names, the goods list's three shown filters and the goods entry's
    // category, unit and supplier (twice); the editor's two password boxes
    // (twice) and the password window's three.
    EXPECT_EQ(choiceBoxes, 18);
    EXPECT_EQ(passwordBoxes, 7);
}

} // namespace
