/*
 * Sends drawer codes to kernel devices and checks both the bytes that arrive and the result
 * reported. A test points a port name at a pseudo-terminal or a FIFO through the user's settings,
 * calls OpenCashDrawer and reads the other end; full devices, vanished readers, missing paths and
 * ordinary files provoke the failures. Several tests compare the number of open descriptors before
 * and after, so nothing else in the process may open or close one meanwhile. The settings outlive
 * a test, so the fixture clears the ports again.
 */
#include <gtest/gtest.h>

#include "foundation/cashdrawer.h"
#include "platform/usersettings.h"
#include "support/descriptors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(char(static_cast<unsigned char>(v)));
    return bytes;
}

bool PointPort(const QString& port, const QString& device)
{
    return SaveSetting(QLatin1String(CashDrawerSettingsApp), QLatin1String(CashDrawerDevicesSection), port,
                       device);
}

void SetNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Writes until the descriptor takes no more, so that nobody reading leaves no
// room: big blocks first, then single bytes for the last slack, and the room
// must stay gone for a moment (a terminal moves bytes on behind the scenes).
void FillUp(int fd)
{
    SetNonBlocking(fd);
    const QByteArray chunk(4096, 'x');
    // A FIFO may refuse a whole block while it still has room for less, which a short drawer code
    // would fit into; single bytes use up that rest.
    qsizetype size = chunk.size();
    for (int i = 0; i < 200000; ++i) {
        if (::write(fd, chunk.constData(), size_t(size)) >= 0)
            continue;
        // A fatal failure here leaves FillUp but not the test that called it.
        ASSERT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK) << std::strerror(errno);
        pollfd p{fd, POLLOUT, 0};
        // Done when even one byte is refused and poll sees no room for 100 ms; a zero from poll is
        // the timeout.
        if (size == 1 && ::poll(&p, 1, 100) == 0)
            return;
        size = 1;
    }
    FAIL() << "the device never filled up";
}

class CashDrawer : public testing::Test {
protected:
    void TearDown() override
    {
        // Every port that a test in this fixture points somewhere has to be listed here, or its
        // device would carry over into later tests.
        for (const char* port : {"COM3", "LPT2", "LPT5", "COM7"})
            PointPort(QLatin1String(port), QString());
    }
};

// A pseudo-terminal stands in for a serial port; its slave starts in the
// usual cooked mode, which would turn a 10 into 13 10.
class CashDrawerOnTerminal : public CashDrawer {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        termios cooked{};
        ASSERT_EQ(::tcgetattr(slave, &cooked), 0);
        // Set explicitly so that the raw-mode test means something: a drawer writing in this mode
        // would deliver 13, 10 for each 10.
        cooked.c_oflag |= OPOST | ONLCR;
        ASSERT_EQ(::tcsetattr(slave, TCSANOW, &cooked), 0);
        ASSERT_TRUE(PointPort(QStringLiteral("COM3"), QString::fromLocal8Bit(::ttyname(slave))));
    }
    void TearDown() override
    {
        ::close(master);
        ::close(slave);
        CashDrawer::TearDown();
    }
    int master = -1;
    // Kept open by the test: on Linux reading the master fails once no slave is open, and the
    // drawer closes its own after writing.
    int slave = -1;
};

} // namespace

TEST(CashDrawerCode, BytesOfEveryItem)
{
    // Each item between commas is read as a leading number, rounded with halves to the even
    // neighbour (24.5 to 24, 25.5 to 26), and must then lie in 0 to 255: 255.4 passes as 255,
    // 255.5 becomes 256 and is refused. One refused item refuses the whole code. An empty code has
    // no bytes, while an empty item counts as 0, so a lone comma gives two.
    const struct {
        const char* codes;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"27,112,0,25,250", Bytes({27, 112, 0, 25, 250})},
        {"", QByteArray()},
        {"NO", Bytes({0})},
        {"27,", Bytes({27, 0})},
        {",", Bytes({0, 0})},
        {" 25", Bytes({25})},
        {"27,112,0,10,250", Bytes({27, 112, 0, 10, 250})},
        {"24.5,25.5,0.5,1.5", Bytes({24, 26, 0, 2})},
        {"-0.5,255.4", Bytes({0, 255})},
        {"&HFF,1E2", Bytes({255, 100})},
        {"256", std::nullopt},
        {"255.5", std::nullopt},
        {"-1", std::nullopt},
        {"27,300,1", std::nullopt},
        {"1E400", Bytes({0})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CashDrawerBytes(QString::fromLatin1(c.codes)), c.bytes) << "codes \"" << c.codes << "\"";
}

