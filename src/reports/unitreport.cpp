#include "reports/unitreport.h"

#include "foundation/amount.h"
#include "foundation/listquery.h"
#include "foundation/listtexts.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "reports/reportrules.h"

#include <QFrame>
#include <QLabel>
#include <QVarLengthArray>
#include <cstring>
#include <limits>

namespace {

const QString BlueTransparent = QStringLiteral("color: rgb(0,0,255); background: transparent;");

// How a totals panel knows its parts again when its values change.
const char* const PanelValue = "totalsPanelValue";
const char* const PanelMarkX = "totalsPanelMarkX";

} // namespace


QStringList UnitReportLeadingColumns(const SqlDialect& dialect)
{
    const auto column = [&](const char* name) { return dialect.quoteName(QString::fromLatin1(name)); };
    return {
        column(Col::NomorSeri),
        column(Col::NamaBarang),
        column(Col::KondisiBarang),
        column(Col::DeskripsiBarang),
        column(Col::HargaBeli),
        column(Col::NamaPenjual),
        column(Col::AlamatPenjual),
        column(Col::NomorHPPenjual),
        column(Col::TanggalPembelian),
        column(Col::NamaSparePart),
        column(Col::BiayaSparePart),
        column(Col::NamaService),
        column(Col::BiayaService),
        column(Col::NamaNilaiTambah),
        column(Col::BiayaNilaiTambah),
        column(Col::NamaLainlain),
        column(Col::BiayaLainlain),
    };
}

QString JoinedParty(const QVariant& name, const QVariant& address, const QVariant& phone)
{
    const QString a = name.toString();
    const QString b = address.toString();
    const QString c = phone.toString();
    QString joined;
    joined.reserve(a.size() + b.size() + c.size() + 2);
    joined.append(a).append(QLatin1Char(' ')).append(b).append(QLatin1Char(' ')).append(c);
    return joined;
}

double UnitReportCache::amountOfText(QByteArrayView text, const ListQuery& query, int field)
{
    // An empty text (a null too) reads as 0, and an amount of digits alone
    // as its number, without a look-up.
    if (text.isEmpty())
        return 0.0;
    qint64 number = 0;
    if (PlainWholeNumber(text, number))
        return double(number);
    auto known = m_amounts.constFind(QByteArray::fromRawData(text.data(), text.size()));
    if (known == m_amounts.cend())
        known = m_amounts.insert(QByteArray(text.data(), text.size()), LeadingNumber(query.value(field).toString()));
    return *known;
}

double UnitReportCache::amount(ListView& list, int row, int column, const ListQuery& query, int field)
{
    // The engine's text is read once, for the cell and for the amount.
    QByteArrayView text;
    switch (query.read(field, text)) {
    case ListQuery::Held::Null: return 0.0;
    case ListQuery::Held::Utf8:
        list.SetCellUtf8(row, column, text);
        return amountOfText(text, query, field);
    case ListQuery::Held::Other: break;
    }
    const QByteArray key = query.key(field);
    if (key.isNull())
        return 0.0;
    SetListCell(list, row, column, query, field);
    auto known = m_amounts.constFind(key);
    if (known == m_amounts.cend())
        known = m_amounts.insert(QByteArray(key.constData(), key.size()), LeadingNumber(query.value(field).toString()));
    return *known;
}

double UnitReportCache::totalCost(ListView& list, int row, int column, double hargaBeli, double biayaSparePart,
                                  double biayaService, double biayaNilaiTambah, double biayaLainlain)
{
    // The same sum as CostsOfUnit, in the same order.
    const double sum = hargaBeli + biayaSparePart + biayaService + biayaNilaiTambah + biayaLainlain;
    // A whole sum of up to fifteen digits is what CostsOfUnit writes as its
    // digits (and reads back as itself, 0 for a zero of either sign).
    if (sum > -1e15 && sum < 1e15) {
        const qint64 whole = qint64(sum);
        if (double(whole) == sum) {
            SetWholeNumberCell(list, row, column, whole);
            return double(whole);
        }
    }
    // Any other sum is written on the stack, which costs less than looking
    // it up among the sums before it.
    char text[TotalCostTextBytes];
    double value = 0;
    const qsizetype length = TotalCostText(sum, text, value);
    list.SetCellUtf8(row, column, QByteArrayView(text, length));
    return value;
}

