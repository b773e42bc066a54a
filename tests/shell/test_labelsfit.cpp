// Every window the program has, walked for texts that do not fit their
// labels with the fonts the program is delivered with.
#include "shellfixture.h"

#include "foundation/connection.h"
#include "foundation/frmlokasidatabase.h"
#include "foundation/frmservermysql.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"
#include "settings/frmpengaturan.h"
#include "settings/frmpengaturan2.h"
#include "settings/frmpengaturandbhapus.h"
#include "settings/operatorspage.h"
#include "shell/aaabout.h"
#include "shell/frmlogin.h"
#include "shell/dispatch.h"
#include "shell/frmmuka.h"
#include "shell/frmoperator.h"
#include "shell/frmpassword.h"
#include "shell/frmrubahwallpaper.h"
#include "shell/frmukeluar.h"
#include "shell/frmutama.h"
#include "support/scripted.h"
#include "support/windowchecks.h"
#include "transactions/ccpembelianinput.h"
#include "transactions/ccpenjualaninput.h"
#include "transactions/ccpenjualaninputcari.h"
#include "transactions/ccvas.h"
#include "transactions/ccvasinput.h"

#include <QSqlQuery>
#include <functional>

namespace {

// A second operator with a name as long as a shop gives one, for the
// operators page to show two rows.
QWidget* WithSecondOperator(FrmPengaturan* window)
{
    QSqlQuery insert(DatabaseConnection());
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(Tbl::MASTERUSER), QLatin1String(Col::Nama)));
    insert.addBindValue(QStringLiteral("Bambang Sutrisno Wijayakusuma"));
    if (!insert.exec())
        return nullptr;
    window->Operators->IsiLV1();
    return window;
}

// The walk's scripted message boxes.
ScriptedMessageBox* Messages = nullptr;

// The clearing window opens after two questions, both answered Yes.
QWidget* OpenClearing(FrmUtama* main)
{
    Messages->answer(MsgAnswer::Yes);
    Messages->answer(MsgAnswer::Yes);
    FrmPengaturanDBHapus::OpenAfterQuestions(main, QStringLiteral("?"));
    return FrmPengaturanDBHapus::Peek();
}

struct WindowToWalk {
    const char* name;
    // Opens the window as the program shows it; returns it.
    std::function<QWidget*(FrmUtama* main)> open;
};

// One line per window. A window added to the program gets its line here.
const WindowToWalk Windows[] = {
    {"FrmUtama", [](FrmUtama* main) -> QWidget* { return main; }},
    {"FrmMuka", [](FrmUtama*) -> QWidget* { return FrmMuka::SetFocus(); }},
    {"FrmUKeluar", [](FrmUtama* main) -> QWidget* { main->ShowOwned(FrmUKeluar::Instance()); return FrmUKeluar::Peek(); }},
    {"AaAbout", [](FrmUtama* main) -> QWidget* { main->ShowOwned(AaAbout::Instance()); return AaAbout::Instance(); }},
    {"FrmRubahWallpaper", [](FrmUtama* main) -> QWidget* { FrmRubahWallpaper::ShowOwnedBy(main); return FrmRubahWallpaper::Instance(); }},
    {"CcPembelian", [](FrmUtama*) -> QWidget* { CcPembelian::BringForward(); return CcPembelian::Peek(); }},
    {"CcPenjualan", [](FrmUtama*) -> QWidget* { CcPenjualan::BringForward(); return CcPenjualan::Peek(); }},
    {"CcVAS", [](FrmUtama*) -> QWidget* { CcVAS::BringForward(); return CcVAS::Peek(); }},
    {"EeLaporanLabaRugi", [](FrmUtama*) -> QWidget* { EeLaporanLabaRugi::BringForward(); return EeLaporanLabaRugi::Peek(); }},
    {"EeLaporanBarangBelumLaku", [](FrmUtama*) -> QWidget* { EeLaporanBarangBelumLaku::BringForward(); return EeLaporanBarangBelumLaku::Peek(); }},
    {"CcPembelianInput", [](FrmUtama*) -> QWidget* { CcPembelianInput::ShowWindow(); return CcPembelianInput::Peek(); }},
    {"CcPenjualanInput", [](FrmUtama*) -> QWidget* { CcPenjualanInput::ShowWindow(); return CcPenjualanInput::Peek(); }},
    {"CcPenjualanInputCari", [](FrmUtama*) -> QWidget* {
         CcPenjualanInput::ShowWindow();
         CcPenjualanInputCari::ShowWindow(CcPenjualanInput::Peek());
         return CcPenjualanInputCari::Peek();
     }},
    {"CcVASInput", [](FrmUtama*) -> QWidget* { CcVASInput::ShowWindow(); return CcVASInput::Peek(); }},
    {"FrmPengaturan2", [](FrmUtama*) -> QWidget* { ShowOwnedOverDisabledMain(FrmPengaturan2::Instance()); return FrmPengaturan2::Peek(); }},
    {"FrmPengaturanDBHapus", OpenClearing},
    {"FrmPengaturan, one operator", [](FrmUtama*) -> QWidget* { FrmPengaturan::BringForward(); return FrmPengaturan::Peek(); }},
    {"FrmPengaturan, two operators", [](FrmUtama*) -> QWidget* { return WithSecondOperator(FrmPengaturan::Peek()); }},
    {"FrmOperator, new", [](FrmUtama*) -> QWidget* { FrmOperator::ShowForNew({}); return FrmOperator::Peek(); }},
    {"FrmOperator, existing", [](FrmUtama*) -> QWidget* { FrmOperator::ShowForEdit(QStringLiteral("Ani"), {}); return FrmOperator::Peek(); }},
    {"FrmPassword", [](FrmUtama*) -> QWidget* { FrmPassword::BringForward(); return FrmPassword::Peek(); }},
    {"FrmServerMySQL", [](FrmUtama*) -> QWidget* { return FrmServerMySQL::ShowWindow(QStringLiteral("Server MySQL tidak bisa dihubungi.")); }},
    // Its load closes the main window and the sign-in: it goes last but one.
    {"FrmLokasiDatabase", [](FrmUtama*) -> QWidget* { return FrmLokasiDatabase::ShowWindow(); }},
    {"frmLogin", [](FrmUtama*) -> QWidget* { frmLogin::ShowWindow(); return frmLogin::Instance(); }},
};

