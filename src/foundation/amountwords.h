#pragma once

#include "foundation/amount.h"

#include <QString>

// A money amount in Indonesian words, as the caption under a price or cost box
// shows it. Every word is preceded by one blank, so the text always begins
// with a blank, and a zero part leaves a blank of its own (20 gives
// " Dua Puluh ", 100 000 gives " Seratus  Ribu "); the callers show it as it
// stands.
//
// The amount is first rounded to a whole number, a half away from zero, the
// way the lists show amounts. A negative amount reads " Minus" and the words
// of its size. An amount beyond 2,147,483,647 in size gives the empty text.
QString AmountInWords(Money amount);

// The same for a number read from a box; a number that is no money amount
// (too large, not finite) gives the empty text.
QString AmountInWords(double amount);