void SetWholeNumberCell(ListView& list, int row, int column, qint64 number)
{
    char digits[24];
    char* start = digits + sizeof(digits);
    // The size of the smallest number too is a whole number unsigned.
    quint64 rest = number < 0 ? 0 - quint64(number) : quint64(number);
    do {
        *--start = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (number < 0)
        *--start = '-';
    list.SetCellUtf8(row, column, QByteArrayView(start, digits + sizeof(digits) - start));
}

void SetPartyCell(ListView& list, int row, int column, const ListQuery& query, int first)
{
    // Straight from the engine's texts when all three are texts or nulls.
    QByteArrayView parts[3];
    if (!query.utf8Texts(first, 3, parts)) {
        list.SetCell(row, column, JoinedParty(query.value(first), query.value(first + 1), query.value(first + 2)));
        return;
    }
    SetPartyCellUtf8(list, row, column, parts);
}

void SetPartyCellUtf8(ListView& list, int row, int column, const QByteArrayView* parts)
{
    // Joined on the stack: a row's party costs no allocation.
    QVarLengthArray<char, 512> joined(parts[0].size() + parts[1].size() + parts[2].size() + 2);
    char* out = joined.data();
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            *out++ = ' ';
        if (!parts[i].isEmpty())
            std::memcpy(out, parts[i].data(), size_t(parts[i].size()));
        out += parts[i].size();
    }
    list.SetCellUtf8(row, column, QByteArrayView(joined.constData(), joined.size()));
}

void AddUnitReportLeadingHeads(ListView& list)
{
    const char* heads[] = {"NomorSeri",      "NamaBarang",       "KondisiBarang", "DeskripsiBarang",
                           "HargaBeli",      "Penjual",          "TanggalPembelian", "NamaSparePart",
                           "BiayaSparePart", "NamaService",      "BiayaService",  "NamaNilaiTambah",
                           "BiayaNilaiTambah", "NamaLainlain",   "BiayaLainlain"};
    list.AddColumn(QStringLiteral("No"), 800);
    for (const char* head : heads)
        list.AddColumn(QString::fromLatin1(head), 1500);
}

RowCosts FillUnitCells(ListView& list, int row, const ListQuery& query, UnitReportCache& cache,
                       int totalCostColumn)
{
    RowCosts costs;
    // A run of fields read at once when all are texts or nulls: fields 0 to
    // 4 (serial, goods, condition, description, purchase price) into cells
    // 1 to 5 and the seller's three parts joined into cell 6.
    QByteArrayView texts[8];
    if (query.utf8Texts(0, 8, texts)) {
        list.SetCellsUtf8(row, 1, texts, 5);
        SetPartyCellUtf8(list, row, 6, texts + 5);
        costs.hargaBeli = cache.amountOfText(texts[4], query, 4);
    } else {
        SetListCells(list, row, 1, query, 0, 4);
        costs.hargaBeli = cache.amount(list, row, 5, query, 4);
        SetPartyCell(list, row, 6, query, 5);
    }
    cache.day(list, row, 7, query, 8);
    // Fields 9 to 16, each cost's name and amount by turns, into cells 8 to
    // 15.
    if (query.utf8Texts(9, 8, texts)) {
        list.SetCellsUtf8(row, 8, texts, 8);
        costs.biayaSparePart = cache.amountOfText(texts[1], query, 10);
        costs.biayaService = cache.amountOfText(texts[3], query, 12);
        costs.biayaNilaiTambah = cache.amountOfText(texts[5], query, 14);
        costs.biayaLainlain = cache.amountOfText(texts[7], query, 16);
    } else {
        for (int field = 9; field < 17; field += 2)
            SetListCell(list, row, field - 1, query, field);
        costs.biayaSparePart = cache.amount(list, row, 9, query, 10);
        costs.biayaService = cache.amount(list, row, 11, query, 12);
        costs.biayaNilaiTambah = cache.amount(list, row, 13, query, 14);
        costs.biayaLainlain = cache.amount(list, row, 15, query, 16);
    }
    costs.seluruhBiaya = cache.totalCost(list, row, totalCostColumn, costs.hargaBeli, costs.biayaSparePart,
                                         costs.biayaService, costs.biayaNilaiTambah, costs.biayaLainlain);
    return costs;
}

