/*
 * Exercises the platform layer through its public calls: unit conversion, stored settings and
 * sealed secrets, theme colours, the drawn button, single windows, message boxes, password and
 * choice boxes, and libraries opened at run time. Some state outlasts a single call or test.
 * Settings lie on disk, so the tests that write them each use a different application name, while
 * the theme palette and the one window of a class are unloaded by the tests that use them. Widgets
 * are driven with Qt events, and a modal box is reached by a timer set before it opens, because
 * the call that opens it blocks.
 */
#include <gtest/gtest.h>

#include "platform/choicebox.h"
#include "platform/messagebox.h"
#include "platform/passwordbox.h"
#include "platform/pushbutton.h"
#include "platform/runtimelibrary.h"
#include "platform/secretstore.h"
#include "platform/singleinstance.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/usersettings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

TEST(Twips, FifteenTwipsMakeOnePixel)
{
    EXPECT_EQ(Twips(15), 1);
    EXPECT_EQ(Twips(9435), 629);
    // Rounding goes to the nearest pixel: 7/15 is 0.47 and gives 0, 8/15 is 0.53 and gives 1.
    // Cutting off the fraction would fail the 8, rounding up would fail the 7.
    EXPECT_EQ(Twips(7), 0);
    EXPECT_EQ(Twips(8), 1);
    EXPECT_EQ(Twips(-30), -2);
    // Each of the four numbers is converted by itself, and the last two are a width and a height,
    // not a far corner: 8055/15 is 537 wide.
    EXPECT_EQ(TwipsRect(120, 360, 8055, 360), QRect(8, 24, 537, 24));
}

// A title left out and a title given as an empty text are two different requests. Code that treats
// an empty title as missing would put the application title on boxes meant to have none.
TEST(MessageBox, TitleIsEmptyGivenOrTheApplicationTitle)
{
    EXPECT_EQ((MessageRequest{.text = QStringLiteral("x")}).shownTitle(), QStringLiteral("Software Merapu (KRM17)"));
    EXPECT_EQ((MessageRequest{.text = QStringLiteral("x"), .title = QString()}).shownTitle(), QString());
    EXPECT_EQ((MessageRequest{.text = QStringLiteral("x"), .title = QStringLiteral("Koneksi Gagal")}).shownTitle(),
              QStringLiteral("Koneksi Gagal"));
}

TEST(UserSettings, ValuesReadBackAsStoredWithTheirDefaults)
{
    const QString app = QStringLiteral("SettingsTest");
    // The default is handed back but not stored: the key must still be missing right after this
    // read.
    EXPECT_EQ(GetSetting(app, QStringLiteral("SERVER"), QStringLiteral("MySQLPORT"), QStringLiteral("3306")),
              QStringLiteral("3306"));
    EXPECT_FALSE(HasSetting(app, QStringLiteral("SERVER"), QStringLiteral("MySQLPORT")));
    // Texts with commas, blanks and quotes come back whole.
    const QString codes = QStringLiteral("27,112,0,48,251");
    ASSERT_TRUE(SaveSetting(app, QStringLiteral("CashDrawer"), QStringLiteral("Kode"), codes));
    EXPECT_EQ(GetSetting(app, QStringLiteral("CashDrawer"), QStringLiteral("Kode"), QStringLiteral("NO")), codes);
    // Blanks at both ends, quotes, a semicolon and an equals sign can all carry meaning in an ini
    // file, so the store has to escape them for the text to come back unchanged.
    const QString odd = QStringLiteral("  a \"b\" ; c=d  ");
    ASSERT_TRUE(SaveSetting(app, QStringLiteral("Struk"), QStringLiteral("Beli"), odd));
    EXPECT_EQ(GetSetting(app, QStringLiteral("Struk"), QStringLiteral("Beli")), odd);
    ASSERT_TRUE(SaveSetting(app, QStringLiteral("Struk"), QStringLiteral("Kosong"), QString()));
    EXPECT_TRUE(HasSetting(app, QStringLiteral("Struk"), QStringLiteral("Kosong")));
    // An empty text that was stored counts as a value, so the default "def" must not take its
    // place.
    EXPECT_EQ(GetSetting(app, QStringLiteral("Struk"), QStringLiteral("Kosong"), QStringLiteral("def")), QString());
}

