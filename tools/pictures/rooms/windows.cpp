// The windows and market rooms' pictures. Each picture holds exactly what its question asks
// for: the panes to count are flat blue glass in dark frames, the measures are written beside
// the parts they measure, the figs stand in rows, the prices are written on signs. Signs carry
// numbers and the money's sign "E£" only, so one picture serves every language.
// data/content/windows.md says which answer each picture gives.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tool::pictures::rooms::windows {

namespace {

// The window pictures paint solid Frame first and lay Glass on top, so whatever Frame stays
// uncovered becomes the bars. Changing Glass also changes the shop window's tint, which reuses its
// three channels with its own alpha.
const QColor Glass(120, 180, 225);
const QColor GlassLight(176, 214, 240);
const QColor Frame(70, 44, 24);
const QColor Ink(40, 24, 12);

// One pane: flat glass with a pale reflection stripe, so it reads as glass yet stays one colour
// family that a pupil (and a test) can count.
void pane(QPainter& p, const QRectF& r) {
    // The caller's painter comes back without a pen and with the GlassLight brush, so whatever is
    // drawn after a pane must set its own pen and brush.
    p.setPen(Qt::NoPen);
    p.setBrush(Glass);
    p.drawRect(r);
    QPainterPath shine;
    // The stripe is a slanted parallelogram, a fifth of the pane wide and kept a tenth of the
    // height off the top and bottom edges. For the mark's pane at (12, 10), 30 by 34, the foot
    // runs from x 16.5 to 22.5 and the top from x 28.5 to 34.5.
    shine.moveTo(r.left() + r.width() * 0.15, r.bottom() - r.height() * 0.1);
    shine.lineTo(r.left() + r.width() * 0.35, r.bottom() - r.height() * 0.1);
    shine.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.1);
    shine.lineTo(r.left() + r.width() * 0.55, r.top() + r.height() * 0.1);
    shine.closeSubpath();
    p.setBrush(GlassLight);
    p.drawPath(shine);
}

QImage wallBackground(QSize size, uint32_t seed) {
    // One seed gives two patterns: the stone grain takes seed and the block joints take seed + 1.
    // Callers therefore leave at least one number free after theirs; here they go up in tens.
    QImage img = canvas(size);
    paintStone(img, logicalRect(img), sandstone(), seed);
    Field tone;
    // The block tones come back through the last argument and are multiplied into the stone
    // already painted, so the grain has to be there first. The light comes last and falls on stone
    // and joints alike.
    blockMask(size, logicalRect(img), 34, 50, 90, 1.6f, seed + 1, &tone);
    multiplyBy(img, tone);
    applyLights(img, {{QPointF(size.width() * 0.5, -30), float(size.width()), colour::torch, 0.8f}},
                0.55f);
    return img;
}

// A measure written beside a part, with a thin line and end marks along what it measures.
void dimension(QPainter& p, QPointF from, QPointF to, QPointF textCentre, const QString& text) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.6));
    p.drawLine(from, to);
    // The end marks stand at right angles to the line and reach 5 units to each side. For a line
    // from (125, 288) to (230, 288), d is (105, 0) and n is (0, 5), so the marks run from y 283 to
    // 293. The two points must differ, because n is divided by their distance.
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * 5, d.x() / len * 5);
    p.drawLine(from - n, from + n);
    p.drawLine(to - n, to + n);
    const QFont f = pictureFont(Face::Figure, 18);
    p.setFont(f);
    // The text is centred in a box 80 wide, but the pale plate behind it is only 60 wide. The
    // plate is painted after the line, so a textCentre on the line breaks the line behind the
    // words, while one set off to the side leaves it whole.
    const QRectF box(textCentre.x() - 40, textCentre.y() - 12, 80, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(242, 230, 204, 235));
    p.drawRoundedRect(box.adjusted(10, 0, -10, 0), 5, 5);
    p.setPen(Ink);
    p.drawText(box, Qt::AlignCenter, text);
}