TEST_F(CashDrawer, PortNamesAndTheirDevices)
{
    const std::optional<QString> lpt1 = CashDrawerDevicePath(QStringLiteral("LPT1"));
    ASSERT_TRUE(lpt1.has_value());
    EXPECT_TRUE(*lpt1 == QStringLiteral("/dev/lp0") || *lpt1 == QStringLiteral("/dev/usb/lp0")) << lpt1->toStdString();
    EXPECT_EQ(CashDrawerDevicePath(QStringLiteral(" lpt1 ")), lpt1);
    // Device numbers count from 0, so LPT25 is lp24 and COM1 is ttyS0.
    EXPECT_TRUE(CashDrawerDevicePath(QStringLiteral("LPT25"))->endsWith(QStringLiteral("lp24")));
    EXPECT_EQ(CashDrawerDevicePath(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(CashDrawerDevicePath(QStringLiteral("com25")), QStringLiteral("/dev/ttyS24"));
    // Ports run from 1 to 25 without a leading zero or an inner blank; a device path is not taken
    // as a port name.
    for (const char* refused : {"NO", "", "LPT", "LPT0", "LPT26", "LPT01", "COM0", "COM26", "COM 1", "COM1x",
                                "PRN", "/dev/ttyS0", "Database.db", "../COM1"}) {
        EXPECT_FALSE(CashDrawerDevicePath(QLatin1String(refused)).has_value()) << refused;
    }
    ASSERT_TRUE(PointPort(QStringLiteral("COM7"), QStringLiteral("/dev/ttyUSB0")));
    EXPECT_EQ(CashDrawerDevicePath(QStringLiteral("COM7")), QStringLiteral("/dev/ttyUSB0"));
    // A configured device has to be an absolute path; a bare name is refused instead of falling
    // back to the default device of COM7.
    ASSERT_TRUE(PointPort(QStringLiteral("COM7"), QStringLiteral("ttyUSB0")));
    EXPECT_FALSE(CashDrawerDevicePath(QStringLiteral("COM7")).has_value());
}

TEST_F(CashDrawerOnTerminal, SendsExactlyTheBytesInRawMode)
{
    const int before = OpenDescriptors();
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("COM3"), QStringLiteral("27,112,0,10,250")), CashDrawerResult::Sent);
    // 27, 64 goes out ahead of the code's own bytes, and the 10 arrives without a 13 before it.
    EXPECT_EQ(ReadArrived(master), Bytes({27, 64, 27, 112, 0, 10, 250}));
    EXPECT_EQ(OpenDescriptors(), before);
    // The terminal's own settings are given back.
    termios after{};
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_TRUE(after.c_oflag & ONLCR);

    EXPECT_EQ(OpenCashDrawer(QStringLiteral(" com3 "), QString()), CashDrawerResult::Sent);
    EXPECT_EQ(ReadArrived(master), Bytes({27, 64}));
}

TEST_F(CashDrawerOnTerminal, RefusalsSendNothing)
{
    const int before = OpenDescriptors();
    // The items before the bad one are valid, yet nothing may go out: the whole code has to be
    // checked before the first byte is sent.
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("COM3"), QStringLiteral("27,112,256,25")), CashDrawerResult::BadCode);
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("COM3"), QStringLiteral("27,-1")), CashDrawerResult::BadCode);
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("NO"), QStringLiteral("27,112,0,25,250")), CashDrawerResult::NoDrawer);
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("no"), QStringLiteral("NO")), CashDrawerResult::NoDrawer);
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("COM26"), QStringLiteral("27")), CashDrawerResult::UnknownPort);
    EXPECT_EQ(OpenCashDrawer(QString::fromLocal8Bit(::ttyname(slave)), QStringLiteral("27")),
              CashDrawerResult::UnknownPort);
    EXPECT_EQ(ReadArrived(master), QByteArray());
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(CashDrawerOnTerminal, GivesUpOnATerminalNobodyReadsAndCanTryAgain)
{
    // Filled in raw mode, as the drawer will write, so no slack is left.
    termios raw{};
    ASSERT_EQ(::tcgetattr(slave, &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(slave, TCSANOW, &raw), 0);
    FillUp(slave);
    const int before = OpenDescriptors();
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("COM3"), QStringLiteral("27,112,0,25,250"), 200ms),
              CashDrawerResult::TimedOut);
    // Set below the 200 ms asked for to allow for timer slack; the upper limit leaves room for a
    // slow machine.
    EXPECT_GE(took.elapsed(), 150);
    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_EQ(OpenDescriptors(), before);

    // Once somebody reads, the same port opens again.
    SetNonBlocking(master);
    ReadArrived(master, 50);
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("COM3"), QStringLiteral("27,112,0,25,250")), CashDrawerResult::Sent);
    // Fill bytes may still come ahead of the code, so the end alone is compared.
    EXPECT_TRUE(ReadArrived(master).endsWith(Bytes({27, 64, 27, 112, 0, 25, 250})));
}

