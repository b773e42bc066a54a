#pragma once

#include <functional>

class QApplication;

// The program's entry point: makes the application object, installs the
// windows' routes, takes the start-up road and runs until the program ends.
// A harness that times the start-up may look at the application object
// before the road is taken.
int SubMain(int argc, char* argv[], const std::function<void(QApplication&)>& beforeStartup = {});
