/*
 * Checks the desktop behind the program's windows: which picture it shows, its clock, and the
 * window that swaps the wallpaper. Tests put a file in the program folder, let the desktop load it
 * or call AturBackground() to reload, then judge by the bytes on disk and the colour in the middle
 * of the shown picture. WallpaperTest starts from a red wallpaper with the changer open and feeds
 * it scripted file choices. The last test needs no window and compares two drawings pixel by
 * pixel.
 */
#include "shellfixture.h"

#include "foundation/approutes.h"
#include "platform/clock.h"
#include "platform/filedialog.h"
#include "platform/programfolder.h"
#include "platform/pushbutton.h"
#include "shell/frmmuka.h"
#include "shell/frmrubahwallpaper.h"
#include "shell/frmutama.h"
#include "shell/wallpaper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// A plain picture of one colour, written as JPEG.
QString writeJpeg(const QString& path, const QColor& colour, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // A failed save is reported, but the path is still returned and the test goes on.
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one. Two such files still
    // compare equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool near(const QColor& a, const QColor& b)
{
    // JPEG loses some colour accuracy, so each channel may be off by up to 11: 160 against 149
    // passes, against 148 does not.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

// The colour the desktop shows in its middle.
QColor shownColour(FrmMuka* desktop)
{
    const QImage& picture = desktop->ShownPicture();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

class DesktopTest : public ShellTest {};

TEST_F(DesktopTest, WithoutAWallpaperTheBuiltInPictureFillsTheWindow)
{
    FrmUtama* main = openMainWindow();
    FrmMuka* desktop = FrmMuka::Peek();
    ASSERT_NE(desktop, nullptr);
    EXPECT_TRUE(desktop->ShowsBuiltInPicture());
    EXPECT_EQ(desktop->backColor(), QColor(142, 176, 218));
    EXPECT_FALSE(desktop->picture().isNull());
    EXPECT_EQ(desktop->Image1->geometry(), desktop->rect());
    EXPECT_EQ(desktop->size(), main->MdiArea->viewport()->size());
    // Transparent round the panels, so the desktop's own background shows.
    EXPECT_EQ(desktop->ShownPicture().pixelColor(0, 0).alpha(), 0);

    // A file that is no picture changes nothing.
    QFile broken(ProgramFile(WallpaperFileName));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes out the buffered bytes; the reload below would otherwise find an empty file.
    broken.close();
    desktop->AturBackground();
    EXPECT_TRUE(desktop->ShowsBuiltInPicture());
}

TEST_F(DesktopTest, WallpaperIsStretchedAndAFailedReloadKeepsTheLastOne)
{
    // Written before the main window opens, since the desktop is expected to show it without a
    // reload. The tall 40 x 300 shape differs from the window's, so filling it means stretching.
    writeJpeg(ProgramFile(WallpaperFileName), QColor(0, 160, 0), QSize(40, 300));
    FrmUtama* main = openMainWindow();
    FrmMuka* desktop = FrmMuka::Peek();
    EXPECT_FALSE(desktop->ShowsBuiltInPicture());
    EXPECT_TRUE(near(shownColour(desktop), QColor(0, 160, 0)));
    EXPECT_TRUE(desktop->Image1->hasScaledContents());

    main->resize(900, 500);
    settle();
    EXPECT_EQ(desktop->Image1->geometry(), desktop->rect());

    QFile broken(ProgramFile(WallpaperFileName));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The space ends the hex escape; without it the "b" would be read as one more hex digit.
    broken.write("\xFF\xD8 broken");
    broken.close();
    desktop->AturBackground();
    EXPECT_FALSE(desktop->ShowsBuiltInPicture());
    EXPECT_TRUE(near(shownColour(desktop), QColor(0, 160, 0)));
}

TEST_F(DesktopTest, ClockIsHiddenUntilTheFirstTickThenExactAtTheTopRight)
{
    // Fixed before the window opens, so that the first tick already reads this time.
    setClockForTesting([] { return QDateTime(QDate(2012, 3, 5), QTime(14, 7, 31)); });
    FrmUtama* main = openMainWindow();
    FrmMuka* desktop = FrmMuka::Peek();
    QLabel* clock = desktop->LblLihatSekarang;
    // These checks must run before the first tick, 500 ms after the timer starts; opening the
    // window only handles events already due.
    EXPECT_FALSE(clock->isVisible());
    EXPECT_TRUE(clock->text().isEmpty());
    EXPECT_TRUE(desktop->TimerJam->isActive());
    EXPECT_EQ(desktop->TimerJam->interval(), 500);

    // The wait keeps the event loop running so the timer can fire; 2000 ms leaves room for about
    // four ticks.
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 2000);
    // 5 March 2012 is a Monday. The seconds are dropped, not rounded: 14:07:31 shows as 14:07.
    EXPECT_EQ(clock->text(), QStringLiteral("Senin  05-03-2012  14:07"));
    EXPECT_EQ(clock->size(), QSize(241, 25));
    EXPECT_EQ(clock->geometry().right(), desktop->rect().right());
    EXPECT_EQ(clock->y(), 16);

    // Another weekday and a one-digit hour, 9:05 shown as 09:05, come together with a new window
    // size, so text and position are both checked again after a change.
    setClockForTesting([] { return QDateTime(QDate(2012, 3, 11), QTime(9, 5)); });
    main->resize(800, 450);
    QTRY_COMPARE_WITH_TIMEOUT(clock->text(), QStringLiteral("Minggu  11-03-2012  09:05"), 2000);
    EXPECT_EQ(clock->geometry().right(), desktop->rect().right());
    EXPECT_EQ(clock->y(), 16);
}

TEST_F(DesktopTest, BringingTheDesktopForwardHidesOtherChildrenWithoutClosingThem)
{
    FrmUtama* main = openMainWindow();
    auto* list = new QLineEdit;
    main->ShowChild(list);
    // The text serves as a mark: finding it again at the end shows that the same widget came back,
    // with its state.
    list->setText(QStringLiteral("kept"));
    EXPECT_EQ(main->MdiArea->activeSubWindow()->widget(), list);
    ShowDesktop();
    EXPECT_EQ(main->MdiArea->activeSubWindow()->widget(), FrmMuka::Peek());
    // The desktop and the line edit: hiding the latter neither removed its subwindow nor added
    // another.
    ASSERT_EQ(main->MdiArea->subWindowList().size(), 2);
    main->ShowChild(list);
    EXPECT_EQ(main->MdiArea->activeSubWindow()->widget(), list);
    EXPECT_EQ(list->text(), QStringLiteral("kept"));
}

// Keeps the bytes of the red starting wallpaper in before, so a test can tell an untouched file
// from a rewritten one. The changer deletes itself when it closes, so it is held in a QPointer,
// which turns null then; a plain pointer would dangle.
class WallpaperTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        current = writeJpeg(ProgramFile(WallpaperFileName), QColor(200, 0, 0));
        before = contents(current);
        main = openMainWindow();
        // In place before the changer opens, so that no real file dialog can come up and block the
        // test.
        dialog = std::make_unique<ScriptedFileDialog>();
        FrmRubahWallpaper::ShowOwnedBy(nullptr);
        settle();
        changer = FrmRubahWallpaper::Peek();
        ASSERT_NE(changer.data(), nullptr);
    }
    void TearDown() override
    {
        dialog.reset();
        ShellTest::TearDown();
    }
    void choose(const std::optional<QString>& file)
    {
        // The answer is queued before the click, because the dialog is asked while the click is
        // handled. The changer must still be open: after a successful choice it is gone, and a
        // second call would go through a null pointer.
        dialog->answer(file);
        QTest::mouseClick(changer->CmdWallpaper, Qt::LeftButton);
        settle();
    }
    QString current;
    QByteArray before;
    FrmUtama* main = nullptr;
    std::unique_ptr<ScriptedFileDialog> dialog;
    QPointer<FrmRubahWallpaper> changer;
};

