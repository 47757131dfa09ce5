// The areas rooms' pictures: the dark drawing slates the figures are drawn on, the fuse pieces
// that right answers earn, the bomb, the stone wall it blasts and the passage behind it.
// The figures themselves are drawn by the room from the measures it judges, never here.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tool::pictures::rooms::areas {

namespace {

constexpr double Pi = 3.14159265358979;

double roll(Dice& d, double lo, double hi) {
    return d.uniform(float(lo), float(hi));
}

void blend(QImage& img, const QImage& over, const Field& mask) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float a = clamp01(mask.at(x, y));
            if (a > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(over, x, y), a));
        }
}

// The slate the room draws its figure on: a dark polished stone in a sandstone surround with a
// thin gold rim and a sign in each lower corner. Dark and even, so the red and yellow lines and
// labels stand out; the top stays quiet under the room's gold title.
QImage slate(uint32_t seed, const QString& cornerSign) {
    const QSize size(440, 360);
    QImage img = canvas(size);
    paintStone(img, logicalRect(img), sandstone(), seed);
    applyLights(img, {{QPointF(220, -40), 420, colour::torch, 0.8f}}, 0.55f);
    const QRectF board(10, 8, 420, 344);
    const Field m = pathMask(size, roundRect(board, 8));
    dropShadow(img, m, QPointF(2, 3), 4.0f, 0.8f);
    QImage stone = img.copy();
    StoneTone tone = shadowStone();
    tone.dark = QColor(14, 12, 12);
    tone.mid = QColor(24, 20, 19);
    tone.light = QColor(36, 31, 28);
    tone.scale = 160;
    tone.grain = 4;
    paintStone(stone, board.toAlignedRect(), tone, seed + 1);
    shadeRelief(stone, blurred(m, 3.0f), 2.0f, &m);
    blend(img, stone, m);
    const Field rim = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.6));
        p.drawPath(roundRect(board.adjusted(5, 5, -5, -5), 5));
    });
    gild(img, rim, board, 0.8f, seed + 2);
    goldenSign(img, cornerSign, QRectF(20, 318, 22, 26), false, seed + 3);
    goldenSign(img, cornerSign, QRectF(398, 318, 22, 26), true, seed + 4);
    return img;
}

// A twisted cord 6 px wide along `path`, the burnt part (up to `burnt` of its length) charred.
void cord(QImage& img, const QPainterPath& path, double burnt) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double length = path.length();
    const int steps = int(length);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / std::max(1, steps);
        const QPointF at = path.pointAtPercent(t);
        const bool charred = t * length < burnt;
        QColor c = charred ? QColor(40, 34, 30) : QColor(196, 150, 90);
        // The twist: a darker diagonal every 6 px.
        if (!charred && i % 6 < 2)
            c = QColor(140, 100, 56);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(at, 3.2, 3.2);
    }
}

// Fuse piece of slot 1..6 at frame 0..11: the cord, burning from its start in frames 1..11.
// Slots 1-3 burn upwards on the left, 4-6 downwards on the right; the top pieces turn across.
QImage fuseFrame(int slot, int frame) {
    QImage img = canvas({30, 129});
    QPainterPath path;
    const double x = 15;
    switch (slot) {
    case 3: // up, then turning right at the top
        path.moveTo(x, 129);
        path.lineTo(x, 22);
        path.quadTo(x, 8, 30, 8);
        break;
    case 4: // in from the left at the top, then down
        path.moveTo(0, 8);
        path.quadTo(x, 8, x, 22);
        path.lineTo(x, 129);
        break;
    case 6: // down, then towards the bomb on the right
        path.moveTo(x, 0);
        path.lineTo(x, 100);
        path.quadTo(x, 118, 30, 118);
        break;
    default:
        if (slot <= 3) {
            path.moveTo(x, 129);
            path.lineTo(x, 0);
        } else {
            path.moveTo(x, 0);
            path.lineTo(x, 129);
        }
        break;
    }
    const double burnt = path.length() * frame / 11.0;
    cord(img, path, burnt);
    if (frame >= 1 && frame <= 10) {
        const QPointF spark = path.pointAtPercent(std::min(1.0, burnt / path.length()));
        addGlow(img, spark, 12, colour::torch, 1.4f);
        addGlow(img, spark, 5, QColor(255, 250, 200), 1.6f);
        Dice d(uint32_t(slot * 100 + frame));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 230, 120), 1.2));
        for (int i = 0; i < 6; ++i) {
            const double a = roll(d, 0, 2 * Pi);
            const double r = roll(d, 4, 11);
            p.drawLine(spark, spark + QPointF(std::cos(a) * r, std::sin(a) * r));
        }
    }
    return img;
}

