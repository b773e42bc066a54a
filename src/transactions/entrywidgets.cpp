#include "transactions/entrywidgets.h"

#include "foundation/amount.h"
#include "foundation/amountwords.h"
#include "platform/choicebox.h"
#include "platform/fonts.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "transactions/entrychecks.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

Qt::WindowFlags EntryWindowFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QLabel* EntryCaption(const QString& text, QWidget* parent, bool italic)
{
    auto* label = new QLabel(text, parent);
    QFont font = italic ? WinFont(QStringLiteral("MS Sans Serif"), 8.25) : WinFont(QStringLiteral("MS Sans Serif"), 9.75);
    font.setItalic(italic);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(EntryCaptionColor.name()));
    return label;
}

QLineEdit* EntryLineEdit(QWidget* parent, const QColor& back, bool bold)
{
    auto* box = new QLineEdit(parent);
    box->setFont(WinFont(QStringLiteral("Verdana"), 12, bold));
    box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(back.name()));
    return box;
}

void TakeLongText(QLineEdit* box)
{
    box->setMaxLength(LongTextBytes + 1);
}

QLabel* WordsLabel(const QString& initial, QWidget* parent)
{
    auto* label = new QLabel(initial, parent);
    label->setAutoFillBackground(true);
    SetBackColor(label, AmountBackColor);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    return label;
}

void SetWords(QLabel* label, const QString& words)
{
    label->setText(words);
    label->adjustSize();
}

void ShowAmountInWords(QLabel* label, const QString& boxText)
{
    if (const std::optional<Money> amount = MoneyFromDouble(LeadingNumber(boxText)))
        SetWords(label, AmountInWords(*amount));
}

QLineEdit* ListSearchBox(const QString& hint, QWidget* parent, int leftTwips, int topTwips)
{
    auto* box = new QLineEdit(hint, parent);
    box->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    box->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    PlaceTwips(box, leftTwips, topTwips, 2415, 360);
    return box;
}

QComboBox* EditableCombo(const QStringList& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    ConfigureChoiceBox(combo);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
