#pragma once

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QKeyEvent;

namespace platform {

class Timing;
class VirtualScreen;

// A screen of the game: a black widget on the virtual screen with its 640 x 480 content panel
// `PBack` centred on it. `showModal` runs a nested event loop until the form closes; closing
// always runs the close handler, then frees the form (unless it is resident).
class Form : public QWidget {
    Q_OBJECT
public:
    // Maximised forms cover the whole virtual screen; a centred one is just its play area.
    enum class Placement { Maximised, Centred };

    // `parent` is the stage of the virtual screen the form lives on (the screen hands it out); a
    // form made without one goes on the application's only screen, if it has one.
    explicit Form(QWidget* parent = nullptr, Placement placement = Placement::Maximised);
    ~Form() override;

    QWidget* PBack = nullptr;

    // Shows the form in front without waiting.
    void showForm();
    // Shows the form in front and returns when it has closed.
    void showModal();
    bool isShownModal() const { return modalLoop_ != nullptr; }
    bool isOpen() const { return open_; }

    // Resident forms are hidden on close and live on.
    void setFreeOnClose(bool free) { freeOnClose_ = free; }
    // A form that stays above the clock and the panels (the logo, the about screens).
    void setStaysOnTop(bool onTop) { staysOnTop_ = onTop; }
    bool staysOnTop() const { return staysOnTop_; }

    // The virtual screen the form was made on; none for a form on no screen.
    VirtualScreen* screen() const;
    // Left and top of the play area on the form's screen: screen width / 2 - 320, height / 2 -
    // 240 (of the normal screen when it has none).
    QPoint playAreaOrigin() const;
    // The timing of the form's screen (real time for a form on no screen).
    const Timing& timing() const;

    // The keyboard of the screen asks this first for every key while the form is in front:
    // true when the key was a command of the game (F1..F12, Esc, the Alt keys), which no control
    // then sees. A form takes none unless it says.
    virtual bool globalKey(const QKeyEvent& event);
    // Whether Tab moves the keyboard between the form's controls (else it stays where it is).
    virtual bool tabMovesFocus() const { return true; }

signals:
    void formClosed();

protected:
    // The close handler: runs once for every way of closing, before the form is hidden.
    virtual void FormClose() {}
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToScreen();

    Placement placement_;
    QPointer<VirtualScreen> screen_;
    bool freeOnClose_ = true;
    bool staysOnTop_ = false;
    bool open_ = false;
    bool closing_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

} // namespace platform
