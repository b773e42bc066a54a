/*
 * Opens a shared library at run time and looks up names in it; a failed open leaves a null handle,
 * and lookups then return null.
 */
#include "platform/runtimelibrary.h"

#include <dlfcn.h>

// The handle is not closed, so resolved functions outlive this object.
RuntimeLibrary::RuntimeLibrary(const char* fileName, Open how)
    : m_handle(dlopen(fileName, RTLD_LAZY | (how == Open::OnlyWhenLoaded ? RTLD_NOLOAD : 0)))
{
}

void* RuntimeLibrary::symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

QString LibraryNotLoadedText(const char* fileName)
{
    return QStringLiteral("Pustaka %1 tidak dapat dimuat. Pasang pustaka itu di komputer ini, lalu coba lagi.")
        .arg(QString::fromLocal8Bit(fileName));
}
