#include "look.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace game::kit {

namespace {

class HaloLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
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

void setColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

QLabel* roomTitle(QWidget* pBack, const QString& title) {
    auto* l = new QLabel(title, pBack);
    l->setObjectName(QStringLiteral("LRumsNamn"));
    l->setGeometry(10, 3, 620, 41);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(face(faces::comic, 25, true));
    setColour(l, kGold);
    return l;
}

QPlainTextEdit* instructionLine(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFont(face(faces::comic, 16, true));
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, QColor(40, 24, 10, 200));
    p.setColor(QPalette::Text, QColor(240, 222, 180));
    memo->setPalette(p);
    memo->hide();
    return memo;
}

} // namespace game::kit
