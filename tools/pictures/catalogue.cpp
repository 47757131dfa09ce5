/*
 * Gathers the specs of all picture groups once, on first use, and hands out references and
 * pointers into that static list, which stay valid while the program runs.
 */
#include "catalogue.h"

#include "raster.h"

#include <QPainter>

namespace tool::pictures {

const std::vector<PictureSpec>& catalogue() {
    static const std::vector<PictureSpec> all = [] {
        std::vector<PictureSpec> v;
        addShellPictures(v);
        addJourneyPictures(v);
        addCorridorPictures(v);
        addStoryPictures(v);
        addRoomPictures(v);
        return v;
    }();
    return all;
}

const PictureSpec* findPicture(const QString& name) {
    for (const PictureSpec& p : catalogue())
        if (p.name == name)
            return &p;
    return nullptr;
}

// Frames are drawn unscaled, so one wider than frameSize is partly covered by its right neighbour.
QImage strip(QSize frameSize, int frames, const std::function<QImage(int)>& frame) {
    QImage out = canvas(QSize(frameSize.width() * frames, frameSize.height()));
    QPainter p(&out);
    for (int i = 0; i < frames; ++i)
        p.drawImage(i * frameSize.width(), 0, frame(i));
    return out;
}

} // namespace tool::pictures