// zor204a / zor311: the tower, 10 windows on each of its 11 floors.
QImage tower(QSize size, bool night) {
    // Both sizes share this layout: the width of the tower is fixed at 250 and only the floors
    // stretch with the height. A picture must be wider than 250, and higher than 149, or floorH -
    // 9 leaves no height for the windows.
    QImage img = canvas(size);
    sky(img, logicalRect(img), night ? QColor(8, 10, 34) : QColor(40, 60, 120),
        night ? QColor(60, 40, 70) : QColor(236, 150, 80), night ? 50 : 8, 2040);
    dunes(img, size.height() - 22, 2041, night ? 0.5f : 0.9f);
    // The 50 units held back are 18 above the tower, 10 of extra wall and 22 below it. The foot of
    // the body thus falls at height - 22, the same level that is passed to the dunes. At height
    // 300 a floor is about 22.7 high and the body runs from 18 to 278.
    const double floorH = (size.height() - 50) / 11.0;
    const double cell = 24;
    const double w = cell * 10 + 10;
    const QRectF body((size.width() - w) / 2, 18, w, floorH * 11 + 10);
    stoneSlab(img, roundRect(body, 3), sandstone(), 2042, 2.0f, 0.6f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 11; ++f) {
        const double top = body.top() + 5 + f * floorH;
        // A cornice under every floor, so the floors are easy to count.
        p.fillRect(QRectF(body.left(), top + floorH - 2, body.width(), 2), QColor(120, 80, 44));
        for (int c = 0; c < 10; ++c) {
            // Ten cells of 24 with 5 units of wall at each side make up the 250. Each window is 14
            // wide and its frame adds 2 all round, which leaves 6 units of wall between frames and
            // 1 unit between a frame and the cornice below it.
            const QRectF win(body.left() + 5 + c * cell + 5, top + 4, cell - 10, floorH - 9);
            p.fillRect(win.adjusted(-2, -2, 2, 2), Frame);
            // At night the windows are one flat yellow without the reflection stripe, so they read
            // as lit from inside and not as glass.
            if (night) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 214, 110));
                p.drawRect(win);
            } else {
                pane(p, win);
            }
        }
    }
    // The glow and the frame work on the image itself, so the painter is closed before them.
    p.end();
    if (night) {
        addGlow(img, body.center(), float(body.width()), colour::gold, 0.35f);
        pictureFrame(img, 0.25f);
    }
    return img;
}

// zor204b: a window of six panes in two columns and three rows under a round top pane.
QImage roundTopWindow() {
    const QSize size(355, 300);
    QImage img = wallBackground(size, 2050);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF lower(112, 110, 130, 165);
    const double r = lower.width() / 2;
    // The arc starts at 180 degrees, the left end, and its negative sweep runs clockwise over the
    // top to the right end. Its box is centred on the top edge of the lower part, so the arc
    // begins exactly at the corner just reached and no stray line joins them.
    QPainterPath outline;
    outline.moveTo(lower.bottomLeft());
    outline.lineTo(lower.topLeft());
    outline.arcTo(QRectF(lower.left(), lower.top() - r, 2 * r, 2 * r), 180, -180);
    outline.lineTo(lower.bottomRight());
    outline.closeSubpath();
    // The pen is centred on the outline, so 6 of its 12 units lie outside. The fill in the same
    // colour is the ground on which the gaps between panes show as bars.
    p.setPen(QPen(Frame, 12));
    p.setBrush(Frame);
    p.drawPath(outline);
    const double bar = 6;
    // Two panes and one bar fill the width, 62 + 6 + 62 = 130; three panes and two bars fill the
    // height, 3 x 51 + 2 x 6 = 165. Other numbers of panes need the divisors, the bar counts and
    // the loops changed together.
    const double pw = (lower.width() - bar) / 2;
    const double ph = (lower.height() - 2 * bar) / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            pane(p,
                 QRectF(lower.left() + col * (pw + bar), lower.top() + row * (ph + bar), pw, ph));
    // The round top: one half-round pane above a bar.
    QPainterPath top;
    // The half-round is lifted by one bar, so its flat side lies at y 104 while the panes start at
    // 110, and the strip between them stays frame. It counts as the seventh pane.
    top.moveTo(lower.left(), lower.top() - bar);
    top.arcTo(QRectF(lower.left(), lower.top() - bar - r, 2 * r, 2 * r), 180, -180);
    top.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Glass);
    p.drawPath(top);
    p.setBrush(GlassLight);
    p.drawEllipse(QPointF(lower.left() + r * 0.7, lower.top() - r * 0.45), 10, 6);
    // The sill.
    p.setBrush(QColor(200, 160, 104));
    // The sill starts 6 below the lower part, just where the outer half of the frame's pen ends,
    // and stands out 16 to each side.
    p.drawRoundedRect(QRectF(lower.left() - 16, lower.bottom() + 6, lower.width() + 32, 12), 3, 3);
    p.end();
    vignette(img, 0.25f);
    return img;
}

