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
// at Refresh, which lays the bar out anew.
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
    QAbstractButton* ButtonWidget(const QString& id) const;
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

    int m_theme = 1;
    bool m_buttonCenter = false;
    ImageList m_images;
    QList<Tab> m_tabs;
    QList<Group> m_groups;
    QList<Button> m_buttons;
    QTabBar* m_tabBar;
    QStackedWidget* m_pages;
    QList<QPair<QString, QAbstractButton*>> m_buttonWidgets;
};
