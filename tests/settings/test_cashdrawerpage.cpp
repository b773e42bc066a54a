/*
 * Works the cash drawer page of the settings window with key strokes and clicks, then checks the
 * message boxes the fixture records, the stored settings and the bytes sent to the port. Setup
 * empties the drawer's settings before the window opens, so a test starts from an unset port and
 * code. The answer to a question has to be queued before the click that raises it. To make the
 * sent bytes readable, a port name is pointed at a named pipe.
 */
#include "settingsfixture.h"

#include "foundation/cashdrawer.h"
#include "platform/pushbutton.h"
#include "platform/usersettings.h"
#include "settings/cashdrawersettings.h"
#include "settings/frmpengaturan.h"
#include "support/descriptors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString TestQuestionTitle = QStringLiteral("KONFIRMASI PORT");
const QString SaveQuestionTitle = QStringLiteral("KONFIRMASI SIMPAN");
const QString Saved = QStringLiteral("Pengaturan CashDrawer berhasil disimpan    ");
const QString Tested = QStringLiteral("Tes telah dilaksanan");
const QString NotMatched = QStringLiteral("Belum cocok, coba dengan nomor port dan atau kode escape yang lain");

// Selects and deletes the old text first, since typed keys go in at the cursor and COM9 would
// otherwise be added to NO. The closing Tab takes the focus out of the box, so anything bound to
// leaving it has run before the caller goes on.
void TypeInto(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(box->lineEdit(), text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The fallback marks a key that was never written, which is not the same as a stored NO.
QString Stored(const char* key)
{
    return GetSetting(QLatin1String(CashDrawerSettingsApp), QLatin1String(CashDrawerSection), QLatin1String(key),
                      QStringLiteral("<none>"));
}

} // namespace

class CashDrawerPageTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // Cleared before the window opens, or it could load what an earlier test stored. The
        // temporary QSettings writes the change out when it is destroyed at the end of the
        // statement.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(CashDrawerSettingsApp)).clear();
        FrmPengaturan::BringForward();
        settle();
        window = FrmPengaturan::Peek();
    }
    FrmPengaturan* window = nullptr;
};

TEST_F(CashDrawerPageTest, ListsAndNothingStored)
{
    EXPECT_EQ(window->TxtCashDrawerPort->currentText(), QStringLiteral("NO"));
    EXPECT_EQ(window->TxtCashDrawerKode->currentText(), QStringLiteral("NO"));
    // One entry before LPT1, then 25 of each kind: 1 + 25 + 25 = 51. LPT ports sit at the row of
    // their number and COM ports 25 rows further, so COM1 is row 26.
    ASSERT_EQ(window->TxtCashDrawerPort->count(), 51);
    EXPECT_EQ(window->TxtCashDrawerPort->itemText(1), QStringLiteral("LPT1"));
    EXPECT_EQ(window->TxtCashDrawerPort->itemText(25), QStringLiteral("LPT25"));
    EXPECT_EQ(window->TxtCashDrawerPort->itemText(26), QStringLiteral("COM1"));
    EXPECT_EQ(window->TxtCashDrawerPort->itemText(50), QStringLiteral("COM25"));
    ASSERT_EQ(window->TxtCashDrawerKode->count(), 12);
    EXPECT_EQ(window->TxtCashDrawerKode->itemText(6), QStringLiteral("27,112,0,50,250"));
    EXPECT_EQ(window->TxtCashDrawerKode->itemText(11), QStringLiteral("27,7,11,55,7"));
}

