// The shapes-and-solids rooms' pictures: the solids on a pedestal in a torch-lit niche, the
// coloured cube puzzle, the sheet the plane shapes are drawn on, the treasure chamber of the
// gold room, and the marks of the three kinds of room.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace tool::pictures::rooms::shapes {

namespace {

struct Vec {
    double x, y, z;
};
// Gives the way from b to a; the face tests use it to turn corners into edges that start at a
// common corner.
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// The order of the operands matters: swapping them turns the result round. For two edges of a face
// listed anticlockwise as seen from outside, the result points out of the solid.
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A view from the front, a little from the right and from above: x right, y up, z towards
// the viewer before the turn.
struct View {
    // The picture point where the solid's origin lands; scale then says how many picture units one
    // unit of the solid takes. At 62, a cuboid 3.0 long measures 186 before the turn shortens it.
    QPointF centre;
    double scale;
    // In degrees. While both angles lie between 0 and 90, the front, right and top of an upright
    // box are the sides that show; cubePuzzle relies on this for its stickers.
    double yaw = 32.0;
    double pitch = 22.0;

    // Turns about the upright axis first and then tips the result towards the viewer; the other
    // order would make upright edges lean. With the default angles the direction (1, 0, 0) ends
    // with z = sin 32 x cos 22, about 0.49, so the right side faces the viewer.
    Vec turned(Vec v) const {
        const double a = yaw * std::numbers::pi / 180.0;
        const double b = pitch * std::numbers::pi / 180.0;
        const Vec r{v.x * std::cos(a) - v.z * std::sin(a), v.y,
                    v.x * std::sin(a) + v.z * std::cos(a)};
        return {r.x, r.y * std::cos(b) - r.z * std::sin(b), r.y * std::sin(b) + r.z * std::cos(b)};
    }
    // A parallel projection: depth is dropped, so distant edges are not shortened. The y term is
    // subtracted because the picture's y grows downwards while the solid's grows upwards.
    QPointF project(Vec v) const {
        const Vec t = turned(v);
        return {centre.x() + t.x * scale, centre.y() - t.y * scale};
    }
};

using Face = std::vector<Vec>;

// The light falls from the upper left front.
double lightOn(const View& view, const Face& f) {
    // The normal is taken after the turn, so the light stays fixed to the viewer however the solid
    // is turned. It uses the first three corners, which must not lie on one line, or the normal
    // would have no direction.
    const Vec n =
        cross(view.turned(f[1]) - view.turned(f[0]), view.turned(f[2]) - view.turned(f[0]));
    const double len = std::sqrt(dot(n, n));
    const Vec l{-0.45, 0.7, 0.55};
    const double ll = std::sqrt(dot(l, l));
    // Dividing by both lengths leaves the cosine of the angle between normal and light. A face
    // turned away from the light would come out negative and is held at 0, so the result lies
    // between 0 and 1.
    return std::max(0.0, dot(n, l) / (len * ll));
}

// Tells visible faces from hidden ones by the sign of the normal's depth. This holds just for
// faces listed anticlockwise as seen from outside; one listed the other way would vanish and its
// opposite show through. A face seen exactly edge-on counts as hidden.
bool facesViewer(const View& view, const Face& f) {
    const Vec n =
        cross(view.turned(f[1]) - view.turned(f[0]), view.turned(f[2]) - view.turned(f[0]));
    return n.z > 0;
}

// The first corner is not repeated at the end, since drawPolygon closes the outline itself.
QPolygonF polygon(const View& view, const Face& f) {
    QPolygonF poly;
    for (const Vec& v : f)
        poly << view.project(v);
    return poly;
}

// A convex solid in polished gold: its faces shaded by the light, its edges drawn darker, the
// hidden edges dashed when `hiddenEdges` (so that every face can be counted).
void goldSolid(QImage& img, const View& view, const std::vector<Face>& faces, bool hiddenEdges) {
    // The faces are painted in list order without sorting by depth. That is enough for a convex
    // solid, whose visible faces never cover one another; a solid with a hollow or a notch would
    // need sorting.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Face& f : faces) {
        if (!facesViewer(view, f))
            continue;
        // Runs from 0.42 for a face without light to 1.14 for one square to it, so the dark faces
        // keep some gold and the brightest is lifted above the plain colour.
        const double k = 0.42 + 0.72 * lightOn(view, f);
        const QPolygonF poly = polygon(view, f);
        // The gradient spans the face's own bounding box, so each face runs from light gold at its
        // upper left to a deeper gold at its lower right, whatever its size.
        QLinearGradient g(poly.boundingRect().topLeft(), poly.boundingRect().bottomRight());
        g.setColorAt(0, scaled(colour::goldLight, static_cast<float>(k)));
        g.setColorAt(1, scaled(colour::gold, static_cast<float>(k * 0.92)));
        p.setBrush(g);
        p.setPen(QPen(QColor(96, 56, 8), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(poly);
    }
    // Hidden edges show through, dashed; where one meets a seen edge the dash lies under it.
    if (hiddenEdges) {
        // The dashes come after the filled faces, which would otherwise cover them. Without
        // NoBrush the hidden faces would be filled with the last gradient. An edge shared with a
        // visible face is drawn twice, but in the same colour and with a thinner pen, so it still
        // looks solid.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(96, 56, 8), 1.8, Qt::DashLine));
        for (const Face& f : faces)
            if (!facesViewer(view, f))
                p.drawPolygon(polygon(view, f));
    }
}

// The niche every solid stands in: torch-lit blocks, a dark hollow, a stone pedestal, and a
// darker band at the bottom under the question lines.
QImage niche(QSize size, uint32_t seed, double pedestalTop) {
    // Built from back to front: wall, hollow, slab, torches, vignette. The painters of the solids
    // start from the finished niche and add a shadow and then the solid.
    QImage img = canvas(size);
    torchWall(img,
              {{QPointF(30, 70), 260, colour::torch, 1.0f},
               {QPointF(size.width() - 30.0, 70), 260, colour::torch, 1.0f}},
              0.32f, seed, 38);
    // For a pedestal at 268 the hollow ends at 26 + 258 = 284, behind the slab, which spans 268 to
    // 294. The slab is painted later and hides the lower edge of the hollow along its length.
    const QRectF hollow(60, 26, size.width() - 120.0, pedestalTop - 10);
    QPainterPath arch;
    arch.moveTo(hollow.bottomLeft());
    arch.lineTo(hollow.left(), hollow.top() + 50);
    // The control point lies 30 above the hollow's top, but the curve goes just halfway towards
    // it: from sides ending at y = 76 and a control point at -4, the crown reaches y = 36.
    arch.quadTo(hollow.center().x(), hollow.top() - 30, hollow.right(), hollow.top() + 50);
    arch.lineTo(hollow.bottomRight());
    arch.closeSubpath();
    // The blur softens the edge of the hollow, and the strength of 0.85 lets a little of the
    // blocks show through.
    fillMask(img, blurred(pathMask(size, arch), 3.0f), QColor(16, 10, 8), 0.85f);
    const QPainterPath top = roundRect(QRectF(70, pedestalTop, size.width() - 140.0, 26), 4);
    stoneSlab(img, top, sandstone(), seed + 1, 2.5f, 0.8f);
    drawTorch(img, QPointF(28, 80), 0.7f, seed % 7);
    drawTorch(img, QPointF(size.width() - 28.0, 80), 0.7f, seed % 5 + 2);
    vignette(img, 0.3f);
    return img;
}

// Call it after the ground is painted and before the solid, which then covers the middle of the
// shadow and leaves a soft rim showing.
void shadowUnder(QImage& img, QPointF centre, double rx, double ry) {
    const Field m = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(centre, rx, ry);
    });
    fillMask(img, blurred(m, 5.0f), Qt::black, 0.6f);
}

