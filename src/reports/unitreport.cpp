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

double UnitReportCache::amount(ListView& list, int row, int column, const ListQuery& query, int field)
{
    // The engine's text is read once, for the cell and for the key.
    QByteArrayView text;
    QByteArray key;
    switch (query.read(field, text)) {
    case ListQuery::Held::Null: return 0.0;
    case ListQuery::Held::Utf8: {
        list.SetCellUtf8(row, column, text);
        // An amount of digits alone is its number, without a look-up.
        qint64 number = 0;
        if (PlainWholeNumber(text, number))
            return double(number);
        key = text.isEmpty() ? QByteArray("") : QByteArray::fromRawData(text.data(), text.size());
        break;
    }
    case ListQuery::Held::Other:
        key = query.key(field);
        if (key.isNull())
            return 0.0;
        SetListCell(list, row, column, query, field);
        break;
    }
    auto known = m_amounts.constFind(key);
    if (known == m_amounts.cend())
        known = m_amounts.insert(QByteArray(key.constData(), key.size()), LeadingNumber(query.value(field).toString()));
    return *known;
}

void UnitReportCache::dateText(ListView& list, int row, int column, const ListQuery& query, int field)
{
    m_dates.set(list, row, column, query, field);
}

void SetPartyCell(ListView& list, int row, int column, const ListQuery& query, int first)
{
    // Straight from the engine's texts when all three are texts or nulls.
    QByteArrayView parts[3];
    bool texts = true;
    for (int i = 0; i < 3 && texts; ++i)
        texts = query.read(first + i, parts[i]) != ListQuery::Held::Other;
    if (!texts) {
        list.SetCell(row, column, JoinedParty(query.value(first), query.value(first + 1), query.value(first + 2)));
        return;
    }
    // Joined on the stack: a row's party costs no allocation.
    QVarLengthArray<char, 512> joined;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            joined.append(' ');
        joined.append(parts[i].data(), parts[i].size());
    }
    list.SetCellUtf8(row, column, QByteArrayView(joined.constData(), joined.size()));
}

UnitCosts UnitReportCache::costs(double hargaBeli, double biayaSparePart, double biayaService,
                                 double biayaNilaiTambah, double biayaLainlain)
{
    UnitCosts costs;
    costs.hargaBeli = hargaBeli;
    costs.biayaSparePart = biayaSparePart;
    costs.biayaService = biayaService;
    costs.biayaNilaiTambah = biayaNilaiTambah;
    costs.biayaLainlain = biayaLainlain;
    // The same sum as CostsOfUnit, in the same order.
    const double sum = hargaBeli + biayaSparePart + biayaService + biayaNilaiTambah + biayaLainlain;
    auto known = m_sums.constFind(sum);
    if (known == m_sums.cend()) {
        const UnitCosts worked = CostsOfUnit(hargaBeli, biayaSparePart, biayaService, biayaNilaiTambah, biayaLainlain);
        known = m_sums.insert(sum, ShownSum{worked.seluruhBiayaText, worked.seluruhBiaya});
    }
    costs.seluruhBiayaText = known->text;
    costs.seluruhBiaya = known->value;
    return costs;
}

QString UnitReportCache::profitText(qint64 laba)
{
    auto known = m_profits.constFind(laba);
    if (known == m_profits.cend())
        known = m_profits.insert(laba, ProfitText(laba));
    return *known;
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

UnitCosts FillUnitCells(ListView& list, int row, const ListQuery& query, UnitReportCache& cache)
{
    // Query field and list cell of the texts (the serial, goods, condition,
    // description, the names of the costs) and of the five amounts.
    constexpr int texts[][2] = {{9, 8}, {11, 10}, {13, 12}, {15, 14}};
    constexpr int amounts[][2] = {{4, 5}, {10, 9}, {12, 11}, {14, 13}, {16, 15}};
    SetListCells(list, row, 1, query, 0, 4);
    for (const auto& [field, cell] : texts)
        SetListCell(list, row, cell, query, field);
    SetPartyCell(list, row, 6, query, 5);
    cache.dateText(list, row, 7, query, 8);
    double amount[5];
    for (int i = 0; i < 5; ++i)
        amount[i] = cache.amount(list, row, amounts[i][1], query, amounts[i][0]);
    return cache.costs(amount[0], amount[1], amount[2], amount[3], amount[4]);
}

void CostTotals::add(const UnitCosts& costs)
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