class LabelsFit : public ShellTest {
protected:
    void TearDown() override
    {
        for (QWidget* window : std::initializer_list<QWidget*>{CcPenjualanInputCari::Peek(), CcPembelianInput::Peek(),
                                                               CcPenjualanInput::Peek(), CcVASInput::Peek()})
            if (window)
                window->close();
        FrmOperator::Unload();
        FrmPengaturanDBHapus::Unload();
        FrmPengaturan2::Unload();
        FrmPengaturan::Unload();
        FrmPassword::Unload();
        FrmServerMySQL::Unload();
        FrmLokasiDatabase::Unload();
        frmLogin::Unload();
        settle();
        ShellTest::TearDown();
    }

    // A sold unit with amounts as long as a shop's get, so that totals and
    // words show long texts.
    void addSoldUnit()
    {
        QSqlQuery insert(DatabaseConnection());
        insert.prepare(QStringLiteral("INSERT INTO %1 (Kode, NomorSeri, NamaBarang, KondisiBarang, HargaBeli, "
                                      "BiayaSparePart, BiayaService, BiayaNilaiTambah, BiayaLainLain, HargaJual, "
                                      "TanggalPembelian, TanggalPenjualan, StatusTerjual, NamaPenjual, NamaPembeli) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(QLatin1String(Tbl::TRANSAKSIJUALBELI)));
        const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 10:00:00"));
        for (const QVariant& value :
             QVariantList{"20120305-100000-1", "356789012345678", "Nokia N70 Music Edition", "REKONDISI",
                          "987654321", "123456789", "123456789", "123456789", "123456789", "9876543210", day, day,
                          QString::fromLatin1(StatusSudahTerjual), "Budi Santoso", "Tono Wijaya"})
            insert.addBindValue(value);
        ASSERT_TRUE(insert.exec());
        insert.bindValue(0, QStringLiteral("20120305-100000-2"));
        insert.bindValue(12, QString::fromLatin1(StatusBelumTerjual));
        ASSERT_TRUE(insert.exec());
    }
};

TEST_F(LabelsFit, EveryLabelOfEveryWindowHoldsItsText)
{
    addOperator(QStringLiteral("Ani"), {});
    addSoldUnit();
    FrmUtama* main = openMainWindow(QStringLiteral("Ani"));
    ASSERT_NE(main, nullptr);
    // The shop's screen, not the headless default of 800 x 600.
    main->showNormal();
    main->setGeometry(0, 0, 1280, 800);
    Messages = messages.get();
    for (const WindowToWalk& entry : Windows) {
        SCOPED_TRACE(entry.name);
        QWidget* window = entry.open(main);
        settle();
        ASSERT_NE(window, nullptr);
        const QStringList unfit = DescribeLabelsThatDoNotFit(window);
        EXPECT_TRUE(unfit.isEmpty()) << entry.name << ":\n" << unfit.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
