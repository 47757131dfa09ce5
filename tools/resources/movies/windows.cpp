// The windows and market rooms' movie: "The Market", played when the market room is solved.
// At dusk the view drifts along a row of market stalls under striped awnings, lanterns glowing,
// people strolling past and a camel with its load crossing in front.
#include "movie_scene.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tool::movies::windows {

namespace {

// Paints back to front, as later shapes cover earlier ones. x is the left edge and ground the
// foot; wall, counter and awning are sized as shares of w. kind picks the awning colour, the goods
// and the lantern's phase, and must not be negative, as it indexes the colour tables through % 4.
void stallAt(QPainter& p, double x, double ground, double w, int kind, int frame) {
    const QColor stripe[] = {QColor(186, 52, 28), QColor(40, 110, 150), QColor(60, 120, 60),
                             QColor(200, 140, 30)};
    const QColor cream(238, 212, 162);
    const double top = ground - w * 0.9;
    p.setPen(Qt::NoPen);
    // Back wall and counter.
    p.setBrush(QColor(120, 80, 46));
    p.drawRect(QRectF(x, top + w * 0.25, w, ground - top - w * 0.25));
    p.setBrush(QColor(150, 100, 56));
    p.drawRect(QRectF(x - 2, ground - w * 0.28, w + 4, w * 0.28));
    // Goods on the counter: spice mounds, pots or cloth.
    for (int i = 0; i < 3; ++i) {
        const double cx = x + w * (0.2 + 0.3 * i);
        const double cy = ground - w * 0.28;
        const QColor goods[] = {QColor(210, 60, 24), QColor(230, 180, 40), QColor(130, 80, 40),
                                QColor(110, 50, 100)};
        p.setBrush(goods[(kind + i) % 4]);
        // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse.
        // Its box is centred on the counter's top edge, where the flat side rests.
        p.drawChord(QRectF(cx - w * 0.12, cy - w * 0.12, w * 0.24, w * 0.24), 0, 180 * 16);
    }
    // Awning with its scalloped edge.
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        p.setBrush(i % 2 ? cream : stripe[kind % 4]);
        QPainterPath s;
        // The strips overhang the stall by 4 pixels at each side: at w = 92 each is 100 / 5 = 20
        // wide, from x - 4 to x + 96.
        const double a = x - 4 + i * (w + 8) / n;
        const double b = a + (w + 8) / n;
        s.moveTo(a, top);
        s.lineTo(b, top);
        s.lineTo(b, top + w * 0.22);
        s.quadTo((a + b) / 2, top + w * 0.3, a, top + w * 0.22);
        s.closeSubpath();
        p.drawPath(s);
    }
    // A lantern that sways a little.
    const double sway = std::sin(frame * 0.15 + kind) * 2;
    const QPointF lamp(x + w * 0.5 + sway, top + w * 0.38);
    QRadialGradient glow(lamp, w * 0.5);
    glow.setColorAt(0, QColor(255, 200, 100, 150));
    glow.setColorAt(1, QColor(255, 160, 60, 0));
    p.setBrush(glow);
    p.drawEllipse(lamp, w * 0.5, w * 0.5);
    p.setBrush(QColor(255, 220, 130));
    p.drawEllipse(lamp, 4, 5);
}

// x is the middle of the figure, ground the line of its feet. step is a phase in radians: its sine
// moves both lower corners of the robe out or in together, so half the hem's width runs between
// 0.04 h and 0.2 h.
void person(QPainter& p, double x, double ground, double h, const QColor& robe, double step) {
    p.setPen(Qt::NoPen);
    p.setBrush(robe);
    const double swing = std::sin(step) * h * 0.08;
    QPainterPath body;
    body.moveTo(x - h * 0.12 - swing, ground);
    body.lineTo(x - h * 0.08, ground - h * 0.75);
    body.lineTo(x + h * 0.08, ground - h * 0.75);
    body.lineTo(x + h * 0.12 + swing, ground);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(150, 100, 66));
    p.drawEllipse(QPointF(x, ground - h * 0.85), h * 0.09, h * 0.1);
    p.setBrush(robe.lighter(130));
    p.drawChord(QRectF(x - h * 0.1, ground - h * 0.97, h * 0.2, h * 0.16), 0, 180 * 16);
}

