#pragma once

// What the tests of the printed lists and reports share: printed lines laid
// out by column, and the shop header they print under.

#include "foundation/shopheader.h"

#include <QLatin1Char>
#include <QString>
#include <utility>
#include <vector>

// A printed line with each text starting at its column.
inline QString Cols(const std::vector<std::pair<int, QString>>& items)
{
    QString line;
    for (const auto& [column, text] : items) {
        if (line.size() < column - 1)
            line = line.leftJustified(column - 1, QLatin1Char(' '));
        line += text;
    }
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

inline ShopHeader TestShopHeader()
{
    ShopHeader header;
    header.found = true;
    header.lines = {QStringLiteral("TOKO MERAPU"), QStringLiteral("Jl. Mawar 1"), QStringLiteral("Telp 0812")};
    return header;
}
