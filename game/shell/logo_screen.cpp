#include "logo_screen.h"

#include "game_state.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"
#include "platform/movie_player.h"
#include "platform/virtual_screen.h"
#include "resource_paths.h"
#include "shell.h"

#include <QMouseEvent>
#include <QPointer>

namespace game {

QString movieDriverMessage() {
    return QStringLiteral(
        "Something is wrong with your driver for avi-movies!\n"
        "It is probably the codec for Motion JPEG movies that is missing!\n"
        "It comes with the GStreamer plugins of your system (gstreamer1.0-plugins-good).");
}

TFVlogo::TFVlogo(Shell& shell)
    : platform::Form(shell.screen().stage(), Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FVlogo"));
    setStaysOnTop(true);
    PMovie = new platform::MoviePanel(PBack);
    PMovie->setGeometry(224, 168, 192, 144);
    player_ = new platform::MoviePlayer(this);
    player_->setPanel(PMovie);
    connect(PMovie, &platform::MoviePanel::clicked, this, &QWidget::close);
    connect(player_, &platform::MoviePlayer::ended, this, &QWidget::close);
    connect(player_, &platform::MoviePlayer::failed, this, [this](const QString&) {
        close();
        platform::MessageBox::information(movieDriverMessage());
    });
}

void TFVlogo::run() {
    // The logo's first frame stands at once, so the wait before the movie is no black screen.
    // (An installation without it waits on black, as the wait did before, without a message.)
    QPixmap still;
    if (shell_.media().LoadPictureFile(still, QStringLiteral("logostill.jpg"))) {
        PMovie->setFrame(still.toImage());
    }
    QPointer<TFVlogo> self(this);
    showForm();
    // Drawn before the sound starts: the first sound of a run starts the media framework, which
    // can take a few tenths of a second and would hold the first picture back.
    for (int i = 0; i < 20 && self && !painted_; ++i) {
        shell_.WaitMilliseconds(10);
    }
    if (!self || !isOpen()) {
        return;
    }
    shell_.PlaySound(QStringLiteral("zorv2"));
    shell_.WaitMilliseconds(1500);
    // A click during the wait skips the logo; the form may be freed already.
    if (!self || !isOpen()) {
        return;
    }
    PMovie->move(224, 168);
    const GameState& state = shell_.state();
    QString file = platform::findFileIgnoringCase(MoviePathInRoot(state, QStringLiteral("vlogo")));
    if (file.isEmpty()) {
        file = platform::findFileIgnoringCase(MoviePathInProgram(state, QStringLiteral("vlogo")));
    }
    if (file.isEmpty()) {
        close();
        return;
    }
    if (!player_->open(file)) {
        close();
        platform::MessageBox::information(movieDriverMessage());
        return;
    }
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

void TFVlogo::paintEvent(QPaintEvent* event) {
    painted_ = true;
    platform::Form::paintEvent(event);
}

void TFVlogo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        close();
    }
}

} // namespace game
