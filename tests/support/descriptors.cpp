/*
 * Gathers the bytes waiting on a descriptor and counts the process's open descriptors through
 * /proc.
 */
#include "support/descriptors.h"

#include <QDir>

#include <poll.h>
#include <unistd.h>

QByteArray ReadArrived(int fd, int quietMs)
{
    QByteArray got;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // The quiet time starts anew with each poll, so steady input prolongs the loop.
        if (::poll(&p, 1, quietMs) <= 0 || !(p.revents & POLLIN))
            return got;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return got;
        got.append(buffer, n);
    }
}

int OpenDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}