// The bomb: a round black bomb with a short fuse (frames 0-3, the fuse sparking), then a
// friendly cartoon blast of light and stars (4-9) that turns into soft smoke (10-15).
QImage bombFrame(int frame) {
    const QSize size(150, 120);
    QImage img = canvas(size);
    const QPointF c(64, 72);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (frame <= 3) {
        QRadialGradient g(c + QPointF(-12, -12), 40);
        g.setColorAt(0, QColor(110, 110, 120));
        g.setColorAt(0.35, QColor(40, 40, 48));
        g.setColorAt(1, QColor(8, 8, 10));
        p.setPen(QPen(QColor(0, 0, 0), 1.5));
        p.setBrush(g);
        p.drawEllipse(c, 34, 34);
        p.setBrush(QColor(70, 60, 50));
        p.drawRect(QRectF(c.x() + 14, c.y() - 40, 14, 12)); // the neck
        p.setPen(QPen(QColor(196, 150, 90), 4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath fuse;
        fuse.moveTo(c.x() + 21, c.y() - 40);
        fuse.quadTo(c.x() + 30, c.y() - 56, c.x() + 44 - frame * 3, c.y() - 58 + frame * 2);
        p.drawPath(fuse);
        p.end();
        addGlow(img, QPointF(c.x() + 44 - frame * 3, c.y() - 58 + frame * 2), 14, colour::torch,
                1.5f);
        addGlow(img, QPointF(c.x() + 44 - frame * 3, c.y() - 58 + frame * 2), 5,
                QColor(255, 250, 210), 1.8f);
        return img;
    }
    if (frame <= 9) {
        const double grow = (frame - 3) / 6.0; // 0..1
        const double r = 20 + 52 * grow;
        QPainterPath burst;
        const int points = 12;
        for (int i = 0; i <= 2 * points; ++i) {
            const double a = Pi * i / points + frame * 0.2;
            const double rr = (i % 2 == 0) ? r : r * 0.55;
            const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.85);
            i == 0 ? burst.moveTo(q) : burst.lineTo(q);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 30));
        p.drawPath(burst);
        p.setBrush(QColor(255, 220, 80));
        p.scale(1, 1);
        p.drawEllipse(c, r * 0.45, r * 0.4);
        p.end();
        addGlow(img, c, float(r * 1.2), colour::torch, 1.2f);
        addGlow(img, c, float(r * 0.4), QColor(255, 255, 230), 1.6f);
        Dice d(uint32_t(900 + frame));
        for (int i = 0; i < 5; ++i) {
            const double a = roll(d, 0, 2 * Pi);
            const double rr = r * roll(d, 0.9, 1.3);
            goldStar(img, c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.7), 5, 5, 0.6f);
        }
        return img;
    }
    // Smoke clouds rising and thinning out.
    const double fade = (frame - 9) / 6.0; // just under 0 .. 1
    Dice d(77);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const QPointF at = c + QPointF(roll(d, -40, 40), roll(d, -20, 24) - fade * 30);
        const double r = roll(d, 14, 24) * (1 + fade * 0.6);
        const int grey = int(120 - 50 * fade);
        p.setBrush(QColor(grey, grey - 6, grey - 14, int(230 * (1 - fade * 0.85))));
        p.drawEllipse(at, r, r * 0.8);
    }
    return img;
}

