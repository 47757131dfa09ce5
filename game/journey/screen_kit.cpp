#include "screen_kit.h"

namespace game::kit {

QFont face(const QString& family, int pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
              Qt::Alignment alignment, bool transparentForMouse) {
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(alignment);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, transparentForMouse);
    setColour(l, colour);
    return l;
}

void setColour(QLabel* l, const QColor& colour) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

} // namespace game::kit
