#pragma once

#include <QMap>
#include <QPixmap>

// Pictures kept by index, as a ribbon or a list takes its icons.
class ImageList {
public:
    void Add(int index, const QPixmap& image) { m_images.insert(index, image); }
    bool Contains(int index) const { return m_images.contains(index); }
    // A null pixmap for an index that holds none.
    QPixmap Image(int index) const { return m_images.value(index); }
    QList<int> Indexes() const { return m_images.keys(); }

private:
    QMap<int, QPixmap> m_images;
};
