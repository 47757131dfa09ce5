// The units room's pictures: the right and wrong marks of a row and the chamber of the ten rows.
#include "../catalogue.h"
#include "room_chamber.h"

namespace tool::pictures::rooms::units {

namespace {

// A lottery ticket: gold with a green tick when the row was right; grey stone, torn, with a red
// cross when it was wrong.
QImage mark(bool right) {
    const QSize size(77, 27);
    QImage img = right ? chamber::card(size, colour::goldLight, false, 4401)
                       : chamber::card(size, QColor(120, 110, 100), false, 4402);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (right) {
        p.setPen(QPen(QColor(20, 120, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(28, 14), QPointF(35, 21), QPointF(50, 6)}));
    } else {
        p.setPen(QPen(colour::carnelian, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(31, 7), QPointF(46, 20));
        p.drawLine(QPointF(46, 7), QPointF(31, 20));
    }
    // The perforation of a ticket at both ends.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 12, 8));
    for (int y = 5; y < 24; y += 5) {
        p.drawEllipse(QPointF(9, y), 1.3, 1.3);
        p.drawEllipse(QPointF(68, y), 1.3, 1.3);
    }
    return img;
}

// The chamber: a limestone tablet behind the ten rows (task, answer, unit, mark), the prompt for
// the lottery below it, and a lit niche at the left for the torch.
QImage background() {
    QImage img = chamber::wall(4403, 0.5f);
    tablet(img, QRectF(146, 50, 444, 366), 4404);
    chamber::darkInset(img, QRectF(18, 150, 116, 190), 4405);
    vignette(img, 0.2f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back(
        {"zor515", "bmp", {77, 27}, 1, 0, "units room: a gold ticket with a green tick", [] {
             return mark(true);
         }});
    out.push_back(
        {"zor515g", "bmp", {77, 27}, 1, 0, "units room: a grey ticket with a red cross", [] {
             return mark(false);
         }});
    out.push_back({"bakEnhet",
                   "jpg",
                   {640, 480},
                   1,
                   0,
                   "units room: a limestone tablet for the ten rows, a niche for the torch",
                   background});
}

} // namespace tool::pictures::rooms::units
