#include "foundation/cashdrawer.h"

#include "foundation/amount.h"
#include "platform/usersettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace {

QString portName(const QString& port)
{
    return port.trimmed().toUpper();
}

bool isNoDrawer(const QString& name)
{
    return name == QLatin1String("NO");
}

std::optional<QString> defaultDevice(const QString& kind, int index)
{
    if (kind == QLatin1String("COM"))
        return QStringLiteral("/dev/ttyS%1").arg(index);
    const QString parallel = QStringLiteral("/dev/lp%1").arg(index);
    const QString usb = QStringLiteral("/dev/usb/lp%1").arg(index);
    if (!QFileInfo::exists(parallel) && QFileInfo::exists(usb))
        return usb;
    return parallel;
}

// Rounds to the whole number, a half going to the even neighbour; none when
// the value is no byte.
std::optional<char> byteValue(double value)
{
    if (!(value >= -0.5 && value <= 255.5))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    if (whole < 0 || whole > 255)
        return std::nullopt;
    return char(static_cast<unsigned char>(whole));
}

void sleepBriefly(milliseconds time)
{
    timespec pause{0, long(time.count()) * 1000000L};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

milliseconds remainingUntil(steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
    return std::max(left, milliseconds(0));
}

// A reader that went away must end the write with an error, not end the
// program: SIGPIPE is held back on this thread while the bytes go out, and one
// that the write raised is taken away again.
class HeldBrokenPipe {
public:
    HeldBrokenPipe()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~HeldBrokenPipe()
    {
        if (!m_wasPending) {
            sigset_t pending;
            sigpending(&pending);
            if (sigismember(&pending, SIGPIPE) == 1) {
                const timespec none{0, 0};
                sigtimedwait(&m_pipe, nullptr, &none);
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    HeldBrokenPipe(const HeldBrokenPipe&) = delete;
    HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

CashDrawerResult writeAll(int fd, const QByteArray& bytes, steady_clock::time_point deadline)
{
    HeldBrokenPipe held;
    qsizetype done = 0;
    bool deviceSaidReady = false;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0) {
            done += written;
            deviceSaidReady = false;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return CashDrawerResult::WriteFailed;
        const milliseconds left = remainingUntil(deadline);
        if (left.count() == 0)
            return CashDrawerResult::TimedOut;
        // Some printer drivers call themselves ready and still refuse the
        // byte; a short pause keeps that from turning into a busy loop.
        if (deviceSaidReady)
            sleepBriefly(std::min(left, milliseconds(10)));
        pollfd waiting{fd, POLLOUT, 0};
        const int ready = ::poll(&waiting, 1, int(std::min(left, milliseconds(100)).count()));
        if (ready < 0 && errno != EINTR)
            return CashDrawerResult::WriteFailed;
        if (ready > 0 && (waiting.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return CashDrawerResult::WriteFailed;
        deviceSaidReady = ready > 0;
    }
    return CashDrawerResult::Sent;
}

// Bytes still queued in a serial port would make its closing wait for them,
// for up to half a minute on a port whose device takes nothing.
bool drained(int fd, steady_clock::time_point deadline)
{
    for (;;) {
        int queued = 0;
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0)
            return true;
        const milliseconds left = remainingUntil(deadline);
        if (left.count() == 0)
            return false;
        sleepBriefly(std::min(left, milliseconds(5)));
    }
}

} // namespace

std::optional<QString> CashDrawerDevicePath(const QString& port)
{
    static const QRegularExpression portPattern(QStringLiteral("^(LPT|COM)([1-9][0-9]?)$"));
    const QString name = portName(port);
    const QRegularExpressionMatch match = portPattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const int number = match.captured(2).toInt();
    if (number > 25)
        return std::nullopt;
    const QString configured = GetSetting(QLatin1String(CashDrawerSettingsApp),
                                          QLatin1String(CashDrawerDevicesSection), name)
                                   .trimmed();
    if (!configured.isEmpty()) {
        // Only a full path: a relative one would depend on the folder the
        // program happened to start in.
        if (!QDir::isAbsolutePath(configured))
            return std::nullopt;
        return configured;
    }
    return defaultDevice(match.captured(1), number - 1);
}

std::optional<QByteArray> CashDrawerBytes(const QString& codes)
{
    QByteArray bytes;
    if (codes.isEmpty())
        return bytes;
    const QStringList items = codes.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString& item : items) {
        const std::optional<char> byte = byteValue(LeadingNumber(item));
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

CashDrawerResult OpenCashDrawer(const QString& port, const QString& codes, milliseconds timeout)
{
    const steady_clock::time_point deadline = steady_clock::now() + std::max(timeout, milliseconds(0));
    if (isNoDrawer(portName(port)))
        return CashDrawerResult::NoDrawer;
    const std::optional<QString> device = CashDrawerDevicePath(port);
    if (!device)
        return CashDrawerResult::UnknownPort;
    const std::optional<QByteArray> code = CashDrawerBytes(codes);
    if (!code)
        return CashDrawerResult::BadCode;

    // Never O_CREAT or O_TRUNC: a mistyped path must not become a new file
    // or empty an existing one. O_NONBLOCK keeps a port without carrier or a
    // busy printer from holding the program.
    const QByteArray path = QFile::encodeName(*device);
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return CashDrawerResult::DeviceMissing;
        if (errno == EISDIR)
            return CashDrawerResult::NotADevice;
        return CashDrawerResult::OpenFailed;
    }

    CashDrawerResult result = CashDrawerResult::Sent;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = CashDrawerResult::OpenFailed;
    } else if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        // Writing from the start of an ordinary file would overwrite it.
        result = CashDrawerResult::NotADevice;
    }

    termios previous {};
    const bool terminal = result == CashDrawerResult::Sent && ::isatty(fd) == 1;
    bool restore = false;
    if (terminal) {
        // In the terminal's usual mode a 10 would go out as 13 10 and other
        // codes could be swallowed as control characters.
        termios raw {};
        if (::tcgetattr(fd, &previous) == 0) {
            raw = previous;
            ::cfmakeraw(&raw);
            raw.c_cflag |= CLOCAL;
            restore = ::tcsetattr(fd, TCSANOW, &raw) == 0;
        }
        if (!restore)
            result = CashDrawerResult::OpenFailed;
    }

    if (result == CashDrawerResult::Sent) {
        QByteArray message("\x1b@", 2);
        message += *code;
        result = writeAll(fd, message, deadline);
        if (result == CashDrawerResult::Sent && terminal && !drained(fd, deadline))
            result = CashDrawerResult::TimedOut;
    }

    if (restore) {
        // What could not go out is dropped, so that closing does not wait for it.
        if (result != CashDrawerResult::Sent)
            ::tcflush(fd, TCOFLUSH);
        ::tcsetattr(fd, TCSANOW, &previous);
    }
    ::close(fd);
    return result;
}
