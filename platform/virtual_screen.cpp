/*
 * Shows one stage widget, scaled and centred, inside a graphics view that fills the display. The
 * stage sits in the scene through a proxy, so the view's transform scales everything on it. Window
 * resizes and changes of logical size both end in refit(), which works out that transform. Two
 * lists of guarded pointers, overlays and open forms, drive the stacking order, which is restored
 * whenever a form opens or an overlay is added.
 */
#include "virtual_screen.h"

#include "focus_rules.h"
#include "form.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace {
// The screen constructed last. It is not owned here; its destructor clears the pointer.
VirtualScreen* gCurrent = nullptr;
}

VirtualScreen::VirtualScreen(QWidget* parent) : QGraphicsView(parent) {
    setObjectName(QStringLiteral("VirtualScreen"));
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

    // Made without a parent, because a scene can only embed a top-level widget. The proxy then
    // ties the widget's lifetime to its own.
    stage_ = new QWidget;
    stage_->setObjectName(QStringLiteral("Stage"));
    stage_->setPalette(black);
    stage_->setAutoFillBackground(true);
    stage_->setFixedSize(logicalSize_);
    proxy_ = scene->addWidget(stage_);
    proxy_->setPos(0, 0);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(logicalSize_)));
    setFocusPolicy(Qt::StrongFocus);
    new FocusRules(stage_, this);
    gCurrent = this;
    refit();
}

VirtualScreen::~VirtualScreen() {
    // A screen built later may have taken the place already, and its pointer must survive this
    // one's end.
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

VirtualScreen* VirtualScreen::current() {
    return gCurrent;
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
    // Each raise() goes above the one before, so the overlay added last ends highest. Deleted
    // widgets read as null and are skipped.
    for (const QPointer<QWidget>& w : overlays_) {
        if (w) {
            w->raise();
        }
    }
    for (const QPointer<Form>& f : open_) {
        if (f && f->staysOnTop()) {
            f->raise();
        }
    }
}

void VirtualScreen::paintNow() {
    viewport()->repaint();
}

QList<Form*> VirtualScreen::openForms() const {
    QList<Form*> forms;
    for (const QPointer<Form>& f : open_) {
        if (f) {
            forms.append(f.data());
        }
    }
    return forms;
}

void VirtualScreen::formOpened(Form* form) {
    // Drops the entries of forms deleted meanwhile. A form that is still listed keeps its old
    // place in the order.
    open_.removeAll(nullptr);
    if (!open_.contains(form)) {
        open_.append(form);
    }
    raiseOverlays();
}

void VirtualScreen::formClosed(Form* form, bool wasModal) {
    // The form leaves the list before the signal goes out, so a slot that calls openForms() no
    // longer finds it.
    open_.removeAll(form);
    open_.removeAll(nullptr);
    emit formClosedSignal(form, wasModal);
}

QWidget* defaultFormParent() {
    VirtualScreen* screen = VirtualScreen::current();
    return screen != nullptr ? screen->stage() : nullptr;
}

} // namespace platform