void CostTotals::add(const RowCosts& costs)
{
    hargaBeli += costs.hargaBeli;
    biayaSparePart += costs.biayaSparePart;
    biayaService += costs.biayaService;
    biayaNilaiTambah += costs.biayaNilaiTambah;
    biayaLainlain += costs.biayaLainlain;
    seluruhBiaya += costs.seluruhBiaya;
}

QLabel* AddTotalLine(QWidget* parent, const QString& caption, int captionX, int valueX, int y,
                     const QString& valueName)
{
    auto* label = new QLabel(caption, parent);
    label->setStyleSheet(BlueTransparent);
    label->move(Twips(captionX), Twips(y));
    label->adjustSize();

    auto* value = new QLabel(QStringLiteral(" "), parent);
    value->setObjectName(valueName);
    value->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    value->setStyleSheet(BlueTransparent);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->move(Twips(valueX), Twips(y));
    value->adjustSize();
    value->setProperty(PanelValue, true);
    return value;
}

void AddPanelRule(QWidget* parent, int x1, int x2, int y, const QString& mark, int markX, int markY)
{
    // The rule stands at the top of the line it closes the panel with, and a
    // line's letters reach its top: the rule goes up into the free row above
    // them, below the letters of the lines above.
    const int left = Twips(x1);
    const int right = Twips(x2);
    int top = Twips(y);
    int aboveFoot = std::numeric_limits<int>::min();
    int belowTop = std::numeric_limits<int>::max();
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = label->geometry();
        if (place.right() < left || place.left() >= right)
            continue;
        if (place.top() < top)
            aboveFoot = std::max(aboveFoot, place.bottom());
        else
            belowTop = std::min(belowTop, place.top());
    }
    if (belowTop <= top)
        top = std::max(belowTop - 1, aboveFoot == std::numeric_limits<int>::min() ? belowTop - 1 : aboveFoot + 1);
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: rgb(0,0,255); border: none;"));
    line->setGeometry(left, top, right - left, 1);

    auto* label = new QLabel(mark, parent);
    label->setStyleSheet(BlueTransparent);
    label->move(Twips(markX), Twips(markY));
    label->adjustSize();
    label->setProperty(PanelMarkX, label->x());
}

void FitTotalsPanel(QWidget* parent)
{
    QList<QLabel*> values;
    QList<QLabel*> marks;
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->property(PanelValue).toBool())
            values << label;
        else if (label->property(PanelMarkX).isValid())
            marks << label;
    }
    // The amounts stand in one column from their left edge, as wide as the
    // longest of them, so that their last digits line up.
    int width = 0;
    for (QLabel* value : std::as_const(values))
        width = std::max(width, value->sizeHint().width());
    int right = 0;
    for (QLabel* value : std::as_const(values)) {
        value->resize(width, value->sizeHint().height());
        right = std::max(right, value->x() + width);
    }
    // A mark keeps its place unless the amounts have grown under it; then it
    // stands just right of them.
    for (QLabel* mark : std::as_const(marks)) {
        QRect place(QPoint(mark->property(PanelMarkX).toInt(), mark->y()), mark->size());
        for (QLabel* value : std::as_const(values))
            if (place.intersects(value->geometry()))
                place.moveLeft(right + Twips(60));
        mark->move(place.topLeft());
    }
}
