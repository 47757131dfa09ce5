/*
 * Plays one movie with its title and holds the journey's clock meanwhile. play() finds the file,
 * fills the labels, opens the player and waits in showModal(); the movie's end, a failure, a click
 * or a key closes the form and lets play() go on. FormClose() sets the clock running and brings
 * back the cursor that play() hid, so the ways out of play() lead through close(). The counter
 * closes_ tells play() whether a close has already taken place.
 */
#include "movie_screen.h"

#include "info_screen.h"
#include "journey_rules.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"
#include "platform/movie_player.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace game {

QString movieCodecMessage() {
    QString message =
        QStringLiteral("Something is wrong with your driver for avi-movies!\n"
                       "It is probably the codec for Motion JPEG movies that is missing!");
    // The maker's site when the build names one, else where such a codec comes from.
    if (!makerAddress().isEmpty()) {
        message += QStringLiteral("\nYou can download the codec at ") + makerAddress() +
                   QStringLiteral(".");
    } else {
        message += QStringLiteral("\nIt comes with the GStreamer plugins of your system "
                                  "(gstreamer1.0-plugins-good).");
    }
    return message;
}

TFCinema::TFCinema(Shell& shell)
    : platform::Form(shell.screen().stage(), Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FCinema"));
    setWindowTitle(QStringLiteral("Video Time"));
    setStaysOnTop(true);
    LNamn = kit::label(PBack, QRect(120, 63, 400, 33), kit::face(faces::merlin, 27, true), Qt::red);
    PDuk = new platform::MoviePanel(PBack);
    // Only a starting place: play() sets the rectangle again for the size it is given.
    PDuk->setGeometry(movieScreenRect(1));
    // The panel covers part of the form and gets the mouse events there, so a click on the movie
    // is caught by eventFilter().
    PDuk->installEventFilter(this);
    QFont system(QStringLiteral("DejaVu Sans Mono"));
    system.setPixelSize(16);
    system.setBold(true);
    LTitle = kit::label(PBack, QRect(120, 374, 400, 19), system, Qt::red);
    LTitle->hide();
    MediaPlayer1 = new platform::MoviePlayer(this);
    MediaPlayer1->setPanel(PDuk);
    connect(MediaPlayer1, &platform::MoviePlayer::ended, this, &QWidget::close);
    playing_ = false;
    LNamn->setText(cinemaName(shell_.state().languageCode()));
}

void TFCinema::play(const QString& name, const QString& title, const QString& sound, int size) {
    GameState& state = shell_.state();
    state.ClockRunning = false;
    setCursor(Qt::BlankCursor);
    moviePath_.clear();
    const QString cutName = name.left(50);
    // The program's place is tried before the root, and the first file found wins.
    for (const QString& candidate :
         {MoviePathInProgram(state, cutName), MoviePathInRoot(state, cutName)}) {
        const QString found = platform::findFileIgnoringCase(candidate);
        if (!found.isEmpty()) {
            moviePath_ = found;
            break;
        }
    }
    // The clock is already stopped and the cursor hidden, so even a missing movie has to go
    // through close() to undo both.
    if (moviePath_.isEmpty()) {
        close();
        return;
    }
    const QString cutTitle = title.left(50);
    // Callers name the movie's own title; the pupil reads it in her language, and that title
    // decides whether the cinema's sign shows.
    const QStringList films =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTfilmer"));
    const QString shown = movieTitle(films, cutName, cutTitle).left(50);
    LNamn->setVisible(!titleHidesCinemaName(shown, films));
    shell_.PlaySound(sound.left(50), false);
    LTitle->setText(QLatin1Char('\'') + shown + QLatin1Char('\''));
    PDuk->setGeometry(movieScreenRect(size));
    LTitle->show();
    // showModal() handles events while it waits, and the form may be deleted in them. The guarded
    // pointer then turns null, and no member may be touched afterwards.
    QPointer<TFCinema> self(this);
    // When the file does not open, showModal() is skipped and the form was never shown; the last
    // branch below then runs the close handler.
    if (!MediaPlayer1->open(moviePath_)) {
        platform::MessageBox::information(movieCodecMessage());
    } else {
        connect(MediaPlayer1, &platform::MoviePlayer::failed, this, [this](const QString&) {
            platform::MessageBox::information(movieCodecMessage());
            close();
        });
        MediaPlayer1->play();
        // Must be set before showModal(), which returns only after the close: FormClose() reads it
        // to decide whether the player has to be stopped.
        playing_ = true;
        showModal();
    }
    if (self && isOpen()) {
        close();
    } else if (self && closes_ == 0) {
        // Never shown: the close handler still runs once.
        close();
    }
}

// Only the release ends the movie; the press goes on to the base class.
bool TFCinema::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PDuk && event->type() == QEvent::MouseButtonRelease) {
        endByPupil();
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void TFCinema::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const int key = platform::toVirtualKey(*event).code;
    // Repeats are ignored, so a key still held down from the screen before does not send the movie
    // away at once.
    if (!event->isAutoRepeat() && isOpen() &&
        (key == platform::vk::Return || key == platform::vk::Space)) {
        endByPupil();
    }
}

void TFCinema::endByPupil() {
    shell_.PlaySound(QStringLiteral("plupp"));
    // The end of the movie can no longer close the screen a second time.
    disconnect(MediaPlayer1, &platform::MoviePlayer::ended, this, nullptr);
    close();
}

// The player is stopped only when play() got as far as starting it; the cursor, the clock and the
// focus are put back at every close.
void TFCinema::FormClose() {
    ++closes_;
    if (playing_) {
        MediaPlayer1->stop();
    }
    playing_ = false;
    setCursor(Qt::ArrowCursor);
    GameState& state = shell_.state();
    state.ClockRunning = true;
    shell_.focusCurrentScreen();
}

} // namespace game