void camelWalking(QPainter& p, double x, double ground, double h, double step) {
    p.setPen(Qt::NoPen);
    const QColor hide(190, 140, 80);
    p.setBrush(hide);
    for (int leg = 0; leg < 4; ++leg) {
        const double lx = x + (leg < 2 ? -h * 0.3 : h * 0.25) + (leg % 2) * h * 0.1;
        // The 1.6 radians from leg to leg, about a quarter of a cycle, make them swing one after
        // another. Each leg slides sideways as a whole.
        const double swing = std::sin(step + leg * 1.6) * h * 0.06;
        p.drawRect(QRectF(lx + swing, ground - h * 0.5, h * 0.06, h * 0.5));
    }
    p.drawEllipse(QRectF(x - h * 0.42, ground - h * 0.8, h * 0.85, h * 0.38));
    p.drawEllipse(QRectF(x - h * 0.2, ground - h * 0.98, h * 0.4, h * 0.3)); // hump
    QPainterPath neck;
    neck.moveTo(x + h * 0.38, ground - h * 0.7);
    neck.quadTo(x + h * 0.62, ground - h * 0.8, x + h * 0.6, ground - h * 1.05);
    neck.lineTo(x + h * 0.5, ground - h * 1.02);
    neck.quadTo(x + h * 0.5, ground - h * 0.8, x + h * 0.3, ground - h * 0.62);
    p.drawPath(neck);
    p.drawEllipse(QRectF(x + h * 0.5, ground - h * 1.12, h * 0.22, h * 0.12));
    // The load: two bright bundles.
    p.setBrush(QColor(186, 52, 28));
    p.drawRoundedRect(QRectF(x - h * 0.35, ground - h * 0.92, h * 0.22, h * 0.2), 4, 4);
    p.setBrush(QColor(40, 110, 150));
    p.drawRoundedRect(QRectF(x + h * 0.12, ground - h * 0.9, h * 0.2, h * 0.18), 4, 4);
}

} // namespace

void drawMarket(Scene& s) {
    QPainter& p = s.p;
    const double w = s.w, h = s.h, t = s.t;
    const int frame = s.frame;
    // Dusk sky, a pyramid far away, the market street.
    QLinearGradient sky(0, 0, 0, h * 0.55);
    sky.setColorAt(0, QColor(30, 36, 90));
    sky.setColorAt(1, QColor(236, 150, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(QRectF(0, 0, w, h * 0.55));
    p.setBrush(QColor(200, 130, 70));
    QPainterPath pyr;
    // Over the movie the pyramid shifts by only 0.05 w while the stalls shift by 0.9 w, which
    // makes it look far away.
    pyr.moveTo(w * 0.7 - t * w * 0.05, h * 0.3);
    pyr.lineTo(w * 0.85 - t * w * 0.05, h * 0.55);
    pyr.lineTo(w * 0.55 - t * w * 0.05, h * 0.55);
    pyr.closeSubpath();
    p.drawPath(pyr);
    const double ground = h * 0.82;
    p.setBrush(QColor(200, 160, 104));
    p.drawRect(QRectF(0, h * 0.55, w, h * 0.45));
    // Stalls drifting past.
    const double stallW = w * 0.3;
    // The seven stalls stand 0.35 w apart and reach 6 * 0.35 + 0.3 = 2.4 w. At t = 1 the picture's
    // right edge is at 1.9 w of the row, so the row does not run out.
    const double pan = t * w * 0.9;
    for (int i = 0; i < 7; ++i)
        stallAt(p, i * (stallW + w * 0.05) - pan, ground - h * 0.06, stallW, i, frame);
    // People strolling both ways.
    const QColor robes[] = {QColor(60, 90, 150), QColor(230, 230, 220), QColor(150, 60, 50),
                            QColor(70, 120, 80)};
    for (int i = 0; i < 5; ++i) {
        const double dir = i % 2 ? -1 : 1;
        // Wraps x into -0.15 w to 1.15 w, so a figure jumps from one side to the other out of
        // sight. fmod keeps the sign of its first argument, so w * 3 is added to keep that
        // positive: for i = 1 at t = 1, 0.27 - 0.5 + 3 = 2.77 leaves 0.17, and x is 0.02 w.
        const double x = std::fmod(i * w * 0.27 + dir * t * w * 0.5 + w * 3, w * 1.3) - w * 0.15;
        person(p, x, ground + (i % 3) * 4, h * (0.2 + 0.02 * (i % 2)), robes[i % 4],
               frame * 0.5 + i);
    }
    // Drawn last and lowest on the picture, so it passes in front of the people and stalls.
    camelWalking(p, w * 1.2 - t * w * 1.5, ground + 14, h * 0.32, frame * 0.4);
}

void addScenes(SceneTable& out) {
    out[QStringLiteral("market")] = [](Scene& s) {
        drawMarket(s);
        // Has to follow the drawing: sky and street together cover the whole frame and would hide
        // anything painted before them.
        fadeEnds(s);
    };
}

} // namespace tool::movies::windows
