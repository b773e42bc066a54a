/*
 * Answers file-open and file-save requests with Qt's own dialog, worded in Indonesian. A caller
 * takes the service from fileDialogService() and passes choose() a request; choose() makes sure a
 * translator is installed, sets up a dialog from the request and blocks until the user is done.
 * The result is one absolute path or nothing. Two things outlive a call: the translator, installed
 * once and kept, and the pointer to the service in use, which setFileDialogService() switches.
 */
#include "platform/filedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QTranslator>

namespace {

// The texts of Qt's own file dialog in the shop's language: no Indonesian
// translation of Qt comes with the system. Keyed by Qt's English text; the
// dialog's labels, buttons, hints, columns, places, its context menu and the
// questions it asks itself (a file that exists already, a name not found),
// and the captions the style gives a dialog's standard buttons.
class DialogTexts : public QTranslator {
public:
    // A QTranslator with no translation file loaded reports itself empty, and installTranslator()
    // announces no language change for an empty one. The texts here come from tables, so the class
    // has to say otherwise.
    bool isEmpty() const override { return false; }

    // Tries the button table first when Qt asks in the QPlatformTheme context, then the general
    // table whatever the context. So "Open" gives "&Buka" as a standard button but "Buka"
    // elsewhere, while "Cancel", which the button table lacks, gives "Batal" in both. As other
    // contexts are not told apart, an entry added below also changes the same English text
    // wherever else it is translated.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // The captions of standard buttons that the button box of a dialog
        // puts back whenever the language changes; "Open" is also a title.
        static const QHash<QString, QString> buttons = {
            {QStringLiteral("Save"), QStringLiteral("&Simpan")},
            {QStringLiteral("Open"), QStringLiteral("&Buka")},
            {QStringLiteral("Close"), QStringLiteral("Tutup")},
            {QStringLiteral("Retry"), QStringLiteral("Coba Lagi")},
            {QStringLiteral("Abort"), QStringLiteral("Batalkan")},
            {QStringLiteral("Ignore"), QStringLiteral("Abaikan")},
            {QStringLiteral("Apply"), QStringLiteral("Terapkan")},
            {QStringLiteral("Help"), QStringLiteral("Bantuan")},
        };
        if (qstrcmp(context, "QPlatformTheme") == 0)
            if (const auto button = buttons.constFind(QString::fromUtf8(sourceText)); button != buttons.cend())
                return *button;
        // Keys have to match Qt's source text exactly, with the & of a shortcut and the line
        // breaks: "Open" and "&Open" are separate entries. A %1 must stay in the translation too,
        // as it is filled in after the lookup.
        static const QHash<QString, QString> texts = {
            {QStringLiteral("Look in:"), QStringLiteral("Cari di:")},
            {QStringLiteral("File &name:"), QStringLiteral("&Nama file:")},
            {QStringLiteral("Folder &name:"), QStringLiteral("&Nama folder:")},
            {QStringLiteral("Directory:"), QStringLiteral("Folder:")},
            {QStringLiteral("Files of type:"), QStringLiteral("Jenis file:")},
            {QStringLiteral("Open"), QStringLiteral("Buka")},
            {QStringLiteral("&Open"), QStringLiteral("&Buka")},
            {QStringLiteral("Save As"), QStringLiteral("Simpan Sebagai")},
            {QStringLiteral("&Save"), QStringLiteral("&Simpan")},
            {QStringLiteral("&Choose"), QStringLiteral("&Pilih")},
            {QStringLiteral("Find Directory"), QStringLiteral("Cari Folder")},
            {QStringLiteral("Cancel"), QStringLiteral("Batal")},
            {QStringLiteral("&Cancel"), QStringLiteral("&Batal")},
            {QStringLiteral("OK"), QStringLiteral("OK")},
            {QStringLiteral("&Yes"), QStringLiteral("&Ya")},
            {QStringLiteral("&No"), QStringLiteral("&Tidak")},
            {QStringLiteral("Back"), QStringLiteral("Kembali")},
            {QStringLiteral("Forward"), QStringLiteral("Maju")},
            {QStringLiteral("Parent Directory"), QStringLiteral("Folder di atasnya")},
            {QStringLiteral("Create New Folder"), QStringLiteral("Buat folder baru")},
            {QStringLiteral("List View"), QStringLiteral("Tampilan daftar")},
            {QStringLiteral("Detail View"), QStringLiteral("Tampilan rinci")},
            {QStringLiteral("Go back"), QStringLiteral("Kembali")},
            {QStringLiteral("Go forward"), QStringLiteral("Maju")},
            {QStringLiteral("Go to the parent directory"), QStringLiteral("Ke folder di atasnya")},
            {QStringLiteral("Create a New Folder"), QStringLiteral("Buat folder baru")},
            {QStringLiteral("Change to list view mode"), QStringLiteral("Tampilkan sebagai daftar")},
            {QStringLiteral("Change to detail view mode"), QStringLiteral("Tampilkan dengan rincian")},
            {QStringLiteral("Sidebar"), QStringLiteral("Tempat")},
            {QStringLiteral("Recent Places"), QStringLiteral("Tempat terakhir")},
            {QStringLiteral("Name"), QStringLiteral("Nama")},
            {QStringLiteral("Size"), QStringLiteral("Ukuran")},
            {QStringLiteral("Type"), QStringLiteral("Jenis")},
            {QStringLiteral("Kind"), QStringLiteral("Jenis")},
            {QStringLiteral("Date Modified"), QStringLiteral("Tanggal diubah")},
            {QStringLiteral("Computer"), QStringLiteral("Komputer")},
            {QStringLiteral("My Computer"), QStringLiteral("Komputer")},
            {QStringLiteral("Folder"), QStringLiteral("Folder")},
            {QStringLiteral("File Folder"), QStringLiteral("Folder")},
            {QStringLiteral("%1 File"), QStringLiteral("File %1")},
            {QStringLiteral("File"), QStringLiteral("File")},
            {QStringLiteral("Drive"), QStringLiteral("Drive")},
            {QStringLiteral("Unknown"), QStringLiteral("Tidak dikenal")},
            {QStringLiteral("All Files (*)"), QStringLiteral("Semua file (*)")},
            {QStringLiteral("Directories"), QStringLiteral("Folder")},
            {QStringLiteral("&Rename"), QStringLiteral("&Ganti nama")},
            {QStringLiteral("&Delete"), QStringLiteral("&Hapus")},
            {QStringLiteral("Show &hidden files"), QStringLiteral("Tampilkan file &tersembunyi")},
            {QStringLiteral("&New Folder"), QStringLiteral("Folder &baru")},
            {QStringLiteral("New Folder"), QStringLiteral("Folder baru")},
            {QStringLiteral("Delete"), QStringLiteral("Hapus")},
            {QStringLiteral("%1 already exists.\nDo you want to replace it?"),
             QStringLiteral("%1 sudah ada.\nApakah file itu akan diganti?")},
            {QStringLiteral("%1\nFile not found.\nPlease verify the correct file name was given."),
             QStringLiteral("%1\nFile tidak ditemukan.\nPeriksa lagi nama file yang diketik.")},
            {QStringLiteral("%1\nDirectory not found.\nPlease verify the correct directory name was given."),
             QStringLiteral("%1\nFolder tidak ditemukan.\nPeriksa lagi nama folder yang diketik.")},
            {QStringLiteral("Are you sure you want to delete '%1'?"),
             QStringLiteral("Apakah Anda yakin akan menghapus '%1'?")},
            {QStringLiteral("'%1' is write protected.\nDo you want to delete it anyway?"),
             QStringLiteral("'%1' dilindungi dari penulisan.\nTetap dihapus?")},
            {QStringLiteral("Could not delete directory."), QStringLiteral("Folder tidak bisa dihapus.")},
            {QStringLiteral("Invalid filename"), QStringLiteral("Nama file tidak sah")},
        };
        // A text missing from the table gives a null QString, which makes Qt ask the next
        // translator and in the end show the English source.
        return texts.value(QString::fromUtf8(sourceText));
    }
};

