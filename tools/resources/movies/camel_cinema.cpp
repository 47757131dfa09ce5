// The camel cinema's movie: the camel ride whose camels, riders and pyramid the room's
// questions count.
#include "../movie_scene.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tool::movies::camel_cinema {

namespace {

// One camel facing right with its feet on `groundY`; `stride` swings the legs (0 standing).
void drawCamel(Scene& s, double x, double groundY, double size, double stride, double nod) {
    QPainter& p = s.p;
    const QColor coat(150, 98, 54);
    const QColor shade = coat.darker(135);
    p.setPen(Qt::NoPen);
    // Legs behind the body first, the near pair last.
    const double legTop = groundY - size * 0.52;
    const double offsets[4] = {-0.26, 0.18, -0.17, 0.27};
    for (int i = 0; i < 4; ++i) {
        const double swing = stride * size * 0.09 * ((i % 2 == 0) ? 1 : -1);
        p.setPen(QPen(i < 2 ? shade : coat, size * 0.075, Qt::SolidLine, Qt::RoundCap));
        const QPointF top(x + offsets[i] * size, legTop);
        const QPointF knee(x + offsets[i] * size + swing * 0.4, groundY - size * 0.25);
        const QPointF foot(x + offsets[i] * size + swing, groundY);
        p.drawLine(top, knee);
        p.drawLine(knee, foot);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(coat);
    p.drawEllipse(QPointF(x, groundY - size * 0.6), size * 0.36, size * 0.15);
    p.drawEllipse(QPointF(x - size * 0.04, groundY - size * 0.72), size * 0.2, size * 0.15);
    // Neck and head, nodding a little as it walks.
    const QPointF neckFoot(x + size * 0.27, groundY - size * 0.62);
    const QPointF headAt(x + size * 0.5, groundY - size * (0.98 - nod * 0.04));
    p.setPen(QPen(coat, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(neckFoot, headAt + QPointF(-size * 0.04, size * 0.02));
    p.setPen(Qt::NoPen);
    p.drawEllipse(headAt + QPointF(size * 0.04, 0), size * 0.1, size * 0.06);
    p.setBrush(QColor(30, 18, 10));
    p.drawEllipse(headAt + QPointF(size * 0.03, -size * 0.02), size * 0.018, size * 0.018);
    // The tail.
    p.setPen(QPen(shade, size * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - size * 0.35, groundY - size * 0.62),
               QPointF(x - size * 0.4, groundY - size * 0.45));
}

// A rider on the hump: robe, head cloth, an arm that waves when `wave` is above 0.
void drawRider(Scene& s, double x, double groundY, double size, const QColor& robe, double wave) {
    QPainter& p = s.p;
    const QPointF seat(x - size * 0.04, groundY - size * 0.84);
    p.setPen(Qt::NoPen);
    p.setBrush(robe);
    QPainterPath body;
    body.moveTo(seat + QPointF(-size * 0.1, 0));
    body.lineTo(seat + QPointF(size * 0.1, 0));
    body.lineTo(seat + QPointF(size * 0.06, -size * 0.26));
    body.lineTo(seat + QPointF(-size * 0.06, -size * 0.26));
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(168, 112, 70));
    const QPointF head = seat + QPointF(0, -size * 0.33);
    p.drawEllipse(head, size * 0.07, size * 0.08);
    p.setBrush(QColor(240, 236, 226));
    p.drawPie(QRectF(head.x() - size * 0.08, head.y() - size * 0.1, size * 0.16, size * 0.16), 0,
              180 * 16);
    const double a = -0.6 - wave * (0.9 + 0.4 * std::sin(s.frame * 0.8));
    p.setPen(QPen(robe, size * 0.05, Qt::SolidLine, Qt::RoundCap));
    const QPointF shoulder = seat + QPointF(size * 0.04, -size * 0.22);
    p.drawLine(shoulder, shoulder + QPointF(std::cos(a) * size * 0.18, std::sin(a) * size * 0.18));
}

// The bundle of bags the fourth camel carries instead of a rider.
void drawBaggage(Scene& s, double x, double groundY, double size) {
    QPainter& p = s.p;
    p.setPen(QPen(QColor(70, 40, 20), 1));
    p.setBrush(QColor(190, 60, 40));
    p.drawRoundedRect(QRectF(x - size * 0.2, groundY - size * 0.92, size * 0.18, size * 0.14), 2,
                      2);
    p.setBrush(QColor(60, 110, 160));
    p.drawRoundedRect(QRectF(x + size * 0.0, groundY - size * 0.92, size * 0.16, size * 0.14), 2,
                      2);
    p.setBrush(QColor(220, 190, 120));
    p.drawRoundedRect(QRectF(x - size * 0.12, groundY - size * 1.02, size * 0.2, size * 0.12), 2,
                      2);
}

// "Camel Ride", 16 s: a caravan of six camels crosses the desert at dusk past the one pyramid.
// Five camels carry a rider; the fourth carries bags. From 6 s to 11 s the caravan stands still
// in the middle of the picture, every camel whole and apart from the next, the riders waving.
void drawCamels(Scene& s) {
    QPainter& p = s.p;
    const double seconds = s.t * 16.0;
    const double horizon = s.h * 0.6;
    drawDuskSky(s, horizon, QColor(40, 40, 100), QColor(250, 160, 80));
    drawStars(s, horizon, 0.5);
    p.setPen(Qt::NoPen);
    QRadialGradient sun(QPointF(s.w * 0.2, horizon - 8), s.w * 0.1);
    sun.setColorAt(0, QColor(255, 226, 150));
    sun.setColorAt(1, QColor(255, 160, 70, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(s.w * 0.2, horizon - 8), s.w * 0.1, s.w * 0.1);
    p.fillRect(QRectF(0, horizon, s.w, s.h - horizon), mix(kSandShade, kSandLight, 0.15));
    drawPyramid(s, s.w * 0.78, horizon - s.h * 0.3, horizon + 2, s.w * 0.16, 0.3);
    drawDunes(s, horizon, 0.0);
    // The leader's foot: walking in (1-6 s), standing (6-11 s), walking out (11-15 s).
    const double size = s.h * 0.2;
    const double spacing = s.w * 0.156;
    const double standX = s.w * 0.07 + 5 * spacing;
    double lead = 0;
    bool walking = true;
    if (seconds < 6.0) {
        lead = -s.w * 0.2 + (standX + s.w * 0.2) * ease(seconds, 0.5, 6.0);
        walking = seconds > 0.5 && seconds < 5.8;
    } else if (seconds < 11.0) {
        lead = standX;
        walking = false;
    } else {
        lead = standX + (s.w * 2.2) * ease(seconds, 11.0, 15.5);
        walking = seconds > 11.1;
    }
    const double ground = s.h * 0.86;
    const QColor robes[6] = {QColor(236, 230, 214), QColor(70, 120, 200), QColor(200, 70, 50),
                             QColor(0, 0, 0),       QColor(60, 150, 90),  QColor(233, 165, 22)};
    for (int i = 5; i >= 0; --i) {
        const double x = lead - i * spacing;
        if (x < -s.w * 0.3 || x > s.w * 1.3) {
            continue;
        }
        const double stride = walking ? std::sin(s.frame * 0.55 + i * 1.3) : 0.0;
        const double nod = walking ? std::sin(s.frame * 0.55 + i * 1.3 + 0.5) : 0.0;
        drawCamel(s, x, ground, size, stride, nod);
        if (i == 3) {
            drawBaggage(s, x, ground, size);
        } else {
            const double wave = seconds > 7.0 && seconds < 10.5 ? 1.0 : 0.0;
            drawRider(s, x, ground, size, robes[i], wave);
        }
    }
    fadeEnds(s);
}

} // namespace

void addScenes(SceneTable& out) {
    out[QStringLiteral("camels")] = drawCamels;
}

} // namespace tool::movies::camel_cinema
