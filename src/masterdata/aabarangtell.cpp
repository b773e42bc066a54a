#include "masterdata/aabarangtell.h"

void TellOperator(QWidget* window, const QString& text, MsgIcon icon)
{
    MsgBox({.text = text, .title = QString(), .icon = icon, .parent = window});
}
