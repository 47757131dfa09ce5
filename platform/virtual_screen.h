#pragma once

#include "keyboard.h"

#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <memory>

class QGraphicsProxyWidget;

namespace platform {

class Form;
class DisplayPicture;
class Timing;

// The one full-screen window. Inside it a virtual screen of logical pixels (1024 x 768, or
// 640 x 480 in big mode) is scaled to fit the display and letterboxed in black. The scaling is
// applied to the painter, so text and lines are drawn at the display's own resolution.
class VirtualScreen : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr QSize kNormalSize{1024, 768};
    static constexpr QSize kBigSize{640, 480};

    // Every screen, room and widget on it waits and times by `timing`, which the composition
    // root owns; a screen made without one has its own, at real time.
    explicit VirtualScreen(Timing& timing, QWidget* parent = nullptr);
    explicit VirtualScreen(QWidget* parent = nullptr);
    ~VirtualScreen() override;

    Timing& timing() const { return *timing_; }

    // Full screen on the primary display (also without a window manager to ask).
    void showOnWholeScreen();

    // The virtual screen a widget is on (through its parents up to the stage); none for a
    // widget on no screen.
    static VirtualScreen* of(const QWidget* widget);

    // The widget that holds every form; its size is the logical screen.
    QWidget* stage() const { return stage_; }
    QSize logicalSize() const { return logicalSize_; }
    int screenWidth() const { return logicalSize_.width(); }
    int screenHeight() const { return logicalSize_.height(); }
    bool bigMode() const { return logicalSize_ == kBigSize; }
    // Left and top of the play area: screen width / 2 - 320, height / 2 - 240.
    QPoint playAreaOrigin() const;
    void setLogicalSize(QSize size);
    // Display pixels per logical pixel.
    double scale() const { return scale_; }
    // Display pixels (device pixels, not logical ones of a high-density display) per logical
    // pixel: how much a picture is enlarged on this screen. Before the window has its size, the
    // fit it will have full screen on the primary display.
    double pictureEnlargement() const;

    // Widgets that stay above every play form (the clock and the panels).
    void addOverlay(QWidget* widget);
    // Restores the order: play forms, then overlays, then forms that stay on top.
    void raiseOverlays();

    // Paints the whole screen now, without going through the event loop (a slide shows every step).
    void paintNow();

    // A slide carries `moving` (a screen and the panels) across the screen by steps. The screen is
    // pictured twice when it begins, with and without them; each step then paints only those two
    // pictures, shifted, so a step costs one copy of the moving pixels however many widgets the
    // screen holds. Where the display can keep the moving picture (an X server), it copies it
    // itself and the game paints only the strip it uncovers. Each step waits until it is on the
    // screen. The widgets themselves still move, unseen, so they end where the slide left them.
    void beginSlide(const QList<QWidget*>& moving);
    // Shows the moving widgets `offset` logical pixels from where they stood when the slide began.
    void showSlideStep(QPoint offset);
    void endSlide();
    bool sliding() const { return slide_.active; }

    // Forms that are open (shown and not yet closed), in the order they came to the front.
    QList<Form*> openForms() const { return keyboard_ ? keyboard_->screens() : QList<Form*>(); }
    // The one owner of the keyboard on this screen.
    Keyboard& keyboard() const { return *keyboard_; }

    // Called by Form.
    void formOpened(Form* form);
    void formClosed(Form* form, bool wasModal);

signals:
    void logicalSizeChanged(QSize size);
    // A form closed; `wasModal` tells whether a modal loop waited for it.
    void formClosedSignal(platform::Form* form, bool wasModal);
    // The user asked the window to close (window manager, Alt+F4 outside the game's keys).
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    VirtualScreen(std::unique_ptr<Timing> ownTiming, Timing* timing, QWidget* parent);
    void refit();
    QPoint deviceOffset(QPoint logical) const;
    void paintSlide(const QRegion& region);

    struct Slide {
        bool active = false;
        QPixmap still;  // the screen without the moving widgets
        QPixmap moving; // the screen as it was, moving widgets and all
        QRect area;     // where the moving widgets stood, in viewport pixels
        QPoint shown;   // the offset on the display now, in viewport pixels
        // The moving picture kept by the display, where it can keep one.
        std::shared_ptr<DisplayPicture> movingShown;
        QPoint inWindow; // the viewport's place in the window, in device pixels
    };
    Slide slide_;

    std::unique_ptr<Timing> ownTiming_;
    Timing* timing_ = nullptr;
    QWidget* stage_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QSize logicalSize_ = kNormalSize;
    double scale_ = 1.0;
    QList<QPointer<QWidget>> overlays_;
    friend class Keyboard;
    Keyboard* keyboard_ = nullptr;
    bool closing_ = false;
};

// Where a form made without a parent lives: the stage of the application's virtual screen when
// it has exactly one, else none. The game hands every form its stage; this serves the forms that
// tests build on their own.
QWidget* loneFormParent();

// The timing of the virtual screen a widget is on; real time for a widget on no screen.
const Timing& timingOf(const QWidget* widget);

} // namespace platform
