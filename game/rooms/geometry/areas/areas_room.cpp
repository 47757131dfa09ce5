/*
 * Runs an areas room, where right answers earn pieces of a fuse and the ending burns it. While
 * tasks last, a key goes through ESvarKeyDown to the judging, and the continue box leads to
 * nextTask() or, after the last task, to prepareEnding(). The ending is a chain driven by
 * animation frames: lightFuse() starts the first piece, the pieces start one another, the last one
 * starts the bomb and the bomb starts the wall. Each way through it ends in ELeaveEnter(), which
 * lets the player go. The flags endingShown_, blastStarted_, wallStarted_ and mayLeave_ mark the
 * stages and keep them from running twice.
 */
#include "areas_room.h"

#include "areas_figure.h"
#include "common/language_rules.h"
#include "common/text_file.h"
#include "platform/anim_strip.h"
#include "platform/media_box.h"
#include "platform/picture_size.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_protocol_rules.h"
#include "rooms/kit/task_series.h"
#include "rooms/kit/task_texts.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace game {

namespace {

using kit::face;
using kit::setColour;

using kit::kSilver;
const QColor kRed(255, 0, 0);

// The fuse slots: 1-3 rise on the left, 4-6 fall again on the right, ending by the bomb.
constexpr int kFuseX[areas::FuseSlots] = {8, 8, 8, 37, 37, 37};
constexpr int kFuseTop[areas::FuseSlots] = {312, 183, 54, 54, 183, 312};

// A key that belongs to no shape gives the rectangle tasks, so the room can still open.
areas::Shape shapeOf(const RoomEntry& entry) {
    return areas::shapeForKey(entry.key).value_or(areas::Shape::Rectangle);
}

// Strip intervals follow the processor speed measured at start, as the room was tuned to it.
int bombInterval(double cpuSpeed) {
    // Speeds from 401 to 1999 give a twentieth of their value, so 1000 gives 50; a speed outside
    // that range gives 10.
    const int speed = int(std::lround(cpuSpeed));
    return (speed > 400 && speed < 2000) ? speed / 20 : 10;
}

// A strip with fewer frames than the room's chain counts on (its picture missing or short) is
// replaced by a blank one of that length, so that the chain still runs and the room can end.
QPixmap stripOf(const QPixmap& loaded, int frameWidth, int frames, int height) {
    const QSize size = platform::pictureSize(loaded);
    // The frame handlers wait for fixed frame numbers: 10 and 11 for a fuse piece, 14 for the
    // bomb, 35 for the wall. A shorter strip would not reach them and the ending would stall. The
    // bomb needs 16 frames of 150, so a picture narrower than 2400 is replaced.
    if (!loaded.isNull() && size.width() >= frameWidth * frames)
        return loaded;
    QPixmap blank(frameWidth * frames, loaded.isNull() ? height : size.height());
    blank.fill(Qt::black);
    return blank;
}

int wallInterval(double cpuSpeed) {
    const int speed = int(std::lround(cpuSpeed));
    // Speeds from 601 to 1199 are divided by 6, so 900 gives 150; other speeds give 100.
    const int interval = (speed > 600 && speed < 1200) ? speed / 6 : 100;
    return std::min(interval, 240);
}

} // namespace

