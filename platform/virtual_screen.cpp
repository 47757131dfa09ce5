#include "virtual_screen.h"

#include "display.h"
#include "form.h"
#include "keyboard.h"
#include "sharp_labels.h"
#include "timing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A rectangle of logical pixels in the display's pixels.
QRect inDevicePixels(const QRect& logical, qreal ratio) {
    return {QPoint(int(std::lround(logical.x() * ratio)), int(std::lround(logical.y() * ratio))),
            QSize(int(std::lround(logical.width() * ratio)),
                  int(std::lround(logical.height() * ratio)))};
}

// The part of `area` (device pixels) where the moving picture differs from the still one, when
// the still one is a single colour throughout (the black main form behind a room): the rest of
// the moving picture is that colour too and changes nothing wherever it slides. `area` itself
// when the still picture has more than one colour; empty when nothing differs.
QRect changingPart(const QImage& still, const QImage& moving, const QRect& area) {
    if (still.size() != moving.size() || still.format() != moving.format() || still.depth() != 32 ||
        still.isNull()) {
        return area;
    }
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const quint32*>(image.constScanLine(y));
    };
    const quint32 ground = row(still, 0)[0];
    for (int y = 0; y < still.height(); ++y) {
        const quint32* line = row(still, y);
        if (std::any_of(line, line + still.width(), [ground](quint32 p) { return p != ground; })) {
            return area;
        }
    }
    const QRect inside = area & moving.rect();
    int left = inside.right() + 1;
    int right = inside.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const quint32* line = row(moving, y);
        const quint32* from = line + inside.left();
        const quint32* to = line + inside.right() + 1;
        const auto differs = [ground](quint32 p) { return p != ground; };
        const quint32* first = std::find_if(from, to, differs);
        if (first == to) {
            continue;
        }
        const auto last = std::find_if(std::make_reverse_iterator(to),
                                       std::make_reverse_iterator(first), differs);
        left = std::min(left, int(first - line));
        right = std::max(right, int(last.base() - line) - 1);
        top = top < 0 ? y : top;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Opaque pictures in the display's own format copy without blending.
QPixmap opaque(const QPixmap& picture) {
    if (!picture.hasAlphaChannel()) {
        return picture;
    }
    QPixmap solid = QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_RGB32));
    solid.setDevicePixelRatio(picture.devicePixelRatio());
    return solid;
}

// The widget that holds every form. Tab, and a control hidden or disabled while it holds the
// keyboard, end here as they go up the parents: the keyboard decides where the focus goes.
class Stage : public QWidget {
public:
    Keyboard* keyboard = nullptr;

protected:
    bool focusNextPrevChild(bool next) override {
        if (keyboard != nullptr && keyboard->moveFocus(next)) {
            return true;
        }
        return QWidget::focusNextPrevChild(next);
    }
};

} // namespace

VirtualScreen::VirtualScreen(QWidget* parent)
    : VirtualScreen(std::make_unique<Timing>(), nullptr, parent) {}

VirtualScreen::VirtualScreen(Timing& timing, QWidget* parent)
    : VirtualScreen(nullptr, &timing, parent) {}

VirtualScreen::VirtualScreen(std::unique_ptr<Timing> ownTiming, Timing* timing, QWidget* parent)
    : QGraphicsView(parent), ownTiming_(std::move(ownTiming)),
      timing_(timing != nullptr ? timing : ownTiming_.get()) {
    setObjectName(QStringLiteral("VirtualScreen"));
    // Pictures loaded at twice the size for a display that enlarges the stage stay sharp.
    drawLabelPicturesSharp();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::Base, Qt::black);
    setPalette(black);

    auto* scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);

    auto* stage = new Stage;
    stage_ = stage;
    stage_->setObjectName(QStringLiteral("Stage"));
    stage_->setPalette(black);
    stage_->setAutoFillBackground(true);
    stage_->setFixedSize(logicalSize_);
    proxy_ = scene->addWidget(stage_);
    proxy_->setPos(0, 0);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(logicalSize_)));
    setFocusPolicy(Qt::StrongFocus);
    keyboard_ = new Keyboard(stage_, this);
    stage->keyboard = keyboard_;
    refit();
}

VirtualScreen::~VirtualScreen() {
    // The forms on the stage go first, while the screen is whole; as it goes, a closing form
    // has no screen to tell.
    closing_ = true;
    // The keyboard stops watching first: the widgets it knows are about to go.
    delete keyboard_;
    keyboard_ = nullptr;
    delete proxy_;
    proxy_ = nullptr;
    stage_ = nullptr;
}

