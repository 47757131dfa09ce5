#include "about_screen.h"

#include "common/text_file.h"
#include "game_state.h"
#include "look.h"
#include "platform/file_lookup.h"
#include "platform/movie_player.h"
#include "platform/virtual_screen.h"
#include "resource_paths.h"
#include "shell.h"
#include "text_store.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace game {

namespace {

using kit::kGold;
const QColor kSand(236, 214, 170);

// The label ignores the mouse, so a click on the words goes to what lies beneath it and can reach
// mousePressEvent, which closes the screen. The parent owns the label.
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

using kit::face;

} // namespace

QString makerName() {
    return QStringLiteral("Scarab Lantern Studio");
}

QString aboutMovieName() {
    return QStringLiteral("vabout");
}

TFAbout::TFAbout(Shell& shell, int which)
    : platform::Form(shell.screen().stage()), shell_(shell), which_(which) {
    setObjectName(which == 1 ? QStringLiteral("FAbout1") : QStringLiteral("FAbout2"));
    setStaysOnTop(true);
    setCursor(Qt::PointingHandCursor);

    // The words come from the language's entry "RTabout": title, (maker), a line about the game,
    // how to go on. The studio's name is a name and the same in every language.
    const QStringList entry =
        shell_.texts().lookup(QStringLiteral("FILES.TXT"), QStringLiteral("RTabout"));
    auto entryOr = [&entry](int n, const QString& fallback) {
        const QString text = common::entryLine(entry, n);
        return text.trimmed().isEmpty() ? fallback : text;
    };
    auto* title =
        line(PBack, entryOr(0, QStringLiteral("Ravodive Razerur")), face(faces::merlin, 40), kGold);
    title->setGeometry(20, 16, 600, 54);
    PMovie = new platform::MoviePanel(PBack);
    PMovie->setGeometry(160, 74, 320, 240);
    PMovie->setAttribute(Qt::WA_TransparentForMouseEvents);

    QStringList lines;
    if (which == 1) {
        lines << entryOr(2, QString()) << makerName()
              << QStringLiteral("Ravodive Razerur %1").arg(QStringLiteral(ZORVATH_VERSION_TEXT));
    } else {
        // How it was made: names of the free tools, the same in every language.
        lines << makerName()
              << QStringLiteral(
                     "Qt  \u00b7  libjpeg-turbo  \u00b7  GStreamer  \u00b7  eSpeak NG  \u00b7  SoX")
              << entryOr(2, QString());
    }
    int top = 320;
    for (int i = 0; i < lines.size(); ++i) {
        const bool main = i == 1;
        auto* label = line(PBack, lines[i], face(faces::comic, main ? 21 : 15, main), kSand);
        label->setGeometry(40, top, 560, main ? 54 : 38);
        top += main ? 56 : 40;
    }
    // Bold: the strokes of so small a text would otherwise never reach the full gold.
    auto* hint = line(PBack, entryOr(3, QStringLiteral("Click to go back")),
                      face(faces::comic, 13, true), kGold);
    hint->setGeometry(20, 446, 600, 18);

    player_ = new platform::MoviePlayer(this);
    player_->setPanel(PMovie);
}

void TFAbout::run() {
    const GameState& state = shell_.state();
    // A movie in the resource root wins over one of the same name in the program folder.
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
    // This also runs when run() found no movie, so the player may never have opened a file.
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
    // Keys that do not close the screen keep the behaviour of the base form.
    platform::Form::keyPressEvent(event);
}

void TFAbout::paintEvent(QPaintEvent* event) {
    // The base form paints first; the other way round it could cover the frame.
    platform::Form::paintEvent(event);
    // A double gold frame around the play area.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(PBack->geometry());
    // The outer line is 3 pixels wide and lies 6 pixels inside the area; the inner one is 1 pixel
    // wide, darker, and lies 12 inside.
    painter.setPen(QPen(kGold, 3));
    painter.drawRect(area.adjusted(6, 6, -6, -6));
    painter.setPen(QPen(kGold.darker(150), 1));
    painter.drawRect(area.adjusted(12, 12, -12, -12));
}

} // namespace game
