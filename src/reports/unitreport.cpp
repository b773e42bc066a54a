#include "reports/unitreport.h"

#include "foundation/amount.h"
#include "foundation/listquery.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "reports/reportrules.h"

#include <QFrame>
#include <QLabel>

namespace {

const QString BlueTransparent = QStringLiteral("color: rgb(0,0,255); background: transparent;");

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

double UnitReportCache::amount(const QVariant& stored, QString& cellText)
{
    if (stored.isNull()) {
        cellText = QString();
        return 0.0;
    }
    const QString text = stored.toString();
    auto known = m_amounts.constFind(text);
    if (known == m_amounts.cend())
        known = m_amounts.insert(text, LeadingNumber(text));
    cellText = known.key();
    return *known;
}

QString UnitReportCache::text(const QVariant& stored)
{
    if (stored.isNull())
        return QString();
    const QString text = stored.toString();
    auto known = m_texts.constFind(text);
    if (known == m_texts.cend())
        known = m_texts.insert(text);
    return *known;
}

QString UnitReportCache::dateText(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QString || stored.isNull())
        return ListDateText(stored);
    const QString text = stored.toString();
    auto known = m_dates.constFind(text);
    if (known == m_dates.cend())
        known = m_dates.insert(text, ListDateText(stored));
    return *known;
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
    QVariant value[UnitReportLeadingColumnCount];
    for (int field = 0; field < UnitReportLeadingColumnCount; ++field)
        value[field] = query.value(field);
    // Query field and list cell of the texts that repeat from unit to unit
    // (goods, condition, description, the names of the costs) and of the
    // five amounts; the serial is the unit's own.
    constexpr int texts[][2] = {{1, 2}, {2, 3}, {3, 4}, {9, 8}, {11, 10}, {13, 12}, {15, 14}};
    constexpr int amounts[][2] = {{4, 5}, {10, 9}, {12, 11}, {14, 13}, {16, 15}};
    list.SetCell(row, 1, value[0].toString());
    for (const auto& [field, cell] : texts)
        list.SetCell(row, cell, cache.text(value[field]));
    list.SetCell(row, 6, JoinedParty(value[5], value[6], value[7]));
    list.SetCell(row, 7, cache.dateText(value[8]));
    double amount[5];
    for (int i = 0; i < 5; ++i) {
        QString cellText;
        amount[i] = cache.amount(value[amounts[i][0]], cellText);
        list.SetCell(row, amounts[i][1], cellText);
    }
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
    return value;
}

void AddPanelRule(QWidget* parent, int x1, int x2, int y, const QString& mark, int markX, int markY)
{
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: rgb(0,0,255); border: none;"));
    line->setGeometry(Twips(x1), Twips(y), Twips(x2) - Twips(x1), 1);

    auto* label = new QLabel(mark, parent);
    label->setStyleSheet(BlueTransparent);
    label->move(Twips(markX), Twips(markY));
    label->adjustSize();
}
