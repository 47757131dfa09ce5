/*
 * Draws two mouse-driven buttons by hand on top of QAbstractButton, which supplies the pressed,
 * checked and enabled flags. The setters store a look and ask for a repaint; the paint handlers
 * then derive the current look from those flags each time, so no separate copy of the state can go
 * stale. The picture button also tracks the mouse through its enter and leave events, while the
 * round one narrows its clickable area to the ellipse it draws.
 */
#include "picture_button.h"

#include "picture_size.h"

#include <QPainter>
#include <QRadialGradient>

namespace platform {

namespace {
// The enum's order is the array index: Up 0, Down 1, Hot 2. A new state needs the arrays in the
// header to grow with it.
int slot(PictureButton::State state) {
    return static_cast<int>(state);
}
} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPicture(State state, const QPixmap& picture) {
    pictures_[slot(state)] = picture;
    update();
}

QPixmap PictureButton::picture(State state) const {
    return pictures_[slot(state)];
}

void PictureButton::setTextColour(State state, const QColor& colour) {
    colours_[slot(state)] = colour;
    update();
}

QColor PictureButton::textColour(State state) const {
    return colours_[slot(state)];
}

// Down outranks Hot, so a pressed or checked button looks the same with the mouse over it. A
// disabled button ignores the mouse but still shows Down while checked.
PictureButton::State PictureButton::visualState() const {
    if (isDown() || (isCheckable() && isChecked())) {
        return State::Down;
    }
    return hot_ && isEnabled() ? State::Hot : State::Up;
}

QSize PictureButton::sizeHint() const {
    // Index 0 is the Up picture, which alone sets the size; pictures of the other states are
    // stretched to the widget when painted.
    const QPixmap& up = pictures_[0];
    return up.isNull() ? QSize(80, 28) : pictureSize(up);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const State state = visualState();
    const QPixmap& picture = pictures_[slot(state)];
    if (!picture.isNull()) {
        painter.drawPixmap(rect(), picture);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? colours_[slot(state)] : QColor(110, 100, 90));
        // The caption moves one pixel right and down with the press.
        const QRect textRect = state == State::Down ? rect().translated(1, 1) : rect();
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
    }
}

void PictureButton::enterEvent(QEnterEvent* event) {
    hot_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hot_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

RoundButton::RoundButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
}

void RoundButton::setFaceColour(const QColor& colour) {
    face_ = colour;
    update();
}

void RoundButton::setCaptionColour(const QColor& colour) {
    caption_ = colour;
    update();
}

// Scales the distance from the centre by each half-axis, so the ellipse becomes a unit circle. In
// a 40 by 40 button, (20, 2) gives 0 + 0.81 and hits, while the corner point (2, 2) gives 0.81 +
// 0.81 = 1.62 and misses.
bool RoundButton::hitButton(const QPoint& pos) const {
    const QPointF c = QRectF(rect()).center();
    const double rx = width() / 2.0;
    const double ry = height() / 2.0;
    // An empty widget would otherwise divide by zero below.
    if (rx <= 0 || ry <= 0) {
        return false;
    }
    const double dx = (pos.x() - c.x()) / rx;
    const double dy = (pos.y() - c.y()) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void RoundButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the antialiased outline, which the widget's edge would cut.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool down = isDown() || (isCheckable() && isChecked());
    const QColor face = isEnabled() ? face_ : QColor(120, 110, 100);
    // A dome: lit from the top left when up, from the bottom right when pressed.
    QRadialGradient dome(down ? r.center() + QPointF(r.width() * 0.2, r.height() * 0.2)
                              : r.center() - QPointF(r.width() * 0.2, r.height() * 0.2),
                         r.width() * 0.75);
    dome.setColorAt(0, face.lighter(160));
    dome.setColorAt(0.6, face);
    dome.setColorAt(1, face.darker(200));
    painter.setPen(QPen(face.darker(250), 1));
    painter.setBrush(dome);
    painter.drawEllipse(r);
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(caption_);
        painter.drawText(down ? r.translated(1, 1) : r, Qt::AlignCenter, text());
    }
}

} // namespace platform
