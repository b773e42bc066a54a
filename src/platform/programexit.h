#pragma once

// How the program ends. Ending at once runs no window's closing steps and
// saves nothing; a restart starts the program's own file by its absolute path.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void EndAtOnce();
    // Starts a new, independent instance of this program without arguments.
    virtual bool StartNewInstance();
};

ProgramExit& programExit();
void setProgramExit(ProgramExit* exit); // nullptr: the real one
