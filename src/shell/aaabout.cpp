/*
 * Shows the about box as a small tool window of fixed size. The constructor lays out the controls
 * with empty labels, and Form_Load later fills them from Globals and sets the theme's back colour.
 * The OK button and the title bar's close button both end in closeEvent, which gives the main
 * window back its input.
 */
#include "shell/aaabout.h"

#include "foundation/approutes.h"
#include "foundation/globals.h"
#include "platform/fonts.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
QLabel* titleLabel(const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3); background: transparent;")
                             .arg(colour.red())
                             .arg(colour.green())
                             .arg(colour.blue()));
    return label;
}
} // namespace

AaAbout::AaAbout()
    : Form(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AaAbout"));
    setWindowTitle(QStringLiteral("About"));
    SizeFromOuterTwips(this, 5505, 2220, ToolFrame);

    TxtJudul = titleLabel(WinFont(QStringLiteral("Verdana"), 9.75, true), QColor(0, 0, 255), this);
    TxtJudul->move(Twips(120), Twips(0));
    TxtVersi = titleLabel(WinFont(QStringLiteral("Verdana"), 8.25), QColor(0, 0, 192), this);
    TxtVersi->move(Twips(120), Twips(840));

    CmdOK = new PushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    PlaceTwips(CmdOK, 2040, 1800, 1455, 375);
    // Goes through close() so that closeEvent runs here too.
    connect(CmdOK, &QPushButton::clicked, this, &QWidget::close);

    // The centring uses the window's own size, so it has to follow SizeFromOuterTwips.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AaAbout::Form_Load()
{
    setBackColor(AaaaTheme::Colours(Globals::ThemeIndex).PictureTransaksi);
    TxtJudul->setText(Globals::ProductTitle);
    // The labels were created empty and would cut the text off without a new size.
    TxtJudul->adjustSize();
    TxtVersi->setText(Globals::VersionText.trimmed());
    TxtVersi->adjustSize();
}

void AaAbout::closeEvent(QCloseEvent* event)
{
    // Enabled while this box is still open, so the main window can become active once it is gone.
    SetMainWindowEnabled(true);
    Forget();
    event->accept();
}