// Shared by the six solids as canvas size and as the size entered in the catalogue, so both change
// together.
const QSize solidSize(440, 330);
// The y of the slab's upper edge. The solids and their shadows are placed relative to it, though
// the tops of the cylinder and the cone are fixed heights and would not move with it.
constexpr double pedestal = 268;

QImage cylinder() {
    QImage img = niche(solidSize, 2061, pedestal);
    shadowUnder(img, QPointF(220, pedestal + 4), 92, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The base ellipse is centred at 264, so its front reaches 264 + 22 = 286, within the slab's
    // 268 to 294. That makes the cylinder stand on the slab and not at its back edge.
    const double rx = 78, ry = 22, top = 70, bottom = pedestal - 4;
    // The gradient varies along x alone, which makes the flat side look round; the brightest strip
    // lies at 30 % of the width, x = 188.8, on the side the light comes from.
    QLinearGradient body(220 - rx, 0, 220 + rx, 0);
    body.setColorAt(0, colour::goldDeep);
    body.setColorAt(0.3, colour::goldLight);
    body.setColorAt(0.55, colour::gold);
    body.setColorAt(1, scaled(colour::goldDeep, 0.7f));
    QPainterPath side;
    side.moveTo(220 - rx, top);
    side.lineTo(220 - rx, bottom);
    // Angles count anticlockwise from the right, so starting at 180 and sweeping 180 follows the
    // lower half of the ellipse, from the left side through the front to the right. A negative
    // sweep would draw the back edge instead.
    side.arcTo(QRectF(220 - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(220 + rx, top);
    side.closeSubpath();
    p.setPen(QPen(QColor(96, 56, 8), 2.2));
    p.setBrush(body);
    p.drawPath(side);
    QRadialGradient cap(QPointF(200, top - 6), rx);
    cap.setColorAt(0, colour::goldLight);
    cap.setColorAt(1, colour::gold);
    p.setBrush(cap);
    // The lid goes on last, to hide the straight line that closes the side at y = 70.
    p.drawEllipse(QRectF(220 - rx, top - ry, 2 * rx, 2 * ry));
    return img;
}

QImage sphere() {
    QImage img = niche(solidSize, 2011, pedestal);
    shadowUnder(img, QPointF(220, pedestal + 3), 80, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre lies one radius above the slab's upper edge, so the lowest point, 172 + 96 = 268,
    // just touches it.
    const QPointF c(220, pedestal - 96);
    // The bright spot sits about 51 from the centre towards the upper left. The far rim is
    // therefore 51 + 96 = 147 away from it, beyond the gradient's 130, and takes the darkest gold.
    QRadialGradient g(c + QPointF(-34, -38), 130);
    g.setColorAt(0, QColor(255, 246, 200));
    g.setColorAt(0.25, colour::goldLight);
    g.setColorAt(0.6, colour::gold);
    g.setColorAt(1, scaled(colour::goldDeep, 0.6f));
    p.setPen(QPen(QColor(96, 56, 8), 1.6));
    p.setBrush(g);
    p.drawEllipse(c, 96, 96);
    return img;
}

QImage cone() {
    QImage img = niche(solidSize, 2051, pedestal);
    shadowUnder(img, QPointF(226, pedestal + 4), 96, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Base and half height again add up to 286, as for the cylinder, so the round solids stand
    // equally far forward on the slab.
    const double rx = 86, ry = 24, base = pedestal - 6;
    const QPointF apex(220, 46);
    QLinearGradient body(220 - rx, 0, 220 + rx, 0);
    body.setColorAt(0, colour::goldDeep);
    body.setColorAt(0.32, colour::goldLight);
    body.setColorAt(0.6, colour::gold);
    body.setColorAt(1, scaled(colour::goldDeep, 0.7f));
    QPainterPath side;
    side.moveTo(apex);
    side.lineTo(220 - rx, base);
    // The arc begins at the left end of the base, where the line from the apex arrives, and ends
    // at the right; closing the path draws the other slope. The back of the base is left out
    // because the cone hides it.
    side.arcTo(QRectF(220 - rx, base - ry, 2 * rx, 2 * ry), 180, 180);
    side.closeSubpath();
    p.setPen(QPen(QColor(96, 56, 8), 2.2));
    p.setBrush(body);
    p.drawPath(side);
    return img;
}

// A box centred on the origin. Corners 0 to 3 go round the front and 4 to 7 lie behind them; the
// faces follow as front, back, right, left, top and bottom.
std::vector<Face> box(double w, double h, double d) {
    const double x = w / 2, y = h / 2, z = d / 2;
    const Vec v[8] = {{-x, -y, z},  {x, -y, z},  {x, y, z},  {-x, y, z},
                      {-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z}};
    // Each face is listed anticlockwise as seen from outside, which facesViewer and lightOn need.
    // The back therefore starts at its right-hand corner, v[5], seen from the front.
    return {{v[0], v[1], v[2], v[3]}, {v[5], v[4], v[7], v[6]}, {v[1], v[5], v[6], v[2]},
            {v[4], v[0], v[3], v[7]}, {v[3], v[2], v[6], v[7]}, {v[4], v[5], v[1], v[0]}};
}

// The lowest corner of a solid's base stands where the front of the round solids' bases does,
// on the pedestal: the view is moved up or down to put it there.
void standOnPedestal(View& view, const std::vector<Face>& faces) {
    // The picture's y grows downwards, so the lowest corner has the largest y. The start value is
    // below that of a real corner; the list must not be empty, or the view would be moved by this
    // huge number.
    double lowest = -1e9;
    for (const Face& f : faces)
        for (const Vec& v : f)
            lowest = std::max(lowest, view.project(v).y());
    // The target 268 + 18 = 286 is where the fronts of the cylinder and the cone stand. Scale, yaw
    // and pitch must be set before the call, since they decide where the corners fall; the y the
    // view started with cancels out.
    view.centre.ry() += pedestal + 18 - lowest;
}

QImage cuboid() {
    QImage img = niche(solidSize, 2021, pedestal);
    shadowUnder(img, QPointF(222, pedestal + 4), 130, 14);
    View view{QPointF(220, 178), 62};
    // Twice as long as it is high and deep, so it cannot be taken for a cube.
    const std::vector<Face> faces = box(3.0, 1.5, 1.5);
    standOnPedestal(view, faces);
    goldSolid(img, view, faces, false);
    return img;
}

// A pyramid on a square base, as tall as two thirds of its side (the great pyramids' build),
// in the same view and gold as the other solids.
constexpr double pyramidHalfSide = 1.3;
// Two thirds of the full side, 2 x 1.3 = 2.6, is about 1.73, rounded here to 1.75. It is not
// computed from the side, so adjust it by hand when the side changes.
constexpr double pyramidHeight = 1.75;

std::vector<Face> squarePyramid() {
    const double s = pyramidHalfSide;
    const Vec apex{0, pyramidHeight, 0};
    // The base lies at y = 0 and not half the height below the origin as in box; standOnPedestal
    // evens out the difference.
    const Vec b[4] = {{-s, 0, s}, {s, 0, s}, {s, 0, -s}, {-s, 0, -s}};
    // The four slopes take the base corners in order, while the base itself takes them backwards:
    // seen from below, that is the anticlockwise direction.
    return {{b[0], b[1], apex},
            {b[1], b[2], apex},
            {b[2], b[3], apex},
            {b[3], b[0], apex},
            {b[3], b[2], b[1], b[0]}};
}

QImage pyramid() {
    QImage img = niche(solidSize, 2041, pedestal);
    shadowUnder(img, QPointF(222, pedestal + 4), 124, 14);
    View view{QPointF(220, 200), 68};
    const std::vector<Face> faces = squarePyramid();
    standOnPedestal(view, faces);
    goldSolid(img, view, faces, false);
    return img;
}

// A prism on a triangle: two triangles and three rectangles, five faces.
QImage prism() {
    QImage img = niche(solidSize, 2031, pedestal);
    shadowUnder(img, QPointF(222, pedestal + 4), 130, 14);
    View view{QPointF(220, 178), 64};
    // Set before standOnPedestal, which measures the corners in the turned view.
    view.yaw = 28;
    view.pitch = 20;
    // Lying on a rectangle, the triangles at its two ends.
    const double l = 1.75, h = 1.0, w = 1.05;
    const std::vector<Face> faces = {
        {{l, -h, w}, {l, -h, -w}, {l, h, 0}},
        {{-l, -h, -w}, {-l, -h, w}, {-l, h, 0}},
        {{-l, -h, w}, {l, -h, w}, {l, h, 0}, {-l, h, 0}},
        {{l, -h, -w}, {-l, -h, -w}, {-l, h, 0}, {l, h, 0}},
        {{-l, -h, -w}, {l, -h, -w}, {l, -h, w}, {-l, -h, w}},
    };
    standOnPedestal(view, faces);
    // At this angle the right-hand triangle and the front slope are seen. The left triangle, the
    // back slope and the bottom are hidden, so without the dashes two of the five faces would be
    // all there is to count.
    goldSolid(img, view, faces, true);
    return img;
}

// The coloured cube puzzle, three small cubes along every edge, a little turned.
QImage cubePuzzle() {
    const QSize size(436, 307);
    QImage img = canvas(size);
    torchWall(
        img,
        {{QPointF(30, 60), 250, colour::torch, 1.0f}, {QPointF(406, 60), 250, colour::torch, 1.0f}},
        0.3f, 2001, 36);
    darkenBottom(img, 200, 0.5f);
    shadowUnder(img, QPointF(222, 262), 110, 14);
    // This cube is placed by its centre and does not go through standOnPedestal, as there is no
    // slab here; the shadow above is set by hand to suit.
    View view{QPointF(218, 156), 38};
    view.yaw = 38;
    view.pitch = 28;
    const QColor colours[6] = {QColor(236, 232, 220), colour::carnelian, colour::lapisLight,
                               QColor(52, 160, 72),   colour::gold,      colour::torch};
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The black body.
    for (const Face& f : box(3.08, 3.08, 3.08)) {
        if (!facesViewer(view, f))
            continue;
        p.setPen(QPen(QColor(10, 10, 10), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(14, 12, 12));
        p.drawPolygon(polygon(view, f));
    }
    // One draw is made for each sticker, 27 in all, in the order of the loops below; reordering
    // the loops would hand the draws to other stickers.
    Dice dice(2002);
    // The stickers: 3 x 3 on each visible face (front, right, top).
    struct Side {
        Vec origin, u, v; // the face's corner and its two directions, 1 unit a small cube
    };
    // The stickers lie at 1.54, half of the body's 3.08, so they sit on its surface. The
    // directions are ordered so that u x v points out of the cube, as lightOn needs. No visibility
    // test follows: the view must keep these three sides in sight.
    const Side sides[3] = {
        {{-1.5, -1.5, 1.54}, {1, 0, 0}, {0, 1, 0}},
        {{1.54, -1.5, 1.5}, {0, 0, -1}, {0, 1, 0}},
        {{-1.5, 1.54, 1.5}, {1, 0, 0}, {0, 0, -1}},
    };
    for (int s = 0; s < 3; ++s) {
        const Side& side = sides[s];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Turns sticker coordinates on the side, each from 0 to 3, into a point of the
                // cube: on the front, (0, 0) is the lower left corner (-1.5, -1.5, 1.54).
                auto at = [&](double a, double b) {
                    return Vec{side.origin.x + side.u.x * a + side.v.x * b,
                               side.origin.y + side.u.y * a + side.v.y * b,
                               side.origin.z + side.u.z * a + side.v.z * b};
                };
                // The margin round a sticker: it is 0.84 wide, and two neighbours leave 0.16 of
                // the black body showing between them.
                const double g = 0.08;
                const Face f = {at(i + g, j + g), at(i + 1 - g, j + g), at(i + 1 - g, j + 1 - g),
                                at(i + g, j + 1 - g)};
                // The stickers of one side share a normal and so a brightness, between 0.55 and
                // 1.1, which sets the three sides apart whatever the colours.
                const double k = 0.55 + 0.55 * lightOn(view, f);
                // Both ends of the draw must stay valid places in the array of six colours. A
                // colour may turn up more or less often than on a real puzzle.
                const QColor c = scaled(colours[dice.range(0, 5)], static_cast<float>(k));
                p.setPen(Qt::NoPen);
                QLinearGradient gr(polygon(view, f).boundingRect().topLeft(),
                                   polygon(view, f).boundingRect().bottomRight());
                gr.setColorAt(0, scaled(c, 1.12f));
                gr.setColorAt(1, c);
                p.setBrush(gr);
                p.drawPolygon(polygon(view, f));
            }
    }
    // The painter is closed before the glow and the vignette work on the image themselves.
    p.end();
    // The spot is given on the cube, at the upper front edge over the left column, and projected,
    // so the glint follows when the view is turned.
    addGlow(img, view.project({-1.0, 1.5, 1.5}), 26, QColor(255, 250, 230), 0.25f);
    vignette(img, 0.3f);
    return img;
}

// The sheet the plane shapes are drawn on: papyrus on a dark board, seen from (101, 44) of the
// play area; the shapes lie within (20..430, 50..330) of it, the sheet ends above the questions.
QImage drawingSheet() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    paintStone(img, logicalRect(img), shadowStone(), 3001);
    // Reaches from 8 to 450 and from 34 to 334, which leaves the shapes' area a margin of 12 on
    // the left, 20 on the right, 16 above and 4 below.
    const QRectF sheet(8, 34, 442, 300);
    const QPainterPath shape = roundRect(sheet, 6);
    dropShadow(img, pathMask(size, shape), QPointF(4, 5), 6, 0.8f);
    // The papyrus is painted as a plain rectangle on a copy and then blended in through the mask,
    // which gives the rounded corners and soft edges. The shadow is already in the copy, so the
    // blend starts from the same ground.
    QImage paper = img.copy();
    paintStone(paper, sheet.toAlignedRect(), papyrus(), 3002);
    const Field m = pathMask(size, shape);
    // The loops run over device pixels, of which there may be more than the 640 x 480 logical
    // units.
    for (int y = 0; y < devicePixels(size.height()); ++y)
        for (int x = 0; x < devicePixels(size.width()); ++x)
            if (m.at(x, y) > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(paper, x, y), m.at(x, y)));
    const Field rim = renderMask(size, [&](QPainter& p) {
        // Centred 2 outside the sheet, the pen of 3 covers the strip from 0.5 to 3.5 beyond its
        // edge, so the gold frames the papyrus without narrowing it.
        p.setPen(QPen(Qt::black, 3));
        p.drawPath(roundRect(sheet.adjusted(-2, -2, 2, 2), 7));
    });
    gild(img, rim, sheet.adjusted(-4, -4, 4, 4), 1.0f, 3003);
    return img;
}

// The gold room: the treasure chamber, torch-lit, with gold bars, a chest and the mask on the
// left and a dark wall on the right where the fact list stands; the bottom stays dark under
// the question lines.
QImage goldChamber() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    torchWall(
        img,
        {{QPointF(90, 90), 300, colour::torch, 1.1f}, {QPointF(380, 90), 260, colour::torch, 0.9f}},
        0.28f, 4211, 42);
    const Glyphs& g = Glyphs::get();
    frieze(img, QRect(0, 46, 640, 26), FriezeStyle::Gilded, 4212);
    // The floor.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The floor starts at 318, a little way into the gradient, and keeps the darkest brown from
    // 370 down. The bars and the plinth stand on the same line, 318.
    QLinearGradient floor(0, 300, 0, 370);
    floor.setColorAt(0, QColor(70, 44, 24));
    floor.setColorAt(1, QColor(30, 18, 10));
    p.fillRect(QRectF(0, 318, 640, 162), floor);
    p.end();
    // A stack of gold bars, rows of 4, 3, 2, 1 seen from the front.
    for (int row = 0; row < 4; ++row) {
        const int n = 4 - row;
        for (int i = 0; i < n; ++i) {
            const double w = 30, h = 15;
            // Each row moves in by half a bar, so the stack stays centred on x = 340: row 0 runs
            // from 280 to 400, row 3 is a single bar from 325 to 355.
            const double x = 280 + row * w / 2 + i * w;
            const double y = 318 - (row + 1) * h;
            QPainterPath bar;
            bar.moveTo(x + 4, y);
            bar.lineTo(x + w - 4, y);
            bar.lineTo(x + w, y + h);
            bar.lineTo(x, y + h);
            bar.closeSubpath();
            gild(img, pathMask(size, bar), QRectF(x, y, w, h), 1.6f,
                 4213 + static_cast<uint32_t>(row * 10 + i));
        }
    }
    // A chest with gold bands.
    {
        const QRectF chest(88, 270, 76, 50);
        // The same way as the papyrus: the wood covers a rectangle on a copy, and the mask decides
        // what reaches the picture.
        QImage wood = img.copy();
        paintStone(
            wood, chest.toAlignedRect(),
            StoneTone{QColor(60, 30, 14), QColor(100, 54, 26), QColor(140, 80, 38), 18, 0.9f, 8},
            4214);
        const Field box = renderMask(size, [&](QPainter& q) { q.fillRect(chest, Qt::black); });
        for (int y = 0; y < devicePixels(size.height()); ++y)
            for (int x = 0; x < devicePixels(size.width()); ++x)
                if (box.at(x, y) > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(wood, x, y), box.at(x, y)));
        const Field bands = renderMask(size, [&](QPainter& q) {
            // The pen of 4 reaches 2 beyond the chest, which is why the gilded area below is
            // widened by 2. The extra line at 286 marks off the lid.
            q.setPen(QPen(Qt::black, 4));
            q.drawRect(chest);
            q.drawLine(QPointF(chest.left(), 286), QPointF(chest.right(), 286));
        });
        gild(img, bands, chest.adjusted(-2, -2, 2, 2), 1.2f, 4215);
    }
    // The golden mask on a plinth.
    {
        const QRectF plinth(182, 262, 80, 56);
        stoneSlab(img, roundRect(plinth, 3), sandstone(), 4216, 2.0f, 0.7f);
        QPainterPath nemes;
        // The outline is symmetrical about x = 222, the middle of the plinth, and ends on its top
        // at y = 262, overhanging it by 14 on either side.
        nemes.moveTo(222, 150);
        nemes.cubicTo(182, 150, 174, 190, 168, 262);
        nemes.lineTo(276, 262);
        nemes.cubicTo(270, 190, 262, 150, 222, 150);
        nemes.closeSubpath();
        const Field n = pathMask(size, nemes);
        dropShadow(img, n, QPointF(3, 3), 5, 0.8f);
        gild(img, n, QRectF(168, 150, 108, 112), 2.5f, 4217);
        const Field stripes = renderMask(size, [&](QPainter& q) {
            // The stripes are drawn wider than the mask, and the clip cuts them to its outline.
            // The ninth lies at 170 + 8 x 11 = 258, just above the lower edge.
            q.setClipPath(nemes);
            q.setPen(QPen(Qt::black, 4));
            for (int i = 0; i < 9; ++i)
                q.drawLine(QPointF(152, 170 + i * 11), QPointF(292, 170 + i * 11));
        });
        const QPainterPath face = roundRect(QRectF(196, 164, 52, 72), 22);
        // Multiplying by the inverted face takes the stripes off the face, so the enamel stays on
        // the cloth around it; the face then gets its own relief in gold.
        inlay(img, multiply(stripes, invert(pathMask(size, face))), colour::lapis, 1.0f);
        gild(img, pathMask(size, face), QRectF(196, 164, 52, 72), 2.0f, 4218);
        const Field features = renderMask(size, [](QPainter& q) {
            q.setRenderHint(QPainter::Antialiasing);
            q.setBrush(Qt::black);
            q.setPen(Qt::NoPen);
            q.drawEllipse(QPointF(211, 190), 4, 3);
            q.drawEllipse(QPointF(233, 190), 4, 3);
            q.setPen(QPen(Qt::black, 2));
            q.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree: from 200 over 140 degrees is the
            // lower part of the ellipse, a slight smile.
            q.drawArc(QRectF(212, 212, 20, 10), 200 * 16, 140 * 16);
        });
        fillMask(img, features, QColor(30, 20, 60), 0.9f);
    }
    // Coins and jewels on the floor.
    Dice dice(4219);
    // The coins are collected in one mask and gilded together, so overlapping ones merge into a
    // heap. They are twice as wide as high, as if lying flat.
    const Field coins = renderMask(size, [&](QPainter& q) {
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::black);
        for (int i = 0; i < 40; ++i)
            q.drawEllipse(QPointF(dice.uniform(100, 400), dice.uniform(326, 350)), 6, 3);
    });
    gild(img, coins, QRectF(80, 320, 330, 36), 0.8f, 4220);
    for (int i = 0; i < 6; ++i) {
        // Kept in a variable because the jewel and the glint at its upper left need the same
        // place.
        const QPointF at(dice.uniform(100, 390), dice.uniform(328, 348));
        inlay(img,
              renderMask(size,
                         [&](QPainter& q) {
                             q.setRenderHint(QPainter::Antialiasing);
                             q.setBrush(Qt::black);
                             q.setPen(Qt::NoPen);
                             q.drawEllipse(at, 4, 4);
                         }),
              i % 2 ? colour::carnelian : colour::turquoise, 1.0f);
        addGlow(img, at + QPointF(-1, -1), 3, QColor(255, 255, 240), 0.7f);
    }
    for (int i = 0; i < 10; ++i)
        addGlow(img, QPointF(dice.uniform(110, 350), dice.uniform(240, 330)), 4,
                QColor(255, 250, 220), 0.8f);
    // The wall behind the fact list and the left column of marks stay calm and darker.
    darkenBottom(img, 360, 0.75f);
    // The room's name is written in gold across the top: a dark band under it.
    for (int y = 0; y < devicePixels(50); ++y) {
        // Down to y = 44 the picture keeps 22 % of its brightness, then rises evenly to full at
        // 50, where the loop ends, so no seam shows: y = 47 gives 0.22 + 0.5 x 0.78 = 0.61.
        const float f =
            logicalAt(y) < 44.0f ? 0.22f : 0.22f + (logicalAt(y) - 44.0f) / 6.0f * 0.78f;
        for (int x = 0; x < devicePixels(size.width()); ++x) {
            const Rgb c = pixel(img, x, y);
            setPixel(img, x, y, {c.r * f, c.g * f, c.b * f});
        }
    }
    Q_UNUSED(g);
    vignette(img, 0.35f);
    return img;
}