TFArea::TFArea(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FArea")), round_(shapeOf(entry)) {
    const bool rectangle = round_.shape() == areas::Shape::Rectangle;
    IBild = new QLabel(PBack);
    IBild->setObjectName(QStringLiteral("IBild"));
    IBild->setGeometry(rectangle ? 101 : 98, 0, 440, 360);
    IBild->installEventFilter(this);
    // The picture starts at the top of the panel and is created later than the room's title, so
    // the title is raised above it.
    LRumsNamn->raise();

    const QFont questionFont = face(faces::comic, 17, true);
    auto question = [&](const char* name, int y) {
        QLabel* l = kit::label(PBack, QRect(144, y, 400, 30), questionFont, kSilver);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    LQuest = question("LQuest", 356);
    LQuest2 = question("LQuest2", 386);
    LQuest3 = question("LQuest3", 416);

    LSvar = kit::label(PBack, QRect(110, 442, 450, 33), face(faces::domCasual, 26, true), kRed);
    LSvar->setObjectName(QStringLiteral("LSvar"));

    for (int i = 0; i < 5; ++i) {
        QLabel* l = kit::label(PBack, QRect(0, 0, 10, 10), face(faces::comic, 20, true), kRed);
        l->setObjectName(QStringLiteral("LTriang%1").arg(i + 1));
        l->hide();
        LTriang[static_cast<std::size_t>(i)] = l;
    }

    TaskSeriesOptions series;
    // The echo goes through ESvarKeyUp so that the typed text is centred again at each change and
    // stops once the ending is shown.
    series.echo = [this](const QString& text) { ESvarKeyUp(text); };
    // Once the ending is shown the task series may not go on, or prepareEnding() would run again.
    series.mayGoOn = [this] { return !endingShown_; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned shift) { ESvarKeyDown(key, shift); },
        [this] {
            if (tasksDone_)
                prepareEnding();
            else
                nextTask();
        },
        std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
    ELeave = new ContinueBox(PBack);
    ELeave->setObjectName(QStringLiteral("ELeave"));
    // This box is separate from the task series. It leaves the room only after ELeaveEnter() has
    // set mayLeave_, so a key that reaches it earlier does nothing.
    connect(ELeave, &ContinueBox::proceed, this, [this] {
        if (mayLeave_)
            leave();
    });

    // Slots are numbered from 1 and the arrays from 0. The slot number is captured by value,
    // because one handler serves all the pieces and has to know which one sent the frame.
    for (int slot = 1; slot <= areas::FuseSlots; ++slot) {
        auto* strip = new platform::AnimStrip(PBack);
        strip->setObjectName(QStringLiteral("fuse%1").arg(slot));
        strip->setGeometry(kFuseX[slot - 1], kFuseTop[slot - 1], 30, 129);
        strip->setFrameWidth(30);
        strip->setLoop(false);
        strip->setInterval(60);
        strip->hide();
        connect(strip, &platform::AnimStrip::frameChanged, this,
                [this, slot](int frame) { AnimFrameChange(slot, frame); });
        fuse[static_cast<std::size_t>(slot - 1)] = strip;
    }

    Abomb = new platform::AnimStrip(PBack);
    Abomb->setObjectName(QStringLiteral("Abomb"));
    Abomb->setLoop(false);
    connect(Abomb, &platform::AnimStrip::frameChanged, this, &TFArea::AbombFrameChange);
    ASten = new platform::AnimStrip(PBack);
    ASten->setObjectName(QStringLiteral("ASten"));
    ASten->setLoop(false);
    ASten->hide();
    ASten->installEventFilter(this);
    connect(ASten, &platform::AnimStrip::frameChanged, this, &TFArea::AStenFrameChange);
    MB1 = new platform::MediaBox(PBack);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->hide();
    MB1->installEventFilter(this);
    // The question lines and the answer stand in front of the bomb's frame, whose corner they
    // share.
    for (QLabel* l : {LQuest, LQuest2, LQuest3, LSvar})
        l->raise();
}

TFArea::~TFArea() = default;

TFArea* TFArea::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFArea>(services, entry);
}

void TFArea::start() {
    GameState& state = this->state();
    // A size of 0 means that the language has no special size for this title, and the font stays
    // as it is.
    if (const int pixels =
            common::languageRules(state.languageCode()).title(common::TitleSpot::Areas)) {
        QFont f = LRumsNamn->font();
        f.setPixelSize(pixels);
        LRumsNamn->setFont(f);
    }
    state.ExitDirection = Exit::down;
    platform::Random::randomize();

    Media& media = services().media();
    QPixmap strip;
    media.LoadPicture(strip, QStringLiteral("zor404"));
    Abomb->setStrip(stripOf(strip, 150, 16, 120));
    Abomb->setFrameWidth(150);
    Abomb->setGeometry(65, 367, 150, 120);
    Abomb->setInterval(bombInterval(state.CpuSpeed));
    Abomb->show();
    QPixmap wall;
    media.LoadPicture(wall, QStringLiteral("zor307"));
    ASten->setStrip(stripOf(wall, 100, 36, 200));
    ASten->setFrameWidth(100);
    ASten->setGeometry(260, 60, 100, wall.isNull() ? 200 : platform::pictureSize(wall).height());
    ASten->setInterval(wallInterval(state.CpuSpeed));
    nextTask();
}

