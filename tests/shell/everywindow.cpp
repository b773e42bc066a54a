// Every window the program has, opened in turn over stored rows as a shop keeps them.
#include "everywindow.h"


#include "foundation/connection.h"
#include "foundation/frmlokasidatabase.h"
#include "foundation/frmservermysql.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/settingsrecord.h"
#include "masterdata/aabarang.h"
#include "masterdata/aabaranghapus.h"
#include "masterdata/aabaranginput.h"
#include "masterdata/aabarangkategori.h"
#include "masterdata/aabarangsatuan.h"
#include "masterdata/aadokter.h"
#include "masterdata/aadokterinput.h"
#include "masterdata/contactrows.h"
#include "masterdata/frmkatalog.h"
#include "masterdata/goodsrow.h"
#include "platform/listview.h"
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

#include <QGuiApplication>
#include <QScreen>
#include <QSqlQuery>
#include <functional>
#include <type_traits>

namespace {

// Whether the walk's stored texts are each as long as a text column holds.
bool LongTexts = false;

// A stored text as a shop keeps it, or in the long walk the same words
// repeated to the 250 characters a text column holds (as the entries allow).
QString Stored(const QString& asAShopKeepsIt)
{
    if (!LongTexts || asAShopKeepsIt.isEmpty())
        return asAShopKeepsIt;
    QString text = asAShopKeepsIt;
    while (text.size() < 250)
        text += QLatin1Char(' ') + asAShopKeepsIt;
    return text.left(250);
}

// A second operator with a name as long as a shop gives one, for the
// operators page to show two rows.
QWidget* WithSecondOperator(FrmPengaturan* window)
{
    QSqlQuery insert(DatabaseConnection());
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(Tbl::MASTERUSER), QLatin1String(Col::Nama)));
    insert.addBindValue(Stored(QStringLiteral("Bambang Sutrisno Wijayakusuma")));
    if (!insert.exec())
        return nullptr;
    window->Operators->IsiLV1();
    return window;
}

// The goods list with goods as a shop keeps them: long names, prices as long
// as the column holds, every category, unit and supplier in the filters.
QWidget* WithGoods(FrmUtama*)
{
    QSqlDatabase database = DatabaseConnection();
    for (const char* kategori : {"HANDPHONE", "AKSESORIS DAN SUKU CADANG"})
        if (!AddPickEntry(database, KategoriList, Stored(QString::fromLatin1(kategori))).stored())
            return nullptr;
    for (const char* satuan : {"UNIT", "PCS"})
        if (!AddPickEntry(database, SatuanList, QString::fromLatin1(satuan)).stored())
            return nullptr;
    QSqlQuery supplier(database);
    supplier.prepare(QStringLiteral("INSERT INTO %1 (Kode, Nama) VALUES (?, ?)").arg(QLatin1String(Tbl::MASTERSUPLIER)));
    supplier.addBindValue(QStringLiteral("SUP-JAKARTA-01"));
    supplier.addBindValue(Stored(QStringLiteral("PT Sumber Makmur Telekomunikasi")));
    if (!supplier.exec())
        return nullptr;
    GoodsEntry goods;
    goods.kode = Stored(QStringLiteral("8990000000001"));
    goods.nama = Stored(QStringLiteral("Samsung Galaxy Note Ultra 512 GB Hitam Garansi Resmi"));
    goods.kategori = Stored(QStringLiteral("AKSESORIS DAN SUKU CADANG"));
    goods.satuan = QStringLiteral("UNIT");
    goods.hargaBeli = 98765432101;
    goods.hargaJual = 987654321012;
    goods.jumlah = 123456;
    goods.suplierKode = QStringLiteral("SUP-JAKARTA-01");
    goods.suplierNama = Stored(QStringLiteral("PT Sumber Makmur Telekomunikasi"));
    goods.stokMin = 1000;
    goods.expired = QDate(2030, 12, 31);
    goods.lokasi = Stored(QStringLiteral("Rak Depan Atas"));
    goods.diskonPersen = 12.5;
    goods.barangJasa = QStringLiteral("BARANG");
    if (!AddGoods(database, goods).stored())
        return nullptr;
    goods.kode = QStringLiteral("BRG0002");
    goods.nama = QStringLiteral("Kabel data");
    goods.kategori = Stored(QStringLiteral("HANDPHONE"));
    goods.hargaBeli = 10000;
    goods.hargaJual = 15000;
    goods.expired = NoExpiryDate;
    if (!AddGoods(database, goods).stored())
        return nullptr;
    AaBarang::BringForward();
    return AaBarang::Peek();
}

// The delete question over the goods with the long name.
QWidget* OpenGoodsDeleteQuestion(FrmUtama*)
{
    AaBarang* list = AaBarang::Peek();
    list->LV1->SelectRow(0);
    list->CmdHapus_Click();
    return AaBarangHapus::Peek();
}