// The stone wall that closes the passage, 100 x 200: blocks of sandstone that crack (frames
// 0-7), fall apart and tumble down (8-25) and leave a dark opening behind settling dust (26-35).
QImage wallFrame(int frame) {
    const QSize size(100, 200);
    QImage wall = canvas(size);
    paintStone(wall, logicalRect(wall), sandstone(), 3071);
    Field tone;
    const Field blocks = blockMask(size, logicalRect(wall), 25, 30, 52, 2.0f, 3072, &tone);
    multiplyBy(wall, tone);
    for (int y = 0; y < devicePixels(size.height()); ++y)
        for (int x = 0; x < devicePixels(size.width()); ++x)
            if (blocks.at(x, y) < 0.5f) {
                Rgb px = pixel(wall, x, y);
                px.r *= 0.5f;
                px.g *= 0.5f;
                px.b *= 0.5f;
                setPixel(wall, x, y, px);
            }
    applyLights(wall, {{QPointF(50, -20), 220, colour::torch, 0.9f}}, 0.55f);
    if (frame >= 2) {
        const int cracks = std::min(frame - 1, 6);
        for (int i = 0; i < cracks; ++i)
            drawCrack(wall, QPointF(50, 100), 60.0f * float(i), 30.0f + 10.0f * float(frame),
                      3073u + uint32_t(i));
    }
    QImage img = canvas(size, QColor(6, 4, 3)); // the dark passage behind
    QPainter p(&img);
    if (frame < 8) {
        p.drawImage(0, 0, wall);
    } else {
        // Eight block pieces, each falling and tipping at its own pace.
        const double t = std::min(1.0, (frame - 8) / 18.0);
        Dice d(3074);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 2; ++col) {
                const QRect src(col * 50, row * 50, 50, 50);
                const double delay = roll(d, 0, 0.3);
                const double u = std::clamp((t - delay) / (1 - delay), 0.0, 1.0);
                const double fall = u * u * 260;
                const double turn = u * roll(d, -70, 70);
                p.save();
                p.translate(src.center().x() + u * roll(d, -20, 20), src.center().y() + fall);
                p.rotate(turn);
                p.drawImage(QPointF(-25, -25), wall, deviceRect(src)); // source in device pixels
                p.restore();
            }
    }
    p.end();
    if (frame >= 8) {
        // Dust, thickest while the blocks fall.
        const float dust = frame < 26 ? 0.6f : 0.6f * float(36 - frame) / 10.0f;
        Dice d(3075u + uint32_t(frame));
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            q.setBrush(QColor(200, 170, 120, int(110 * dust)));
            q.drawEllipse(QPointF(roll(d, 0, 100), roll(d, 60, 200)), roll(d, 8, 20),
                          roll(d, 6, 14));
        }
    }
    return img;
}

