/*
 * Places a 640 by 480 panel in the middle of the virtual screen and runs a form's opening and
 * closing. showForm marks the form open and tells the screen; showModal does the same, then waits
 * in a nested event loop that closeEvent or the destructor ends. The open flag keeps the screen
 * from being told twice that the form closed.
 */
#include "form.h"

#include "memory.h"
#include "timing.h"
#include "virtual_screen.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPalette>

namespace platform {

Form::Form(QWidget* parent, Placement placement)
    : QWidget(parent != nullptr ? parent : loneFormParent()), placement_(placement),
      screen_(VirtualScreen::of(parentWidget())) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // A form holds the keyboard when told to, never by a click (a click leaves it where it was).
    setFocusPolicy(Qt::NoFocus);
    PBack = new QWidget(this);
    PBack->setObjectName(QStringLiteral("PBack"));
    PBack->setFixedSize(640, 480);
    hide();
    if (screen_) {
        connect(screen_, &VirtualScreen::logicalSizeChanged, this, [this] { fitToScreen(); });
    }
    fitToScreen();
}

Form::~Form() {
    if (open_) {
        open_ = false;
        if (screen_) {
            screen_->formClosed(this, false);
        }
    }
    // Without this, showModal would go on waiting for a form that no longer exists.
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

VirtualScreen* Form::screen() const {
    return screen_;
}

const Timing& Form::timing() const {
    return screen_ ? screen_->timing() : timingOf(this);
}

QPoint Form::playAreaOrigin() const {
    const QSize size = screen_ ? screen_->logicalSize() : VirtualScreen::kNormalSize;
    // Half the panel is taken from half the screen: 1024 by 768 gives 192, 144.
    return {size.width() / 2 - 320, size.height() / 2 - 240};
}

bool Form::globalKey(const QKeyEvent& /*event*/) {
    return false;
}

void Form::fitToScreen() {
    const QSize size = screen_ ? screen_->logicalSize() : VirtualScreen::kNormalSize;
    if (placement_ == Placement::Maximised) {
        setGeometry(0, 0, size.width(), size.height());
        PBack->move(size.width() / 2 - 320, size.height() / 2 - 240);
    } else {
        setGeometry(size.width() / 2 - 320, size.height() / 2 - 240, 640, 480);
        PBack->move(0, 0);
    }
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (placement_ == Placement::Maximised) {
        PBack->move(width() / 2 - 320, height() / 2 - 240);
    }
}

void Form::showForm() {
    closing_ = false;
    show();
    raise();
    open_ = true;
    if (screen_) {
        screen_->formOpened(this);
    }
    setFocus();
}

void Form::showModal() {
    QEventLoop loop;
    modalLoop_ = &loop;
    // The form may be deleted while the loop runs, so its members are touched afterwards only if
    // it is still there.
    QPointer<Form> self(this);
    showForm();
    // A form closed again during showForm has had its quit already, and entering the loop now
    // would wait for one that never comes.
    if (open_) {
        loop.exec();
    }
    if (self) {
        modalLoop_ = nullptr;
    }
}

void Form::closeEvent(QCloseEvent* event) {
    // A second close that arrives while the first is being handled must not run FormClose again.
    // showForm clears the flag for the next opening.
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    FormClose();
    event->accept();
    // Both are noted here because the lines below clear them before the screen is told.
    const bool wasOpen = open_;
    const bool wasModal = modalLoop_ != nullptr;
    open_ = false;
    hide();
    emit formClosed();
    if (modalLoop_ != nullptr) {
        // This only marks the loop to end; showModal carries on after this handler has returned.
        modalLoop_->quit();
        modalLoop_ = nullptr;
    }
    if (wasOpen) {
        if (screen_) {
            screen_->formClosed(this, wasModal);
        }
    }
    if (freeOnClose_) {
        // Deletion is put off because this handler, and perhaps showModal, is still running on the
        // form.
        deleteLater();
        // A room or screen closing for good is a quiet moment to hand its memory back.
        releaseFreedMemorySoon();
    }
}

} // namespace platform