// zor204c: the big window: twelve panes (3 x 4) in its lower part, 30 cm wide and 60 cm high,
// and one fan light above.
QImage fanLightWindow() {
    const QSize size(355, 300);
    QImage img = wallBackground(size, 2060);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Both measures go through this one scale, so the drawn window keeps the true proportion: 30
    // cm becomes 105 units and 60 cm becomes 210. The written measures are separate texts and do
    // not follow a change of the numbers here.
    const double k = 3.5; // px per cm
    const QRectF lower(125, 66, 30 * k, 60 * k);
    const double r = lower.width() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(Frame);
    p.drawRect(lower.adjusted(-5, -5, 5, 5));
    // drawPie counts in sixteenths of a degree, so this is the upper half of the circle, whereas
    // arcTo below takes whole degrees.
    p.drawPie(QRectF(lower.left() - 5, lower.top() - r - 5, 2 * r + 10, 2 * r + 10), 0, 180 * 16);
    const double bar = 5;
    const double pw = (lower.width() - 2 * bar) / 3;
    const double ph = (lower.height() - 3 * bar) / 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            pane(p,
                 QRectF(lower.left() + col * (pw + bar), lower.top() + row * (ph + bar), pw, ph));
    QPainterPath fan;
    fan.moveTo(lower.left(), lower.top() - bar);
    // The fan is a slightly flattened half-round, 52.5 wide from its centre but 47.5 high. Its box
    // is centred on y 61, one bar above the panes, so the arc starts at the point of moveTo; its
    // top at 13.5 leaves 5 units of the frame, which begins at 8.5.
    fan.arcTo(QRectF(lower.left(), lower.top() - bar - r + bar, 2 * r, 2 * r - 2 * bar), 180, -180);
    fan.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Glass);
    p.drawPath(fan);
    p.setBrush(GlassLight);
    p.drawEllipse(QPointF(lower.left() + r * 0.7, lower.top() - r * 0.4), 8, 5);
    dimension(p, QPointF(lower.left(), lower.bottom() + 12),
              QPointF(lower.right(), lower.bottom() + 12),
              QPointF(lower.center().x(), lower.bottom() + 12), QStringLiteral("30 cm"));
    // The height stands beside its line: the plate begins 20 units right of the window, 6 beyond
    // the line. The width above has its plate on the line itself.
    dimension(p, QPointF(lower.right() + 14, lower.top()),
              QPointF(lower.right() + 14, lower.bottom()),
              QPointF(lower.right() + 50, lower.center().y()), QStringLiteral("60 cm"));
    p.end();
    vignette(img, 0.25f);
    return img;
}

