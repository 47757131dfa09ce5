// The diagrams rooms' pictures: for each chart kind a right mark (a gold tick on lapis) and a
// wrong mark (a carnelian cross), each with a small sign of its chart in the corner, and the
// picture beside the questions (the birds by the Nile, the four villages, the visitors at the
// pyramid), none of which carries a value the questions ask for.
#include "../catalogue.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace tool::pictures::rooms::diagrams {

namespace {

// Paints two sets of small pictures and lists them in the catalogue: answer marks, and dusk scenes
// to stand beside the questions. One painter makes all the marks, with the chart kind choosing the
// corner sign and a flag choosing tick or cross. The scenes share a dusk background and each add
// their own foreground and finish with a frame. The catalogue entries hold callables, so nothing
// is painted until an entry's function is called. Fixed seeds and coordinates are passed
// throughout, and positions are absolute pixels that do not follow a changed size.
enum class Kind { Bar, Pie, Line };

QImage mark(Kind kind, bool right) {
    const QSize size(49, 46);
    QImage img = canvas(size, colour::night);
    const QRectF tile(2, 2, 45, 42);
    {
        // The inner block ends this painter before the mask helpers below work on the same image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(tile.topLeft(), tile.bottomRight());
        g.setColorAt(0, right ? colour::lapisLight : QColor(92, 40, 30));
        g.setColorAt(1, right ? colour::lapis : QColor(40, 18, 14));
        // The outline is centred on the tile's edge, so 1.25 of its 2.5 pixels fall outside; with
        // the tile inset by 2, a dark margin of 0.75 remains.
        p.setPen(QPen(colour::gold, 2.5));
        p.setBrush(g);
        p.drawRoundedRect(tile, 7, 7);
        // The chart's sign, small and pale, in the lower left corner.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        switch (kind) {
        case Kind::Bar:
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(7 + i * 5, 36 - (4 + i * 3), 3.5, 4 + i * 3));
            break;
        case Kind::Pie:
            // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock.
            // Starting at the top and sweeping 270 degrees leaves the upper right quarter open.
            p.drawPie(QRectF(6, 24, 14, 14), 90 * 16, 270 * 16);
            break;
        case Kind::Line:
            // The pen was switched off for the filled signs, so without a new one the line would
            // not show.
            p.setPen(QPen(QColor(255, 255, 255, 110), 1.6));
            p.drawPolyline(
                QPolygonF{QPointF(6, 36), QPointF(11, 30), QPointF(15, 33), QPointF(20, 25)});
            break;
        }
    }
    const Field sign = renderMask(size, [right](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (right) {
            QPainterPath tick;
            tick.moveTo(14, 23);
            tick.lineTo(22, 32);
            tick.lineTo(37, 12);
            p.drawPath(tick);
        } else {
            p.drawLine(QPointF(16, 13), QPointF(34, 31));
            p.drawLine(QPointF(34, 13), QPointF(16, 31));
        }
    });
    // The shadow goes on before the metal or stone, so that the sign lies over it; both steps use
    // the same mask and so stay aligned.
    dropShadow(img, sign, QPointF(1.5, 1.5), 1.5f, 0.7f);
    if (right)
        gild(img, sign, QRectF(10, 8, 30, 30), 1.2f, 511);
    else
        inlay(img, sign, colour::carnelian.lighter(130), 1.2f);
    return img;
}

QImage dusk(QSize size, int horizon, uint32_t seed) {
    return duskDunes(size, horizon, seed, 10);
}

// Bars: the Nile at dusk, papyrus and a palm on the bank, birds flying over the water.
QImage birds() {
    const QSize size(217, 133);
    QImage img = dusk(size, 60, 6021);
    QPainterPath nile;
    nile.moveTo(-10, 110);
    // The curve starts and ends beyond the 217 pixel width, so the river runs off both sides.
    nile.cubicTo(QPointF(60, 90), QPointF(140, 120), QPointF(230, 96));
    river(img, nile, 26);
    palm(img, QPointF(182, 96), 58, 6022);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(30, 20, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
        const QPointF flock[5] = {{40, 26}, {62, 18}, {84, 30}, {108, 22}, {130, 34}};
        // Each point is where the two wings meet. For the first bird, at (40, 26), the wing tips
        // are at (33, 23) and (47, 23).
        for (const QPointF& b : flock) {
            QPainterPath wing;
            wing.moveTo(b + QPointF(-7, -3));
            wing.quadTo(b + QPointF(-3, -5), b);
            wing.quadTo(b + QPointF(3, -5), b + QPointF(7, -3));
            p.drawPath(wing);
        }
    }
    pictureFrame(img);
    return img;
}

