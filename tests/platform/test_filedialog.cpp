// The file dialog speaks the shop's language: every label, button and hint it
// shows is Indonesian, on the open and on the save road.
#include "platform/filedialog.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QListView>

namespace {

// Every text the dialog shows the operator, each with what it is.
QStringList ShownTexts(QFileDialog* dialog)
{
    // Each entry is "kind: text". EnglishAmong cuts at the first ": ", so a kind must not contain
    // that pair itself.
    QStringList texts;
    texts << QStringLiteral("title: ") + dialog->windowTitle();
    // findChildren also finds widgets nested deeper and hidden ones; a text the operator cannot
    // see is left out.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << QStringLiteral("label: ") + label->text();
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        // Text and tip are taken separately, since a button that shows only an icon has no text
        // and explains itself by its tip alone.
        if (!button->text().isEmpty())
            texts << QStringLiteral("button: ") + button->text();
        if (!button->toolTip().isEmpty())
            texts << QStringLiteral("tip: ") + button->toolTip();
    }
    for (QTreeView* tree : dialog->findChildren<QTreeView*>()) {
        if (!tree->isVisible() || !tree->model())
            continue;
        // The columns are counted under the root index, the folder on view, because a tree model's
        // column count belongs to a parent index.
        for (int section = 0; section < tree->model()->columnCount(tree->rootIndex()); ++section)
            if (!tree->header()->isSectionHidden(section))
                texts << QStringLiteral("column: ") + tree->model()->headerData(section, Qt::Horizontal).toString();
    }
    // The list of places is found by its object name; if no list has that name, no "place: " entry
    // is added and nothing fails here.
    for (QListView* list : dialog->findChildren<QListView*>(QStringLiteral("sidebar")))
        if (list->isVisible() && list->model())
            for (int row = 0; row < list->model()->rowCount(); ++row)
                texts << QStringLiteral("place: ") + list->model()->index(row, 0).data().toString();
    // The look-in box is passed over: its entries are places on the machine, not captions to
    // translate.
    for (QComboBox* box : dialog->findChildren<QComboBox*>())
        if (box->isVisible() && box->objectName() != QLatin1String("lookInCombo"))
            for (int i = 0; i < box->count(); ++i)
                texts << QStringLiteral("choice: ") + box->itemText(i);
    return texts;
}

// Qt's own English texts of the dialog, as it shows them untranslated.
const QStringList English = {
    "Open", "Save As", "Look in:", "File &name:", "Files of type:", "Back", "Forward", "Parent Directory",
    "Create New Folder", "List View", "Detail View", "&Open", "&Save", "Cancel", "&Cancel", "Name", "Size",
    "Type", "Date Modified", "Computer", "All Files (*)", "&Yes", "&No", "OK",
};

// The texts of the list that are Qt's English ones.
QStringList EnglishAmong(const QStringList& texts)
{
    QStringList english;
    // The whole text after the kind must match: "label: Look in:" gives "Look in:" and is
    // reported, "button: &Buka" gives "&Buka" and is not.
    for (const QString& text : texts)
        if (English.contains(text.mid(text.indexOf(QLatin1String(": ")) + 2)))
            english << text;
    return english;
}

// Shows the dialog for the request and gives what it showed; the dialog is
// cancelled as soon as it has been read.
QStringList TextsOfTheDialogFor(const FileDialogRequest& request)
{
    QStringList texts;
    // Queued before choose(), which does not return while the dialog is open; the timer then fires
    // inside the dialog's own event loop. If the active modal window is no QFileDialog, the list
    // stays empty.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        texts = ShownTexts(dialog);
        dialog->reject();
    });
    EXPECT_EQ(fileDialogService().choose(request), std::nullopt);
    return texts;
}

} // namespace

// Checked from both sides: no text equals one of the listed English ones, and the main Indonesian
// ones are there. The first check alone would pass an English text that the list lacks.
TEST(FileDialog, EveryLabelButtonAndHintIsIndonesian)
{
    QTemporaryDir folder;
    FileDialogRequest open;
    open.directory = folder.path();
    open.mustExist = true;
    FileDialogRequest save;
    save.directory = folder.path();
    save.save = true;
    save.suggestedName = QStringLiteral("Backup.db");
    for (const FileDialogRequest& request : {open, save}) {
        SCOPED_TRACE(request.save ? "save" : "open");
        const QStringList texts = TextsOfTheDialogFor(request);
        // An empty list would also pass the check for English texts, so it has to be ruled out
        // first.
        ASSERT_FALSE(texts.isEmpty()) << "no dialog was shown";
        EXPECT_EQ(EnglishAmong(texts), QStringList()) << texts.join(QLatin1Char('\n')).toStdString();
        for (const char* shown : {"label: Cari di:", "label: &Nama file:", "label: Jenis file:", "button: Batal",
                                  "column: Nama", "tip: Kembali", "choice: Semua file (*)"})
            EXPECT_TRUE(texts.contains(QLatin1String(shown))) << shown;
        EXPECT_TRUE(texts.contains(request.save ? QStringLiteral("button: &Simpan") : QStringLiteral("button: &Buka")));
        EXPECT_TRUE(texts.contains(request.save ? QStringLiteral("title: Simpan Sebagai") : QStringLiteral("title: Buka")));
    }
}

