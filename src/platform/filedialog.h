#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// File-open and file-save dialogs go through one service so that tests can
// answer them from a script.

struct FileDialogRequest {
    QString title;
    QString directory;          // where the dialog starts
    QStringList filters;        // Qt filter texts, e.g. "DB Files (*.db)"
    int selectedFilter = 0;
    bool save = false;          // a file-save dialog instead of file-open
    bool mustExist = false;     // file-open: only an existing file may be chosen
    QString suggestedName;      // file-save: the name proposed
    QWidget* parent = nullptr;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file's full path, or nothing when the operator cancelled.
    virtual std::optional<QString> choose(const FileDialogRequest& request) = 0;
};

FileDialogService& fileDialogService();
void setFileDialogService(FileDialogService* service); // nullptr: the Qt dialog