// The marks' signs: a triangle and circle for the shapes rooms, a small cube for the cube
// puzzle, a gold coin for the gold room.
void shapeSign(QImage& img, const QRectF& box) {
    const Field m = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3));
        p.drawPolygon(QPolygonF{QPointF(box.left() + 2, box.bottom() - 2),
                                QPointF(box.center().x() + 2, box.bottom() - 2),
                                QPointF(box.left() + box.width() * 0.3, box.top() + 2)});
        // Both diameters come from the width, so it stays a circle in a box that is not square.
        p.drawEllipse(QRectF(box.center().x() - 2, box.top() + box.height() * 0.3,
                             box.width() * 0.5, box.width() * 0.5));
    });
    gild(img, m, box, 1.0f, 5131);
}

// The parameter is not called box as in shapeSign, because that would hide the function box used
// here.
void cubeSign(QImage& img, const QRectF& area) {
    // The turned cube comes out about 0.62 of the area's width across and 0.65 of it high, which
    // leaves room around it.
    View view{area.center() + QPointF(0, 1), area.width() * 0.3};
    goldSolid(img, view, box(1.5, 1.5, 1.5), false);
}

void coinSign(QImage& img, const QRectF& area) {
    const Field m = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(area.adjusted(3, 3, -3, -3));
    });
    gild(img, m, area, 2.0f, 5081);
    // Laid over the finished coin. The insets take 22 off the width and 18 off the height, so the
    // area must be larger than that.
    goldenSign(img, QStringLiteral("ankh"), area.adjusted(11, 9, -11, -9), false, 5082);
}