// zor204d: a shop window of one pane, 80 cm wide and 90 cm high, with pots behind the glass.
QImage shopWindow() {
    const QSize size(355, 300);
    QImage img = wallBackground(size, 2070);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = 2.5;
    // At 2.5 units per cm the glass is 200 by 225, which leaves room at the right and below for
    // the two measures.
    const QRectF glass(52, 40, 80 * k, 90 * k);
    p.setPen(Qt::NoPen);
    p.setBrush(Frame);
    p.drawRect(glass.adjusted(-7, -7, 7, 7));
    // Behind the glass: a shelf of pots, seen through it.
    p.setBrush(QColor(60, 90, 120));
    p.drawRect(glass);
    for (int i = 0; i < 4; ++i) {
        // The pots stand at x 82, 130, 178 and 226, and with 16 to each side they keep inside the
        // glass, which runs from 52 to 252. The neck overlaps the body by 2 units so that no gap
        // shows between them.
        const QPointF base(glass.left() + 30 + i * 48, glass.bottom() - 20);
        p.setBrush(i % 2 ? QColor(170, 80, 40) : QColor(190, 130, 60));
        p.drawEllipse(base + QPointF(0, -22), 16, 22);
        p.drawRect(QRectF(base.x() - 7, base.y() - 50, 14, 8));
    }
    // The glass over it, pale and shining.
    p.setBrush(QColor(Glass.red(), Glass.green(), Glass.blue(), 120));
    p.drawRect(glass);
    QPainterPath shine;
    shine.moveTo(glass.left() + 20, glass.bottom() - 10);
    shine.lineTo(glass.left() + 60, glass.bottom() - 10);
    shine.lineTo(glass.left() + 160, glass.top() + 10);
    shine.lineTo(glass.left() + 120, glass.top() + 10);
    shine.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(shine);
    dimension(p, QPointF(glass.left(), glass.bottom() + 16),
              QPointF(glass.right(), glass.bottom() + 16),
              QPointF(glass.center().x(), glass.bottom() + 16), QStringLiteral("80 cm"));
    dimension(p, QPointF(glass.right() + 18, glass.top()),
              QPointF(glass.right() + 18, glass.bottom()),
              QPointF(glass.right() + 50, glass.center().y()), QStringLiteral("90 cm"));
    p.end();
    vignette(img, 0.25f);
    return img;
}

// A wooden sign with dark letters.
void sign(QImage& img, const QRectF& r, const QString& text, double pixelSize) {
    // The sign opens its own painter, and Qt allows only one active painter on an image, so a
    // caller must have closed its own before this call.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 56, 28), 2));
    p.setBrush(QColor(236, 214, 168));
    p.drawRoundedRect(r, 4, 4);
    p.setFont(pictureFont(Face::Figure, pixelSize));
    p.setPen(Ink);
    p.drawText(r, Qt::AlignCenter, text);
}

