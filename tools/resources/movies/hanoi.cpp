// The tower of Hanoi's movie: the monks of the temple carry their tower of gold discs.
#include "../movie_scene.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace tool::movies::hanoi {

namespace {

// The monks of Hanoi: in a temple at night a monk behind the altar carries a tower of four gold
// discs from the first needle to the third in the fifteen moves of the shortest way, never a
// larger disc on a smaller one; a row of gold dots on the altar lights up with each move.
void drawMonks(Scene& s) {
    QPainter& p = s.p;
    const double w = s.w;
    const double h = s.h;
    const double altarTop = h * 0.72;
    const double needleTop = h * 0.36;
    const double needleX[3] = {w * 0.3, w * 0.5, w * 0.7};
    const double discH = h * 0.045;

    // The fifteen moves of four discs from needle 0 to needle 2 (disc 4 the largest).
    struct Move {
        int disc, from, to;
    };
    std::vector<Move> moves;
    std::function<void(int, int, int)> solve = [&](int n, int from, int to) {
        if (n == 0)
            return;
        solve(n - 1, from, 3 - from - to);
        moves.push_back({n, from, to});
        solve(n - 1, 3 - from - to, to);
    };
    solve(4, 0, 2);
    const int total = int(moves.size());
    const double progress = std::clamp((s.t - 0.08) / 0.84, 0.0, 1.0) * total;
    const int done = std::min(total, int(progress));
    const double within = progress - done;
    std::array<std::vector<int>, 3> pegs;
    pegs[0] = {4, 3, 2, 1};
    for (int i = 0; i < done; ++i) {
        pegs[size_t(moves[size_t(i)].from)].pop_back();
        pegs[size_t(moves[size_t(i)].to)].push_back(moves[size_t(i)].disc);
    }
    // Where the moving disc is: lifted, carried across, set down.
    bool carrying = done < total;
    double carryX = w * 0.5;
    double carryY = needleTop;
    if (carrying) {
        const Move& m = moves[size_t(done)];
        const double fromY = altarTop - discH * double(pegs[size_t(m.from)].size() - 1);
        const double toY = altarTop - discH * double(pegs[size_t(m.to)].size());
        const double liftY = needleTop - h * 0.04;
        carryX = needleX[m.from];
        carryY = fromY;
        if (within < 0.3) {
            carryY = fromY + (liftY - fromY) * ease(within, 0, 0.3);
        } else if (within < 0.7) {
            carryX = needleX[m.from] + (needleX[m.to] - needleX[m.from]) * ease(within, 0.3, 0.7);
            carryY = liftY;
        } else {
            carryX = needleX[m.to];
            carryY = liftY + (toY - liftY) * ease(within, 0.7, 1.0);
        }
    }

    // The temple: a warm wall, two red pillars, a roof beam with gold studs, candlelight.
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(60, 30, 24));
    wall.setColorAt(0.7, QColor(120, 60, 34));
    wall.setColorAt(1, QColor(70, 36, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(0, 0, w, h));
    p.setBrush(QColor(140, 36, 26));
    p.drawRect(QRectF(w * 0.06, h * 0.12, w * 0.06, h * 0.7));
    p.drawRect(QRectF(w * 0.88, h * 0.12, w * 0.06, h * 0.7));
    p.setBrush(QColor(110, 30, 22));
    p.drawRect(QRectF(0, h * 0.06, w, h * 0.08));
    p.setBrush(kGold);
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(w * (i + 0.5) / 12, h * 0.1), w * 0.008, w * 0.008);
    const double flicker = 0.9 + 0.1 * std::sin(s.frame * 1.3);
    QRadialGradient glow(QPointF(w * 0.5, h * 0.55), w * 0.5 * flicker);
    glow.setColorAt(0, QColor(255, 190, 100, 120));
    glow.setColorAt(1, QColor(255, 150, 60, 0));
    p.setBrush(glow);
    p.drawRect(QRectF(0, 0, w, h));

