#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

// The texts of one list fill, each kept once. A list of a hundred thousand
// units repeats its conditions, states, goods names and dates on row after
// row; holding one shared copy of each keeps the fill as fast as reading the
// rows.
class TextPool {
public:
    // The pool's copy of the text (the text itself when it is new).
    QString shared(const QString& text);
    // A stored date as the lists show it, formatted once per stored value.
    QString listDate(const QVariant& stored);

private:
    QSet<QString> m_texts;
    QHash<QString, QString> m_dates;
};
