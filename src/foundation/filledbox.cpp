#include "foundation/filledbox.h"

#include "foundation/amount.h"

#include <QLineEdit>

#include <charconv>
#include <cmath>

namespace {

// The box carries the text it was filled with and the value beside it.
constexpr char FilledTextProperty[] = "merapuFilledText";
constexpr char FilledValueProperty[] = "merapuFilledValue";

double numberOf(const QVariant& stored)
{
    switch (stored.typeId()) {
    case QMetaType::Double: return *static_cast<const double*>(stored.constData());
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return stored.toDouble();
    default: return LeadingNumber(stored.toString());
    }
}

} // namespace

QString StoredNumberBoxText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // The shortest fixed form that reads back to the same double; the largest
    // double has 309 digits before the point, the smallest 1074 after it.
    char buffer[1100];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QString();
    return QString::fromLatin1(buffer, qsizetype(end - buffer));
}

void FillTextBox(QLineEdit* box, const QString& shown)
{
    box->setText(shown);
    box->setCursorPosition(0);
}

void FillKeptBox(QLineEdit* box, const QString& shown, const QVariant& stored)
{
    FillTextBox(box, shown);
    box->setProperty(FilledTextProperty, box->text());
    box->setProperty(FilledValueProperty, stored);
}

void FillNumberBox(QLineEdit* box, const QVariant& stored)
{
    FillKeptBox(box, stored.isNull() ? QString() : StoredNumberBoxText(numberOf(stored)), stored);
}

void FillNumberBox(QLineEdit* box, const std::optional<double>& stored)
{
    FillNumberBox(box, stored ? QVariant(*stored) : QVariant(QMetaType::fromType<double>()));
}

std::optional<QVariant> KeptBoxValue(const QLineEdit* box)
{
    const QVariant filled = box->property(FilledTextProperty);
    if (!filled.isValid() || filled.toString() != box->text())
        return std::nullopt;
    return box->property(FilledValueProperty);
}

void ForgetKeptBox(QLineEdit* box)
{
    box->setProperty(FilledTextProperty, QVariant());
    box->setProperty(FilledValueProperty, QVariant());
}
