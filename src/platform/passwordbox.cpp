#include "platform/passwordbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class StarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

void ShowAsPassword(QLineEdit* box)
{
    if (!box)
        return;
    // The proxy owns the style it wraps, so it gets a fresh one of the
    // application's kind; the box owns the proxy.
    // (Under the program's own proxy style, the kind of the style it wraps.)
    const QStyle* kind = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(kind); proxy && proxy->baseStyle())
        kind = proxy->baseStyle();
    auto* style = new StarStyle(QStyleFactory::create(kind->name()));
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}
