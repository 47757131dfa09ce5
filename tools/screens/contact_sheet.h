#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace tool::screens {

// A contact sheet: the screens as thumbnails in a grid, each with its name under it, for a
// person to look over at a glance. A screen with a text that does not fit has a red frame.
class ContactSheet {
public:
    static constexpr int kColumns = 8;
    static constexpr int kThumbWidth = 240;
    static constexpr int kThumbHeight = 180;

    void add(const QString& name, const QImage& screen, bool flagged);
    int count() const { return int(thumbs_.size()); }
    QImage render(const QString& title) const;

private:
    struct Thumb {
        QString name;
        QImage image;
        bool flagged = false;
    };
    std::vector<Thumb> thumbs_;
};

} // namespace tool::screens
