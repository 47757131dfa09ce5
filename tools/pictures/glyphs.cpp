/*
 * Turns an SVG sheet of signs into coverage masks and works those masks into pictures as gold,
 * carving or paint. load() parses the sheet into one shared object that get() hands out, so a
 * successful load() has to come before anything that draws a sign. mask() renders one sign at a
 * given box; goldenSign() and frieze() pass such masks on to the material functions. Where a
 * shadow and gold are both laid, the shadow goes first and the gold last, over any paint.
 */
#include "glyphs.h"

#include "materials.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace tool::pictures {

namespace {
Glyphs* instance = nullptr;
}

// Defined here because the unique_ptr member needs the complete QSvgRenderer to delete it, and the
// header only declares that class.
Glyphs::~Glyphs() = default;

bool Glyphs::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the sign sheet %1").arg(path);
        return false;
    }
    const QByteArray data = file.readAll();
    auto glyphs = new Glyphs;
    glyphs->renderer_ = std::make_unique<QSvgRenderer>(data);
    if (!glyphs->renderer_->isValid()) {
        delete glyphs;
        *error = QStringLiteral("the sign sheet %1 is not valid SVG").arg(path);
        return false;
    }
    // Finds groups whose id is the first attribute, in double quotes. frieze() draws from this
    // list when it is given no signs.
    static const QRegularExpression groupId(QStringLiteral("<g\\s+id=\"([A-Za-z0-9_-]+)\""));
    for (auto it = groupId.globalMatch(QString::fromUtf8(data)); it.hasNext();)
        glyphs->ids_ << it.next().captured(1);
    // Swapped in after parsing has succeeded, so a failed load() keeps the earlier sheet.
    // References taken from get() end here.
    delete instance;
    instance = glyphs;
    return true;
}

const Glyphs& Glyphs::get() {
    Q_ASSERT(instance);
    return *instance;
}

Field Glyphs::mask(const QString& id, QSize canvasSize, const QRectF& box, bool mirrored) const {
    return renderMask(canvasSize, [&](QPainter& p) {
        if (mirrored) {
            // Together these send x to 2 * centre - x: in a box from 10 to 30, x 12 lands on 28.
            p.translate(box.center().x() * 2, 0);
            p.scale(-1, 1);
        }
        // Every sign is drawn in a 100 x 100 cell; the cell, not the sign's own bounds, is fitted,
        // so signs keep their relative sizes and baselines in a frieze.
        const double side = std::min(box.width(), box.height());
        const QRectF cell(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        const QRectF bounds = renderer_->boundsOnElement(id);
        // With a side of 50, a sign whose bounds start at 20 and are 60 wide starts 10 into the
        // cell and is 30 wide.
        const QRectF target(cell.left() + bounds.left() / 100.0 * side,
                            cell.top() + bounds.top() / 100.0 * side, bounds.width() / 100.0 * side,
                            bounds.height() / 100.0 * side);
        renderer_->render(&p, id, target);
    });
}

void goldenSign(QImage& img, const QString& id, const QRectF& box, bool mirrored, uint32_t seed) {
    const QSize size = logicalSize(img);
    const Field glyph = Glyphs::get().mask(id, size, box, mirrored);
    dropShadow(img, glyph, QPointF(1, 1.5), 1.2f, 0.85f);
    if (id == QLatin1String("eye")) {
        const double side = std::min(box.width(), box.height());
        const QPointF origin(box.center().x() - side / 2, box.center().y() - side / 2);
        // Takes sheet coordinates (0 to 100) to the canvas through the same cell as mask(), so the
        // painted eye follows the sign, mirrored or not.
        auto at = [&](double u, double v) {
            return origin + QPointF(mirrored ? 100 - u : u, v) * (side / 100.0);
        };
        QPainterPath white;
        white.moveTo(at(20, 46));
        white.cubicTo(at(34, 35), at(66, 34), at(82, 45));
        white.cubicTo(at(66, 56), at(36, 58), at(20, 46));
        inlay(img, pathMask(size, white), QColor(246, 238, 220), 1.0f);
        const Field pupil = renderMask(size, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(at(51, 45), side * 0.085, side * 0.085);
        });
        inlay(img, pupil, QColor(20, 24, 60), 0.8f);
    }
    gild(img, glyph, box, 1.1f, seed);
}

void goldRule(QImage& img, const QRectF& bar) {
    const Field m = renderMask(logicalSize(img), [&](QPainter& p) { p.fillRect(bar, Qt::black); });
    dropShadow(img, m, QPointF(0, 1.5), 1.5f, 0.6f);
    gild(img, m, bar.adjusted(0, -2, 0, 2), 1.0f);
}

void frieze(QImage& img, const QRect& band, FriezeStyle style, uint32_t seed,
            const QStringList& signs) {
    const Glyphs& g = Glyphs::get();
    const QStringList pool = signs.isEmpty() ? g.ids() : signs;
    const double rule = std::max(2.0, band.height() * 0.09);
    const QRectF inner(band.left(), band.top() + rule, band.width(), band.height() - 2 * rule);
    const double cell = inner.height() * 0.86;
    const double gap = cell * 0.22;
    // n cells need n - 1 gaps, hence the added gap. A 640 x 30 band has cells of 21.16 and gaps of
    // 4.65, so 644.65 / 25.81 gives 24 signs, with 12.6 left over at either end.
    const int count = std::max(1, static_cast<int>((inner.width() + gap) / (cell + gap)));
    const double used = count * cell + (count - 1) * gap;
    double x = inner.left() + (inner.width() - used) / 2;
    Dice dice(seed);

    Field all(logicalSize(img), 0.0f);
    std::vector<std::pair<Field, int>> painted;
    for (int i = 0; i < count; ++i, x += cell + gap) {
        const QString id = pool[dice.range(0, static_cast<int>(pool.size()) - 1)];
        const Field m =
            g.mask(id, logicalSize(img), QRectF(x, inner.center().y() - cell / 2, cell, cell));
        all = maximum(all, m);
        // Paint needs the signs one by one, as the colour changes with i % 4; the other styles use
        // just the union.
        if (style == FriezeStyle::Painted)
            painted.emplace_back(m, i % 4);
    }
    switch (style) {
    case FriezeStyle::Carved:
        carve(img, all, 1.4f, 0.6f);
        break;
    case FriezeStyle::Gilded:
        dropShadow(img, all, QPointF(1, 1.5), 1.2f, 0.75f);
        gild(img, all, inner, 1.2f, seed);
        break;
    case FriezeStyle::Painted: {
        const QColor paints[] = {colour::lapis, colour::turquoise, colour::carnelian, colour::gold};
        carve(img, all, 1.2f, 0.75f);
        for (const auto& [m, k] : painted) {
            Field core = m;
            remap(core, 0.45f, 1.0f);
            fillMask(img, core, paints[k], 0.72f);
        }
        break;
    }
    }
    goldRule(img, QRectF(band.left(), band.top(), band.width(), rule));
    // QRect::bottom() is one less than top plus height, hence the + 1.
    goldRule(img, QRectF(band.left(), band.bottom() + 1 - rule, band.width(), rule));
}

} // namespace tool::pictures