// The market stall: a striped awning, spice mounds in baskets, a trader.
QImage stall(uint32_t seed) {
    const QSize size(416, 300);
    QImage img = canvas(size);
    // The sky reaches down to 140 and the stone starts at 120, so the stone covers the last 20
    // units and no gap can open between them.
    sky(img, QRect(0, 0, 416, 140), QColor(60, 100, 170), QColor(240, 190, 120), 0, seed);
    paintStone(img, QRect(0, 120, 416, 180), sandstone(), seed + 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Awning.
    for (int i = 0; i < 8; ++i) {
        // Eight stripes of 47 span x 20 to 396, from post to post. The curve's control point at y
        // 84 pulls each lower edge down to about 77, half of the way from 70.
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(186, 52, 28) : QColor(238, 212, 162));
        QPainterPath stripe;
        stripe.moveTo(20 + i * 47, 30);
        stripe.lineTo(20 + (i + 1) * 47, 30);
        stripe.lineTo(20 + (i + 1) * 47, 70);
        stripe.quadTo(20 + i * 47 + 23, 84, 20 + i * 47, 70);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.setBrush(QColor(110, 70, 36));
    p.drawRect(QRectF(18, 70, 6, 160));
    p.drawRect(QRectF(392, 70, 6, 160));
    // The counter.
    p.setBrush(QColor(130, 84, 44));
    p.drawRect(QRectF(10, 230, 396, 60));
    // The stall is handed on with no painter open, because its callers draw their goods and signs
    // on the same image. The counter top at y 230 is the level on which they place them.
    p.end();
    return img;
}

// The point base is the middle of the basket at counter height; the basket reaches 4 units below
// it and so seems to stand on the counter.
void spiceMound(QImage& img, QPointF base, double w, const QColor& c) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(170, 130, 80));
    p.drawRoundedRect(QRectF(base.x() - w / 2, base.y() - 24, w, 28), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath m;
    m.moveTo(base.x() - w / 2 + 4, base.y() - 22);
    // A curve of this kind rises only half as high as its control point. With w = 70 the control
    // point is 38.5 above the basket's edge and the heap about 19 high, so wider baskets also get
    // higher heaps.
    m.quadTo(base.x(), base.y() - 22 - w * 0.55, base.x() + w / 2 - 4, base.y() - 22);
    m.closeSubpath();
    p.drawPath(m);
}

// zor209: the stall; the price board at (328, 160)-(378, 185) shows the money's sign "E£",
// which the room covers until the pupil has named the money.
QImage marketStall() {
    QImage img = stall(2090);
    spiceMound(img, QPointF(80, 230), 70, QColor(200, 60, 30));
    spiceMound(img, QPointF(160, 230), 70, QColor(230, 180, 40));
    spiceMound(img, QPointF(240, 230), 70, QColor(130, 80, 40));
    {
        // The inner block closes this painter before sign opens another on the same image.
        QPainter p(&img);
        walkingPerson(p, QPointF(300, 232), 110, QColor(60, 90, 150));
    }
    sign(img, QRectF(328, 160, 50, 25), QStringLiteral("E£"), 18);
    goldStar(img, QPointF(360, 110), 6, 8, 0.4f);
    return img;
}

// zor210: saffron, 1 g for 5 E£, on a small balance.
QImage saffron() {
    QImage img = stall(2100);
    spiceMound(img, QPointF(150, 230), 120, QColor(210, 56, 24));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 110, 40), 3));
        p.drawLine(QPointF(300, 228), QPointF(300, 150));
        p.drawLine(QPointF(260, 150), QPointF(340, 150));
        p.setBrush(QColor(233, 165, 22));
        // Starting at 180 degrees and sweeping another 180 counter-clockwise gives the lower half
        // of the ellipse, a bowl with its flat side up. The bowls are centred on x 260 and 340,
        // the ends of the beam.
        p.drawChord(QRectF(244, 160, 32, 20), 180 * 16, 180 * 16);
        p.drawChord(QRectF(324, 160, 32, 20), 180 * 16, 180 * 16);
    }
    // The sign ends at y 164 and the heap of saffron, 33 high, peaks at 175, so the price stays
    // clear of it.
    sign(img, QRectF(110, 120, 150, 44), QStringLiteral("1 g = 5 E£"), 24);
    return img;
}