// Qt's texts read in the shop's language from the first dialog to the
// program's end. Each install or removal of a translator makes every window
// retranslate a moment later, when the next dialog or message box may
// already be open: taken out again, its button box would take Qt's English
// captions back.
void UseDialogTexts()
{
    // The initializer of a function static runs once, so later calls change nothing. The
    // application object must exist by then. The translator is never deleted, as its destructor
    // would take it out of the application again.
    static DialogTexts* texts = [] {
        auto* installed = new DialogTexts;
        QCoreApplication::installTranslator(installed);
        return installed;
    }();
    Q_UNUSED(texts);
}

class QtFileDialogService : public FileDialogService {
public:
    std::optional<QString> choose(const FileDialogRequest& request) override
    {
        // Has to come before the dialog is built, since QFileDialog looks up its texts while it is
        // constructed.
        UseDialogTexts();
        QFileDialog dialog(request.parent, request.title, request.directory);
        // The desktop's own dialog would speak the desktop's language, which
        // need not be the shop's.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // Without filters of its own the type box still says what is shown.
        dialog.setNameFilters(request.filters.isEmpty() ? QStringList{QStringLiteral("Semua file (*)")}
                                                        : request.filters);
        // An index out of range is skipped: with two filters, 0 and 1 select one, -1 and 2 do not.
        // With no filters even the default 0 fails the test, which keeps the access below in
        // bounds.
        if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
            dialog.selectNameFilter(request.filters[request.selectedFilter]);
        // Leaves the dialog able to create folders and to rename and delete files; the table above
        // has the texts for these commands.
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (request.save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // A file to save need not exist yet. DontConfirmOverwrite is not set, so the dialog
            // asks before it accepts a name already taken.
            dialog.setFileMode(QFileDialog::AnyFile);
            if (!request.suggestedName.isEmpty())
                dialog.selectFile(request.suggestedName);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            // mustExist counts only here; a save request ignores it, as an open request ignores
            // suggestedName. When it is false, a typed name that matches no file is accepted, so
            // the caller may get a path to nothing.
            dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        }
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cari di:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("&Nama file:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Jenis file:"));
        dialog.setLabelText(QFileDialog::Accept, request.save ? QStringLiteral("&Simpan") : QStringLiteral("&Buka"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Batal"));
        // exec() runs its own event loop, so the program's timers and other events are still
        // handled while the dialog is up. The emptiness test guards first() below.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // Both file modes used above allow a single file, so the first name is the whole choice.
        return QDir::toNativeSeparators(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
    }
};

QtFileDialogService qtService;
FileDialogService* current = &qtService;

} // namespace

FileDialogService& fileDialogService()
{
    return *current;
}

// Only the pointer is stored, so a service passed in must stay alive until another one or nullptr
// replaces it.
void setFileDialogService(FileDialogService* service)
{
    current = service ? service : &qtService;
}