    // The monk behind the altar, following the disc he carries, hands raised while he carries.
    {
        const double x = std::clamp(carryX, w * 0.24, w * 0.76);
        const double top = h * 0.5;
        QPainterPath robe;
        robe.moveTo(x - w * 0.075, altarTop + 2);
        robe.quadTo(x - w * 0.07, top + h * 0.08, x, top);
        robe.quadTo(x + w * 0.07, top + h * 0.08, x + w * 0.075, altarTop + 2);
        robe.closeSubpath();
        p.setBrush(QColor(230, 130, 30));
        p.drawPath(robe);
        p.setBrush(QColor(200, 150, 110));
        p.drawEllipse(QPointF(x, top - h * 0.045), h * 0.05, h * 0.05);
        if (carrying) {
            p.drawEllipse(QPointF(x - w * 0.045, top + h * 0.06), w * 0.014, w * 0.014);
            p.drawEllipse(QPointF(x + w * 0.045, top + h * 0.06), w * 0.014, w * 0.014);
        }
    }

    // The altar and the three needles.
    p.setBrush(kSandMid);
    p.drawRect(QRectF(w * 0.16, altarTop, w * 0.68, h * 0.1));
    p.setBrush(kSandLight);
    p.drawRect(QRectF(w * 0.16, altarTop, w * 0.68, h * 0.015));
    p.setBrush(kGold);
    p.drawRect(QRectF(w * 0.16, altarTop + h * 0.1, w * 0.68, h * 0.01));
    for (double x : needleX) {
        QLinearGradient rod(x - 2, 0, x + 2, 0);
        rod.setColorAt(0, QColor(200, 220, 255));
        rod.setColorAt(1, QColor(120, 140, 200));
        p.setBrush(rod);
        p.drawRoundedRect(QRectF(x - w * 0.006, needleTop, w * 0.012, altarTop - needleTop), 2, 2);
    }

    // The discs.
    const auto drawDisc = [&](int disc, double cx, double bottom) {
        const double dw = w * (0.05 + disc * 0.035);
        QLinearGradient g(0, bottom - discH, 0, bottom);
        g.setColorAt(0, QColor(255, 226, 130));
        g.setColorAt(0.5, kGold);
        g.setColorAt(1, QColor(150, 92, 12));
        p.setBrush(g);
        p.setPen(QPen(QColor(90, 50, 10), 1));
        p.drawRoundedRect(QRectF(cx - dw / 2, bottom - discH, dw, discH - 1), discH / 2, discH / 2);
        p.setPen(Qt::NoPen);
    };
    for (size_t k = 0; k < 3; ++k)
        for (size_t i = 0; i < pegs[k].size(); ++i) {
            const bool lifted =
                carrying && i + 1 == pegs[k].size() && int(k) == moves[size_t(done)].from;
            if (!lifted)
                drawDisc(pegs[k][i], needleX[k], altarTop - discH * double(i));
        }
    if (carrying) {
        QRadialGradient shine(QPointF(carryX, carryY - discH / 2), w * 0.08);
        shine.setColorAt(0, QColor(255, 230, 150, 150));
        shine.setColorAt(1, QColor(255, 200, 80, 0));
        p.setBrush(shine);
        p.drawEllipse(QPointF(carryX, carryY - discH / 2), w * 0.08, w * 0.08);
        drawDisc(moves[size_t(done)].disc, carryX, carryY);
    }

    // The moves made: one gold dot for each, fifteen in all.
    for (int i = 0; i < total; ++i) {
        p.setBrush(i < done ? kGold : QColor(80, 50, 30));
        p.drawEllipse(QPointF(w * 0.5 + (i - 7) * w * 0.03, altarTop + h * 0.06), w * 0.009,
                      w * 0.009);
    }
}

} // namespace

void addScenes(SceneTable& out) {
    out[QStringLiteral("monks")] = drawMonks;
}

} // namespace tool::movies::hanoi
