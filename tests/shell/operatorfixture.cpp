/*
 * Works the operator windows through key and mouse events and reads the outcome straight from
 * MASTERUSER, so a test can hold what was typed against what was stored. The password and rights
 * lookups both go through rows(), which queries the table afresh, so they show it as it stands at
 * the call. click() settles queued events before it returns; type() does not, so a test relying on
 * work queued by typing calls settle() itself.
 */
#include "operatorfixture.h"

#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/password.h"
#include "shell/frmoperator.h"
#include "shell/frmpassword.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

void OperatorTest::TearDown()
{
    FrmOperator::Unload();
    FrmPassword::Unload();
    settle();
    ShellTest::TearDown();
}

QMap<QString, QMap<QString, QString>> OperatorTest::rows()
{
    QMap<QString, QMap<QString, QString>> result;
    QSqlQuery query(DatabaseConnection());
    query.exec(QStringLiteral("SELECT * FROM MASTERUSER"));
    while (query.next()) {
        QMap<QString, QString> row;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row[record.fieldName(i)] = record.isNull(i) ? QStringLiteral("<null>") : record.value(i).toString();
        // The name is the key, so of two rows with the same name only the later one read remains.
        result[row.value(QStringLiteral("Nama"))] = row;
    }
    return result;
}

QStringList OperatorTest::storedNames()
{
    return FirstColumn(QStringLiteral("SELECT Nama FROM MASTERUSER"));
}

QString OperatorTest::storedPassword(const QString& name)
{
    // An unknown name gives an empty string, because both lookups fall back to a default value; a
    // null password reads "<null>".
    return rows().value(name).value(QStringLiteral("Password"));
}

QStringList OperatorTest::heldRights(const QString& name)
{
    QStringList held;
    const QMap<QString, QString> row = rows().value(name);
    // QMap runs in key order, so the rights come out sorted by column name, not in table order.
    for (auto it = row.begin(); it != row.end(); ++it)
        if (it.key() != QLatin1String("Nama") && it.value() == QLatin1String(RightTrueText))
            held << it.key();
    return held;
}

void OperatorTest::setPassword(const QString& name, const QString& password)
{
    QSqlQuery update(DatabaseConnection());
    update.prepare(QStringLiteral("UPDATE MASTERUSER SET Password = ? WHERE Nama = ?"));
    update.addBindValue(HashPassword(password));
    update.addBindValue(name);
    // An UPDATE that matches no row also succeeds: a misspelt name passes here and changes
    // nothing.
    ASSERT_TRUE(update.exec());
}

void OperatorTest::type(QWidget* box, const QString& text)
{
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    // Empty text would send no character at all, so Delete is what removes the selected old text.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void OperatorTest::typeText(QWidget* box, const QString& text)
{
    // Key events carry what a keyboard sends: a character beyond ASCII, an
    // emoji too, arrives as the text of one key press.
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair goes out as one press: for "a" plus an emoji, size 3, i runs 0, 1, 3.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (character.at(0).unicode() < 0x80)
            QTest::keyClick(box, character.at(0).toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
        i += length;
    }
}

void OperatorTest::click(QWidget* button)
{
    // A check box takes the click on its box and caption, at its left.
    const QPoint at = qobject_cast<QCheckBox*>(button) ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    settle();
}

FrmOperator* OperatorTest::editor()
{
    return FrmOperator::Peek();
}
