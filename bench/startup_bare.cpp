// The bare side of the start-up benchmark: a program of its own that links
// Qt Widgets alone and shows a main window with an MDI area holding one text
// label (so that the fonts start up as in the program), ending after its
// first paint as the program's side does.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    EndAfterFirstPaint end;
    application.installEventFilter(&end);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    area->addSubWindow(new QLabel(QStringLiteral("Selamat datang")))->show();
    window.showMaximized();
    return QApplication::exec();
}