// zor210a: a 100 E£ note beside the bag of saffron.
QImage banknote() {
    QImage img = stall(2110);
    spiceMound(img, QPointF(90, 230), 90, QColor(210, 56, 24));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The note's lower edge at y 230 rests on the counter top.
    const QRectF note(170, 130, 210, 100);
    p.setPen(QPen(QColor(40, 90, 60), 3));
    p.setBrush(QColor(170, 210, 170));
    p.drawRoundedRect(note, 6, 6);
    p.setPen(QPen(QColor(40, 90, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(note.adjusted(8, 8, -8, -8), 4, 4);
    p.drawEllipse(QPointF(note.right() - 45, note.center().y()), 28, 28);
    p.setFont(pictureFont(Face::Figure, 40));
    p.setPen(QColor(30, 70, 44));
    // Taking 80 off the right keeps the number clear of the ring: its box ends at x 300 and the
    // ring starts at 307. The box for the money's sign below spans 307 to 363, exactly the ring's
    // width, so the sign is centred in it.
    p.drawText(note.adjusted(10, 0, -80, 0), Qt::AlignCenter, QStringLiteral("100"));
    p.setFont(pictureFont(Face::Figure, 18));
    p.drawText(QRectF(note.right() - 73, note.top(), 56, note.height()), Qt::AlignCenter,
               QStringLiteral("E£"));
    return img;
}

// The tray of 20 figs in four rows of five.
void figTray(QImage& img, QPointF topLeft) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 56, 28), 3));
    p.setBrush(QColor(176, 120, 64));
    p.drawRoundedRect(QRectF(topLeft, QSizeF(230, 160)), 10, 10);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // The outer columns lie 27 from the sides of the tray. A fig with its stem is 35 high
            // and the rows are 37 apart, so the figs never touch and can be counted one by one.
            const QPointF c = topLeft + QPointF(27 + col * 44, 24 + row * 37);
            // The outline pen is set anew for each fig, because the stem leaves the green pen
            // behind.
            p.setPen(QPen(QColor(50, 20, 40), 1.5));
            p.setBrush(QColor(110, 50, 100));
            QPainterPath fig;
            fig.moveTo(c + QPointF(0, -16));
            fig.cubicTo(c + QPointF(6, -10), c + QPointF(16, 4), c + QPointF(0, 14));
            fig.cubicTo(c + QPointF(-16, 4), c + QPointF(-6, -10), c + QPointF(0, -16));
            p.drawPath(fig);
            p.setPen(QPen(QColor(70, 110, 40), 2.5));
            p.drawLine(c + QPointF(0, -16), c + QPointF(2, -21));
        }
}

QImage figs(bool priced) {
    QImage img = stall(priced ? 2130 : 2120);
    // Without a price the tray is centred, (416 - 230) / 2 = 93. With one it moves to 30 and ends
    // at 260, which leaves 20 units before the sign.
    figTray(img, QPointF(priced ? 30 : 93, 110));
    if (priced) {
        sign(img, QRectF(280, 130, 110, 44), QStringLiteral("1 = 6 E£"), 22);
    }
    return img;
}

// The marks: a shining pane or a cracked one (windows), a gold coin or a dull one (market).
QImage paneMark(bool right) {
    const QSize size(54, 54);
    QImage img = canvas(size);
    paintStone(img, logicalRect(img), shadowStone(), right ? 5031 : 5032);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(9, 7, 36, 40), Frame);
        pane(p, QRectF(12, 10, 30, 34));
        if (!right) {
            p.setPen(QPen(QColor(30, 30, 40), 1.6));
            // The cracks all meet at (28, 26) and end inside the glass, so the frame stays whole.
            p.drawLine(QPointF(20, 12), QPointF(28, 26));
            p.drawLine(QPointF(28, 26), QPointF(22, 42));
            p.drawLine(QPointF(28, 26), QPointF(40, 32));
            p.drawLine(QPointF(28, 26), QPointF(38, 14));
        }
    }
    if (right)
        addGlow(img, QPointF(32, 18), 10, QColor(255, 255, 255), 1.0f);
    return img;
}

