#include "key_cursor.h"

#include "key_steps.h"
#include "shell/look.h"

#include <QPainter>
#include <QPointer>

namespace game {

namespace {
// The frame stands this far outside its target, so it never hides what it frames.
constexpr int Margin = 4;
} // namespace

KeyCursor::KeyCursor(QWidget* parent, Targets targets, Pick pick)
    : QWidget(parent), targets_(std::move(targets)), pick_(std::move(pick)) {
    setObjectName(QStringLiteral("KeyCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hidden until the screen shows it or a key first asks for it: the targets may not exist
    // yet while the screen is being made.
    hide();
}

bool KeyCursor::takes(int virtualKey) {
    return kit::keyStepOf(virtualKey).has_value() || kit::keyPicks(virtualKey);
}

QRect KeyCursor::placeOf(const QWidget* on, const QWidget* widget) {
    if (widget == nullptr || !widget->isVisibleTo(on)) {
        return {};
    }
    return {widget->mapTo(on, QPoint(0, 0)), widget->size()};
}

bool KeyCursor::keyDown(int virtualKey) {
    if (!takes(virtualKey)) {
        return false;
    }
    if (isHidden()) {
        show();
        follow();
    }
    const std::vector<QRect> targets = targets_();
    if (const auto step = kit::keyStepOf(virtualKey)) {
        const int next = kit::keyStepTarget(targets, last_, *step);
        if (next >= 0) {
            current_ = next;
            placeOn(targets[std::size_t(next)]);
        }
        return true;
    }
    if (current_ < 0 || std::size_t(current_) >= targets.size() ||
        targets[std::size_t(current_)].isEmpty()) {
        follow();
        return true;
    }
    // The pick may close the screen, which frees this cursor with it.
    const QPointer<KeyCursor> self(this);
    pick_(current_);
    if (self) {
        follow();
    }
    return true;
}

void KeyCursor::setCurrent(int i) {
    const std::vector<QRect> targets = targets_();
    current_ = i;
    if (i >= 0 && std::size_t(i) < targets.size()) {
        last_ = targets[std::size_t(i)];
    }
    show();
    follow();
}

void KeyCursor::follow() {
    const std::vector<QRect> targets = targets_();
    if (!last_.isValid() && !targets.empty()) {
        last_ = targets.front();
    }
    if (current_ >= 0 && std::size_t(current_) < targets.size() &&
        !targets[std::size_t(current_)].isEmpty()) {
        placeOn(targets[std::size_t(current_)]);
        return;
    }
    const int next = kit::nearestTarget(targets, last_);
    if (next >= 0) {
        current_ = next;
        placeOn(targets[std::size_t(next)]);
    }
}

void KeyCursor::placeOn(const QRect& target) {
    last_ = target;
    setGeometry(target.adjusted(-Margin, -Margin, Margin, Margin));
    raise();
    update();
}

void KeyCursor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    // A dark rim under the gold keeps the frame seen on sand and on gold alike.
    p.setPen(QPen(QColor(40, 24, 0, 200), 4));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(QPen(kit::kGold, 2.5));
    p.drawRoundedRect(r, 5, 5);
}

} // namespace game

#include "moc_key_cursor.cpp"
