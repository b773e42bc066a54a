#pragma once

#include <QByteArrayView>
#include <QString>

// The embedded database hands its texts over as UTF-8, and the database
// driver reads them as the engine's own conversion to UTF-16 gives them. A
// stored text need not be well-formed UTF-8 (a file written by another
// program, a cut text); these decode it the way that conversion does, so
// that a list shows what the general query reads, byte for byte:
// - a byte below 0xC0 is the character of that number (a stray continuation
//   byte 0x80..0xBF included);
// - a lead byte from 0xC0 takes every continuation byte that follows it,
//   however many; a result below 0x80 (an overlong form), a surrogate or
//   one of U+xxFFFE/U+xxFFFF is U+FFFD;
// - a result above U+FFFF is written as a surrogate pair of its low bits,
//   one above U+10FFFF included (as the engine writes it);
// - a cut sequence at the end is what its bytes make so far.
// A leading byte-order mark is kept as a character.

// Decodes into `out`, which has room for utf8.size() characters (never more
// are written); gives the number written.
qsizetype DecodeStoredUtf8(QByteArrayView utf8, char16_t* out);

QString StoredUtf8Text(QByteArrayView utf8);
