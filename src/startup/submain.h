#pragma once

// The program's entry point: makes the application object, installs the
// windows' routes, takes the start-up road and runs until the program ends.
int SubMain(int argc, char* argv[]);
