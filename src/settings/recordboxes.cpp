/*
 * Moves the values of one settings record between the database and the boxes of a window.
 * ShowRecord reads the columns named by the form's boxes and fills each box from its value;
 * SaveRecord walks the boxes in the same order, checks them and writes the record. Both rely on
 * the value that FillKeptBox holds beside a line box's text, so stored text that was not touched
 * goes back unchanged. Throughout, box, column and value with the same index belong together.
 */
#include "settings/recordboxes.h"

#include "foundation/amount.h"
#include "foundation/connection.h"
#include "foundation/filledbox.h"
#include "foundation/settingsrecord.h"
#include "platform/messagebox.h"
#include "settings/settingswidgets.h"
#include "transactions/entrychecks.h"
#include "transactions/unitrow.h"

#include <QComboBox>
#include <QLineEdit>

QString BoxText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return QString();
}

void SetBoxText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
        // edited() looks at this flag, so text put in by the program must not count as typing.
        line->setModified(false);
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        // Without an edit field the combo can only select one of its entries; a text that matches
        // none leaves the selection as it was.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentText(text);
    }
}

namespace {

// Keeps the order of the boxes, which is what lets ShowRecord pair record.values[i] with
// form.boxes[i].
QStringList columnsOf(const RecordForm& form)
{
    QStringList columns;
    for (const RecordBox& box : form.boxes)
        columns << box.column;
    return columns;
}

// Only a line box can count as edited. A combo box gives false, so ShowRecord refills it even with
// keepEdits.
bool edited(const QWidget* box)
{
    const auto* line = qobject_cast<const QLineEdit*>(box);
    return line && line->isModified();
}

} // namespace

void ShowRecord(const RecordForm& form, bool keepEdits)
{
    const SettingsRecord record = ReadSettingsRecord(DatabaseConnection(), form.jenis, columnsOf(form));
    if (!record.found)
        return;
    for (int i = 0; i < form.boxes.size(); ++i) {
        const RecordBox& box = form.boxes[i];
        if (keepEdits && edited(box.box))
            continue;
        auto* line = qobject_cast<QLineEdit*>(box.box);
        if (!record.values[i]) {
            // A value never set shows as nothing; saved so, it stays unset
            // rather than becoming the empty text.
            if (line && line->text().isEmpty())
                FillKeptBox(line, QString(), QVariant(QMetaType::fromType<QString>()));
            continue;
        }
        const QString shown = form.trimmed ? record.values[i]->trimmed() : *record.values[i];
        // A line box keeps the stored text beside it: left as it was shown,
        // it stores that text again, even one the box's check would refuse.
        if (line)
            FillKeptBox(line, shown, *record.values[i]);
        else
            SetBoxText(box.box, shown);
    }
}

bool SaveRecord(QWidget* window, const RecordForm& form, const QString& successMessage)
{
    SettingsValues values;
    for (const RecordBox& box : form.boxes) {
        const auto* line = qobject_cast<const QLineEdit*>(box.box);
        // A kept value goes back without trimming, check or length test, and a kept Null is
        // written as Null, not as empty text.
        if (const std::optional<QVariant> kept = line ? KeptBoxValue(line) : std::nullopt) {
            values.append({box.column, kept->isNull() ? std::nullopt : std::optional<QString>(kept->toString())});
            continue;
        }
        const QString text = form.trimmed ? BoxText(box.box).trimmed() : BoxText(box.box);
        QString refusal = box.check ? box.check(box.what, text) : QString();
        // The columns hold 250 characters on the server; the shop's own
        // files keep to the same limit so that both roads store the same.
        if (refusal.isEmpty() && !FitsTextColumn(text))
            refusal = TooLongMessage(box.what, TextColumnLength);
        // The first refused box ends the save before anything is written; the boxes after it are
        // not looked at.
        if (!refusal.isEmpty()) {
            RefuseEntry(window, refusal, box.box);
            return false;
        }
        values.append({box.column, text});
    }
    QString why;
    if (!WriteSettingsRecord(DatabaseConnection(), form.jenis, values, &why)) {
        Tell(window,
             QStringLiteral("Pengaturan tidak bisa disimpan ke database, tidak ada yang tersimpan (%1)  ").arg(why),
             MsgIcon::Exclamation);
        return false;
    }
    // The loop above appended one value for each box, kept or typed, so values[i] is what was
    // stored for box i.
    for (int i = 0; i < form.boxes.size(); ++i)
        if (auto* line = qobject_cast<QLineEdit*>(form.boxes[i].box)) {
            // What is stored now is what the box shows.
            FillKeptBox(line, line->text(),
                        values[i].second ? QVariant(*values[i].second) : QVariant(QMetaType::fromType<QString>()));
            line->setModified(false);
        }
    Tell(window, successMessage, MsgIcon::Information);
    return true;
}

QString MarkupCheck(const QString& what, const QString& text)
{
    // Blank text passes, so a markup can be left unset.
    if (text.trimmed().isEmpty())
        return QString();
    if (!IsPlainAmountText(text))
        return what
            + QStringLiteral(
                   " harus diisi angka saja, tanpa tanda persen, titik atau koma ribuan (contoh: 25 atau 12.5) ! ");
    // The sign is tested only once the text is known to be a plain number: 12.5 passes, while a
    // value below 0 gets the price message.
    if (LeadingNumber(text) < 0)
        return NegativePriceMessage(what);
    return QString();
}
