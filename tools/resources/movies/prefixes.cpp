// The prefixes rooms' movie: fireworks over the pyramid when a prefixes room is solved.
#include "../movie_scene.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tool::movies::prefixes {

namespace {

// "The Fire", 6 s: fireworks over the pyramid at night, rockets rising and bursting in gold,
// red and blue.
void drawFires(Scene& s) {
    QPainter& p = s.p;
    const double horizon = s.h * 0.78;
    drawDuskSky(s, horizon, QColor(8, 8, 30), QColor(40, 30, 70));
    drawStars(s, horizon, 1.0);
    p.fillRect(QRectF(0, horizon, s.w, s.h - horizon), QColor(60, 40, 26));
    drawPyramid(s, s.w * 0.5, horizon - s.h * 0.36, horizon + 2, s.w * 0.24, 0.6);
    const QColor colours[4] = {kGold, QColor(230, 80, 60), QColor(90, 150, 255),
                               QColor(120, 230, 140)};
    // Rocket times below are in seconds; `s.t` runs 0..1, so 6.0 is the movie's length and must
    // change with it.
    const double seconds = s.t * 6.0;
    for (int r = 0; r < 9; ++r) {
        // Launches are 0.55 s apart and each rocket lasts 2.2 s, so about four overlap. The last
        // starts at 4.7 s and is still fading when the movie ends.
        const double start = 0.3 + r * 0.55;
        const double age = seconds - start;
        if (age < 0 || age > 2.2) {
            continue;
        }
        // Every frame is painted afresh, so the places come from `hash01` with three seeds per
        // rocket (1 to 3, then 4 to 6) and stay put between frames.
        const QPointF from(s.w * (0.15 + 0.7 * hash01(r * 3 + 1)), horizon);
        // Bursts lie at 0.12 to 0.37 of the height, above the pyramid's tip at 0.42.
        const QPointF burst(from.x() + (hash01(r * 3 + 2) - 0.5) * s.w * 0.1,
                            s.h * (0.12 + 0.25 * hash01(r * 3 + 3)));
        const QColor c = colours[r % 4];
        p.setPen(Qt::NoPen);
        if (age < 0.6) {
            const QPointF at = from + (burst - from) * ease(age, 0.0, 0.6);
            p.setBrush(QColor(255, 230, 180));
            p.drawEllipse(at, 1.8, 1.8);
            continue;
        }
        const double spread = ease(age, 0.6, 1.6) * s.h * 0.16;
        // Reaches 0 at 2.2 s, the age at which the rocket is skipped, so sparks don't vanish
        // abruptly.
        const double fade = 1.0 - ease(age, 1.2, 2.2);
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * kPi / 24 + r;
            // Adding `r` turns each ring differently; the last term makes sparks sag 8 pixels a
            // second, whatever the picture size.
            const QPointF spark =
                burst + QPointF(std::cos(a) * spread, std::sin(a) * spread + (age - 0.6) * 8.0);
            QColor sc = c;
            sc.setAlphaF(static_cast<float>(fade));
            p.setBrush(sc);
            p.drawEllipse(spark, 1.6, 1.6);
        }
        // The extra 4 keeps the radius above zero at the moment of bursting, when `spread` is 0.
        QRadialGradient glow(burst, spread + 4);
        QColor g = c;
        g.setAlphaF(static_cast<float>(0.25 * fade));
        glow.setColorAt(0, g);
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(glow);
        p.drawEllipse(burst, spread + 4, spread + 4);
    }
    fadeEnds(s);
}

} // namespace

void addScenes(SceneTable& out) {
    out[QStringLiteral("fires")] = drawFires;
}

} // namespace tool::movies::prefixes
