/*
 * Plays a sound, waits, and then shows a short movie on a form that closes itself. The constructor
 * connects the three ways the player or its panel can end the screen: a click, the end of the
 * movie and a failure. run() shows the form only when the movie file was found and opened;
 * otherwise it has to free the form itself.
 */
#include "logo_screen.h"

#include "game_state.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"
#include "platform/movie_player.h"
#include "resource_paths.h"
#include "shell.h"

#include <QMouseEvent>

namespace game {

QString movieDriverMessage() {
    return QStringLiteral(
        "Something is wrong with your driver for avi-movies!\n"
        "It is probably the codec for Motion JPEG movies that is missing!\n"
        "It comes with the GStreamer plugins of your system (gstreamer1.0-plugins-good).");
}

TFVlogo::TFVlogo(Shell& shell) : platform::Form(nullptr, Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FVlogo"));
    setStaysOnTop(true);
    PMovie = new platform::MoviePanel(PBack);
    PMovie->setGeometry(224, 168, 192, 144);
    player_ = new platform::MoviePlayer(this);
    player_->setPanel(PMovie);
    connect(PMovie, &platform::MoviePanel::clicked, this, &QWidget::close);
    connect(player_, &platform::MoviePlayer::ended, this, &QWidget::close);
    // The form stays on top of others, so it is closed before the message box opens and cannot
    // cover it.
    connect(player_, &platform::MoviePlayer::failed, this, [this](const QString&) {
        close();
        platform::MessageBox::information(movieDriverMessage());
    });
}

void TFVlogo::run() {
    shell_.PlaySound(QStringLiteral("zorv2"));
    shell_.WaitMilliseconds(1500);
    PMovie->move(224, 168);
    const GameState& state = shell_.state();
    // The resource root is searched first and the program folder only when nothing is found there.
    QString file = platform::findFileIgnoringCase(MoviePathInRoot(state, QStringLiteral("vlogo")));
    if (file.isEmpty()) {
        file = platform::findFileIgnoringCase(MoviePathInProgram(state, QStringLiteral("vlogo")));
    }
    if (file.isEmpty()) {
        // The form was never shown, so no closing will free it. A missing file passes without a
        // message, unlike one that does not open.
        deleteLater();
        return;
    }
    if (!player_->open(file)) {
        platform::MessageBox::information(movieDriverMessage());
        deleteLater();
        return;
    }
    // Set before play() and showModal(), so that a close at any later moment makes FormClose stop
    // the player.
    started_ = true;
    player_->play();
    showModal();
}

void TFVlogo::FormClose() {
    // A form that closes before run() has opened a movie leaves the player alone.
    if (started_) {
        player_->stop();
    }
}

void TFVlogo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        close();
    }
}

} // namespace game
