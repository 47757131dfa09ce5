/*
 * Paints a dial in two layers: a cached picture of the face and a needle drawn over it. The
 * setters for looks and scale go through store() and, on a real change, faceChanged(), which drops
 * the picture so that the next paintEvent() draws it anew. setPosition() leaves the picture alone
 * and asks for a repaint of the needle's surroundings. Places and sizes come from a GaugeGeometry
 * built afresh from currentScale() whenever they are needed.
 */
#include "rooms/geometry/inequalities/gauge.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace game::inequalities {

TMotoMetr::TMotoMetr(QWidget* parent) : QWidget(parent) {
    // Qt then clears nothing before painting, so paintEvent() has to cover the whole dirty area;
    // the face does so, as drawFace() first fills the full rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    scale_.maxValue = 70;
    scale_.marks = 7;
    // Whole-number division: 70 / 3 gives 23, and 70 / 2 below gives 35.
    scale_.dangerZoneMin = 70 / 3;
    scale_.dangerZoneMax = 70 / 2;
    resize(210, 210);
}

namespace {

// Stores a new value; answers whether it differed.
template <class T> bool store(T& member, const T& value) {
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

} // namespace

void TMotoMetr::setFontName(const QString& value) {
    if (store(fontName_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setColorScale(const QColor& value) {
    if (store(colorScale_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setColorBack(const QColor& value) {
    if (store(colorBack_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setColorFont(const QColor& value) {
    if (store(colorFont_, value)) {
        faceChanged();
    }
}

// The needle is not part of the face, but this route also asks for the repaint that shows its new
// colour.
void TMotoMetr::setColorNeedle(const QColor& value) {
    if (store(colorNeedle_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setColorDangerZ(const QColor& value) {
    if (store(colorDangerZ_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setColorBorder(const QColor& value) {
    if (store(colorBorder_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setMaxValue(int value) {
    if (store(scale_.maxValue, value)) {
        faceChanged();
    }
}

void TMotoMetr::setMarks(int value) {
    if (store(scale_.marks, value)) {
        faceChanged();
    }
}

void TMotoMetr::setUnits(const QString& value) {
    if (store(units_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setTitle(const QString& value) {
    if (store(title_, value)) {
        faceChanged();
    }
}

void TMotoMetr::setDangerZone(bool value) {
    if (store(scale_.dangerZone, value)) {
        faceChanged();
    }
}

void TMotoMetr::setDangerZoneMin(double value) {
    if (store(scale_.dangerZoneMin, value)) {
        faceChanged();
    }
}

void TMotoMetr::setDangerZoneMax(double value) {
    if (store(scale_.dangerZoneMax, value)) {
        faceChanged();
    }
}

void TMotoMetr::setPosition(double value) {
    if (value == position_) {
        return;
    }
    const GaugeGeometry g(currentScale());
    // Taken before position_ changes, so that the old needle is wiped along with the new one being
    // drawn.
    const QRect before = needleRect(position_);
    // With a maximum of 12, a value of 14 is kept as 12. Without a needle there is no range to
    // limit to, and the value is kept as given.
    position_ = g.hasNeedle() ? g.limited(value) : value;
    update(before.united(needleRect(position_)));
}

// The size comes from the widget at each call, so the width and height held in scale_ are not used
// for drawing.
GaugeScale TMotoMetr::currentScale() const {
    GaugeScale s = scale_;
    s.width = width();
    s.height = height();
    return s;
}

// A null picture is the mark by which paintEvent() knows that the face must be drawn again.
void TMotoMetr::faceChanged() {
    face_ = QPixmap();
    update();
}

void TMotoMetr::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (faceSize_ != size()) {
        faceChanged();
    }
}

QRect TMotoMetr::needleRect(double position) const {
    const GaugeGeometry g(currentScale());
    if (!g.hasNeedle()) {
        return {};
    }
    const GaugeLine l = g.needle(g.limited(position));
    // The needle may point left or up, which would give a negative width or height without
    // normalized(). The 3 pixels around it take in the pen's width, its round caps and the
    // smoothed edges.
    return QRect(l.from, l.to).normalized().adjusted(-3, -3, 3, 3);
}

// Later steps paint over earlier ones: the disc and hub come first, then the texts, the zone, and
// last the numbers and marks, so the zone cannot hide the scale.
void TMotoMetr::drawFace(QPainter& p) const {
    const GaugeGeometry g(currentScale());
    const int r = g.radius();
    const QPoint c = g.centre();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), colorBack_);
    p.setPen(QPen(colorBorder_, 3));
    p.setBrush(colorScale_);
    p.drawEllipse(c, r + 3, r + 3);
    p.setPen(QPen(colorBorder_, 1));
    p.drawEllipse(c, g.hubRadius(), g.hubRadius());

    // Centres the text on the anchor and rests its descent there: a text 40 wide at x = 100 starts
    // at 80.
    auto bottomCentre = [&p](const QPoint& anchor, const QString& text) {
        const QFontMetrics m(p.font());
        const int w = m.horizontalAdvance(text);
        p.drawText(QPoint(anchor.x() - w / 2, anchor.y() - m.descent()), text);
    };
    QFont font(fontName_);
    // A point size must be above zero, which a very small gauge might not give.
    font.setPointSize(std::max(1, g.textSize()));
    p.setFont(font);
    p.setPen(colorFont_);
    bottomCentre(g.titleAnchor(), title_);
    bottomCentre(g.unitsAnchor(), units_);
    bottomCentre(g.makerAnchor(), QStringLiteral("Varnum"));

    const QList<QPoint> zone = g.zonePolygon();
    if (!zone.isEmpty()) {
        p.setPen(QPen(colorDangerZ_, 3));
        p.setBrush(colorDangerZ_);
        p.drawPolygon(QPolygon(zone));
        p.setBrush(colorScale_);
    }

    QFont bold(fontName_);
    bold.setPointSize(std::max(1, g.numberSize()));
    bold.setBold(true);
    p.setFont(bold);
    // bottomCentre() puts the text's bottom at the point it is given, so moving down by half the
    // height brings the number's middle to its anchor.
    const int halfA = QFontMetrics(bold).height() / 2;
    for (const GaugeNumber& n : g.numbers()) {
        bottomCentre(n.anchor + QPoint(0, halfA), n.text);
    }
    p.setPen(QPen(colorFont_, 2));
    for (const GaugeLine& l : g.majorMarks()) {
        p.drawLine(l.from, l.to);
    }
    p.setPen(QPen(colorFont_, 1));
    for (const GaugeLine& l : g.minorMarks()) {
        p.drawLine(l.from, l.to);
    }
}

void TMotoMetr::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The face is kept as a picture at the resolution the widget is shown at (the virtual
    // screen scales the painter), so it stays crisp and is drawn only when it changes.
    const qreal scale = std::max<qreal>(1.0, p.worldTransform().m11() * devicePixelRatioF());
    if (face_.isNull() || faceScale_ != scale || faceSize_ != size()) {
        face_ = QPixmap((QSizeF(size()) * scale).toSize());
        // With the ratio set before the painter opens, drawFace() can work in widget coordinates
        // at any resolution.
        face_.setDevicePixelRatio(scale);
        QPainter fp(&face_);
        drawFace(fp);
        faceScale_ = scale;
        faceSize_ = size();
        ++faceDrawings_;
    }
    const QRect dirty = event->rect();
    // The source rectangle counts the picture's own pixels: at scale 2, a dirty area at (10, 20)
    // of 30 by 40 is read from (20, 40) at 60 by 80.
    p.drawPixmap(dirty, face_,
                 QRectF(QPointF(dirty.topLeft()) * scale, QSizeF(dirty.size()) * scale));
    const GaugeGeometry g(currentScale());
    if (g.hasNeedle()) {
        const GaugeLine l = g.needle(position_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colorNeedle_, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(l.from, l.to);
    }
}

} // namespace game::inequalities

#include "moc_gauge.cpp"