void TFArea::nextTask() {
    // When the round has no further task, the screen is left as it stands and nothing below may
    // use task_.
    task_ = round_.next();
    if (!task_)
        return;
    tasks_->beginTask();
    state().LettersAllowed = task_->lettersAllowed;
    slots_ = geom::taskAnswerSlots(services(), task_->lookupType, task_->number);
    QLabel* lines[3] = {LQuest, LQuest2, LQuest3};
    for (std::size_t i = 0; i < 3; ++i) {
        const areas::QuestionLine& q = task_->questions[i];
        lines[i]->setText(geom::questionText(services(), entry().key, q.line, q.suffix));
    }
    showFigure();
    ESvar->setFocus();
}

void TFArea::showFigure() {
    const areas::Figure& figure = task_->figure;
    QPixmap background;
    services().media().LoadPicture(background, figure.background);
    // Drawn at the slate's own pixel density, so a sharp slate keeps its sharp lines.
    const qreal ratio = background.isNull() ? 1.0 : background.devicePixelRatio();
    // The pixmap is enlarged by the ratio but still painted in 440 x 360 coordinates: at a ratio
    // of 2 it holds 880 x 720 pixels, and the strokes need no scaling of their own.
    QPixmap picture(QSize(440, 360) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::black);
    {
        QPainter p(&picture);
        if (!background.isNull())
            p.drawPixmap(0, 0, background);
        areas::paintFigure(p, figure);
    }
    IBild->setPixmap(picture);
    // A figure may use fewer labels than the one before, so all are hidden first and only those it
    // names are shown again.
    for (QLabel* l : LTriang)
        l->hide();
    for (const areas::SideLabel& side : figure.labels) {
        QLabel* l = LTriang[static_cast<std::size_t>(side.label - 1)];
        l->setText(side.text);
        setColour(l, areas::inkColour(side.ink));
        // The size must follow the new text before the label is placed, because half its width and
        // height are taken off to centre it. The centre is given within the picture, so the
        // picture's position is added.
        l->adjustSize();
        const QPoint centre = IBild->pos() + side.centre.toPoint();
        l->move(centre - QPoint(l->width() / 2, l->height() / 2));
        l->show();
        l->raise();
    }
}

// Keeps the answer centred on x 340 whatever its length: a text 100 wide starts at 290. The width
// is at least 20, even for an empty text.
void TFArea::centreAnswer() {
    LSvar->adjustSize();
    LSvar->resize(std::max(LSvar->width(), 20), LSvar->height());
    LSvar->move(340 - LSvar->width() / 2, LSvar->y());
}

void TFArea::ESvarKeyDown(int virtualKey, unsigned shift) {
    if (finished())
        return;
    if (endingShown_) {
        // The first plain key after the ending is shown lights the fuse (the function keys
        // and Alt keys are the shell's).
        const bool command = (virtualKey >= platform::vk::F1 && virtualKey <= platform::vk::F12) ||
                             (shift & platform::AltKey) || virtualKey == platform::vk::Menu;
        // The fuse is lit once, and only while this room is the current screen.
        if (!blastStarted_ && !command && !state().CurrentScreen.isNull() &&
            state().CurrentScreen == this)
            lightFuse();
        return;
    }
    if (!tasks_->entered(virtualKey) || tasksDone_ || tasks_->answered() || !task_)
        return;
    // Set before the judging, so that another key can't count the same answer twice.
    tasks_->setAnswered();
    const QStringList table(slots_.begin(), slots_.end());
    if (areas::isRight(*task_, ESvar->text(), table, state().TestAnswer))
        rett();
    else
        services().media().PlaySound(QStringLiteral("nono"), false);
    // The last task is known by its number, so the ending follows it whether the answer was right
    // or wrong.
    if (task_->number == round_.taskCount())
        tasksDone_ = true;
    EReturn->setFocus();
    // The passage behind the wall is loaded only when all answers are right. The box stays hidden
    // with its black first picture until the wall has fallen.
    if (tasksDone_ && right_ == round_.taskCount()) {
        QPixmap black;
        QPixmap passage;
        services().media().LoadPicture(black, QStringLiteral("mBlack"));
        services().media().LoadPicture(passage, QStringLiteral("zor308"));
        MB1->setPicture(1, black);
        MB1->setPicture(2, passage);
        MB1->showPicture(1);
    }
}

void TFArea::ESvarKeyUp(const QString& text) {
    if (endingShown_)
        return;
    LSvar->setText(text);
    centreAnswer();
}

