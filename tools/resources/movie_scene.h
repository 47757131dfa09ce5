// The movie maker's scenes: a frame is painted by a scene from its place in the movie. Shared
// by the game's own movies and the rooms' (tools/resources/movies/<family>.cpp, each defining
// `tool::movies::<family>::addScenes(SceneTable&)`).
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <functional>
#include <map>

namespace tool::movies {

inline const QColor kGold(233, 165, 22);
inline const QColor kSandLight(224, 182, 120);
inline const QColor kSandMid(196, 146, 88);
inline const QColor kSandShade(132, 88, 50);
inline const QColor kNight(18, 14, 40);
inline const QColor kDusk(120, 52, 40);
constexpr double kPi = 3.14159265358979323846;

inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Smooth ease between 0 and 1 as t goes from a to b.
inline double ease(double t, double a, double b) {
    const double x = clamp01((t - a) / (b - a));
    return x * x * (3.0 - 2.0 * x);
}
// A repeatable pseudo-random value in 0..1 for an integer seed.
inline double hash01(int n) {
    unsigned x = static_cast<unsigned>(n) * 2654435761u;
    x ^= x >> 13;
    x *= 1274126177u;
    x ^= x >> 16;
    return (x & 0xFFFFFF) / double(0xFFFFFF);
}
inline QColor mix(const QColor& a, const QColor& b, double t) {
    t = clamp01(t);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

struct Scene {
    QPainter& p;
    double w;
    double h;
    double t;  // 0..1 through the movie
    int frame; // frame number, for flicker
    QString titleFamily;
};

using SceneTable = std::map<QString, std::function<void(Scene&)>>;

// The pieces every scene may use, in the game's look.
void drawTorch(Scene& s, double x, double y, double scale);
void drawGlyphBand(Scene& s, double top, double height, double offset, const QColor& ground);
QFont titleFont(const Scene& s, double pixelSize);
void drawGoldTitle(Scene& s, const QString& text, const QRectF& box, double pixelSize,
                   double opacity, double shine);
void drawStars(Scene& s, double horizon, double visibility);
void drawPyramid(Scene& s, double cx, double apexY, double baseY, double halfBase, double capGlow);
void fadeEnds(Scene& s);
void drawDuskSky(Scene& s, double horizon, const QColor& top, const QColor& low);
void drawDunes(Scene& s, double horizon, double pan);
void drawPalm(Scene& s, double x, double baseY, double h);
void drawSailBoat(Scene& s, double x, double waterY, double len);

// Every room family's scenes (generated from the files in tools/resources/movies/).
void addRoomScenes(SceneTable& out);

} // namespace tool::movies