TEST(FileDialog, TheQuestionOverAnExistingFileIsIndonesian)
{
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("Backup.db")));
    // The file only has to exist, empty as it is, for the suggested name to meet it and raise the
    // question.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialogRequest save;
    save.directory = folder.path();
    save.save = true;
    save.suggestedName = QStringLiteral("Backup.db");

    QString question;
    QStringList buttons;
    // Two timers, one inside the other: the first runs in the dialog's event loop and calls
    // accept, which stays inside the question's loop until that is answered. The second must
    // therefore be queued before accept is called, and it runs while the question is open.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // "Simpan" over the file that is there: the dialog asks first.
        QTimer::singleShot(0, [&, dialog] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                for (QAbstractButton* button : box->buttons())
                    buttons << button->text();
                // "No" closes just the question; the file dialog stays open until the reject
                // below, which makes choose() give nullopt.
                box->button(QMessageBox::No)->click();
            }
            dialog->reject();
        });
        // accept is protected in QFileDialog, so it is called by name through the meta-object; the
        // direct connection runs it here and now.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    EXPECT_EQ(fileDialogService().choose(save), std::nullopt);
    EXPECT_EQ(question, QStringLiteral("Backup.db sudah ada.\nApakah file itu akan diganti?"));
    // Sorted so that the order in which the box lists its buttons does not matter.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Tidak", "&Ya"}));
}

namespace {

// The captions of the visible buttons of the modal window that shows next,
// read once the window has taken the events waiting for it; the window is
// then closed.
QStringList ButtonsOfTheNextModal(QStringList& texts)
{
    // Returns at once, with the list as yet unfilled: the timer adds to the caller's own list
    // later. That list must outlive the modal window, and the captions are to be read from it, not
    // from the returned copy.
    QTimer::singleShot(50, [&texts] {
        // Cast to QDialog, not QFileDialog, so that the same helper reads the file dialogs and the
        // message windows.
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                texts << button->text();
        // Expected lists must be written in this order: "&" sorts before letters, so "&Simpan"
        // comes before "Batal".
        texts.sort();
        modal->reject();
    });
    return texts;
}

} // namespace

TEST(FileDialog, TheButtonsOfEachDialogAndOfTheQuestionAfterItAreIndonesian)
{
    // The dialogs as the windows ask for them, one after another, over the
    // window that asks, each followed by the question or message it leads to.
    QTemporaryDir folder;
    QWidget window;
    window.show();
    FileDialogRequest backup{.directory = folder.path(), .save = true, .suggestedName = "Backup.db", .parent = &window};
    FileDialogRequest restore{.directory = folder.path(), .mustExist = true, .parent = &window};
    // Neither save nor mustExist is set here, and the button expected is still "&Buka".
    FileDialogRequest location{.title = "Lokasi File Database",
                               .directory = folder.path(),
                               .filters = {"DB Files (*.db)", "All Files (*)"},
                               .parent = &window};
    FileDialogRequest wallpaper{.directory = folder.path(), .filters = {"Gambar (*.jpg *.bmp)"}, .mustExist = true,
                                .parent = &window};
    // The last row repeats the first after three open dialogs and their messages, so a save
    // caption that did not come back would show.
    const struct {
        const char* dialog;
        FileDialogRequest request;
        QStringList buttons;
    } dialogs[] = {
        {"backup", backup, {"&Simpan", "Batal"}},
        {"restore", restore, {"&Buka", "Batal"}},
        {"location", location, {"&Buka", "Batal"}},
        {"wallpaper", wallpaper, {"&Buka", "Batal"}},
        {"backup again", backup, {"&Simpan", "Batal"}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        QStringList shown;
        // Called before the window opens, since choose() and MsgBox hold this thread until the
        // window is closed.
        ButtonsOfTheNextModal(shown);
        EXPECT_EQ(fileDialogService().choose(d.request), std::nullopt);
        EXPECT_EQ(shown, d.buttons);
        // A new list for each window, because the helper appends and does not clear.
        QStringList question;
        ButtonsOfTheNextModal(question);
        MsgBox({.text = "Lanjutkan?", .buttons = MsgButtons::YesNoCancel, .parent = &window});
        EXPECT_EQ(question, (QStringList{"Batal", "Tidak", "Ya"}));
        QStringList message;
        ButtonsOfTheNextModal(message);
        MsgBox({.text = "Selesai", .buttons = MsgButtons::RetryCancel, .parent = &window});
        EXPECT_EQ(message, (QStringList{"Batal", "Coba Lagi"}));
    }
}
