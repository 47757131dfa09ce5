// The cipher room's movie: letters and the numbers that stand for them.
#include "movie_scene.h"

#include <QLinearGradient>

namespace tool::movies::cipher {

namespace {

// "Ciphers": a scribe's dark tablet in torchlight. The letters A to H come in one by one and
// their numbers (1 to 8) glow up beneath them; then a row of numbers, 26 15 18 22, turns into
// the letters they stand for, Z O R V.
void drawCipher(Scene& s) {
    QPainter& p = s.p;
    QLinearGradient wallGradient(0, 0, 0, s.h);
    wallGradient.setColorAt(0, QColor(150, 100, 56));
    wallGradient.setColorAt(1, QColor(96, 62, 34));
    p.fillRect(QRectF(0, 0, s.w, s.h), wallGradient);
    drawGlyphBand(s, 0, s.h * 0.08, s.frame * 0.8, QColor(90, 60, 34));
    drawGlyphBand(s, s.h * 0.92, s.h * 0.08, -s.frame * 0.8, QColor(90, 60, 34));
    const QRectF slab(s.w * 0.06, s.h * 0.14, s.w * 0.88, s.h * 0.72);
    p.setPen(QPen(kGold, std::max(1.5, s.w / 200)));
    p.setBrush(QColor(36, 26, 18));
    p.drawRoundedRect(slab, s.w / 40, s.w / 40);
    drawTorch(s, s.w * 0.03, s.h * 0.5, s.h / 300);
    drawTorch(s, s.w * 0.97, s.h * 0.5, s.h / 300);

    QFont letterFont = titleFont(s, s.h * 0.11);
    QFont numberFont(QStringLiteral("sans"));
    numberFont.setPixelSize(std::max(1, int(s.h * 0.07)));
    numberFont.setBold(true);
    const double cell = slab.width() / 8;
    // First half: A..H with their numbers.
    const double first = ease(s.t, 0.0, 0.55);
    for (int i = 0; i < 8; ++i) {
        const double shown = clamp01(first * 8 - i);
        if (shown <= 0)
            break;
        const QRectF letterBox(slab.left() + i * cell, slab.top() + slab.height() * 0.06, cell,
                               slab.height() * 0.2);
        p.setOpacity(shown);
        p.setFont(letterFont);
        p.setPen(QColor(240, 226, 196));
        p.drawText(letterBox, Qt::AlignCenter, QString(QChar(u'A' + i)));
        p.setFont(numberFont);
        p.setPen(kGold);
        p.drawText(letterBox.translated(0, slab.height() * 0.2), Qt::AlignCenter,
                   QString::number(i + 1));
        p.setOpacity(1);
    }
    // Second half: the numbers of a word turn into its letters.
    const int numbers[4] = {26, 15, 18, 22};
    const double second = ease(s.t, 0.5, 0.95);
    const double wordCell = slab.width() / 5;
    for (int i = 0; i < 4; ++i) {
        const QRectF box(slab.left() + wordCell * (i + 0.5), slab.top() + slab.height() * 0.6,
                         wordCell, slab.height() * 0.3);
        const double turn = clamp01(second * 4 - i);
        if (s.t < 0.45)
            continue;
        p.setOpacity(clamp01((s.t - 0.45) * 10) * (1 - turn));
        p.setFont(numberFont);
        p.setPen(kGold);
        p.drawText(box, Qt::AlignCenter, QString::number(numbers[i]));
        p.setOpacity(turn);
        p.setFont(letterFont);
        p.setPen(QColor(255, 240, 180));
        p.drawText(box, Qt::AlignCenter, QString(QChar(u'A' + numbers[i] - 1)));
        p.setOpacity(1);
    }
    fadeEnds(s);
}

} // namespace

void addScenes(SceneTable& out) {
    out[QStringLiteral("chiff")] = drawCipher;
}

} // namespace tool::movies::cipher