TEST_F(CashDrawer, WritesToAFifoWithAReader)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("drawer")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // A non-blocking open for reading returns at once without a writer; a blocking one would wait
    // here for a writer to come.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(PointPort(QStringLiteral("LPT2"), QFile::decodeName(fifo)));
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("LPT2"), QStringLiteral("27,112,0,10,250")), CashDrawerResult::Sent);
    EXPECT_EQ(ReadArrived(reader), Bytes({27, 64, 27, 112, 0, 10, 250}));
    ::close(reader);
}

TEST_F(CashDrawer, FifoNobodyReadsNeverHolds)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("drawer")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(PointPort(QStringLiteral("LPT2"), QFile::decodeName(fifo)));
    const int before = OpenDescriptors();
    QElapsedTimer took;
    took.start();
    // Without a reader the device does not even open.
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("LPT2"), QStringLiteral("27")), CashDrawerResult::OpenFailed);
    EXPECT_LT(took.elapsed(), 1000);

    // With a reader that never reads and no room left, the write gives up.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Needs the reader opened above: a non-blocking open for writing fails on a FIFO without one.
    const int filler = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    FillUp(filler);
    const int withFifo = OpenDescriptors();
    took.restart();
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("LPT2"), QStringLiteral("27,112,0,25,250"), 200ms),
              CashDrawerResult::TimedOut);
    EXPECT_GE(took.elapsed(), 150);
    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_EQ(OpenDescriptors(), withFifo);
    ::close(filler);
    ::close(reader);
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(CashDrawer, ReaderThatLeavesMidWayIsAFailureNotAnEnd)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("drawer")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(PointPort(QStringLiteral("LPT2"), QFile::decodeName(fifo)));
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int filler = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    // With enough room left the code would be written before the reader leaves, and the result
    // would be Sent.
    FillUp(filler);
    // The reader is there when the device opens and leaves while the drawer
    // waits for room.
    std::thread leaving([reader] {
        std::this_thread::sleep_for(100ms);
        ::close(reader);
    });
    // The 2000 ms limit is far beyond the reader's 100 ms, so the failure comes from the reader
    // leaving and not from the time running out. Writing to a FIFO without readers raises SIGPIPE,
    // which by default would end the whole test program.
    const CashDrawerResult result = OpenCashDrawer(QStringLiteral("LPT2"), QStringLiteral("27"), 2000ms);
    leaving.join();
    EXPECT_EQ(result, CashDrawerResult::WriteFailed);
    ::close(filler);
}

TEST_F(CashDrawer, MissingDeviceIsNotCreatedAndFilesAreNotTouched)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("lp9"));
    ASSERT_TRUE(PointPort(QStringLiteral("LPT5"), missing));
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("LPT5"), QStringLiteral("27,112,0,25,250")),
              CashDrawerResult::DeviceMissing);
    // Opening with creation allowed would leave an ordinary file here that swallows the code.
    EXPECT_FALSE(QFileInfo::exists(missing));
    ASSERT_TRUE(PointPort(QStringLiteral("LPT5"), dir.filePath(QStringLiteral("no/such/lp9"))));
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("LPT5"), QString()), CashDrawerResult::DeviceMissing);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no"))));

    // An ordinary file keeps every byte it had.
    const QString document = dir.filePath(QStringLiteral("Database.db"));
    {
        // The inner block closes the file, so its content is written out before the drawer is
        // pointed at it.
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("shop data that must stay");
    }
    ASSERT_TRUE(PointPort(QStringLiteral("LPT5"), document));
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("LPT5"), QStringLiteral("27,112,0,25,250")), CashDrawerResult::NotADevice);
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("shop data that must stay"));

    ASSERT_TRUE(PointPort(QStringLiteral("LPT5"), dir.path()));
    EXPECT_EQ(OpenCashDrawer(QStringLiteral("LPT5"), QString()), CashDrawerResult::NotADevice);
}
