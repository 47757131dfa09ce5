// The angles room's pictures: its right and wrong marks.
#include "../catalogue.h"
#include "../scenery.h"

#include <QPainter>

namespace tool::pictures::rooms::angles {

namespace {

// A golden angle with its arc.
void angleSign(QImage& img, const QRectF& box) {
    // The mask takes the logical size because renderMask applies the scale itself.
    const Field m = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
        // The vertex, shared by both arms and the arc's centre; the insets leave room for the
        // thick round pen.
        const QPointF v(box.left() + 3, box.bottom() - 4);
        p.drawLine(v, QPointF(box.right(), box.bottom() - 4));
        p.drawLine(v, QPointF(box.left() + box.width() * 0.62, box.top() + 2));
        p.setPen(QPen(Qt::black, 2.5));
        const double r = box.width() * 0.45;
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The 60
        // degrees suit a roughly square box: at 40 x 40 the slanted arm rises 34 over 21.8, about
        // 57 degrees, and its stroke hides the difference.
        p.drawArc(QRectF(v.x() - r, v.y() - r, 2 * r, 2 * r), 0, 60 * 16);
    });
    gild(img, m, box, 1.0f, 5071);
}

QImage mark(bool right) {
    return resultMark({54, 54}, right, angleSign, right ? 5072u : 5073u);
}

} // namespace

// Adding the entries draws nothing; each lambda paints when called. Keep their 54 x 54 in step
// with the size in mark.
void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({QStringLiteral("zor507"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("angles room: right mark, a golden angle with a green tick"),
                   [] { return mark(true); }});
    out.push_back({QStringLiteral("zor507g"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("angles room: wrong mark, the angle dimmed under a red cross"),
                   [] { return mark(false); }});
}

} // namespace tool::pictures::rooms::angles
