#include "rope_ladders.h"

#include "common/text_file.h"
#include "journey_rules.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/key_steps.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace game {

TFRep::TFRep(Shell& shell)
    : platform::Form(shell.screen().stage(), Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FRep"));
    setStaysOnTop(true);
    setCursor(Qt::WaitCursor);
    Media& media = shell_.media();
    FXTak = new QLabel(PBack);
    FXTak->setGeometry(0, 0, 640, 80);
    FXGolv = new QLabel(PBack);
    FXGolv->setGeometry(0, 400, 640, 80);
    QPixmap roof;
    QPixmap floor;
    if (media.LoadPicture(roof, QStringLiteral("zor310"))) {
        FXTak->setPixmap(roof);
    }
    if (media.LoadPicture(floor, QStringLiteral("zor309"))) {
        FXGolv->setPixmap(floor);
    }
    Animate1 = new platform::AnimStrip(PBack);
    Animate1->setGeometry(264, 74, 110, 307);
    Animate1->setInterval(100);
    Animate1->setLoop(false);
    QPixmap ladder;
    if (media.LoadPicture(ladder, QStringLiteral("zor306"))) {
        Animate1->setStrip(ladder);
    }
    Animate1->setFrameWidth(110);
    Animate1->setCursor(Qt::PointingHandCursor);
    Animate1->hide();
    connect(Animate1, &platform::AnimStrip::clicked, this, &TFRep::ladderClicked);
    keyCursor = new KeyCursor(
        PBack, [this] { return std::vector<QRect>{ladderPlace()}; },
        [this](int) { ladderClicked(); });
    // The frame grows with the ladder as it unrolls.
    connect(Animate1, &platform::AnimStrip::frameChanged, keyCursor, [this] {
        if (keyCursor->isVisible()) {
            keyCursor->follow();
        }
    });

    const QFont comic21 = kit::face(faces::comic, 21);
    // A dark rim around the words: red and gold stay readable on the grey bricks. The three
    // lines stand on the floor, clear of its gold edge.
    Label1 =
        kit::haloLabel(PBack, QRect(0, 402, 640, 26), comic21, kit::kGold, Qt::AlignCenter, false);
    Label2 =
        kit::haloLabel(PBack, QRect(0, 427, 640, 26), comic21, kit::kGold, Qt::AlignCenter, false);
    Label3 =
        kit::haloLabel(PBack, QRect(0, 452, 640, 26), comic21, kit::kGold, Qt::AlignCenter, false);
    Label4 = kit::haloLabel(PBack, QRect(46, 34, 544, 42), kit::face(faces::comic, 25, true),
                            kit::kGold, Qt::AlignCenter, false);
    LMax = kit::haloLabel(PBack, QRect(0, 223, 641, 30), comic21, Qt::red, Qt::AlignCenter, false);
    for (QWidget* w : {static_cast<QWidget*>(FXTak), static_cast<QWidget*>(FXGolv),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(LMax)}) {
        w->installEventFilter(this);
        if (qobject_cast<QLabel*>(w) != FXTak && w != FXGolv) {
            w->hide();
        }
    }
    TimerRep.setInterval(timing().realMilliseconds(1000));
    connect(&TimerRep, &QTimer::timeout, this, &TFRep::awardSequence);
    setCursor(Qt::ArrowCursor);
}

// Where the ladder shows now: what is not black in the frame the strip stands at (the coil at
// first, the whole ladder once it is down), so the gold frame hides none of the words below it;
// the strip's place when it has no picture, where a click still lets the ladder down.
QRect TFRep::ladderPlace() const {
    const QRect whole = KeyCursor::placeOf(PBack, Animate1);
    if (whole.isEmpty() || Animate1->strip().isNull()) {
        return whole;
    }
    const QImage frame = Animate1->strip().copy(Animate1->sourceRect()).toImage();
    int left = frame.width();
    int top = frame.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) > 48) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return whole;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(whole.topLeft()) & whole;
}

int TFRep::count() const {
    return shell_.state().PupilRecord.skipsLeft();
}

void TFRep::setCount(int c) {
    shell_.state().PupilRecord.setSkipsLeft(c);
}

// Leaves the looked-up entry in MText as well, because runShow() takes its three instruction lines
// from there right after this call.
void TFRep::countLine() {
    const QStringList entry =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RToldrep"));
    shell_.texts().MText = entry;
    Label4->setText(ladderCountLine(entry, count()));
    Label4->show();
}

void TFRep::runShow() {
    GameState& state = shell_.state();
    state.ClockRunning = false;
    countLine();
    if (count() > 0) {
        const QStringList entry = shell_.texts().MText;
        QLabel* lines[] = {Label1, Label2, Label3};
        for (int i = 0; i < 3; ++i) {
            // Above the floor: the third line ends before the top of the wall.
            lines[i]->move(0, 305 + 30 * i);
            lines[i]->setText(common::entryLine(entry, 3 + i));
            lines[i]->show();
        }
        Animate1->show();
        keyCursor->setCurrent(0);
    }
    showModal();
}

void TFRep::runAward() {
    shell_.state().ClockRunning = false;
    award_ = true;
    if (count() > 3) {
        shell_.PlaySound(QStringLiteral("virvel"));
        const QStringList entry =
            shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTnyttrep"));
        LMax->setText(common::entryLine(entry, 3));
        LMax->show();
    } else {
        // The new count is stored before the screen opens, so the award holds even if the screen
        // is closed before the sequence has run.
        setCount(ladderCountAfterAward(count()));
        TimerRep.start();
    }
    showModal();
}