// The goods entry for new goods, or for the goods with the long name.
QWidget* OpenGoodsEntry(bool forNew)
{
    if (AaBarangHapus* question = AaBarangHapus::Peek())
        question->CmdBatal_Click();
    if (AaBarangInput* entry = AaBarangInput::Peek())
        entry->CmdKeluar_Click();
    AaBarang* list = AaBarang::Peek();
    list->LV1->SelectRow(0);
    if (forNew)
        list->CmdTambah_Click();
    else
        list->CmdRubah_Click();
    return AaBarangInput::Peek();
}

// The category or unit editor over the goods entry.
template <class Editor>
QWidget* OpenPickEditor(FrmUtama*)
{
    AaBarangKategori::Unload();
    AaBarangSatuan::Unload();
    AaBarangInput* entry = AaBarangInput::Peek();
    if constexpr (std::is_same_v<Editor, AaBarangKategori>)
        entry->CmdKategori_Click();
    else
        entry->CmdSatuan_Click();
    return Editor::Peek();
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

// Three contacts as a shop keeps them; the list shows them.
QWidget* WithContacts(FrmUtama*)
{
    const ContactEntry contacts[] = {
        {"D01", "dr. Bambang Sutrisno Wijayakusuma, Sp.PD",
         "Jl. Mawar 12\nKebayoran Baru, Jakarta Selatan", "0812 3456 7890", "bambang@klinik.id",
         "Sri Wahyuni", "BCA 1234567890", "0", "Praktik sore"},
        {"D02", "Apotek Sehat", "Jl. Melati 3", "021 555 1234", "", "Budi", "", "", ""},
        {"D03", "Klinik Pratama", "", "", "", "", "", "", ""},
    };
    for (ContactEntry contact : contacts) {
        // The code stays short: the entry's walk finds the contact by it.
        for (size_t field = 1; field < contact.size(); ++field)
            contact[field] = Stored(contact[field]);
        if (!AddContact(DatabaseConnection(), contact).stored())
            return nullptr;
    }
    AaDokter::BringForward();
    return AaDokter::Peek();
}

// The delete question over the first contact of the list.
QWidget* OpenDeleteQuestion(FrmUtama*)
{
    AaDokter* list = AaDokter::Peek();
    list->LV1->SelectRow(0);
    list->CmdHapus_Click();
    return AaDokterHapus::Peek();
}

// The contact entry, for a new contact or for the first contact of the list.
QWidget* OpenContactEntry(AaDokterInput::Mode mode)
{
    if (AaDokterHapus* question = AaDokterHapus::Peek())
        question->close();
    const std::optional<ContactRow> contact = FindContact(DatabaseConnection(), QStringLiteral("D01"));
    AaDokterInput::Open(mode, mode == AaDokterInput::Mode::Edit && contact ? &*contact : nullptr);
    return AaDokterInput::Peek();
}

// The catalogue under the shop's header showing every goods record, one of
// them with a price as long as the column holds.
QWidget* CatalogueWithGoods(FrmUtama*)
{
    if (AaDokterInput* entry = AaDokterInput::Peek())
        entry->close();
    QSqlQuery insert(DatabaseConnection());
    insert.prepare(QStringLiteral("INSERT INTO %1 (Kode, Nama, HargaJual, Rak) VALUES (?, ?, ?, ?)")
                       .arg(QLatin1String(Tbl::MASTERBARANG)));
    const QVariantList goods[] = {
        {"8991234567890", "Nokia N70 Music Edition Hitam", 1250000, "A-01"},
        {"8990000000099", "Samsung Galaxy Note Ultra 512 GB", 987654321012.0, "Rak Depan Atas"},
        {"B3", "Kabel data", 15000, ""},
    };
    for (const QVariantList& row : goods) {
        for (const QVariant& value : row)
            insert.addBindValue(value.typeId() == QMetaType::QString ? QVariant(Stored(value.toString())) : value);
        if (!insert.exec())
            return nullptr;
    }
    // The shop's name, address and telephone over the catalogue.
    if (!WriteSettingsRecord(DatabaseConnection(), QString::fromLatin1(JenisHeader),
                             {{QStringLiteral("Nilai01"), Stored(QStringLiteral("Toko Seluler Makmur Jaya"))},
                              {QStringLiteral("Nilai02"), Stored(QStringLiteral("Jl. Merdeka 45, Bandung"))},
                              {QStringLiteral("Nilai03"), Stored(QStringLiteral("022 420 1234"))}}))
        return nullptr;
    FrmKatalog::ShowWindow();
    FrmKatalog::Peek()->CmdSemua_Click();
    return FrmKatalog::Peek();
}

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
    {"AaBarang", WithGoods},
    {"AaBarangHapus", OpenGoodsDeleteQuestion},
    {"AaBarangInput, new", [](FrmUtama*) { return OpenGoodsEntry(true); }},
    {"AaBarangInput, existing", [](FrmUtama*) { return OpenGoodsEntry(false); }},
    {"AaBarangKategori", OpenPickEditor<AaBarangKategori>},
    {"AaBarangSatuan", OpenPickEditor<AaBarangSatuan>},
    {"FrmPengaturan2", [](FrmUtama*) -> QWidget* { ShowOwnedOverDisabledMain(FrmPengaturan2::Instance()); return FrmPengaturan2::Peek(); }},
    {"FrmPengaturanDBHapus", OpenClearing},
    {"FrmPengaturan, one operator", [](FrmUtama*) -> QWidget* { FrmPengaturan::BringForward(); return FrmPengaturan::Peek(); }},
    {"FrmPengaturan, two operators", [](FrmUtama*) -> QWidget* { return WithSecondOperator(FrmPengaturan::Peek()); }},
    {"FrmOperator, new", [](FrmUtama*) -> QWidget* { FrmOperator::ShowForNew({}); return FrmOperator::Peek(); }},
    {"FrmOperator, existing", [](FrmUtama*) -> QWidget* { FrmOperator::ShowForEdit(QStringLiteral("Ani"), {}); return FrmOperator::Peek(); }},
    {"FrmPassword", [](FrmUtama*) -> QWidget* { FrmPassword::BringForward(); return FrmPassword::Peek(); }},
    {"AaDokter", WithContacts},
    {"AaDokterHapus", OpenDeleteQuestion},
    {"AaDokterInput, new", [](FrmUtama*) { return OpenContactEntry(AaDokterInput::Mode::Add); }},
    {"AaDokterInput, existing", [](FrmUtama*) { return OpenContactEntry(AaDokterInput::Mode::Edit); }},
    {"FrmKatalog", CatalogueWithGoods},
    {"FrmServerMySQL", [](FrmUtama*) -> QWidget* { return FrmServerMySQL::ShowWindow(QStringLiteral("Server MySQL tidak bisa dihubungi.")); }},
    // Its load closes the main window and the sign-in: it goes last but one.
    {"FrmLokasiDatabase", [](FrmUtama*) -> QWidget* { return FrmLokasiDatabase::ShowWindow(); }},
    {"frmLogin", [](FrmUtama*) -> QWidget* { frmLogin::ShowWindow(); return frmLogin::Instance(); }},
};

} // namespace