// The slot depends on the number of tasks as well as on the right answers so far, so a room with
// few tasks can still fill a proper stretch of the fuse. A slot outside 1 to 6 adds no piece,
// though the answer is counted.
void TFArea::rett() {
    ++right_;
    services().media().PlaySound(QStringLiteral("knapp"), false);
    const int slot = areas::fuseSlotForRightAnswer(round_.taskCount(), right_);
    if (slot < 1 || slot > areas::FuseSlots)
        return;
    earned_[static_cast<std::size_t>(slot - 1)] = true;
    platform::AnimStrip* strip = fuse[static_cast<std::size_t>(slot - 1)];
    QPixmap piece;
    services().media().LoadPicture(piece, areas::fusePiecePicture(slot));
    strip->setStrip(stripOf(piece, 30, 12, 129));
    strip->setFrame(0);
    strip->show();
}

// Does what typing does, in the same order: text, echo, Return. Once the ending is shown, the
// Return may light the fuse instead of judging.
void TFArea::answer(const QString& text) {
    ESvar->setText(text);
    ESvarKeyUp(text);
    ESvarKeyDown(platform::vk::Return, 0);
}

void TFArea::goOn() {
    EReturnEnter();
}

QString TFArea::rightAnswer() const {
    if (!task_)
        return {};
    // A task without an expected text of its own takes the first entry of its answer table.
    return task_->expected.isEmpty() ? slots_[0] : task_->expected;
}

void TFArea::EReturnEnter() {
    tasks_->goOn();
}

void TFArea::prepareEnding() {
    for (QLabel* l : {LQuest, LQuest2, LQuest3})
        l->setText(QStringLiteral(" "));
    for (QLabel* l : LTriang)
        l->hide();
    // Beside the bomb, not over it: the fuse burns and the spark flies where a line across
    // the whole panel would stand. Long prompts take two lines there, clear of the panel button
    // (from x 579 in the bottom right corner).
    LSvar->setGeometry(225, 362, 350, 90);
    LSvar->setWordWrap(true);
    LSvar->setFont(face(faces::domCasual, 29, true));
    LSvar->setText(geom::entryLine(services(), QStringLiteral("RTspreng"), 0));
    MB1->setGeometry(110, 259, 420, 221);
    MB1->setSpeed(40 * 20);
    Abomb->setInterval(30);
    Abomb->raise();
    LSvar->raise();
    // From here ESvarKeyDown treats a key as the match, not as an answer. The focus returns to the
    // answer box because that box passes its keys on to it.
    endingShown_ = true;
    state().LettersAllowed = true;
    ESvar->setFocus();
}

void TFArea::lightFuse() {
    // Set before the first wait, so a key handled meanwhile can't light the fuse again.
    blastStarted_ = true;
    Media& media = services().media();
    media.PlaySound(QStringLiteral("match"), false);
    // A false result from a wait ends the sequence here, and nothing after it is touched.
    if (!waitWhilePlaying(3))
        return;
    setColour(LSvar, Qt::black);
    LSvar->clear();
    setCursor(Qt::BlankCursor);
    media.PlaySound(QStringLiteral("match"), false);
    if (!waitWhilePlaying(2))
        return;
    Abomb->raise();
    // With no right answer there is no piece to burn, so the room goes straight to its closing
    // line.
    if (right_ == 0) {
        ELeaveEnter();
        return;
    }
    // The position is set before the piece starts, because AnimFrameChange drops frames from any
    // other slot.
    fusePosition_ = areas::firstFuseSlot(round_.taskCount());
    media.PlaySound(QStringLiteral("stub"), true);
    fuse[static_cast<std::size_t>(fusePosition_ - 1)]->restart();
}

void TFArea::AnimFrameChange(int slot, int frame) {
    if (finished() || slot != fusePosition_)
        return;
    platform::AnimStrip* strip = fuse[static_cast<std::size_t>(slot - 1)];
    if (slot < areas::FuseSlots) {
        if (frame == 10) {
            // The array counts from 0, so index slot is the next piece: when slot 2 reaches frame
            // 10, earned_[2] tells about slot 3. The next piece starts one frame before this one
            // is hidden, and the burning passes over without a break.
            if (earned_[static_cast<std::size_t>(slot)]) {
                fuse[static_cast<std::size_t>(slot)]->restart();
            } else {
                services().media().PlaySound(QString(), false);
                ELeaveEnter(); // the fuse dies at the gap
            }
        } else if (frame == 11) {
            strip->stop();
            strip->hide();
            ++fusePosition_;
        }
        return;
    }
    if (frame == 11) {
        services().media().PlaySound(QString(), false);
        strip->hide();
        strip->stop();
        state().ClockRunning = false; // the global keys rest until the room may be left
        Abomb->restart();
    }
}

