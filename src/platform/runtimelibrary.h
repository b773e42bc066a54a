#pragma once

#include <QString>

// A shared library the program needs on some roads only, opened at run time
// rather than linked, so that a start-up that never takes the road does not
// load it (nor what it loads in turn).
class RuntimeLibrary {
public:
    enum class Open {
        Load,           // loads the library when it is not loaded yet
        OnlyWhenLoaded, // finds it only when something else loaded it
    };
    RuntimeLibrary(const char* fileName, Open how);
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    bool isOpen() const { return m_handle != nullptr; }

    // Points `function` at the library's function of the name; false when
    // the library is not open or has none of that name.
    template <class Function>
    bool resolve(const char* name, Function*& function) const
    {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name) const;

    void* m_handle = nullptr;
};

// A library's table of functions: a struct whose members are named as the
// functions (MERAPU_RUNTIME_MEMBER over the list) and whose
// resolveFrom(library) resolves them all (MERAPU_RUNTIME_RESOLVE over the
// list, after `bool whole = true;`, then `return whole;`).
#define MERAPU_RUNTIME_MEMBER(name) decltype(&::name) name = nullptr;
#define MERAPU_RUNTIME_RESOLVE(name) whole = library.resolve(#name, name) && whole;

// What the operator is told when the library of the file name cannot be
// loaded, or lacks a function the program takes from it.
QString LibraryNotLoadedText(const char* fileName);

// The table resolved from the library the first time it is asked for; null
// when the library is not open or lacks one of the functions, the operator's
// text for it then in `failure` when one is given. One table type is taken
// from one library.
template <class Functions>
const Functions* LoadedFunctions(const char* fileName, RuntimeLibrary::Open how, QString* failure = nullptr)
{
    static const RuntimeLibrary library(fileName, how);
    static Functions functions;
    static const bool whole = functions.resolveFrom(library);
    if (!whole && failure)
        *failure = LibraryNotLoadedText(fileName);
    return whole ? &functions : nullptr;
}