bool TFRep::waitWhileOpen(double seconds) {
    // The play clock's time-out or the save dialog can close every screen during the wait, and
    // the screen is freed then: nothing of it may be touched after.
    QPointer<TFRep> self(this);
    shell_.WaitSeconds(seconds);
    // The pointer has to be tested first: it turns null when the form is deleted, and isOpen() is
    // then not called.
    return self && self->isOpen();
}

void TFRep::awardSequence() {
    setEnabled(false);
    TimerRep.stop();
    Animate1->show();
    shell_.PlaySound(QStringLiteral("virvel"));
    if (!waitWhileOpen(3)) {
        return;
    }
    Animate1->start();
    shell_.PlaySoundIfOn(QStringLiteral("zorv2d"));
    if (!waitWhileOpen(6)) {
        return;
    }
    countLine();
    const QStringList entry =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTnyttrep"));
    QLabel* lines[] = {Label1, Label2, Label3};
    for (int i = 0; i < 3; ++i) {
        lines[i]->setText(common::entryLine(entry, i));
        lines[i]->show();
    }
    if (!waitWhileOpen(2)) {
        return;
    }
    setEnabled(true);
    keyCursor->setCurrent(0);
    setFocus();
}

void TFRep::ladderClicked() {
    if (moving() || !isEnabled()) {
        return;
    }
    // Cleared on each accepted click, so a click on a ladder that is already down goes to leave()
    // as a refusal and gets the parting message. Only a click at frame 0 outside an award sets it
    // again.
    letDown_ = false;
    if (Animate1->frame() == 0 && !award_) {
        for (QLabel* l : {Label1, Label2, Label3}) {
            l->hide();
        }
        letDown_ = true;
        Animate1->start();
        shell_.PlaySoundIfOn(QStringLiteral("zorv2d"));
    } else {
        leave();
    }
}

void TFRep::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!isEnabled() || moving() || event->isAutoRepeat()) {
        return;
    }
    // Return or space on the rolled-up ladder lets it down, as a click on it does; every other
    // key, and these once it is down or handed over, keeps its own meaning.
    const int key = platform::toVirtualKey(*event).code;
    if (kit::keyPicks(key) && !award_ && Animate1->frame() == 0 && !ladderPlace().isEmpty()) {
        keyCursor->keyDown(key);
        return;
    }
    setEnabled(false);
    if (letDown_ && event->key() == Qt::Key_Up) {
        climb();
    } else {
        letDown_ = false;
        leave();
    }
}

void TFRep::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!isEnabled() || moving()) {
        return;
    }
    setEnabled(false);
    letDown_ = false;
    leave();
}

bool TFRep::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The floor, the roof and the labels: a way out while the ladder unrolls.
        if (moving()) {
            leave();
        }
        // Presses on the labels stop here even when nothing is moving, so they do not reach
        // mousePressEvent().
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void TFRep::climb() {
    GameState& state = shell_.state();
    keyCursor->hide();
    setCount(ladderCountAfterClimb(count()));
    state.ExitDirection = Exit::up;
    Animate1->setFrameWidth(-110);
    Animate1->setFrame(0);
    Animate1->start();
    shell_.PlaySoundIfOn(QStringLiteral("zorv2d"));
    const QStringList used =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTusedrep"));
    Label1->setGeometry(0, 410, 640, 40);
    QFont f = Label1->font();
    f.setPixelSize(22);
    Label1->setFont(f);
    kit::setColour(Label1, Qt::red);
    Label1->setText(common::entryLine(used, 0));
    Label1->show();
    if (!waitWhileOpen(4)) {
        return;
    }
    kit::setColour(Label4, Qt::red);
    countLine();
    QPointer<QWidget> room = state.CurrentScreen;
    if (room && room != shell_.mainForm()) {
        room->move(room->x(), -1000);
    }
    if (!waitWhileOpen(4)) {
        return;
    }
    // The room closes while this screen is still in view, so its slide stands still.
    climbing_ = true;
    close();
    if (room && room != shell_.mainForm() && room != this) {
        room->close();
    }
    climbing_ = false;
}

void TFRep::leave() {
    keyCursor->hide();
    if (!letDown_ && !award_) {
        const QStringList used =
            shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTusedrep"));
        const QFont big = shell_.mainForm() != nullptr ? shell_.mainForm()->BFont18
                                                       : kit::face(faces::comic, 24, true);
        int top = 368;
        for (QLabel* l : {Label1, Label2}) {
            l->setGeometry(0, top, 640, 42);
            l->setFont(big);
            kit::setColour(l, Qt::red);
            top += 42;
        }
        Label1->setText(common::entryLine(used, 1));
        Label2->setText(common::entryLine(used, 2));
        if (count() > 0) {
            Label1->show();
            shell_.PlaySoundIfOn(QStringLiteral("mysko2"));
        } else {
            Label1->hide();
        }
        Label2->show();
        Label3->hide();
        if (!waitWhileOpen(2)) {
            return;
        }
    }
    close();
}

void TFRep::FormClose() {
    // Closing within the first second of an award would otherwise let the timer start the sequence
    // on a closed screen.
    TimerRep.stop();
}

} // namespace game