void TFArea::AbombFrameChange(int frame) {
    if (finished())
        return;
    Media& media = services().media();
    if (frame == 1)
        media.PlaySound(QString(), false);
    if (frame == 3)
        IBild->hide();
    if (frame == 5 || frame == 11 || frame == 13)
        media.PlaySound(QStringLiteral("explode"), false);
    // Each frame handled carries the bomb 14 to the right and 8 up; ten of them take it from (65,
    // 367) to (205, 287).
    Abomb->move(Abomb->x() + 14, Abomb->y() - 8);
    // The wall starts at frame 14, and wallStarted_ keeps a later frame from starting it again.
    if (frame >= 14 && !wallStarted_)
        EDoStenEnter();
}

void TFArea::EDoStenEnter() {
    wallStarted_ = true;
    Abomb->stop();
    if (!waitWhilePlaying(1))
        return;
    Abomb->hide();
    if (!waitWhilePlaying(1))
        return;
    ASten->setFrame(0);
    ASten->show();
    ASten->raise();
    services().media().PlaySoundIfOn(QStringLiteral("zorv2d"));
    ASten->restart();
}

void TFArea::AStenFrameChange(int frame) {
    // The strip has 36 frames counted from 0, so 35 is the last one and the wall has fallen
    // completely.
    if (finished() || frame != 35)
        return;
    ASten->stop();
    ASten->hide();
    services().media().PlaySound(QStringLiteral("kanon"), false);
    MB1->show();
    // The passage is raised before ELeaveEnter() raises the closing line; in the reverse order it
    // would cover the text.
    MB1->raise();
    platform::MediaBox::Transition round;
    if (platform::MediaBox::transitionForLetter(u'r', &round))
        MB1->setTransition(round);
    MB1->startTransition();
    // Across the panel again, over the opened passage.
    LSvar->setGeometry(40, 185, 560, 80);
    ELeaveEnter();
}

void TFArea::ELeaveEnter() {
    // The first call wins, so the closing line and the focus are set once.
    if (mayLeave_)
        return;
    mayLeave_ = true;
    // Undoes what the ending changed: the clock stopped for the bomb, the hidden cursor and the
    // black text colour.
    state().ClockRunning = true;
    unsetCursor();
    setColour(LSvar, kRed);
    LSvar->setFont(face(faces::domCasual, 29, true));
    // Across the panel, whether the wall opened or the fuse went out: beside the bomb the line
    // would wrap beside the panel button.
    LSvar->setGeometry(40, 185, 560, 80);
    const bool allRight = right_ == round_.taskCount();
    LSvar->setText(geom::entryLine(services(), QStringLiteral("RTleave"), allRight ? 3 : 4));
    LSvar->show();
    LSvar->raise();
    ELeave->setFocus();
}

bool TFArea::eventFilter(QObject* watched, QEvent* event) {
    // A click on the picture, the wall or the passage leaves the room as the continue box does,
    // but only once leaving is allowed. Other events go on to the base class.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == MB1 || watched == IBild || watched == ASten) && mayLeave_ && !finished()) {
        leave();
        return true;
    }
    return RoomForm::eventFilter(watched, event);
}

void TFArea::leave() {
    ELeave->hide();
    tasksDone_ = true;
    // The exit follows from the share of right answers, whether or not the wall opened.
    RoomForm::leave(standardOutcome(right_, round_.taskCount()), 0);
}

// The room can close in the middle of the ending, so the strips are stopped and the cursor and the
// letter keys are put back for the next screen.
void TFArea::roomClosing() {
    state().LettersAllowed = true;
    services().media().PlaySound(QString(), false);
    for (platform::AnimStrip* strip : fuse)
        strip->stop();
    Abomb->stop();
    ASten->stop();
    unsetCursor();
}

} // namespace game

#include "moc_areas_room.cpp"
