#pragma once

#include "shellfixture.h"

#include <QRect>
#include <QString>
#include <functional>

class FrmUtama;
class QWidget;

// Every window the program has, opened in turn as the program shows it, over
// stored rows as a shop keeps them: for the checks that each window holds its
// texts and controls whole.

struct WindowToWalk {
    const char* name;
    // Opens the window as the program shows it; returns it.
    std::function<QWidget*(FrmUtama* main)> open;
};

class EveryWindowTest : public ShellTest {
protected:
    void TearDown() override;

    // Signs an operator in, stores goods, contacts, operators, sold units and
    // the shop's header, and opens each window of the program in turn over
    // the main window at the given place (maximised when empty), calling
    // check on each as it shows. With longTexts every stored text the windows
    // show is as long as its column holds.
    void walkEveryWindow(const std::function<void(const WindowToWalk& entry, QWidget* window)>& check,
                         const QRect& mainGeometry, bool longTexts);

private:
    void addSoldUnit();
};
