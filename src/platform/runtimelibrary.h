#pragma once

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
