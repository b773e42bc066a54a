#pragma once

#include "shellfixture.h"

#include <QMap>
#include <QString>
#include <QStringList>

class FrmOperator;

// The shell with the operator editor and the password window: operators are
// written and read back row by row.
class OperatorTest : public ShellTest {
protected:
    void TearDown() override;

    // The stored rows: name -> every column's text (null as "<null>").
    QMap<QString, QMap<QString, QString>> rows();
    QStringList storedNames();
    QString storedPassword(const QString& name);
    // The right columns holding the true text.
    QStringList heldRights(const QString& name);
    // Sets the operator's password hash as the editor stores it.
    void setPassword(const QString& name, const QString& password);

    // Types into a box as the operator does (Tab leaves it).
    static void type(QWidget* box, const QString& text);
    static void typeText(QWidget* box, const QString& text);
    static void click(QWidget* button);
    FrmOperator* editor();
};