void EveryWindowTest::TearDown()
{
    LongTexts = false;
    for (QWidget* window : std::initializer_list<QWidget*>{CcPenjualanInputCari::Peek(), CcPembelianInput::Peek(),
                                                           CcPenjualanInput::Peek(), CcVASInput::Peek()})
        if (window)
            window->close();
    FrmServerMySQL::Unload();
    FrmLokasiDatabase::Unload();
    frmLogin::Unload();
    settle();
    ShellTest::TearDown();
}

// A sold unit with amounts as long as a shop's get, so that totals and words
// show long texts, and one unit still in stock.
void EveryWindowTest::addSoldUnit()
{
    QSqlQuery insert(DatabaseConnection());
    insert.prepare(QStringLiteral("INSERT INTO %1 (Kode, NomorSeri, NamaBarang, KondisiBarang, HargaBeli, "
                                  "BiayaSparePart, BiayaService, BiayaNilaiTambah, BiayaLainLain, HargaJual, "
                                  "TanggalPembelian, TanggalPenjualan, StatusTerjual, NamaPenjual, NamaPembeli) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(QLatin1String(Tbl::TRANSAKSIJUALBELI)));
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 10:00:00"));
    for (const QVariant& value :
         QVariantList{"20120305-100000-1", "356789012345678", Stored(QStringLiteral("Nokia N70 Music Edition")),
                      "REKONDISI", "987654321", "123456789", "123456789", "123456789", "123456789", "9876543210", day,
                      day, QString::fromLatin1(StatusSudahTerjual), Stored(QStringLiteral("Budi Santoso")),
                      Stored(QStringLiteral("Tono Wijaya"))})
        insert.addBindValue(value);
    ASSERT_TRUE(insert.exec());
    insert.bindValue(0, QStringLiteral("20120305-100000-2"));
    insert.bindValue(12, QString::fromLatin1(StatusBelumTerjual));
    ASSERT_TRUE(insert.exec());
}

void EveryWindowTest::walkEveryWindow(const std::function<void(const WindowToWalk& entry, QWidget* window)>& check,
                                      const QRect& mainGeometry, bool longTexts)
{
    LongTexts = longTexts;
    addOperator(QStringLiteral("Ani"), {});
    addSoldUnit();
    FrmUtama* main = openMainWindow(QStringLiteral("Ani"));
    ASSERT_NE(main, nullptr);
    if (mainGeometry.isEmpty()) {
        main->showMaximized();
    } else {
        main->showNormal();
        main->setGeometry(mainGeometry);
    }
    Messages = messages.get();
    for (const WindowToWalk& entry : Windows) {
        SCOPED_TRACE(entry.name);
        QWidget* window = entry.open(main);
        settle();
        ASSERT_NE(window, nullptr);
        check(entry, window);
    }
}
