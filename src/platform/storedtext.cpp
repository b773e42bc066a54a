#include "platform/storedtext.h"

#include <QVarLengthArray>

#include <cstdint>

namespace {

// The bits a lead byte from 0xC0 brings.
std::uint32_t leadBits(unsigned char lead)
{
    if (lead < 0xE0)
        return lead - 0xC0u;
    if (lead < 0xF0)
        return lead - 0xE0u;
    if (lead < 0xF8)
        return lead - 0xF0u;
    if (lead < 0xFC)
        return lead - 0xF8u;
    if (lead < 0xFE)
        return lead - 0xFCu;
    return 0;
}

} // namespace

qsizetype DecodeStoredUtf8(QByteArrayView utf8, char16_t* out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = in + utf8.size();
    char16_t* const start = out;
    while (in < end) {
        std::uint32_t c = *in++;
        if (c >= 0xC0) {
            c = leadBits(static_cast<unsigned char>(c));
            // 32 bits that wrap, as the engine's own do.
            while (in < end && (*in & 0xC0) == 0x80)
                c = (c << 6) + (*in++ & 0x3Fu);
            if (c < 0x80 || (c & 0xFFFFF800u) == 0xD800 || (c & 0xFFFFFFFEu) == 0xFFFE)
                c = 0xFFFD;
        }
        if (c <= 0xFFFF) {
            *out++ = char16_t(c);
        } else {
            // Only a sequence of three bytes or more gets here: two
            // characters never outnumber the bytes read.
            const std::uint32_t high = (((c >> 10) & 0x3Fu) + (((c - 0x10000u) >> 10) & 0xC0u))
                                       | ((0xD8u + (((c - 0x10000u) >> 18) & 0x03u)) << 8);
            const std::uint32_t low = (c & 0xFFu) | ((0xDCu + ((c >> 8) & 0x03u)) << 8);
            *out++ = char16_t(high);
            *out++ = char16_t(low);
        }
    }
    return out - start;
}

QString StoredUtf8Text(QByteArrayView utf8)
{
    QString text(utf8.size(), Qt::Uninitialized);
    const qsizetype length = DecodeStoredUtf8(utf8, reinterpret_cast<char16_t*>(text.data()));
    text.truncate(length);
    return text;
}