// Takes a plain function pointer, so a sign must be a function or a lambda without captures.
QImage mark(void (*sign)(QImage&, const QRectF&), bool right, uint32_t seed) {
    return resultMark({53, 51}, right, sign, seed);
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    // Fills in what the entries here have in common. Names and texts are read as Latin-1, so
    // characters beyond it would come out wrong.
    const auto add = [&out](const char* name, const char* format, QSize size, const char* shows,
                            std::function<QImage()> paint) {
        out.push_back({QString::fromLatin1(name), QString::fromLatin1(format), size, 1, 0,
                       QString::fromLatin1(shows), std::move(paint)});
    };
    add("zor200", "jpg", {436, 307}, "cube puzzle: a coloured cube of 3 x 3 x 3 small cubes",
        cubePuzzle);
    add("zor201", "jpg", solidSize, "solids: a golden sphere on a pedestal", sphere);
    add("zor202", "jpg", solidSize, "solids: a golden cuboid on a pedestal", cuboid);
    add("zor203", "jpg", solidSize,
        "solids: a golden triangular prism, hidden edges dashed: 5 faces", prism);
    add("zor204", "jpg", solidSize, "solids: a golden pyramid on a square base, on a pedestal",
        pyramid);
    add("zor205", "jpg", solidSize, "solids: a golden cone on a pedestal", cone);
    add("zor206", "jpg", solidSize, "solids: a golden cylinder on a pedestal", cylinder);
    add("zor300", "jpg", {640, 480}, "plane shapes: the papyrus sheet the red shapes are drawn on",
        drawingSheet);
    add("zor421", "jpg", {640, 480},
        "gold room: the treasure chamber, gold bars, a chest, the golden mask", goldChamber);
    // The lambda binds sign, result and seed, since the catalogue calls its painters without
    // arguments. The size must match the one in mark().
    add("zor508", "bmp", {53, 51}, "gold room: right mark, a gold coin with a green tick",
        [] { return mark(coinSign, true, 5083); });
    add("zor508g", "bmp", {53, 51}, "gold room: wrong mark, the coin dimmed under a red cross",
        [] { return mark(coinSign, false, 5084); });
    add("zor510", "bmp", {53, 51}, "cube puzzle: right mark, a golden cube with a green tick",
        [] { return mark(cubeSign, true, 5101); });
    add("zor510g", "bmp", {53, 51}, "cube puzzle: wrong mark, the cube dimmed under a red cross",
        [] { return mark(cubeSign, false, 5102); });
    add("zor513", "bmp", {53, 51}, "shapes and solids: right mark, golden shapes, a green tick",
        [] { return mark(shapeSign, true, 5132); });
    add("zor513g", "bmp", {53, 51},
        "shapes and solids: wrong mark, the shapes dimmed under a red cross",
        [] { return mark(shapeSign, false, 5133); });
}

} // namespace tool::pictures::rooms::shapes