QImage coinMark(bool right) {
    const QSize size(54, 54);
    QImage img = canvas(size);
    paintStone(img, logicalRect(img), shadowStone(), right ? 5161 : 5162);
    // The mask only says where the coin is; black stands for covered, and the colour comes from
    // gild or inlay. Both marks use this one shape, so they differ in surface and sign but not in
    // outline.
    const Field coin = renderMask(size, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(27, 27), 19, 19);
    });
    dropShadow(img, coin, QPointF(1.5, 2), 2.0f, 0.8f);
    if (right) {
        // The box is the exact square around the disc, 27 - 19 = 8 and 2 x 19 = 38, and must
        // follow if the radius changes.
        gild(img, coin, QRectF(8, 8, 38, 38), 2.0f, 5163);
        goldenSign(img, QStringLiteral("sun"), QRectF(17, 17, 20, 20), false, 5164);
    } else {
        inlay(img, coin, QColor(120, 96, 80), 2.0f);
        const Field cross = renderMask(size, [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(19, 19), QPointF(35, 35));
            p.drawLine(QPointF(35, 19), QPointF(19, 35));
        });
        // The arms with their round caps reach about 14 from the centre, so the cross stays within
        // the disc's radius of 19.
        inlay(img, cross, QColor(170, 62, 40), 1.0f);
    }
    return img;
}

} // namespace

// Nothing is drawn here: each entry stores a function that makes its picture when called. The
// numbers in brackets in the descriptions are answers that follow from the drawings, so a changed
// count, measure or price has to be changed there too.
void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({"zor204a",
                   "jpg",
                   {355, 300},
                   1,
                   0,
                   "windows: a tower of 11 floors with 10 windows on each (110)",
                   [] {
                       // The size is written twice, in the entry and in this call, and the two
                       // must stay equal.
                       return tower({355, 300}, false);
                   }});
    out.push_back({"zor204b",
                   "jpg",
                   {355, 300},
                   1,
                   0,
                   "windows: a window of six panes under a round top pane (7, or 6)",
                   roundTopWindow});
    // The 13 is twelve panes plus the fan, and 180 is the way round the 30 by 60 part: 2 x (30 +
    // 60).
    out.push_back({"zor204c",
                   "jpg",
                   {355, 300},
                   1,
                   0,
                   "windows: twelve panes 30 cm x 60 cm and a fan light (13; strip 180 cm)",
                   fanLightWindow});
    out.push_back({"zor204d",
                   "jpg",
                   {355, 300},
                   1,
                   0,
                   "windows: a shop window of one pane, 80 cm x 90 cm (7200)",
                   shopWindow});
    out.push_back({"zor311",
                   "jpg",
                   {412, 244},
                   1,
                   0,
                   "windows: the tower at night, every window shining",
                   [] {
                       return tower({412, 244}, true);
                   }});
    out.push_back({"zor209",
                   "jpg",
                   {416, 300},
                   1,
                   0,
                   "market: a spice stall; the board at 328,160 shows the money's sign",
                   marketStall});
    out.push_back({"zor210", "jpg", {416, 300}, 1, 0, "market: saffron, 1 g = 5 E£", saffron});
    out.push_back({"zor210a", "jpg", {416, 300}, 1, 0, "market: a note of 100 E£", banknote});
    out.push_back(
        {"zor210b", "jpg", {416, 300}, 1, 0, "market: a tray of 20 figs, 4 rows of 5", [] {
             return figs(false);
         }});
    // The answer 120 is 20 figs at 6 each, from the tray's loops and the text of the sign.
    out.push_back(
        {"zor210c", "jpg", {416, 300}, 1, 0, "market: the 20 figs and the sign 1 = 6 E£ (120)", [] {
             return figs(true);
         }});
    out.push_back({"zor503", "bmp", {54, 54}, 1, 0, "windows: right mark, a shining pane", [] {
                       return paneMark(true);
                   }});
    out.push_back({"zor503g", "bmp", {54, 54}, 1, 0, "windows: wrong mark, a cracked pane", [] {
                       return paneMark(false);
                   }});
    out.push_back({"zor516", "bmp", {54, 54}, 1, 0, "market: right mark, a gold coin", [] {
                       return coinMark(true);
                   }});
    out.push_back({"zor516g", "bmp", {54, 54}, 1, 0, "market: wrong mark, a dull crossed coin", [] {
                       return coinMark(false);
                   }});
}

} // namespace tool::pictures::rooms::windows
