// The cube puzzle's movie: the coloured cube of 3 x 3 x 3 small cubes turns in the torchlight
// while its layers twist, one quarter turn after another, until every face has one colour; then
// the solved cube glows in gold light.
#include "movie_scene.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tool::movies::shapes {

namespace {

struct V3 {
    double x, y, z;
};

// One quarter turn of a layer: the axis (0 x, 1 y, 2 z), the layer (-1, 0, 1), the direction.
struct Move {
    int axis;
    int layer;
    int dir;
};

// A small cube: its place and the colour of each of its six sides (-1: inside, no sticker),
// sides in the order +x, -x, +y, -y, +z, -z.
struct Cubie {
    std::array<int, 3> pos;
    std::array<int, 6> sticker;
};

int sideOf(int axis, int sign) {
    return axis * 2 + (sign > 0 ? 0 : 1);
}

std::array<int, 3> turned(std::array<int, 3> p, int axis, int dir) {
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    std::array<int, 3> q = p;
    q[a] = -dir * p[b];
    q[b] = dir * p[a];
    return q;
}

void applyMove(std::vector<Cubie>& cubies, const Move& m) {
    for (Cubie& c : cubies) {
        if (c.pos[m.axis] != m.layer) {
            continue;
        }
        c.pos = turned(c.pos, m.axis, m.dir);
        std::array<int, 6> s = c.sticker;
        for (int axis = 0; axis < 3; ++axis) {
            for (const int sign : {1, -1}) {
                std::array<int, 3> n{0, 0, 0};
                n[axis] = sign;
                const std::array<int, 3> to = turned(n, m.axis, m.dir);
                int toAxis = 0;
                while (to[toAxis] == 0) {
                    ++toAxis;
                }
                s[sideOf(toAxis, to[toAxis])] = c.sticker[sideOf(axis, sign)];
            }
        }
        c.sticker = s;
    }
}

std::vector<Cubie> solvedCube() {
    std::vector<Cubie> v;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                Cubie c{{x, y, z}, {-1, -1, -1, -1, -1, -1}};
                const int p[3] = {x, y, z};
                for (int axis = 0; axis < 3; ++axis) {
                    if (p[axis] != 0) {
                        c.sticker[sideOf(axis, p[axis])] = sideOf(axis, p[axis]);
                    }
                }
                v.push_back(c);
            }
        }
    }
    return v;
}

// The twists that undo the scramble, in the order the movie plays them.
const std::vector<Move>& solvingMoves() {
    static const std::vector<Move> moves = {
        {1, 1, 1},  {0, 1, -1}, {2, 1, 1},  {1, -1, -1},
        {0, -1, 1}, {1, 1, -1}, {2, 1, -1}, {0, 1, 1},
    };
    return moves;
}

V3 rotateAbout(V3 v, int axis, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double p[3] = {v.x, v.y, v.z};
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    const double pa = p[a];
    const double pb = p[b];
    // The same sense as turned(): a quarter turn with dir 1 takes b to -a.
    p[a] = pa * c - pb * s;
    p[b] = pa * s + pb * c;
    return {p[0], p[1], p[2]};
}

const QColor stickerColours[6] = {QColor(186, 52, 28),  QColor(255, 156, 48), QColor(236, 232, 220),
                                  QColor(233, 165, 22), QColor(52, 160, 72),  QColor(70, 120, 210)};

struct Quad {
    QPolygonF poly;
    double depth;
    QColor colour;
    double light;
};

} // namespace

