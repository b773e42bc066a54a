// The goods rules without a window: how stored values read, the checks before
// a save, the margin and the automatic code's number.
#include "masterdata/goodsrow.h"

#include "foundation/sqldialect.h"
#include "transactions/entrychecks.h"

#include <gtest/gtest.h>

#include <QDateTime>

// The three helpers checked here turn a stored value into what a cell shows. They must accept null
// and unreadable values without failing, because a row with a bad value still has to be listed.
TEST(GoodsValues, ExpiryNumbersAndRoundingReadAsTheListShowsThem)
{
    // A day may arrive as text or as a QDateTime, and both must read alike. The limit lies between
    // 30-12-8888, still a date, and 31-12-8888, which counts as no expiry. A text that is no date
    // gets the same answer as null.
    const struct {
        QVariant stored;
        const char* shown;
    } expiries[] = {
        {QVariant(), "Tanpa expired"},
        {QStringLiteral("8888-12-31 00:00:00"), "Tanpa expired"},
        {QStringLiteral("9999-12-31 00:00:00"), "Tanpa expired"},
        {QStringLiteral("8888-12-30 00:00:00"), "30-Dec-8888"},
        {QDateTime(QDate(2025, 1, 14), QTime(0, 0)), "14-Jan-2025"},
        {QStringLiteral("bukan tanggal"), "Tanpa expired"},
    };
    for (const auto& expiry : expiries)
        EXPECT_EQ(ExpiredText(expiry.stored), QString::fromUtf8(expiry.shown)) << expiry.stored.toString().toStdString();

    // Null gives no number at all, while a text without a leading number gives 0, so an empty cell
    // and a "0" stay apart. Blanks are dropped before reading: " 1 500abc" becomes "1500abc", and
    // reading stops at the "a" with 1500.
    const struct {
        QVariant stored;
        std::optional<double> number;
    } numbers[] = {{QVariant(), std::nullopt},
                   {QVariant(2.5), 2.5},
                   {QStringLiteral("1500"), 1500},
                   {QStringLiteral(" 1 500abc"), 1500},
                   {QStringLiteral("abc"), 0},
                   {QVariant(qlonglong(7)), 7}};
    for (const auto& number : numbers)
        EXPECT_EQ(StoredNumber(number.stored), number.number) << number.stored.toString().toStdString();

    // A half goes to the even neighbour.
    const struct {
        // The rule holds below zero too, where -2.5 becomes "-2". The value -0.4 rounds to zero
        // and must lose its sign, as "-0" would be a wrong text for a price.
        double value;
        const char* shown;
    } wholes[] = {{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {-0.4, "0"}, {1499.6, "1500"}, {0, "0"}};
    for (const auto& whole : wholes)
        EXPECT_EQ(WholeNumberText(whole.value), QString::fromLatin1(whole.shown)) << whole.value;
}

TEST(GoodsChecks, EveryBoxGetsAClearAnswerBeforeAnythingIsStored)
{
    // The form fills only the four boxes that may not stay empty. The others remain null, and the
    // first case shows that this is accepted.
    auto valid = [] {
        GoodsForm form;
        form.kode = QStringLiteral("BRG0001");
        form.nama = QStringLiteral("Kabel data");
        form.hargaBeli = QStringLiteral("15000");
        form.hargaJual = QStringLiteral("20000");
        return form;
    };
    // The blanks around these texts belong to the messages, which are compared character by
    // character.
    const QString kode = QStringLiteral("    Isikan barcode / kode barang   ");
    const QString nama = QStringLiteral("    Isikan nama barang    ");
    const QString beli = QStringLiteral("  Isikan harga beli    ");
    const QString jual = QStringLiteral("  Isikan harga jual    ");
    const QString tooLong = QString(300, QLatin1Char('x'));
    // An empty message together with GoodsBox::None means that the form is accepted. Prices are
    // required and must be above zero, so "0", "-5" and "abc" all ask for the price again, while a
    // grouped number gets the message about the format. The other amounts may be blank, but "abc"
    // is a format error there and "-5" has its own message.
    const struct {
        const char* what;
        // std::function is needed because two of the changes capture tooLong by reference. That
        // text has to live as long as the table.
        std::function<void(GoodsForm&)> change;
        QString message;
        GoodsBox focus;
    } cases[] = {
        {"valid", [](GoodsForm&) {}, QString(), GoodsBox::None},
        {"empty code", [](GoodsForm& f) { f.kode.clear(); }, kode, GoodsBox::Kode},
        {"blank code", [](GoodsForm& f) { f.kode = QStringLiteral("   "); }, kode, GoodsBox::Kode},
        {"blank name", [](GoodsForm& f) { f.nama = QStringLiteral("   "); }, nama, GoodsBox::Nama},
        {"no purchase price", [](GoodsForm& f) { f.hargaBeli.clear(); }, beli, GoodsBox::HargaBeli},
        {"purchase price 0", [](GoodsForm& f) { f.hargaBeli = QStringLiteral("0"); }, beli, GoodsBox::HargaBeli},
        {"purchase price -5", [](GoodsForm& f) { f.hargaBeli = QStringLiteral("-5"); }, beli, GoodsBox::HargaBeli},
        {"purchase price abc", [](GoodsForm& f) { f.hargaBeli = QStringLiteral("abc"); }, beli, GoodsBox::HargaBeli},
        {"purchase price grouped", [](GoodsForm& f) { f.hargaBeli = QStringLiteral("1.500.000"); },
         AmountFormatMessage(QStringLiteral("Harga beli")), GoodsBox::HargaBeli},
        {"purchase price comma", [](GoodsForm& f) { f.hargaBeli = QStringLiteral("1,5"); },
         AmountFormatMessage(QStringLiteral("Harga beli")), GoodsBox::HargaBeli},
        {"sale price -5", [](GoodsForm& f) { f.hargaJual = QStringLiteral("-5"); }, jual, GoodsBox::HargaJual},
        {"sale price 0", [](GoodsForm& f) { f.hargaJual = QStringLiteral("0"); }, jual, GoodsBox::HargaJual},
        {"purchase price of 17 digits", [](GoodsForm& f) { f.hargaBeli = QStringLiteral("99999999999999.99"); },
         AmountTooPreciseMessage(QStringLiteral("Harga beli")), GoodsBox::HargaBeli},
        {"quantity of 16 digits", [](GoodsForm& f) { f.jumlah = QStringLiteral("12345678901234.56"); },
         AmountTooPreciseMessage(QStringLiteral("Stok (jumlah)")), GoodsBox::Jumlah},
        {"sale price grouped", [](GoodsForm& f) { f.hargaJual = QStringLiteral("1.500.000"); },
         AmountFormatMessage(QStringLiteral("Harga jual")), GoodsBox::HargaJual},
        {"quantity grouped", [](GoodsForm& f) { f.jumlah = QStringLiteral("1.500.000"); },
         AmountFormatMessage(QStringLiteral("Stok (jumlah)")), GoodsBox::Jumlah},
        {"quantity abc", [](GoodsForm& f) { f.jumlah = QStringLiteral("abc"); },
         AmountFormatMessage(QStringLiteral("Stok (jumlah)")), GoodsBox::Jumlah},
        {"quantity -5", [](GoodsForm& f) { f.jumlah = QStringLiteral("-5"); },
         NegativePriceMessage(QStringLiteral("Stok (jumlah)")), GoodsBox::Jumlah},
        {"minimum 1,5", [](GoodsForm& f) { f.stokMin = QStringLiteral("1,5"); },
         AmountFormatMessage(QStringLiteral("Stok minimum")), GoodsBox::StokMin},
        {"discount -5", [](GoodsForm& f) { f.diskonPersen = QStringLiteral("-5"); },
         NegativePriceMessage(QStringLiteral("Diskon")), GoodsBox::DiskonPersen},
        {"discount 2.5", [](GoodsForm& f) { f.diskonPersen = QStringLiteral("2.5"); }, QString(), GoodsBox::None},
        {"blank quantity", [](GoodsForm& f) { f.jumlah = QStringLiteral("  "); }, QString(), GoodsBox::None},
        {"long name", [&](GoodsForm& f) { f.nama = tooLong; }, TooLongMessage(QStringLiteral("Nama barang"), 250),
         GoodsBox::Nama},
        {"long place", [&](GoodsForm& f) { f.lokasi = tooLong; }, TooLongMessage(QStringLiteral("Lokasi"), 250),
         GoodsBox::Lokasi},
        {"250 characters and blanks", [](GoodsForm& f) { f.nama = QString(250, QLatin1Char('n')) + QStringLiteral("  "); },
         QString(), GoodsBox::None},
        {"emoji name", [](GoodsForm& f) { f.nama = QStringLiteral("Casing \U0001F600"); }, QString(), GoodsBox::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh valid form and changes one box, so the message and the
        // focus can only come from that box. The case with 250 letters and two blanks passes
        // because the length is counted after trimming: 252 characters become 250.
        GoodsForm form = valid();
        c.change(form);
        const GoodsCheck check = CheckGoodsForm(form);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.focus, c.focus);
    }
}

// GoodsEntryFrom returns an entry and no message, so it cannot refuse a form; that is left to
// CheckGoodsForm. A blank inside a number is dropped, so "1 500" is stored as 1500, and the box
// left empty for the quantity becomes 0.
TEST(GoodsChecks, TheEntryStoresTrimmedTextsTheNumbersAndTheKindInCapitals)
{
    GoodsForm form;
    form.kode = QStringLiteral("  BRG0001 ");
    form.nama = QStringLiteral(" Kabel ");
    form.kategori = QStringLiteral(" Aksesoris");
    form.hargaBeli = QStringLiteral("1 500");
    form.hargaJual = QStringLiteral("2000.5");
    form.jumlah = QString();
    form.barangJasa = QStringLiteral(" jasa ");
    const GoodsEntry entry = GoodsEntryFrom(form);
    EXPECT_EQ(entry.kode, QStringLiteral("BRG0001"));
    EXPECT_EQ(entry.nama, QStringLiteral("Kabel"));
    EXPECT_EQ(entry.kategori, QStringLiteral("Aksesoris"));
    EXPECT_EQ(entry.hargaBeli, 1500);
    EXPECT_EQ(entry.hargaJual, 2000.5);
    EXPECT_EQ(entry.jumlah, 0);
    EXPECT_EQ(entry.barangJasa, QStringLiteral("JASA"));
}

// The margin is the difference over the purchase price: (1250 - 1000) / 1000 gives 25, and (5 - 3)
// / 3 is rounded to 66.67. Zeros at the end are dropped, so 9 over 8 reads "12.5". A purchase
// price that is empty or 0 answers "0", as there is nothing to divide by, whereas an empty sale
// price counts as 0 and gives -100.
TEST(GoodsMargin, SaleOverPurchaseInPercentWithTwoDecimals)
{
    const struct {
        const char* beli;
        const char* jual;
        const char* margin;
    } cases[] = {{"1000", "1250", "25"}, {"3", "4", "33.33"}, {"1000", "800", "-20"}, {"", "500", "0"},
                 {"1000", "", "-100"},   {"0", "10", "0"},    {"8", "9", "12.5"},    {"3", "5", "66.67"}};
    for (const auto& c : cases)
        EXPECT_EQ(MarginText(QString::fromLatin1(c.beli), QString::fromLatin1(c.jual)), QString::fromLatin1(c.margin))
            << c.beli << " " << c.jual;
}

// CounterNumber reads the last number used and the caller adds 1. AutoCodeText pads to four digits
// but does not cut, so BRG9999 is followed by BRG10000. Taking only the last four digits of that
// code would read 0 and start again at BRG0001. Null, empty or unreadable counters read as 0.
TEST(GoodsAutoCode, EveryDigitAfterThePrefixCounts)
{
    const struct {
        QVariant nilai;
        const char* next;
    } cases[] = {{QVariant(), "BRG0001"},         {QStringLiteral(""), "BRG0001"},
                 {QStringLiteral("BRG0099"), "BRG0100"}, {QStringLiteral("BRG7"), "BRG0008"},
                 {QStringLiteral("BRGxyz"), "BRG0001"},  {QStringLiteral("BRG9999"), "BRG10000"},
                 {QStringLiteral("BRG10000"), "BRG10001"}, {QStringLiteral("BRG 12"), "BRG0013"}};
    for (const auto& c : cases)
        EXPECT_EQ(AutoCodeText(CounterNumber(c.nilai) + 1), QString::fromLatin1(c.next)) << c.nilai.toString().toStdString();
}

TEST(GoodsFiltersRule, SemuaInAnyCaseWithBlanksAppliesNoCondition)
{
    for (const char* text : {"SEMUA", "semua", " Semua  ", "SeMuA"})
        EXPECT_FALSE(FilterApplies(QString::fromLatin1(text))) << text;
    // Only blanks around the word are ignored, so "se mua" is an ordinary text. The empty text
    // applies as well, which is how an emptied box finds goods with an empty category.
    for (const char* text : {"", "semua2", "se mua", "HP"})
        EXPECT_TRUE(FilterApplies(QString::fromLatin1(text))) << text;
    // A filter's text is bound, never part of the statement.
    const ListStatement statement = GoodsListStatement(
        SqlDialect::sqlite(), {QStringLiteral("O'Brien"), QStringLiteral("semua"), QString(), QStringLiteral("SEMUA")});
    EXPECT_FALSE(statement.sql.contains(QStringLiteral("O'Brien")));
    // Of the four texts two say "semua" and bind nothing. The empty one still binds its value. The
    // list carries no names, so the order of the values has to follow the order of the conditions.
    EXPECT_EQ(statement.values, (QVariantList{QStringLiteral("O'Brien"), QString()}));
}