TEST_F(WallpaperTest, WindowAndItsFilter)
{
    EXPECT_TRUE(changer->isVisible());
    EXPECT_EQ(changer->windowTitle(), QStringLiteral("Rubah Wallpaper"));
    // The inner area of 3555 x 1125 less the tool window's frame, grown down
    // to the foot of its button.
    EXPECT_EQ(changer->size(), QSize(231, 51));
    EXPECT_EQ(changer->backColor(), QColor(200, 226, 255));
    EXPECT_EQ(changer->CmdWallpaper->text(), QStringLiteral("Ubah &Walpaper"));
    // The button's foot is at 24 + 27 = 51, the window height checked above.
    EXPECT_EQ(changer->CmdWallpaper->geometry(), QRect(8, 24, 136, 27));
    EXPECT_EQ(changer->CmdClose->geometry(), QRect(160, 24, 64, 27));
    // SetUp passed no owner, yet the window is expected to belong to the main window.
    EXPECT_EQ(changer->windowHandle()->transientParent(), main->windowHandle());

    choose(std::nullopt);
    ASSERT_EQ(dialog->requests().size(), 1);
    EXPECT_EQ(dialog->requests()[0].filters, QStringList{QStringLiteral("File Gambar JPG (*.jpg)")});
    EXPECT_TRUE(dialog->requests()[0].mustExist);
    EXPECT_FALSE(dialog->requests()[0].save);
    // Cancel: the window stays and the wallpaper is untouched.
    EXPECT_FALSE(changer.isNull());
    EXPECT_EQ(contents(current), before);

    QTest::mouseClick(changer->CmdClose, Qt::LeftButton);
    settle();
    EXPECT_TRUE(changer.isNull());
}