TEST_F(CashDrawerPageTest, SaveStoresUpperCaseTrimmedAndRefusesWhatIsNoPortOrCode)
{
    struct Case {
        const char* port;
        const char* code;
        const char* storedPort; // nullptr: refused
        const char* storedCode;
    };
    // The rows share one window and one store, so a refused row is measured against the NO pair
    // left by the third. Only outer blanks go: " 27, 112,1 " is stored as "27, 112,1". A code item
    // must fit a byte, so 300 and -1 fail, as does the empty item in 27,,7.
    const Case cases[] = {
        {" lpt1 ", "27,112,0,25,250", "LPT1", "27,112,0,25,250"},
        {"com3", " 27, 112,1 ", "COM3", "27, 112,1"},
        {"NO", "no", "NO", "NO"},
        {"LPT99", "27", nullptr, nullptr},
        {"/dev/sda", "27", nullptr, nullptr},
        {"LPT2", "27,300", nullptr, nullptr},
        {"LPT2", "27,-1", nullptr, nullptr},
        {"LPT2", "abc", nullptr, nullptr},
        {"LPT2", "27,,7", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.port) + " " + c.code);
        // A refusal has to leave both keys alone: LPT2 must not be stored by itself when its code
        // 27,300 is turned down.
        const QString portBefore = Stored(CashDrawerPortKey);
        const QString codeBefore = Stored(CashDrawerKodeKey);
        messages->clear();
        TypeInto(window->TxtCashDrawerPort, QString::fromLatin1(c.port));
        TypeInto(window->TxtCashDrawerKode, QString::fromLatin1(c.code));
        messages->answer(MsgAnswer::Yes);
        QTest::mouseClick(window->CmdCashDrawer, Qt::LeftButton);
        ASSERT_EQ(messages->count(), 2);
        EXPECT_EQ(messages->shown()[0].title, SaveQuestionTitle);
        if (c.storedPort) {
            EXPECT_EQ(messages->last().text, Saved);
            EXPECT_EQ(messages->last().icon, MsgIcon::Information);
            EXPECT_EQ(Stored(CashDrawerPortKey), QLatin1String(c.storedPort));
            EXPECT_EQ(Stored(CashDrawerKodeKey), QLatin1String(c.storedCode));
        } else {
            EXPECT_NE(messages->last().text, Saved);
            EXPECT_EQ(Stored(CashDrawerPortKey), portBefore);
            EXPECT_EQ(Stored(CashDrawerKodeKey), codeBefore);
        }
    }

    // No stores nothing; the next activation shows the stored pair again.
    messages->clear();
    TypeInto(window->TxtCashDrawerPort, QStringLiteral("COM9"));
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->CmdCashDrawer, Qt::LeftButton);
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(Stored(CashDrawerPortKey), QStringLiteral("NO"));
    window->Form_Activate();
    EXPECT_EQ(window->TxtCashDrawerPort->currentText(), QStringLiteral("NO"));
}

TEST_F(CashDrawerPageTest, TestSendsTheCodeToThePortAsTyped)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("drawer")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(SaveSetting(QLatin1String(CashDrawerSettingsApp), QLatin1String(CashDrawerDevicesSection),
                            QStringLiteral("LPT1"), QFile::decodeName(fifo)));
    // A non-blocking open for reading succeeds on a pipe without a writer, where a plain one would
    // hang. With the read end open first, a writer can open the pipe without waiting.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    TypeInto(window->TxtCashDrawerPort, QStringLiteral("LPT1"));
    TypeInto(window->TxtCashDrawerKode, QStringLiteral("27,112,0,25,250"));
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->CmdCasDrawerTes, Qt::LeftButton);
    EXPECT_EQ(ReadArrived(reader), QByteArray());
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().title, TestQuestionTitle);
    EXPECT_EQ(messages->last().icon, MsgIcon::Question);

    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(window->CmdCasDrawerTes, Qt::LeftButton);
    // 27,112,0,25,250 becomes 1b 70 00 19 fa, and the two bytes 1b 40 go out ahead of it.
    EXPECT_EQ(ReadArrived(reader), QByteArray::fromHex("1b401b700019fa"));
    EXPECT_EQ(messages->last().text, Tested);

    // A code item beyond a byte, a port that cannot be opened, no drawer.
    for (const auto& [port, code] : {std::pair{"LPT1", "27,256"}, std::pair{"LPT7", "27"}, std::pair{"NO", "27"}}) {
        SCOPED_TRACE(port);
        TypeInto(window->TxtCashDrawerPort, QLatin1String(port));
        TypeInto(window->TxtCashDrawerKode, QLatin1String(code));
        messages->answer(MsgAnswer::Yes);
        QTest::mouseClick(window->CmdCasDrawerTes, Qt::LeftButton);
        EXPECT_EQ(messages->last().text, NotMatched);
        EXPECT_EQ(messages->last().icon, MsgIcon::Exclamation);
    }
    // Not even the leading 1b 40 may arrive for LPT1 with 27,256, so the code has to be judged
    // whole before the first byte is sent.
    EXPECT_EQ(ReadArrived(reader), QByteArray());
    ::close(reader);
    // Testing does not save: the port key is still unset after LPT1 worked.
    EXPECT_EQ(Stored(CashDrawerPortKey), QStringLiteral("<none>"));
}
