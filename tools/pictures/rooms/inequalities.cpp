// The inequalities room's pictures: its chamber, with gold frames where the table of numbers
// and the gauge stand, and the stone faces of its buttons.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace tool::pictures::rooms::inequalities {

namespace {

// Torch-lit sandstone with a dark lintel for the name, a painted frieze along the floor, and
// dark gold-framed recesses behind the table (124, 54, 377 x 207), the countdown (105, 304,
// 103 x 60) and the gauge (350, 273, 217 x 195).
QImage chamber() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(40, 120), 260, colour::torch, 1.1f},
                                        {QPointF(600, 120), 260, colour::torch, 1.1f}};
    torchWall(img, torches, 0.42f, 2601, 40);
    {
        const QRect lintel(0, 0, 640, 47);
        StoneTone tone = shadowStone();
        tone.dark = QColor(58, 38, 24);
        tone.light = QColor(100, 70, 46);
        paintStone(img, lintel, tone, 2602);
        goldRule(img, QRectF(0, 45, 640, 3));
    }
    for (const QRectF& r :
         {QRectF(124, 54, 377, 207), QRectF(105, 304, 103, 60), QRectF(350, 273, 217, 195)}) {
        darkPlate(img, r.adjusted(-7, -5, 7, 5), 2603 + uint32_t(r.left()));
    }
    // Small gold signs at the table's corners: the three signs the pupil chooses from are on
    // the buttons, so the corners carry only lotus flowers.
    const Glyphs& g = Glyphs::get();
    Field corners(size, 0.0f);
    for (const QPointF c :
         {QPointF(112, 44), QPointF(513, 44), QPointF(112, 271), QPointF(513, 271)}) {
        corners = maximum(corners, g.mask(QStringLiteral("lotus"), size,
                                          QRectF(c - QPointF(8, 8), QSizeF(16, 16))));
    }
    dropShadow(img, corners, QPointF(1, 1), 1.0f, 0.5f);
    gild(img, corners, QRectF(100, 30, 430, 250), 1.0f);
    frieze(img, QRect(0, 470, 640, 10), FriezeStyle::Carved, 2604);
    vignette(img, 0.3f);
    drawTorch(img, QPointF(40, 126), 1.2f, 31);
    drawTorch(img, QPointF(600, 126), 1.2f, 32);
    return img;
}

// A button face: raised dark stone in a gold rim, or pressed into shadow.
QImage buttonFace(QSize size, bool pressed, uint32_t seed) {
    QImage img = canvas(size, QColor(16, 10, 6));
    const QRectF face(1, 1, size.width() - 2, size.height() - 2);
    StoneTone tone = shadowStone();
    tone.scale = 30.0f;
    if (!pressed) {
        tone.light = QColor(120, 86, 56);
    }
    stoneSlab(img, roundRect(face, 8), tone, seed, pressed ? 1.0f : 2.5f, 0.0f);
    if (pressed) {
        const Field m = pathMask(size, roundRect(face, 8));
        Field shadow(size, 0.0f);
        for (int y = 0; y < devicePixels(size.height()); ++y) {
            for (int x = 0; x < devicePixels(size.width()); ++x) {
                shadow.at(x, y) = m.at(x, y) * clamp01(1.0f - logicalAt(y) / 12.0f) * 0.7f;
            }
        }
        fillMask(img, shadow, QColor(8, 4, 2), 1.0f);
    }
    goldLine(img, roundRect(face.adjusted(1.5, 1.5, -1.5, -1.5), 7), 2.0, seed + 1);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({QStringLiteral("zorolik"),
                   QStringLiteral("bmp"),
                   {640, 480},
                   1,
                   0,
                   QStringLiteral("inequalities: torch-lit chamber with dark gold-framed places "
                                  "for the table, the countdown and the gauge"),
                   chamber});
    out.push_back({QStringLiteral("zorolk1"),
                   QStringLiteral("bmp"),
                   {64, 52},
                   1,
                   0,
                   QStringLiteral("inequalities: a sign button, raised dark stone, gold rim"),
                   [] {
                       return buttonFace({64, 52}, false, 2611);
                   }});
    out.push_back({QStringLiteral("zorolk2"),
                   QStringLiteral("bmp"),
                   {64, 52},
                   1,
                   0,
                   QStringLiteral("inequalities: a sign button pressed into shadow"),
                   [] {
                       return buttonFace({64, 52}, true, 2612);
                   }});
    out.push_back({QStringLiteral("zorolk3"),
                   QStringLiteral("bmp"),
                   {147, 57},
                   1,
                   0,
                   QStringLiteral("inequalities and falling blocks: the go-on button's raised "
                                  "face"),
                   [] {
                       return buttonFace({147, 57}, false, 2613);
                   }});
    out.push_back({QStringLiteral("zorolk4"),
                   QStringLiteral("bmp"),
                   {147, 57},
                   1,
                   0,
                   QStringLiteral("inequalities and falling blocks: the go-on button pressed"),
                   [] {
                       return buttonFace({147, 57}, true, 2614);
                   }});
}

} // namespace tool::pictures::rooms::inequalities
