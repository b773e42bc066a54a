#pragma once

#include "platform/messagebox.h"

#include <QString>

class QWidget;

// Tells the operator what a goods window did or could not do: an OK button,
// the icon given and an empty title, as every message of these windows.
void TellOperator(QWidget* window, const QString& text, MsgIcon icon);
