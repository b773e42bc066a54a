#include "platform/filedialog.h"

#include <QDir>
#include <QFileDialog>

namespace {

class QtFileDialogService : public FileDialogService {
public:
    std::optional<QString> choose(const FileDialogRequest& request) override
    {
        QFileDialog dialog(request.parent, request.title, request.directory);
        dialog.setNameFilters(request.filters);
        if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
            dialog.selectNameFilter(request.filters[request.selectedFilter]);
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (request.save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            if (!request.suggestedName.isEmpty())
                dialog.selectFile(request.suggestedName);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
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

void setFileDialogService(FileDialogService* service)
{
    current = service ? service : &qtService;
}
