#pragma once

#include "platform/imagelist.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QStackedWidget;
class QTabBar;

// A ribbon menu bar: tabs, each with groups, each group with keyed buttons
// showing an icon of the image list over their caption. Additions take effect
// at Refresh, which lays the bar out anew. Refresh builds the shown tab's
// page only; the other pages are built as they were laid out at Refresh when
// first shown or asked for, or else once the bar has been painted.
class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);

    // Themes 0 (black), 1 (blue) and 2 (silver); any other number draws as 1.
    void SetTheme(int theme);
    int Theme() const { return m_theme; }
    void SetImageList(const ImageList& images);
    // True centres a group's buttons, false packs them from the left.
    void SetButtonCenter(bool centre);

    // The themed background picture, as windows take it for their own.
    QImage LoadBackground() const;
    QColor BackColor() const;
    QColor TextColor() const;

    void AddTab(const QString& id, const QString& caption);
    // dialogButton: a small launcher in the group's caption row (not clickable
    // in this program).
    void AddCat(const QString& id, const QString& tab, const QString& caption, bool dialogButton);
    // Adds a button with the key id to the group with the id group; a group
    // that does not exist takes nothing.
    void AddButton(const QString& id, const QString& group, const QString& caption, int picture);
    void Refresh();

    struct Button {
        QString id;
        QString group;
        QString tab;
        QString caption;
        int picture = 0;
    };
    // The buttons in the order they were added.
    QList<Button> Buttons() const { return m_buttons; }
    QStringList TabIds() const;
    QString CurrentTab() const;
    void SelectTab(const QString& id);
    // The widget of a button after Refresh; nullptr when there is none.
    // A button on a page not built yet has its page built.
    QAbstractButton* ButtonWidget(const QString& id);
    // Clicks a button as the operator would: nothing happens when the button
    // does not exist or the bar takes no input. True when it was clicked.
    bool Click(const QString& id);

signals:
    void ButtonClick(const QString& id, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Tab {
        QString id;
        QString caption;
    };
    struct Group {
        QString id;
        QString tab;
        QString caption;
        bool dialogButton = false;
    };
    const Group* findGroup(const QString& id) const;
    void applyColours();
    // What Refresh laid out: the pages are built from it, whatever is added
    // or changed after it.
    struct Layout {
        QList<Tab> tabs;
        QList<Group> groups;
        QList<Button> buttons;
        ImageList images;
        bool buttonCenter = false;
        QColor text;
    };
    // The buttons of a tab's page, in the order they are laid out there.
    QList<const Button*> pageButtons(int page) const;
    void buildPage(int page);
    void buildAllPages();
    void showPage(int page);

    int m_theme = 1;
    bool m_buttonCenter = false;
    ImageList m_images;
    QList<Tab> m_tabs;
    QList<Group> m_groups;
    QList<Button> m_buttons;
    QTabBar* m_tabBar;
    QStackedWidget* m_pages;
    Layout m_laidOut;
    // Per page: built, and its buttons' widgets by key.
    QList<bool> m_pageBuilt;
    QList<QList<QPair<QString, QAbstractButton*>>> m_buttonWidgets;
    bool m_refreshing = false;
    bool m_restQueued = false;
};