// One frame at time t (0..1) of a movie of size w x h.
static void drawCubeMovie(QPainter& p, double w, double h, double t, int frame) {
    // The chamber: warm dark stone lit from above.
    QRadialGradient room(QPointF(w / 2, h * 0.35), w * 0.75);
    room.setColorAt(0, QColor(120, 72, 34));
    room.setColorAt(0.6, QColor(52, 30, 16));
    room.setColorAt(1, QColor(14, 8, 5));
    p.fillRect(QRectF(0, 0, w, h), room);
    p.setPen(QPen(QColor(30, 16, 8, 140), 1.5));
    for (double y = 18; y < h * 0.72; y += 26) {
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    // A gold band along the top.
    QLinearGradient band(0, 4, 0, 14);
    band.setColorAt(0, QColor(255, 226, 130));
    band.setColorAt(1, QColor(150, 92, 12));
    p.fillRect(QRectF(0, 4, w, 10), band);

    const auto& moves = solvingMoves();
    const double twistEnd = 0.78;
    const double perMove = twistEnd / static_cast<double>(moves.size());
    std::vector<Cubie> cubies = solvedCube();
    // Scramble by the inverse moves in reverse, then play the solving moves up to now.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        applyMove(cubies, {it->axis, it->layer, -it->dir});
    }
    int done = std::min(static_cast<int>(t / perMove), static_cast<int>(moves.size()));
    for (int i = 0; i < done; ++i) {
        applyMove(cubies, moves[static_cast<std::size_t>(i)]);
    }
    double partial = 0;
    if (done < static_cast<int>(moves.size())) {
        const double local = (t - done * perMove) / perMove;
        const double x = std::clamp((local - 0.15) / 0.7, 0.0, 1.0);
        partial = x * x * (3 - 2 * x);
    }

    const double yaw = 0.6 + t * 2.2;
    const double pitch = 0.5;
    const double scale = h * 0.115;
    const QPointF centre(w / 2, h * 0.47);
    auto view = [&](V3 v) {
        V3 r{v.x * std::cos(yaw) - v.z * std::sin(yaw), v.y,
             v.x * std::sin(yaw) + v.z * std::cos(yaw)};
        return V3{r.x, r.y * std::cos(pitch) - r.z * std::sin(pitch),
                  r.y * std::sin(pitch) + r.z * std::cos(pitch)};
    };
    std::vector<Quad> quads;
    for (const Cubie& c : cubies) {
        const bool moving = done < static_cast<int>(moves.size()) &&
                            c.pos[moves[static_cast<std::size_t>(done)].axis] ==
                                moves[static_cast<std::size_t>(done)].layer;
        for (int side = 0; side < 6; ++side) {
            const int axis = side / 2;
            const int sign = side % 2 == 0 ? 1 : -1;
            // The side's corners around the small cube's centre, 0.5 out along its normal.
            const int a = (axis + 1) % 3;
            const int b = (axis + 2) % 3;
            V3 corners[4];
            const double off[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
            for (int k = 0; k < 4; ++k) {
                double q[3] = {static_cast<double>(c.pos[0]), static_cast<double>(c.pos[1]),
                               static_cast<double>(c.pos[2])};
                q[axis] += 0.5 * sign;
                q[a] += off[k][0] * 0.98;
                q[b] += off[k][1] * 0.98;
                corners[k] = {q[0], q[1], q[2]};
            }
            double nn[3] = {0, 0, 0};
            nn[axis] = sign;
            V3 normal{nn[0], nn[1], nn[2]};
            if (moving) {
                const Move& m = moves[static_cast<std::size_t>(done)];
                const double angle = partial * m.dir * std::numbers::pi / 2;
                for (V3& v : corners) {
                    v = rotateAbout(v, m.axis, angle);
                }
                normal = rotateAbout(normal, m.axis, angle);
            }
            const V3 n = view(normal);
            if (n.z <= 0.02) {
                continue;
            }
            Quad quad;
            double depth = 0;
            for (const V3& v : corners) {
                const V3 r = view(v);
                quad.poly << QPointF(centre.x() + r.x * scale, centre.y() - r.y * scale);
                depth += r.z;
            }
            quad.depth = depth / 4;
            const int st = c.sticker[static_cast<std::size_t>(side)];
            quad.colour = st < 0 ? QColor(16, 14, 14) : stickerColours[st];
            quad.light = 0.55 + 0.5 * std::max(0.0, n.x * -0.35 + n.y * 0.75 + n.z * 0.55);
            quads.push_back(quad);
        }
    }
    std::sort(quads.begin(), quads.end(),
              [](const Quad& l, const Quad& r) { return l.depth < r.depth; });
    // The shadow under the cube.
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(centre.x(), centre.y() + scale * 2.6), scale * 2.4);
    shadow.setColorAt(0, QColor(0, 0, 0, 150));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(centre.x(), centre.y() + scale * 2.6), scale * 2.6, scale * 0.7);
    for (const Quad& q : quads) {
        // The black body around each sticker.
        p.setPen(QPen(QColor(8, 8, 8), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(14, 12, 12));
        p.drawPolygon(q.poly);
        if (q.colour != QColor(16, 14, 14)) {
            QPolygonF inner;
            const QPointF mid = (q.poly[0] + q.poly[1] + q.poly[2] + q.poly[3]) / 4;
            for (const QPointF& pt : q.poly) {
                inner << mid + (pt - mid) * 0.84;
            }
            const float k = static_cast<float>(std::min(1.15, q.light));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgbF(std::min(1.0f, q.colour.redF() * k),
                                        std::min(1.0f, q.colour.greenF() * k),
                                        std::min(1.0f, q.colour.blueF() * k)));
            p.drawPolygon(inner);
        }
    }
    // Solved: a golden glow rises behind and sparkles round the cube.
    const double glow = std::clamp((t - twistEnd) / (1 - twistEnd), 0.0, 1.0);
    if (glow > 0) {
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        QRadialGradient g(centre, scale * 4.5);
        g.setColorAt(0, QColor(255, 210, 110, static_cast<int>(120 * glow)));
        g.setColorAt(1, QColor(255, 180, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, scale * 4.5, scale * 4.5);
        for (int i = 0; i < 10; ++i) {
            const double a = i * 0.63 + frame * 0.05;
            const QPointF at =
                centre + QPointF(std::cos(a) * scale * 3.2, std::sin(a) * scale * 2.4);
            const double r = 2 + 2.5 * glow * (0.5 + 0.5 * std::sin(frame * 0.7 + i));
            p.setBrush(QColor(255, 245, 200, static_cast<int>(220 * glow)));
            p.drawEllipse(at, r, r);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Fade in and out.
    const double fade =
        std::min(std::clamp(t / 0.06, 0.0, 1.0), std::clamp((1 - t) / 0.06, 0.0, 1.0));
    if (fade < 1) {
        p.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 0, static_cast<int>(255 * (1 - fade))));
    }
}

void addScenes(SceneTable& out) {
    out[QStringLiteral("kubrub")] = [](Scene& s) { drawCubeMovie(s.p, s.w, s.h, s.t, s.frame); };
}

} // namespace tool::movies::shapes
