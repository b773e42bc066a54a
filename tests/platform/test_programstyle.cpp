#include <gtest/gtest.h>

#include "platform/programstyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

QImage Drawn(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

} // namespace

// The title-bar icons are read late, but they are the platform style's own
// icons when drawn, and every other icon passes through untouched.
TEST(ProgramStyle, GivesThePlatformStylesIcons)
{
    std::unique_ptr<QStyle> program(NewProgramStyle());
    std::unique_ptr<QStyle> platform(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_NE(platform, nullptr);
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_DialogOkButton, QStyle::SP_TitleBarMenuButton}) {
        const QIcon icon = program->standardIcon(which);
        EXPECT_FALSE(icon.isNull()) << which;
        const QIcon copy = icon; // a copy drawn first reads it for itself
        EXPECT_EQ(Drawn(copy), Drawn(platform->standardIcon(which))) << which;
        EXPECT_EQ(Drawn(icon), Drawn(platform->standardIcon(which))) << which;
    }
}