VirtualScreen* VirtualScreen::of(const QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    const QWidget* top = widget->window();
    const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
    if (proxy == nullptr || proxy->scene() == nullptr) {
        return nullptr;
    }
    for (QGraphicsView* view : proxy->scene()->views()) {
        if (auto* screen = qobject_cast<VirtualScreen*>(view); screen && screen->stage() == top) {
            return screen;
        }
    }
    return nullptr;
}

double VirtualScreen::pictureEnlargement() const {
    if (isVisible() && !viewport()->size().isEmpty()) {
        return scale_ * viewport()->devicePixelRatioF();
    }
    const QScreen* display = QGuiApplication::primaryScreen();
    if (display == nullptr) {
        return scale_;
    }
    const QSize size = display->geometry().size();
    return std::min(double(size.width()) / logicalSize_.width(),
                    double(size.height()) / logicalSize_.height()) *
           display->devicePixelRatio();
}

QPoint VirtualScreen::playAreaOrigin() const {
    return {logicalSize_.width() / 2 - 320, logicalSize_.height() / 2 - 240};
}

void VirtualScreen::showOnWholeScreen() {
    setWindowFlag(Qt::FramelessWindowHint, true);
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        setGeometry(display->geometry());
    }
    showFullScreen();
    activateWindow();
}

void VirtualScreen::setLogicalSize(QSize size) {
    // An empty size would make refit() divide by zero. An unchanged size sends no signal.
    if (size == logicalSize_ || size.isEmpty()) {
        return;
    }
    logicalSize_ = size;
    stage_->setFixedSize(size);
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    // Refit comes before the signal, so that listeners already see the new scale.
    refit();
    emit logicalSizeChanged(size);
}

void VirtualScreen::refit() {
    const QSize view = viewport()->size();
    if (view.isEmpty()) {
        return;
    }
    // The smaller ratio lets the whole stage fit. For 1024 x 768 on 1920 x 1080 the ratios are
    // 1.875 and 1.40625; the second gives a picture 1440 wide, with 240 black pixels on each side.
    scale_ = std::min(double(view.width()) / logicalSize_.width(),
                      double(view.height()) / logicalSize_.height());
    setTransform(QTransform::fromScale(scale_, scale_));
    centerOn(QPointF(logicalSize_.width() / 2.0, logicalSize_.height() / 2.0));
}

void VirtualScreen::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    refit();
}

