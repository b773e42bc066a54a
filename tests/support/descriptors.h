#pragma once

#include <QByteArray>

// Everything that arrives on the descriptor (a pipe, a pseudo-terminal, a
// fifo standing in for a serial port) until it stays quiet for a while.
QByteArray ReadArrived(int fd, int quietMs = 100);

// How many descriptors the process holds open now.
int OpenDescriptors();
