/*
 * Runs a visit of the angles room: it draws an angle, takes an estimate in degrees, marks it and
 * goes on until the sixth is judged. The constructor builds the widgets and the task series, while
 * start() creates the round and opens the first task. From there a key goes through ESvarKeyDown
 * to judge(), and a key in the continue box goes through the task series back to nextTask(). The
 * round holds the angle and the tally; this class only shows them.
 */
#include "angles_room.h"

#include "angle_picture.h"
#include "common/text_file.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_services.h"
#include "rooms/kit/task_series.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>

namespace game {

namespace {

constexpr int kMarkY[6] = {48, 110, 172, 234, 296, 358};
constexpr int kFigureY[4] = {48, 140, 230, 318};
constexpr int kFigureDegrees[4] = {45, 90, 120, 180};
using kit::kSilver;

} // namespace

TFVink::TFVink(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FVink")) {
    PBig = new QFrame(PBack);
    PBig->setObjectName(QStringLiteral("PBig"));
    PBig->setGeometry(122, 48, 380, 340);
    PBig->setStyleSheet(QStringLiteral("QFrame#PBig { background: black;"
                                       " border: 1px solid rgb(150,92,12); }"));
    IBig = new QLabel(PBig);
    IBig->setObjectName(QStringLiteral("IBig"));
    // The picture is 378 x 338 and sits one pixel in, which leaves the frame's 1-pixel border
    // visible on each side of the 380 x 340 panel.
    IBig->setGeometry(1, 1, angles::PictureWidth, angles::PictureHeight);
    LFacVerde = kit::label(PBig, QRect(80, 289, 220, 37), kit::face(faces::comic, 22, true),
                           QColor(255, 0, 0));
    LFacVerde->setObjectName(QStringLiteral("LFacVerde"));
    LQuest1 =
        kit::label(PBack, QRect(80, 392, 465, 37), kit::face(faces::comic, 19, true), kSilver);
    LQuest1->setObjectName(QStringLiteral("LQuest1"));
    LQuest1->setWordWrap(true);
    LSvar = kit::label(PBack, QRect(80, 436, 465, 37), kit::face(faces::comic, 28, true),
                       QColor(255, 0, 0));
    LSvar->setObjectName(QStringLiteral("LSvar"));
    for (int i = 0; i < 4; ++i) {
        auto* figure = new QLabel(PBack);
        figure->setObjectName(QStringLiteral("IVinkFig%1").arg(i + 1));
        figure->setGeometry(550, kFigureY[i], 80, 70);
        figure->setStyleSheet(QStringLiteral("border: 1px solid rgb(150,92,12);"));
        figure->setPixmap(QPixmap::fromImage(angles::referencePicture(kFigureDegrees[i])));
        IVinkFig[static_cast<std::size_t>(i)] = figure;
        QLabel* caption = kit::label(PBack, QRect(550, kFigureY[i] + 70, 80, 18),
                                     kit::face(faces::comic, 14, true), kit::kGold);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        caption->setText(QStringLiteral("%1°").arg(kFigureDegrees[i]));
        Labels[static_cast<std::size_t>(i)] = caption;
    }
    // One mark place for each task, hidden until judge() shows the one for the task just answered.
    for (int k = 0; k < angles::AnglesRound::TaskCount; ++k) {
        auto* image = new QLabel(PBack);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        image->setGeometry(23, kMarkY[k], 54, 54);
        image->hide();
        Images[static_cast<std::size_t>(k)] = image;
    }
    TaskSeriesOptions series;
    series.echoUntilAnswered = true;
    // The boxes exist from the constructor on, but the round only from start() on; until then
    // nothing may go on, as nextTask() uses the round.
    series.mayGoOn = [this] { return round_ != nullptr; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned) { ESvarKeyDown(key); },
        [this] { nextTask(); }, std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFVink::~TFVink() = default;

// The marks are loaded and the round is created before nextTask(), which needs the round. A room
// number of 90 gives angles up to 90, and other values give angles up to 180: a draw of 200
// becomes 50 in the first case and 100 in the second.
void TFVink::start() {
    state().ExitDirection = Exit::down;
    services().media().LoadPicture(right_, QStringLiteral("zor507"));
    services().media().LoadPicture(wrong_, QStringLiteral("zor507g"));
    platform::Random::randomize();
    round_ = std::make_unique<angles::AnglesRound>(number(0) == 90 ? 90 : 180, state().TestAnswer);
    LSvar->clear();
    LFacVerde->clear();
    nextTask();
}

// Clears the true size of the previous angle before the new one is drawn, and returns the focus to
// the answer box, which judge() had passed to the continue box.
void TFVink::nextTask() {
    tasks_->beginTask();
    LFacVerde->clear();
    const QStringList entry =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTvink"));
    LQuest1->setText(common::entryLine(entry, 0));
    const int a = round_->nextTask();
    IBig->setPixmap(QPixmap::fromImage(angles::anglePicture(a)));
    state().LettersAllowed = false;
    ESvar->setFocus();
}

// An answered task takes no second estimate, so one angle can't be counted twice.
void TFVink::ESvarKeyDown(int virtualKey) {
    if (finished() || !round_ || tasks_->answered()) {
        return;
    }
    // Alt judges as Enter does.
    if (tasks_->entered(virtualKey, true)) {
        services().media().PlaySoundIfOn(QStringLiteral("next"));
        judge();
    }
}

// Task numbers start at 1 and the mark places at 0, hence the subtraction. The true size is shown
// whether the estimate is right or wrong; for an angle of 50, estimates from 40 to 60 are right,
// both ends included.
void TFVink::judge() {
    tasks_->setAnswered();
    const std::size_t k = static_cast<std::size_t>(round_->taskNumber() - 1);
    Images[k]->show();
    const QStringList entry =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTvink"));
    LFacVerde->setText(
        QStringLiteral("%1 %2°").arg(common::entryLine(entry, 1)).arg(round_->angle()));
    if (round_->judge(ESvar->text())) {
        rett();
    } else {
        fel();
    }
    // After the sixth task the room leaves at once, so the continue box gets no focus and no
    // seventh angle is drawn.
    if (round_->done()) {
        leaveRoom();
        return;
    }
    EReturn->setFocus();
}

void TFVink::rett() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(right_);
}

void TFVink::fel() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(wrong_);
}

void TFVink::EReturnKeyDown() {
    tasks_->goOn();
}

void TFVink::leaveRoom() {
    // The tally settles the exit from the answers counted so far, so this comes after the last one
    // is judged.
    const Exit exit = round_->leave();
    services().media().PlaySound(QStringLiteral("knock"), false);
    leave(exit, 2);
}

} // namespace game

#include "moc_angles_room.cpp"
