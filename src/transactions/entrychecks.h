#pragma once

#include <QString>

class QWidget;

// Checks the entry windows make before a save, beside the checks of their own
// fields. Each message is a check message: OK button, no icon, empty title.

// Shows a check message over the window and puts the focus on the box to
// mend (none when focus is nullptr).
void RefuseEntry(QWidget* window, const QString& message, QWidget* focus);

// The question every entry window asks once its checks pass; true when the
// operator answers Yes.
bool ConfirmSave(QWidget* window);

// An amount is stored as the number it starts with, while the printed note
// shows what was typed; so only a plain amount ("1500000", "-5000",
// "1500.5") may be saved, never "1.500.000" (which would be stored as 1.5).
QString AmountFormatMessage(const QString& what);

// A unit is never bought or sold below nothing: a negative price would turn
// every profit and total it enters into a wrong figure.
QString NegativePriceMessage(const QString& what);

// An amount beyond what the shop's money figures can hold.
QString AmountTooLargeMessage(const QString& what);

// An amount with more significant digits than a stored amount keeps.
QString AmountTooPreciseMessage(const QString& what);

// What an amount box takes: a price must be filled in and lie above nothing;
// a cost may stay empty, which stores 0.
enum class AmountBox { Price, Cost };

// What is wrong with an amount as typed into a box of the kind, in the order
// the checks meet it. The same text gets the same fault on every entry form:
// one with digits that is no plain amount (grouped, in digits of another
// script such as full-width ones, hexadecimal or with an exponent) has the
// wrong format.
enum class AmountFault { None, NotFilled, Format, TooLarge, TooPrecise, Negative };
AmountFault CheckAmount(const QString& typed, AmountBox box);
// The check message of the fault for the box named; empty for None.
QString AmountFaultMessage(const QString& what, AmountFault fault);

// The check message for an amount as typed into a box of the kind, or an
// empty text when it may be saved.
QString AmountCheckMessage(const QString& what, const QString& typed, AmountBox box);

// A text longer than its column takes would be refused by the server or cut.
bool FitsTextColumn(const QString& text);
QString TooLongMessage(const QString& what, int limit);

// A long text (a description, an address, a cost's name, a remark) takes at
// most what the server's TEXT column holds, 65,535 bytes of UTF-8, on both
// roads alike; the server counts bytes, so the limit does too.
inline constexpr int LongTextBytes = 65535;
bool FitsLongTextColumn(const QString& text);
QString LongTextTooLongMessage(const QString& what);

// The serial is part of the unit's key, so it may be shorter still.
bool SerialFitsKey(const QString& serial);
QString SerialTooLongMessage();
