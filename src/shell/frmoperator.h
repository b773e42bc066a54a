#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class PushButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

// The operator editor: a new operator, or an existing one with its name, its
// password and its rights. Shown over the disabled main window, which it
// enables again however it closes. A password it read is never shown nor
// written back: an existing operator opens with both password boxes empty,
// and two empty boxes keep the stored password.
class FrmOperator : public Form, public SingleWindow<FrmOperator> {
    Q_OBJECT
    friend class SingleWindow<FrmOperator>;

public:
    // Closes any open editor and shows a fresh one for a new operator;
    // `saved` runs after a stored save.
    static bool ShowForNew(std::function<void()> saved);
    // Closes any open editor and shows one filled from the operator stored
    // under the name (as the database compares names). An operator who
    // cannot be read opens no editor; the operator is told why.
    static bool ShowForEdit(const QString& name, std::function<void()> saved);

    QGroupBox* FrameDataOperator;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* TxtNama;
    QLineEdit* TxtPassword1;
    QLineEdit* TxtPassword2;
    QGroupBox* FrameWewenang;
    PushButton* CmdSimpan;
    PushButton* CmdSimpanEdit;
    PushButton* CmdKeluar;
    QFrame* Line1;
    QFrame* Line2;

    // The right box of that name (letter case counting); nullptr when none.
    QCheckBox* Box(const QString& name) const;
    // Every right box, in the order the rights are written.
    const QList<QCheckBox*>& Boxes() const { return m_boxes; }

    // The first operator must hold the settings right, then TambahUserBaruFresh.
    void CmdSimpan_Click();
    void TambahUserBaruFresh();
    void SimpanUserEdit();
    void CmdKeluar_Click();

    // The stored name of the operator being edited (the row the save rewrites).
    const QString& StoredName() const { return m_storedName; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FrmOperator();
    void Form_Load();
    void showOverMainWindow(bool existing, std::function<void()> saved);
    // The steps both saves share; true when the row was stored.
    bool simpan(bool isNew);
    std::vector<bool> tickedRights() const;

    QList<QCheckBox*> m_boxes;
    QString m_storedName;
    QStringList m_storedColumns;
    std::function<void()> m_saved;
};
