// The prefixes and sequences rooms' rewards. Prefix rooms: a wall torch that lights beside the
// display for every right answer, its flame flickering in a loop of 27 frames; "zor408v" for the
// three places on the left, "zor408h" (its mirror image) for the three on the right. Sequence
// rooms: "zor409", one firework of 21 frames that rises, bursts in gold and settles into a
// glowing star, where it stays.
#include "../catalogue.h"
#include "../scenery.h"

#include <QPainter>
#include <cmath>

namespace tool::pictures::rooms::prefixes {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTorchFrames = 27;
constexpr int kFireworkFrames = 21;

QImage torchFrame(int f, bool mirrored) {
    QImage img = canvas({75, 110});
    const float pulse = 0.8f + 0.2f * static_cast<float>(std::sin(f * 2 * kPi / kTorchFrames));
    addGlow(img, QPointF(37, 34), 36, colour::torch, 0.45f * pulse);
    drawTorch(img, QPointF(37, 52), 1.5f, static_cast<uint32_t>(f * 7 + 1));
    return mirrored ? img.mirrored(true, false) : img;
}

QImage fireworkFrame(int f) {
    QImage img = canvas({128, 128});
    const QPointF burst(64, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (f < 6) { // the rocket rises with a trail of sparks
        const double y = 124 - (124 - burst.y()) * (f + 1) / 6.0;
        for (int k = 0; k < 6; ++k) {
            p.setBrush(QColor(255, 200, 120, 220 - k * 35));
            p.drawEllipse(QPointF(64, y + k * 6), 2.4 - k * 0.3, 2.4 - k * 0.3);
        }
        return img;
    }
    const double age = (f - 6) / double(kFireworkFrames - 7); // 0..1
    const double spread = 10 + 46 * std::sqrt(std::min(1.0, age * 1.6));
    const QColor colours[3] = {colour::gold, colour::goldLight, colour::carnelian.lighter(150)};
    const double fade = 1.0 - std::max(0.0, (age - 0.5) * 1.6);
    for (int k = 0; k < 28; ++k) {
        const double a = k * 2 * kPi / 28;
        const double r = spread * (k % 2 ? 0.72 : 1.0);
        const QPointF at = burst + QPointF(std::cos(a) * r, std::sin(a) * r + age * age * 14);
        QColor c = colours[k % 3];
        c.setAlphaF(static_cast<float>(std::clamp(fade, 0.0, 1.0)));
        p.setBrush(c);
        p.drawEllipse(at, 2.2, 2.2);
        QColor trail = c;
        trail.setAlphaF(static_cast<float>(std::clamp(fade * 0.4, 0.0, 1.0)));
        p.setPen(QPen(trail, 1.2));
        p.drawLine(burst + (at - burst) * 0.6, at);
        p.setPen(Qt::NoPen);
    }
    p.end();
    // The star that stays: it grows as the sparks fade.
    const double star = std::max(0.0, (age - 0.35) / 0.65);
    if (star > 0) {
        goldStar(img, burst, 6 + 12 * star, 5, static_cast<float>(0.3 + 0.5 * star));
    }
    addGlow(img, burst, static_cast<float>(18 + 20 * (1 - age)), colour::goldLight,
            static_cast<float>(0.5 * (1 - age) + 0.2));
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back(
        {"zor408v",
         "bmp",
         {75, 110},
         kTorchFrames,
         0,
         "prefixes reward, left side: a wall torch flickering (27 frames)",
         [] {
             return strip({75, 110}, kTorchFrames, [](int f) { return torchFrame(f, false); });
         }});
    out.push_back(
        {"zor408h",
         "bmp",
         {75, 110},
         kTorchFrames,
         0,
         "prefixes reward, right side: the same torch, mirrored",
         [] {
             return strip({75, 110}, kTorchFrames, [](int f) { return torchFrame(f, true); });
         }});
    out.push_back({"zor409",
                   "bmp",
                   {128, 128},
                   kFireworkFrames,
                   0,
                   "sequences reward: a firework bursting into a golden star (21 frames)",
                   [] {
                       return strip({128, 128}, kFireworkFrames, fireworkFrame);
                   }});
}

} // namespace tool::pictures::rooms::prefixes
