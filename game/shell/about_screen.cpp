#include "about_screen.h"

#include "game_state.h"
#include "platform/file_lookup.h"
#include "platform/movie_player.h"
#include "resource_paths.h"
#include "shell.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace game {

namespace {

const QColor kGold(233, 165, 22);
const QColor kSand(236, 214, 170);

QLabel* line(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QFont face(const QString& family, int pixels, bool bold = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

QString makerName() {
    return QStringLiteral("Scarab Lantern Studio");
}

QString aboutMovieName() {
    return QStringLiteral("vabout");
}

TFAbout::TFAbout(Shell& shell, int which) : platform::Form(), shell_(shell), which_(which) {
    setObjectName(which == 1 ? QStringLiteral("FAbout1") : QStringLiteral("FAbout2"));
    setStaysOnTop(true);
    setCursor(Qt::PointingHandCursor);

    auto* title =
        line(PBack, QStringLiteral("Ravodive Razerur"), face(QStringLiteral("Merlin"), 40), kGold);
    title->setGeometry(20, 16, 600, 54);
    PMovie = new platform::MoviePanel(PBack);
    PMovie->setGeometry(160, 74, 320, 240);
    PMovie->setAttribute(Qt::WA_TransparentForMouseEvents);

    QStringList lines;
    if (which == 1) {
        lines << QStringLiteral("A mathematics adventure in seventy-two rooms")
              << QStringLiteral("made by %1").arg(makerName())
              << QStringLiteral("Version %1").arg(QStringLiteral(ZORVATH_VERSION_TEXT));
    } else {
        lines << QStringLiteral("Rooms, riddles, pictures, sounds and movies: %1").arg(makerName())
              << QStringLiteral("Built with Qt, libjpeg-turbo and GStreamer; voices by eSpeak NG;"
                                " sounds made with SoX; letters from free fonts.")
              << QStringLiteral("For every pupil who likes a good puzzle.");
    }
    int top = 320;
    for (int i = 0; i < lines.size(); ++i) {
        const bool main = i == 1;
        auto* label = line(PBack, lines[i],
                           face(QStringLiteral("Comic Sans MS"), main ? 21 : 15, main), kSand);
        label->setGeometry(40, top, 560, main ? 54 : 38);
        top += main ? 56 : 40;
    }
    auto* hint = line(PBack, QStringLiteral("Click to go back"),
                      face(QStringLiteral("Comic Sans MS"), 13), kGold);
    hint->setGeometry(20, 446, 600, 18);

    player_ = new platform::MoviePlayer(this);
    player_->setPanel(PMovie);
}

void TFAbout::run() {
    const GameState& state = shell_.state();
    QString file = platform::findFileIgnoringCase(MoviePathInRoot(state, aboutMovieName()));
    if (file.isEmpty()) {
        file = platform::findFileIgnoringCase(MoviePathInProgram(state, aboutMovieName()));
    }
    // Without its movie the screen still tells who made the game.
    if (!file.isEmpty() && player_->open(file)) {
        player_->play();
    }
    showModal();
}

void TFAbout::FormClose() {
    player_->stop();
}

void TFAbout::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        close();
    }
}

void TFAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Space) {
        close();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void TFAbout::paintEvent(QPaintEvent* event) {
    platform::Form::paintEvent(event);
    // A double gold frame around the play area.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(PBack->geometry());
    painter.setPen(QPen(kGold, 3));
    painter.drawRect(area.adjusted(6, 6, -6, -6));
    painter.setPen(QPen(kGold.darker(150), 1));
    painter.drawRect(area.adjusted(12, 12, -12, -12));
}

} // namespace game