void VirtualScreen::mousePressEvent(QMouseEvent* event) {
    // Beside the stage (the black bars of a display of another shape) there is nothing to
    // click, and the scene would take the keyboard away from the stage.
    if (itemAt(event->position().toPoint()) == nullptr) {
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void VirtualScreen::mouseDoubleClickEvent(QMouseEvent* event) {
    if (itemAt(event->position().toPoint()) == nullptr) {
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void VirtualScreen::closeEvent(QCloseEvent* event) {
    // The game decides when it ends; a request from outside goes to it.
    if (receivers(SIGNAL(closeRequested())) > 0) {
        // Ignoring the event keeps the window open until a receiver of the signal acts. With no
        // receiver the view closes as usual.
        event->ignore();
        emit closeRequested();
        return;
    }
    QGraphicsView::closeEvent(event);
}

void VirtualScreen::addOverlay(QWidget* widget) {
    if (widget != nullptr && !overlays_.contains(widget)) {
        overlays_.append(widget);
    }
    raiseOverlays();
}

void VirtualScreen::raiseOverlays() {
    for (const QPointer<QWidget>& w : overlays_) {
        if (w) {
            w->raise();
        }
    }
    for (Form* f : openForms()) {
        if (f->staysOnTop()) {
            f->raise();
        }
    }
}

void VirtualScreen::paintNow() {
    viewport()->repaint();
}

QPoint VirtualScreen::deviceOffset(QPoint logical) const {
    // Whole device pixels, so each step is a plain copy of the pictures.
    const qreal ratio = viewport()->devicePixelRatioF();
    const QPointF shift = transform().map(QPointF(logical)) - transform().map(QPointF(0, 0));
    return {int(std::round(shift.x() * ratio) / ratio), int(std::round(shift.y() * ratio) / ratio)};
}

void VirtualScreen::beginSlide(const QList<QWidget*>& moving) {
    endSlide();
    QRect area;
    QList<QWidget*> shown;
    for (QWidget* w : moving) {
        if (w == nullptr || !w->isVisible()) {
            continue;
        }
        const QRect onStage(w->mapTo(stage_, QPoint(0, 0)), w->size());
        area |= mapFromScene(proxy_->mapToScene(QRectF(onStage))).boundingRect();
        shown.append(w);
    }
    if (shown.isEmpty() || !isVisible()) {
        return;
    }
    slide_.moving = opaque(viewport()->grab());
    // Out of sight rather than hidden: hiding would move the keyboard focus.
    const QPoint away(0, 4 * (logicalSize_.height() + 1200));
    for (QWidget* w : shown) {
        w->move(w->pos() + away);
    }
    slide_.still = opaque(viewport()->grab());
    for (QWidget* w : shown) {
        w->move(w->pos() - away);
    }
    slide_.area = area.adjusted(-1, -1, 1, 1) & viewport()->rect();
    slide_.shown = {};
    slide_.active = true;
    // Only what differs from a plain ground moves: a room's black margins slide over black.
    const qreal ratio = slide_.moving.devicePixelRatio();
    const QRect part = changingPart(slide_.still.toImage(), slide_.moving.toImage(),
                                    inDevicePixels(slide_.area, ratio));
    const QRect logicalPart(
        QPoint(int(std::floor(part.left() / ratio)), int(std::floor(part.top() / ratio))),
        QPoint(int(std::ceil((part.right() + 1) / ratio)) - 1,
               int(std::ceil((part.bottom() + 1) / ratio)) - 1));
    slide_.area = part.isEmpty() ? QRect() : logicalPart & slide_.area;
    // Where the display can keep the moving picture, it copies it to each new place itself: a
    // step then costs the game only the strip the picture uncovers, however large the display.
    if (QWindow* own = window()->windowHandle(); own != nullptr && !slide_.area.isEmpty()) {
        slide_.movingShown = DisplayPicture::make(
            own, slide_.moving.toImage().copy(inDevicePixels(slide_.area, ratio)));
        slide_.inWindow = (QPointF(viewport()->mapTo(window(), QPoint(0, 0))) * ratio).toPoint();
    }
    // The first step's time is its own, not that of handing the picture over.
    waitForDisplay();
}

void VirtualScreen::showSlideStep(QPoint offset) {
    if (!slide_.active) {
        paintNow();
        return;
    }
    const QPoint next = deviceOffset(offset);
    if (next == slide_.shown) {
        return;
    }
    const QRect was = slide_.area.translated(slide_.shown);
    const QRect now = slide_.area.translated(next);
    slide_.shown = next;
    if (slide_.movingShown) {
        // What the moving picture uncovers, painted from the still one; then the display puts
        // the moving one in its new place.
        viewport()->repaint((QRegion(was) - now) & viewport()->rect());
        const QRect at = inDevicePixels(now, slide_.moving.devicePixelRatio());
        slide_.movingShown->copyTo(QRect(QPoint(0, 0), at.size()), at.topLeft() + slide_.inWindow);
    } else {
        // What the moving picture covered and what it covers now; the rest is unchanged.
        viewport()->repaint((QRegion(was) | now) & viewport()->rect());
    }
    waitForDisplay();
}

void VirtualScreen::endSlide() {
    if (!slide_.active) {
        return;
    }
    slide_ = Slide{};
    viewport()->update();
}

void VirtualScreen::paintSlide(const QRegion& region) {
    QPainter p(viewport());
    p.setClipRegion(region);
    const QRect at = slide_.area.translated(slide_.shown);
    // The still picture where the moving one is not, then the moving one in its new place.
    p.save();
    p.setClipRegion(region - at);
    p.drawPixmap(0, 0, slide_.still);
    p.restore();
    const qreal ratio = slide_.moving.devicePixelRatio();
    const QRectF source(QPointF(slide_.area.topLeft()) * ratio, QSizeF(slide_.area.size()) * ratio);
    p.drawPixmap(QRectF(at), slide_.moving, source);
}

bool VirtualScreen::viewportEvent(QEvent* event) {
    if (slide_.active && event->type() == QEvent::Paint) {
        paintSlide(static_cast<QPaintEvent*>(event)->region());
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}

void VirtualScreen::formOpened(Form* form) {
    if (closing_) {
        return;
    }
    keyboard_->screenOpened(form);
    raiseOverlays();
}

void VirtualScreen::formClosed(Form* form, bool wasModal) {
    if (closing_) {
        return;
    }
    keyboard_->screenClosed(form);
    emit formClosedSignal(form, wasModal);
}

QWidget* loneFormParent() {
    VirtualScreen* only = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<VirtualScreen*>(widget)) {
            if (only != nullptr) {
                return nullptr;
            }
            only = screen;
        }
    }
    return only != nullptr ? only->stage() : nullptr;
}

const Timing& timingOf(const QWidget* widget) {
    static const Timing realTime;
    const VirtualScreen* screen = VirtualScreen::of(widget);
    return screen != nullptr ? screen->timing() : realTime;
}

} // namespace platform
