#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

#include <QStringList>
#include <vector>

class ListView;
class PushButton;
class QLabel;
class QLineEdit;
struct ListStatement;

// The price catalogue "KATALOG HARGA": goods looked up by code or name,
// typed or scanned, each shown as five rows in large type (code, name in red
// bold, selling price, a spacer, shelf), and printed as it is shown. A
// frameless window of its own covering the screen; the main window stays
// usable while it is open, and its "CLOSE" label closes it.
class FrmKatalog : public Form, public SingleWindow<FrmKatalog> {
    Q_OBJECT
    friend class SingleWindow<FrmKatalog>;

public:
    // The name row of a goods block.
    static inline const QColor NameColour = QColor(255, 0, 0);
    static inline const QColor CloseColour = QColor(0, 0, 192);

    // Loads the window when needed, shows it maximised and brings it to the
    // front.
    static void ShowWindow();

    QLabel* Label7;
    QLabel* TxtHeader01;
    QLabel* TxtHeader02;
    QLabel* TxtHeader03;
    QLabel* TxtFullScreen;
    QLabel* Label1;
    QLineEdit* TxtCari;
    PushButton* CmdCari;
    PushButton* CmdSemua;
    PushButton* CmdCetak;
    ListView* LV1;
    QLabel* Ket1;

    void Header();
    void MenampilkanHeaderFooter();
    void LakukanPencarian();
    void BiruSemuaTombol();

    void Form_Activate();
    void CmdCari_Click();
    void CmdSemua_Click();
    void CmdCetak_Click();
    void TxtFullScreen_Click();

    // Whether the row is a name row, shown in red bold.
    bool IsNameRow(int row) const;
    // The visible text of every row, in list order.
    QStringList RowTexts() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FrmKatalog();
    void Form_Load();
    void fill(const ListStatement& statement);
    void setCloseColour(const QColor& colour);

    std::vector<char> m_nameRows;
    int m_lastCount = 0;
};
