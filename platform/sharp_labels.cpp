/*
 * Takes over the painting of certain picture labels through one event filter on the application,
 * which sees events before the widgets do. Labels that fail a condition fall through to Qt's own
 * painting.
 */
#include "sharp_labels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace platform {

namespace {

class SharpLabelPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        auto* label = qobject_cast<QLabel*>(watched);
        if (label == nullptr) {
            return false;
        }
        const QPixmap picture = label->pixmap();
        // Only what a plain label would draw the same way: a picture, unscaled, without frame,
        // style sheet or disabled look; everything else is the label's own.
        if (picture.isNull() || picture.devicePixelRatio() <= 1.0 || label->hasScaledContents() ||
            label->frameShape() != QFrame::NoFrame || !label->styleSheet().isEmpty() ||
            !label->isEnabled()) {
            return false;
        }
        const int margin = label->margin();
        // Repeats the label's own layout: the margin comes off first, then the picture is aligned
        // by its logical size, so a 200 pixel wide picture of ratio 2 takes 100.
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QRect placed = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                 picture.deviceIndependentSize().toSize(), area);
        QPainter painter(label);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(area);
        painter.drawPixmap(placed.topLeft(), picture);
        // True ends the event here; otherwise the label would paint its own version over this one.
        return true;
    }
};

} // namespace

void drawLabelPicturesSharp() {
    static SharpLabelPainter* painter = nullptr;
    // Without an application nothing is installed and the pointer stays null, so a later call can
    // still succeed.
    if (painter == nullptr && qApp != nullptr) {
        painter = new SharpLabelPainter(qApp);
        qApp->installEventFilter(painter);
    }
}

} // namespace platform