// The opened passage, 420 x 221: the broken wall's edges on both sides and a torch-lit corridor
// running on towards a golden glow, the way up.
QImage passage() {
    const QSize size(420, 221);
    QImage img = canvas(size);
    paintStone(img, logicalRect(img), sandstone(), 3081);
    Field tone;
    const Field blocks = blockMask(size, logicalRect(img), 30, 40, 80, 2.0f, 3082, &tone);
    multiplyBy(img, tone);
    // The corridor: a dark trapezoid narrowing to a lit doorway.
    QPainterPath hole;
    hole.moveTo(120, 221);
    hole.lineTo(150, 40);
    hole.cubicTo(170, 18, 250, 18, 270, 40);
    hole.lineTo(300, 221);
    hole.closeSubpath();
    const Field holeMask = pathMask(size, hole);
    for (int y = 0; y < devicePixels(size.height()); ++y)
        for (int x = 0; x < devicePixels(size.width()); ++x) {
            const float a = holeMask.at(x, y);
            if (a <= 0)
                continue;
            // Deeper is darker, then the doorway's light at the far end.
            const float depth = 1.0f - logicalAt(y) / 221.0f;
            Rgb corridor = toRgb(mixColour(QColor(96, 64, 36), QColor(24, 16, 10), depth));
            setPixel(img, x, y, lerp(pixel(img, x, y), corridor, a));
        }
    QPainterPath door;
    door.addRoundedRect(QRectF(196, 50, 28, 44), 12, 12);
    fillMask(img, pathMask(size, door), colour::goldLight, 1.0f);
    addGlow(img, QPointF(210, 72), 50, colour::gold, 0.6f);
    // Broken edges: jagged rubble along both sides of the opening.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 9; ++i) {
            Dice d(3083u + uint32_t(side * 20 + i));
            const double y = 30 + i * 22;
            const double x = side == 0 ? 150 - (y - 40) * 30 / 181 : 270 + (y - 40) * 30 / 181;
            QPainterPath chunk;
            chunk.addEllipse(QPointF(x + roll(d, -6, 6), y), roll(d, 6, 12), roll(d, 5, 9));
            stoneSlab(img, chunk, sandstone(), 3090u + uint32_t(i + side * 10), 1.5f, 0.6f);
        }
    applyLights(img,
                {{QPointF(60, 60), 160, colour::torch, 0.6f},
                 {QPointF(360, 60), 160, colour::torch, 0.6f},
                 {QPointF(210, 70), 120, colour::gold, 0.5f}},
                0.3f);
    drawTorch(img, QPointF(60, 70), 0.7f, 3);
    drawTorch(img, QPointF(360, 70), 0.7f, 9);
    Q_UNUSED(blocks);
    pictureFrame(img, 0.25f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({"zor301",
                   "jpg",
                   {440, 360},
                   1,
                   0,
                   "areas: rectangle room's slate, the room draws its rectangles on it",
                   [] { return slate(3011, QStringLiteral("djed")); }});
    out.push_back({"zor302",
                   "jpg",
                   {440, 360},
                   1,
                   0,
                   "areas: triangle room's slate, the room draws its triangle on it",
                   [] { return slate(3021, QStringLiteral("pyramid")); }});
    out.push_back({"zor303",
                   "jpg",
                   {440, 360},
                   1,
                   0,
                   "areas: circle room's slate, the room draws its circle on it",
                   [] { return slate(3031, QStringLiteral("sun")); }});
    const char* pieces[] = {"zor406a", "zor406b", "zor406c", "zor406d", "zor406e", "zor406f"};
    for (int slot = 1; slot <= 6; ++slot)
        out.push_back(
            {pieces[slot - 1],
             "bmp",
             {30, 129},
             12,
             0,
             QStringLiteral("areas: fuse piece %1, unburnt, then burning in 11 frames").arg(slot),
             [slot] {
                 return strip({30, 129}, 12, [slot](int f) { return fuseFrame(slot, f); });
             }});
    out.push_back({"zor404",
                   "bmp",
                   {150, 120},
                   16,
                   0,
                   "areas: the bomb, its fuse sparking, a cartoon blast, smoke",
                   [] {
                       return strip({150, 120}, 16, bombFrame);
                   }});
    out.push_back({"zor307",
                   "bmp",
                   {100, 200},
                   36,
                   0,
                   "areas: the stone wall cracking, tumbling down, dust settling",
                   [] {
                       return strip({100, 200}, 36, wallFrame);
                   }});
    out.push_back({"zor308",
                   "jpg",
                   {420, 221},
                   1,
                   0,
                   "areas: the passage behind the blasted wall, lit towards a golden door",
                   passage});
}

} // namespace tool::pictures::rooms::areas