TEST(SecretStore, SecretIsNeverStoredInClearAndReadsBack)
{
    const QString app = QStringLiteral("SecretTest");
    ASSERT_TRUE(SaveSecretSetting(app, QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD"),
                                  QStringLiteral("rahasia toko")));
    // The plain read skips the unsealing and shows the text as it lies in the store.
    const QString stored = GetSetting(app, QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("sealed:")));
    EXPECT_FALSE(stored.contains(QStringLiteral("rahasia")));
    // The raw file is searched as well, so a clear copy under some other key or in a comment would
    // be noticed too.
    QFile ini(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(app + QStringLiteral(".ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("rahasia"));
    EXPECT_EQ(GetSecretSetting(app, QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD")),
              QStringLiteral("rahasia toko"));

    // The key file is its owner's alone.
    const QFileInfo key(SecretKeyFilePath());
    ASSERT_TRUE(key.exists());
    // The mask keeps the read and write bits of group and others, and none of the four may be set.
    EXPECT_EQ(key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // Each sealing is different; a damaged text reveals nothing.
    EXPECT_NE(SealSecret(QStringLiteral("x")), SealSecret(QStringLiteral("x")));
    // Dropping the first 7 characters removes the "sealed:" mark and leaves the base64 text of the
    // box.
    QByteArray box = QByteArray::fromBase64(stored.mid(7).toLatin1());
    // One flipped bit in the last byte keeps the length and the encoding valid, so the refusal has
    // to come from a check of the content itself.
    box[box.size() - 1] = char(box[box.size() - 1] ^ 0x01);
    // The mark goes back on in front, so that the text is refused for its damaged byte and not for
    // lacking the mark.
    EXPECT_FALSE(UnsealSecret(QStringLiteral("sealed:") + QString::fromLatin1(box.toBase64())).has_value());
}

// A value without the "sealed:" mark is returned as it stands, which lets an operator type a
// password into the settings file. A key that is not there gives the caller's default.
TEST(SecretStore, ValueWrittenInClearByHandIsStillRead)
{
    const QString app = QStringLiteral("SecretClear");
    ASSERT_TRUE(SaveSetting(app, QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD"), QStringLiteral("lama")));
    EXPECT_EQ(GetSecretSetting(app, QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD")), QStringLiteral("lama"));
    EXPECT_EQ(GetSecretSetting(app, QStringLiteral("SERVER"), QStringLiteral("Missing"), QStringLiteral("def")),
              QStringLiteral("def"));
}

TEST(Theme, SwatchesFollowTheThemeNumber)
{
    struct Case {
        int theme;
        QColor transaksi, input, konfirmasi, registrasi;
    };
    // Themes 3 and -1 expect the same colours as theme 1, so numbers without colours of their own
    // fall back to theme 1, and not to theme 0.
    const Case cases[] = {
        {0, QColor(130, 130, 130), QColor(130, 130, 130), QColor(180, 180, 180), QColor(180, 180, 180)},
        {1, QColor(140, 170, 210), QColor(200, 226, 255), QColor(200, 226, 255), QColor(160, 200, 240)},
        {2, QColor(180, 180, 180), QColor(200, 200, 200), QColor(230, 230, 230), QColor(220, 220, 220)},
        {3, QColor(140, 170, 210), QColor(200, 226, 255), QColor(200, 226, 255), QColor(160, 200, 240)},
        {-1, QColor(140, 170, 210), QColor(200, 226, 255), QColor(200, 226, 255), QColor(160, 200, 240)},
    };
    for (const Case& c : cases) {
        const ThemeColours colours = ThemeColoursFor(c.theme);
        EXPECT_EQ(colours.PictureTransaksi, c.transaksi) << c.theme;
        EXPECT_EQ(colours.PictureInput, c.input) << c.theme;
        EXPECT_EQ(colours.PictureKonfirmasi, c.konfirmasi) << c.theme;
        EXPECT_EQ(colours.PictureRegistrasi, c.registrasi) << c.theme;
    }
    EXPECT_EQ(RibbonBackColor(1), QColor(142, 176, 218));
    EXPECT_EQ(RibbonTextColor(1), QColor(21, 66, 139));
}

TEST(Theme, PaletteKeepsTheColoursOfItsLoad)
{
    // The palette is shared by the whole process, so one loaded by an earlier test has to go
    // before Load(0) can be seen to take effect.
    AaaaTheme::UnloadForTesting();
    AaaaTheme::Load(0);
    // The number passed here counts only while nothing is loaded. After Load(0), asking with 1
    // still gives the 130 grey of theme 0 and not the 140, 170, 210 of theme 1.
    EXPECT_EQ(AaaaTheme::Colours(1).PictureTransaksi, QColor(130, 130, 130));
    EXPECT_EQ(AaaaTheme::RibbonTheme(), 0);
    AaaaTheme::UnloadForTesting();
    // With nothing loaded, the same argument now decides, and theme 1's input colour comes back.
    EXPECT_EQ(AaaaTheme::Colours(1).PictureInput, QColor(200, 226, 255));
    // Leaves no palette loaded, so later tests do not inherit theme 1.
    AaaaTheme::UnloadForTesting();
}

TEST(PushButton, FaceFollowsTheMouseAndThePress)
{
    PushButton button(QStringLiteral("Ok"));
    button.resize(80, 25);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // The real pointer may happen to rest where the window opens, so a leave event puts the button
    // into a known state first.
    QEvent away(QEvent::Leave);
    QApplication::sendEvent(&button, &away);
    EXPECT_EQ(button.faceColour(), QColor(80, 153, 233));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.faceColour(), QColor(144, 192, 255));
    button.setDown(true);
    // The press outranks the hover: the mouse is still inside, yet the face goes back from the
    // light colour to the base one.
    EXPECT_EQ(button.faceColour(), QColor(80, 153, 233));
    button.setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.faceColour(), QColor(80, 153, 233));
    EXPECT_EQ(button.brightColour(), QColor(176, 237, 255));

    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    // A press and a release together must count as one click, so the button's own mouse handling
    // may not emit a second.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(PushButton, CaptionIsDrawnInItsColour)
{
    // Counts the caption's pixels of one colour in the drawn button.
    const auto pixelsOf = [](PushButton& button, const QColor& colour) {
        // The grab renders the button into an image without it being shown. Pixels are compared
        // exactly, so the blended edges of smoothed letters are not counted.
        const QImage image = button.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    };
    PushButton button(QStringLiteral("Manage Database"));
    button.resize(140, 30);
    EXPECT_EQ(button.captionColour(), QColor(Qt::black));
    EXPECT_GT(pixelsOf(button, Qt::black), 0);
    button.setCaptionColour(QColor(0, 0, 255));
    EXPECT_GT(pixelsOf(button, QColor(0, 0, 255)), 0);
    // No black may be left anywhere in the picture. That also shows the frame and the face hold
    // none, so the black counted earlier came from the caption.
    EXPECT_EQ(pixelsOf(button, Qt::black), 0);
}

namespace {
// Stands for a form whose closing can be called off: ignoring the close event makes
// QWidget::close() return false and leaves the window open.
class RefusingWindow : public QWidget {
public:
    bool refuse = false;
    int closings = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closings;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};
} // namespace

TEST(SingleInstance, UnloadRunsTheClosingStepsAndForgetsTheWindow)
{
    SingleInstance<RefusingWindow> holder;
    auto [first, created] = holder.load([] { return new RefusingWindow(); });
    EXPECT_TRUE(created);
    // The second load hands back the window already held and must not replace it with one from the
    // new factory.
    EXPECT_EQ(holder.load([] { return new RefusingWindow(); }).first, first);
    first->refuse = true;
    // A refused close leaves the holder as it was, so the window can be unloaded again once it
    // agrees.
    EXPECT_FALSE(holder.unload());
    EXPECT_TRUE(holder.isLoaded());
    first->refuse = false;
    EXPECT_TRUE(holder.unload());
    EXPECT_FALSE(holder.isLoaded());
    auto [second, again] = holder.load([] { return new RefusingWindow(); });
    EXPECT_TRUE(again);
    EXPECT_TRUE(holder.unload());
    // Deletions posted with deleteLater wait for an event loop, and none runs here, so they are
    // carried out before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
class LoadCountingWindow : public QWidget, public SingleWindow<LoadCountingWindow> {
    // The constructor is private so that code outside cannot make a second window. The base class
    // creates the object and needs this friendship to reach it.
    friend class SingleWindow<LoadCountingWindow>;

public:
    int loads = 0;
    void Form_Load() { ++loads; }

private:
    LoadCountingWindow() = default;
};
} // namespace

TEST(SingleWindow, LoadsOnceRunsItsLoadOnceAndLoadsAFreshOneAfterUnload)
{
    // Peek must not create the window. This holds only while nothing else in the process has
    // loaded this class before the test.
    EXPECT_EQ(LoadCountingWindow::Peek(), nullptr);
    LoadCountingWindow* first = LoadCountingWindow::Instance();
    EXPECT_EQ(LoadCountingWindow::Instance(), first);
    EXPECT_EQ(first->loads, 1);
    EXPECT_TRUE(LoadCountingWindow::IsLoaded());
    EXPECT_TRUE(LoadCountingWindow::Unload());
    EXPECT_EQ(LoadCountingWindow::Peek(), nullptr);
    LoadCountingWindow* second = LoadCountingWindow::Instance();
    // A new window counts from 0, so 1 means its Form_Load ran once; the old window loaded a
    // second time would read 2.
    EXPECT_EQ(second->loads, 1);
    EXPECT_TRUE(LoadCountingWindow::Unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Shows a request through the real message box and hands the box, while it
// is open, to the check; then closes it with the button at the index given.
MsgAnswer ShowAndLook(const MessageRequest& request, const std::function<void(QMessageBox&)>& look, int press)
{
    // Without a service in place MsgBox opens a real QMessageBox, which the timer below has to
    // find as the active modal widget.
    setMessageBoxService(nullptr);
    // The timer must be set before MsgBox, which does not return until the box closes. It fires
    // inside the box's own event loop, while the locals captured by reference are still alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        look(*box);
        // The index follows the order in which the box lists its buttons. One past the end, such
        // as 99 with two buttons, dismisses the box as Escape would.
        const QList<QAbstractButton*> buttons = box->buttons();
        if (press < buttons.size())
            buttons[press]->click();
        else
            box->reject();
    });
    return MsgBox(request);
}

// The order of the captions depends on how the style lays out the buttons, so callers should
// compare them without regard to order.
QStringList Captions(const QMessageBox& box)
{
    QStringList out;
    for (QAbstractButton* button : box.buttons())
        out << button->text();
    return out;
}

} // namespace

TEST(MessageBox, ShownBoxSpeaksIndonesianAndKeepsAnEmptyTitleEmpty)
{
    // Title and captions are copied out while the box is open, because it can no longer be asked
    // once MsgBox has returned.
    QString title;
    QStringList captions;
    const auto look = [&](QMessageBox& box) {
        title = box.windowTitle();
        captions = Captions(box);
    };
    EXPECT_EQ(ShowAndLook({.text = QStringLiteral("Simpan?"), .title = QString(), .buttons = MsgButtons::YesNo}, look, 1),
              MsgAnswer::No);
    // The window system fills an empty title with the program's file name;
    // only blanks reach the title bar.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(title.trimmed().isEmpty());
    // The count is needed beside the two searches, which would not notice a third button.
    EXPECT_EQ(captions.size(), 2);
    EXPECT_TRUE(captions.contains(QStringLiteral("Ya")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Tidak")));

    // Index 99 rejects the box, and that must come back as Cancel. No title is given here, so the
    // application title is expected next.
    EXPECT_EQ(ShowAndLook({.text = QStringLiteral("x"), .buttons = MsgButtons::OkCancel}, look, 99), MsgAnswer::Cancel);
    EXPECT_EQ(title, QStringLiteral("Software Merapu (KRM17)"));
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()), (QSet<QString>{"OK", "Batal"}));
    ShowAndLook({.text = QStringLiteral("x"), .title = QStringLiteral("Koneksi Gagal"), .buttons = MsgButtons::RetryCancel},
                look, 99);
    EXPECT_EQ(title, QStringLiteral("Koneksi Gagal"));
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()), (QSet<QString>{"Coba Lagi", "Batal"}));
}

TEST(PasswordBox, EveryCharacterShowsAsAStarAlsoAfterShowingTheText)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    // QLineEdit takes its mask character from the style, and a style sheet wraps that style, so
    // the star has to hold on a box that already has a sheet.
    box->setStyleSheet(QStringLiteral("background: white;"));
    ShowAsPassword(box);
    window.show();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("rahasia"));
    EXPECT_EQ(box->text(), QStringLiteral("rahasia"));
    // Seven letters give seven stars: the letter typed last must be masked at once too.
    EXPECT_EQ(box->displayText(), QStringLiteral("*******"));
    box->setEchoMode(QLineEdit::Normal);
    EXPECT_EQ(box->displayText(), QStringLiteral("rahasia"));
    // Going back to password mode must bring back the star, and not the mask character of the
    // desktop's style.
    box->setEchoMode(QLineEdit::Password);
    EXPECT_EQ(box->displayText(), QStringLiteral("*******"));
}

namespace {

// A window with a choice box and a second field for Tab to move to. The window is declared first
// because the other two are made as its children, and it deletes them when it goes.
struct ChoiceBoxWindow {
    QWidget window;
    QComboBox* box = new QComboBox(&window);
    QLineEdit* next = new QLineEdit(&window);
    // Filled from the activated signal, which QComboBox emits for a user's choice and not when
    // code sets the index.
    QStringList picked;

    explicit ChoiceBoxWindow(const QStringList& items)
    {
        ConfigureChoiceBox(box);
        box->addItems(items);
        // Adding items to an empty combo box selects the first one, so the selection and the text
        // are cleared to start the box blank.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        next->move(0, 40);
        QObject::connect(box, &QComboBox::activated, box, [this](int index) { picked << box->itemText(index); });
        window.show();
        // Key input and the focus checks need an active window, so the constructor waits until
        // this one is.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Types into the box from empty and leaves it with the key given.
    void type(const QString& text, Qt::Key leave = Qt::Key_Tab)
    {
        box->setFocus();
        // Selecting the old text makes the first key replace it, so each case starts from its own
        // text alone.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, leave);
    }
};

} // namespace

TEST(ChoiceBox, TypedTextStaysAsTypedAndOnlyAPickIsAChoice)
{
    ChoiceBoxWindow w({QStringLiteral("BARU"), QStringLiteral("BEKAS"), QStringLiteral("REKONDISI"), QStringLiteral("9")});
    // The cases cover a part of an item, an item in other letter case and an exact match, left by
    // Tab or Return. Even "BEKAS" with Return is typed text and not a pick.
    const struct {
        QString typed;
        Qt::Key leave;
    } cases[] = {{"bek", Qt::Key_Tab}, {"baru", Qt::Key_Tab}, {"BARU", Qt::Key_Tab}, {"9", Qt::Key_Tab},
                 {"BEKAS", Qt::Key_Return}, {"rek", Qt::Key_Return}};
    for (const auto& c : cases) {
        w.type(c.typed, c.leave);
        EXPECT_EQ(w.box->currentText(), c.typed);
        // An editable combo box by default adds an unknown text to its list on Return; "rek" must
        // not become a fifth item.
        EXPECT_EQ(w.box->count(), 4) << c.typed.toStdString();
        // Tab moves on to the next field, while Return leaves the focus in the box.
        EXPECT_EQ(w.next->hasFocus(), c.leave == Qt::Key_Tab);
    }
    EXPECT_TRUE(w.picked.isEmpty()) << w.picked.join(',').toStdString();

    // A pick from the drop-down and with the arrow keys is a choice.
    w.box->setFocus();
    w.box->showPopup();
    QAbstractItemView* list = w.box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Rows count from 0, so 2 is REKONDISI, and the Up key further down lands on row 1, BEKAS.
    const QModelIndex rekondisi = list->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rekondisi).center());
    EXPECT_EQ(w.picked, QStringList{QStringLiteral("REKONDISI")});
    EXPECT_EQ(w.box->currentText(), QStringLiteral("REKONDISI"));
    QTest::keyClick(w.box, Qt::Key_Up);
    EXPECT_EQ(w.picked, (QStringList{QStringLiteral("REKONDISI"), QStringLiteral("BEKAS")}));
}

namespace {

// Tables of functions taken at run time from the C library: one whose
// function is there, one whose function is not.
struct CLibraryLength {
    // Taking the type from the C header keeps the pointer's signature equal to the real
    // function's. It stays null until resolveFrom fills it.
    decltype(&::strlen) strlen = nullptr;
    bool resolveFrom(const RuntimeLibrary& library) { return library.resolve("strlen", strlen); }
};
struct CLibraryMissing {
    decltype(&::strlen) absent = nullptr;
    bool resolveFrom(const RuntimeLibrary& library) { return library.resolve("merapu_no_such_function", absent); }
};
// Asks for the same function as CLibraryLength but is a type of its own, so LoadedFunctions is
// instantiated separately for it and shares no static data with the other call.
struct LibraryNotThere {
    decltype(&::strlen) strlen = nullptr;
    bool resolveFrom(const RuntimeLibrary& library) { return library.resolve("strlen", strlen); }
};

} // namespace

// A library opened at run time that is not there, or that lacks a function
// taken from it, gives no functions, and the operator's text names the
// library; one that has them gives them and no text.
TEST(RuntimeLibrary, ALibraryThatCannotBeLoadedIsNamedToTheOperator)
{
    // A marker text shows that a successful load leaves the failure text alone and does not even
    // clear it.
    QString failure = QStringLiteral("untouched");
    const auto* c = LoadedFunctions<CLibraryLength>("libc.so.6", RuntimeLibrary::Open::Load, &failure);
    ASSERT_NE(c, nullptr);
    // Calling through the pointer proves that it leads to the function: "merapu" has 6 letters.
    EXPECT_EQ(c->strlen("merapu"), 6u);
    EXPECT_EQ(failure, QStringLiteral("untouched"));

    const auto told = [](const char* file) {
        return QStringLiteral("Pustaka %1 tidak dapat dimuat. Pasang pustaka itu di komputer ini, lalu coba lagi.")
            .arg(QLatin1String(file));
    };
    failure.clear();
    EXPECT_EQ(LoadedFunctions<LibraryNotThere>("libmerapu-not-there.so.1", RuntimeLibrary::Open::Load, &failure),
              nullptr);
    EXPECT_EQ(failure, told("libmerapu-not-there.so.1"));
    failure.clear();
    // Here the library opens but a function is missing. The caller gets null rather than a table
    // with a hole in it, and the same sentence as for a missing file.
    EXPECT_EQ(LoadedFunctions<CLibraryMissing>("libc.so.6", RuntimeLibrary::Open::Load, &failure), nullptr);
    EXPECT_EQ(failure, told("libc.so.6"));
    // Asked again, as a second export asks, the operator is told again.
    failure.clear();
    EXPECT_EQ(LoadedFunctions<CLibraryMissing>("libc.so.6", RuntimeLibrary::Open::Load, &failure), nullptr);
    EXPECT_EQ(failure, told("libc.so.6"));
}

TEST(ChoiceBox, TheOpenListIsAsWideAsItsLongestItemAsTheItemsChange)
{
    // A narrow box whose items come after it was made, then grow past the
    // rows the list shows at once, then lose the longest one.
    ChoiceBoxWindow w({QStringLiteral("BARU")});
    // At 60 pixels the box is far narrower than its longest item, so a list that merely took the
    // box's width would cut the item short.
    w.box->resize(60, 24);
    const QString longest = QStringLiteral("TIDAK DAPAT MEMBERI DISKON PEMBELIAN PER FAKTUR");
    const auto itemsReadWhole = [&w] {
        w.box->showPopup();
        QAbstractItemView* list = w.box->view();
        bool whole = list->isVisible();
        for (int row = 0; row < w.box->count(); ++row) {
            const QRect room = list->visualRect(list->model()->index(row, 0));
            // Two things must hold for each row: the text's wanted width fits the row, and the row
            // ends inside the viewport, so nothing has to be scrolled sideways.
            whole = whole && list->sizeHintForIndex(list->model()->index(row, 0)).width() <= room.width()
                    && room.right() <= list->viewport()->width();
        }
        // Measured before the popup is hidden, while the layout is the one the user would see.
        const int shown = list->viewport()->width();
        w.box->hidePopup();
        // The open list may grow wide, but the box itself has to keep its size in the form.
        EXPECT_EQ(w.box->width(), 60);
        return std::make_pair(whole, shown);
    };
    w.box->addItem(longest);
    EXPECT_TRUE(itemsReadWhole().first);
    // With 22 items the list has to scroll, and a scroll bar beside the rows takes width that the
    // longest item still needs.
    for (int i = 0; i < 20; ++i)
        w.box->addItem(QStringLiteral("ITEM %1").arg(i));
    EXPECT_TRUE(itemsReadWhole().first);
    const int withLongest = itemsReadWhole().second;
    w.box->removeItem(w.box->findText(longest));
    const auto [whole, without] = itemsReadWhole();
    EXPECT_TRUE(whole);
    // The width must also shrink again: with the long item gone, a list that kept its widest size
    // would fail here.
    EXPECT_LT(without, withLongest);
}
