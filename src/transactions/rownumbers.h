#pragma once

#include <QString>
#include <vector>

// The running numbers of a list's rows as text, made once and shared by every
// fill of the list: "1", "2", ... are the same from one refill to the next.
class RowNumbers {
public:
    // The text of the number, from 1.
    const QString& text(int number);

private:
    std::vector<QString> m_texts;
};
