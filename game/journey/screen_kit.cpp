/*
 * Builds the fonts and labels that the journey screens share. Both label makers run through
 * shape(), so a plain and a rimmed label differ only in how they paint. The parent widget owns the
 * label returned.
 */
#include "screen_kit.h"

#include <QPainter>

namespace game::kit {

namespace {

class HaloLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's painting entirely, so only text is drawn, never a pixmap. Seven dark
    // copies go down first and the coloured words last, on top. The rim reaches 1 pixel up and
    // left and 2 down and right, and is cut off if the label's rectangle is too tight.
    void paintEvent(QPaintEvent*) override {
        if (text().isEmpty()) {
            return;
        }
        QPainter p(this);
        p.setFont(font());
        const QRect r = contentsRect();
        const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        p.setPen(QColor(0, 0, 0, 220));
        for (const QPoint& by : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1),
                                 QPoint(2, 2), QPoint(0, 2), QPoint(2, 0)}) {
            p.drawText(r.translated(by), flags, text());
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, flags, text());
    }
};

void shape(QLabel* l, const QRect& geometry, const QFont& font, const QColor& colour,
           Qt::Alignment alignment, bool transparentForMouse) {
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(alignment);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, transparentForMouse);
    setColour(l, colour);
}

} // namespace

QFont face(const QString& family, int pixels, bool bold) {
    QFont f(family);
    // Pixels rather than points, so the text keeps its proportion to the fixed label rectangles
    // whatever the screen's resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
              Qt::Alignment alignment, bool transparentForMouse) {
    auto* l = new QLabel(parent);
    shape(l, geometry, font, colour, alignment, transparentForMouse);
    return l;
}

QLabel* haloLabel(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment, bool transparentForMouse) {
    auto* l = new HaloLabel(parent);
    shape(l, geometry, font, colour, alignment, transparentForMouse);
    return l;
}

void setColour(QLabel* l, const QColor& colour) {
    QPalette p = l->palette();
    // HaloLabel reads this same palette role when it paints, so recolouring works for both kinds
    // of label.
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

} // namespace game::kit