// Pie: four small villages of mud houses around a well, seen at dusk.
QImage villages() {
    const QSize size(217, 133);
    QImage img = dusk(size, 56, 4221);
    const QColor roofs[4] = {QColor(240, 200, 60), QColor(70, 120, 210), QColor(210, 70, 50),
                             QColor(70, 170, 90)};
    const QPointF at[4] = {{36, 84}, {84, 100}, {134, 86}, {182, 102}};
    for (int v = 0; v < 4; ++v) {
        for (int h = 0; h < 2; ++h) {
            // The second house stands 16 to the right and 6 higher, overlapping the first by 2.
            // The village at (36, 84) gets houses from x 18 to 36 and x 34 to 52.
            const QRectF house(at[v].x() - 18 + h * 16, at[v].y() - 14 - h * 6, 18, 16);
            stoneSlab(img, roundRect(house, 2), sandstone(), uint32_t(4222 + v * 2 + h), 1.5f,
                      0.5f);
            // Made anew for each house, so that it has ended before the next slab is laid on the
            // image.
            QPainter p(&img);
            p.fillRect(QRectF(house.left(), house.top(), house.width(), 4), roofs[v]);
            p.fillRect(QRectF(house.center().x() - 2, house.bottom() - 7, 4, 7),
                       QColor(50, 30, 18));
        }
    }
    pictureFrame(img);
    return img;
}

// Line: the pyramid with a winding path of small visitors walking up to it.
QImage visitors() {
    const QSize size(217, 133);
    QImage img = dusk(size, 78, 2121);
    pyramid(img, QPointF(150, 20), 62, 82, 2122);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(250, 226, 170), 5, Qt::DashLine, Qt::RoundCap));
        QPainterPath path;
        path.moveTo(10, 128);
        path.cubicTo(QPointF(70, 110), QPointF(40, 92), QPointF(120, 84));
        p.drawPath(path);
        const QColor robes[4] = {colour::lapisLight, colour::carnelian, colour::turquoise,
                                 colour::limestone};
        // These points are set by hand near the path and must be moved along with it. The figures
        // shrink from 18 to 12 towards the pyramid, which gives depth.
        const QPointF feet[4] = {{26, 122}, {54, 110}, {72, 98}, {104, 88}};
        for (int i = 0; i < 4; ++i)
            walkingPerson(p, feet[i], 18 - i * 2, robes[i]);
    }
    pictureFrame(img);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    const struct {
        const char* right;
        const char* wrong;
        Kind kind;
        const char* what;
    } marks[] = {{"zor511", "zor511g", Kind::Bar, "bar chart"},
                 {"zor509", "zor509g", Kind::Pie, "pie chart"},
                 {"zor512", "zor512g", Kind::Line, "line chart"}};
    for (const auto& m : marks) {
        // The lambdas copy this value because the entries outlive the local table; a captured
        // reference would dangle after the return.
        const Kind kind = m.kind;
        out.push_back({m.right,
                       "bmp",
                       {49, 46},
                       1,
                       0,
                       QStringLiteral("diagrams, %1: the right mark").arg(m.what),
                       [kind] { return mark(kind, true); }});
        out.push_back({m.wrong,
                       "bmp",
                       {49, 46},
                       1,
                       0,
                       QStringLiteral("diagrams, %1: the wrong mark").arg(m.what),
                       [kind] { return mark(kind, false); }});
    }
    out.push_back({"zor602a",
                   "jpg",
                   {217, 133},
                   1,
                   0,
                   "bar chart room: birds flying over the Nile at dusk",
                   birds});
    out.push_back({"zor422",
                   "jpg",
                   {217, 133},
                   1,
                   0,
                   "pie chart room: four villages with yellow, blue, red and green roofs",
                   villages});
    out.push_back({"zor212",
                   "jpg",
                   {217, 133},
                   1,
                   0,
                   "line chart room: visitors walking up a path to the pyramid",
                   visitors});
}

} // namespace tool::pictures::rooms::diagrams