TEST_F(WallpaperTest, ChosenPictureReplacesTheWallpaperAndShowsAtOnce)
{
    QTemporaryDir elsewhere;
    const QString chosen = writeJpeg(elsewhere.filePath(QStringLiteral("pantai.jpg")), QColor(0, 0, 220));
    ShowChild(new QLineEdit); // a list in front of the desktop
    choose(chosen);
    // Equal bytes mean the picture was copied as it is; saving it again as JPEG would change them.
    EXPECT_EQ(contents(current), contents(chosen));
    EXPECT_TRUE(changer.isNull());
    ASSERT_TRUE(FrmMuka::IsLoaded());
    // The line edit was in front before the choice, so the desktop must have been brought forward.
    EXPECT_EQ(main->MdiArea->activeSubWindow()->widget(), FrmMuka::Peek());
    EXPECT_TRUE(near(shownColour(FrmMuka::Peek()), QColor(0, 0, 220)));
    // Nothing but the wallpaper is left in the folder.
    EXPECT_EQ(QDir(folder->path()).entryList({QStringLiteral("wallpaper*")}, QDir::Files),
              QStringList{WallpaperFileName});
}

TEST_F(WallpaperTest, WhatCannotBeTheWallpaperLeavesItWhole)
{
    QTemporaryDir elsewhere;
    const QString text = elsewhere.filePath(QStringLiteral("catatan.jpg"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("bukan gambar");
    file.close();
    const QString empty = elsewhere.filePath(QStringLiteral("kosong.jpg"));
    // Opening for writing creates the file; the temporary QFile closes it at once, leaving zero
    // bytes.
    QFile(empty).open(QIODevice::WriteOnly);

    // Three kinds of failure: text under a picture's name, an empty file and a name that does not
    // exist. The changer has to survive each round, since the next one clicks its button again.
    for (const QString& chosen : {text, empty, elsewhere.filePath(QStringLiteral("hilang.jpg"))}) {
        SCOPED_TRACE(chosen.toStdString());
        choose(chosen);
        EXPECT_EQ(contents(current), before);
        EXPECT_FALSE(changer.isNull());
        EXPECT_TRUE(near(shownColour(FrmMuka::Peek()), QColor(200, 0, 0)));
    }
    // A refused file is passed over in silence, with no message box.
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(WallpaperTest, ChoosingTheWallpaperItselfKeepsIt)
{
    // Source and target are the same file here, so clearing the target before copying would
    // destroy the picture.
    choose(current);
    EXPECT_EQ(contents(current), before);
    EXPECT_TRUE(changer.isNull());
    EXPECT_TRUE(near(shownColour(FrmMuka::Peek()), QColor(200, 0, 0)));
}

TEST_F(WallpaperTest, AProgramFolderTheUserMayNotWriteSendsItToTheUserFolder)
{
    // A program folder that cannot hold files stands for one the user may not write.
    const QString blocked = folder->file(QStringLiteral("not-a-folder"));
    // This makes an ordinary file at that path, so nothing can be created beneath it.
    QFile(blocked).open(QIODevice::WriteOnly);
    setProgramFolderForTesting(blocked);
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(WallpaperFolder(), userFolder);

    QTemporaryDir elsewhere;
    const QString chosen = writeJpeg(elsewhere.filePath(QStringLiteral("gunung.jpg")), QColor(240, 200, 0));
    choose(chosen);
    const QString stored = QDir(userFolder).filePath(WallpaperFileName);
    EXPECT_EQ(contents(stored), contents(chosen));
    EXPECT_EQ(WallpaperFile(), stored);
    EXPECT_TRUE(changer.isNull());
    EXPECT_TRUE(near(shownColour(FrmMuka::Peek()), QColor(240, 200, 0)));
    // The user folder is not part of the temporary one, so a picture left there could be found by
    // later tests. The checks above are EXPECTs, which do not return, so this cleanup is reached
    // even when one fails.
    QFile::remove(stored);
    setProgramFolderForTesting(folder->path());
}

} // namespace

// The desktop draws the built-in picture's painted part on a worker and puts
// it in place at the first paint: the part holds every pixel the whole
// picture has, alike, for short and long titles and for stretched sizes.
TEST(BuiltInPictureTest, ItsPaintedPartHoldsTheWholePicture)
{
    const QString titles[] = {QString(), QStringLiteral("MERAPU"),
                              QStringLiteral("SOFTWARE Penjualan dan Pembelian Telepon Genggam Bekas Berkualitas")};
    // Besides the picture's own size, a larger, a wide and a small one; with three titles that
    // makes twelve drawings.
    const QSize sizes[] = {FrmMuka::BuiltInPictureSize, QSize(796, 680), QSize(1273, 517), QSize(301, 170)};
    for (const QString& title : titles) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE((title + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height())).toStdString());
            QImage whole(size, QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::transparent);
            QPainter onWhole(&whole);
            FrmMuka::DrawBuiltInPicture(onWhole, size, title);
            // The painter has to let go of the image before its pixels are read.
            onWhole.end();

            QPoint at;
            // at receives the part's top left corner within the whole picture; with the image's
            // size it gives the rectangle compared below.
            const QImage drawn = FrmMuka::BuiltInPicturePart(size, title, at);
            const QRect part(at, drawn.size());

            EXPECT_TRUE(drawn == whole.copy(part));
            // Together with the comparison above this proves the part complete: whatever lies
            // outside it must be fully transparent. Counting gives one failure with a total
            // instead of one for each pixel, of which 796 x 680 has 541280.
            int outside = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (!part.contains(x, y) && qAlpha(whole.pixel(x, y)) != 0)
                        ++outside;
            EXPECT_EQ(outside, 0);
        }
    }
}
