/*
 * Runs the camel cinema: it plays the movie, then asks the questions one after another and puts a
 * mark beside the picture for each answer. The rules object holds the running task and the score,
 * while the form shows them. Enter in the answer box leads to judging, which either leaves the
 * room or gives the focus to the continue box; that box calls for the next task. The answer and
 * continue boxes belong to the task series, which calls back into the form.
 */
#include "camel_cinema_room.h"

#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/task_series.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFrame>
#include <QLabel>

namespace game {

namespace {

const QColor kSilver(192, 192, 192);
// The marks stand 60 pixels apart and each panel is 54 high, which leaves a gap of 6.
constexpr int kMarkTops[camel_cinema::TaskCount] = {52, 112, 172, 232, 292};

} // namespace

using kit::face;

TFBio::TFBio(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FBio")) {
    LRumsNamn->setGeometry(10, 7, 620, 33);
    LRumsNamn->setFont(face(faces::merlin, 27, true));

    MB1 = new platform::MediaBox(PBack);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(130, 43, 400, 300);
    MB1->hide();
    connect(MB1, &platform::MediaBox::clicked, this, [this] {
        if (!finished()) {
            playCamelMovie();
        }
    });

    for (int i = 0; i < camel_cinema::TaskCount; ++i) {
        auto* panel = new QFrame(PBack);
        panel->setObjectName(QStringLiteral("P1%1").arg(i + 1));
        panel->setGeometry(19, kMarkTops[i], 54, 54);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(2);
        panel->setStyleSheet(QStringLiteral("background: black;"));
        panel->hide();
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(4, 4, 46, 46);
        // The mark is scaled to 46 by 46, which leaves 4 pixels on every side of the 54-pixel
        // panel for its sunken frame.
        image->setScaledContents(true);
        Panels[static_cast<std::size_t>(i)] = panel;
        Images[static_cast<std::size_t>(i)] = image;
    }

    const QFont question = face(faces::comic, 25);
    LQuest = kit::label(PBack, QRect(50, 348, 540, 30), question, kSilver);
    LQuest->setObjectName(QStringLiteral("LQuest"));
    LQuest2 = kit::label(PBack, QRect(50, 379, 540, 30), question, kSilver);
    LQuest2->setObjectName(QStringLiteral("LQuest2"));
    LQuest3 = kit::label(PBack, QRect(50, 408, 540, 30), question, kSilver);
    LQuest3->setObjectName(QStringLiteral("LQuest3"));
    for (QLabel* l : {LQuest, LQuest2, LQuest3}) {
        l->hide();
    }
    LSvar = kit::label(PBack, QRect(76, 439, 510, 35), face(faces::comic, 28, true), kSilver);
    LSvar->setObjectName(QStringLiteral("LSvar"));
    LSvar->hide();

    TaskSeriesOptions series;
    // The task number is 0 until the first task has been set, so going on is refused before then.
    series.mayGoOn = [this] { return round_.task().number != 0; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned) { ESvarKeyDown(key); },
        [this] { nextTask(); }, std::move(series));
    // Both boxes are made by the series, so these pointers are null until it exists; start() and
    // the movie's focus handling rely on them.
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFBio::~TFBio() = default;

TFBio* TFBio::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFBio>(services, entry);
}

void TFBio::start() {
    state().ExitDirection = Exit::down;
    platform::Random::randomize();
    LSvar->clear();
    ESvar->setFocus();
    // The first task also plays the movie, so this call returns only after that.
    nextTask();
}

void TFBio::playCamelMovie() {
    services().playMovie(QStringLiteral("camels"), QStringLiteral("Camel Ride"),
                         QStringLiteral("lib27"), 1);
    // The room may have been ended while the movie ran, and then the focus is left alone.
    // Otherwise the continue box keeps it if it has it, as between an answer and the next task,
    // and in other cases the pupil is put back in the answer box.
    if (!finished()) {
        (round_.task().number > 0 && EReturn->hasFocus() ? static_cast<QWidget*>(EReturn)
                                                         : static_cast<QWidget*>(ESvar))
            ->setFocus();
    }
}

void TFBio::nextTask() {
    // Entry line n is line n + 1 of the lookup (the key line comes first).
    const QStringList lines =
        services().texts().lookup(QStringLiteral("geom.txt"), entry().key).mid(1);
    // The reference leads to the round's own task, which the next call replaces, so it serves for
    // this call only.
    const camel_cinema::CinemaTask& task = round_.nextTask(lines);
    tasks_->beginTask();
    if (task.number == 1) {
        // Set in the shared game state and not in the form; roomClosing() puts it back.
        state().LettersAllowed = false;
        playCamelMovie();
        // If the room ended during the movie, no picture or question may be put up any more.
        if (finished()) {
            return;
        }
        MB1->show();
    }
    // Black goes in first, so that the new picture comes up from black and not from the picture of
    // the task before.
    services().media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QStringLiteral("bblack"));
    services().media().MediaBoxShow(MB1, QLatin1Char('f'), 200, task.picture);
    // The marks are loaded once, in the first task, before an answer can be judged and need them.
    if (task.number == 1) {
        services().media().LoadBitmap(rightMark_, QStringLiteral("zor502"));
        services().media().LoadBitmap(wrongMark_, QStringLiteral("zor502g"));
        LSvar->show();
    }
    const std::pair<QLabel*, const camel_cinema::QuestionLine*> lines3[] = {
        {LQuest, &task.quest}, {LQuest2, &task.quest2}, {LQuest3, &task.quest3}};
    for (const auto& [label, line] : lines3) {
        if (line->shown) {
            label->setText(line->text);
            label->show();
        } else if (task.number == 1) {
            label->hide();
        }
    }
    ESvar->setFocus();
}

void TFBio::ESvarKeyDown(int virtualKey) {
    // A key may still arrive after the outcome is settled or the form has closed; it must not be
    // judged a second time.
    if (finished() || !isOpen()) {
        return;
    }
    if (tasks_->entered(virtualKey, true)) {
        services().media().PlaySound(QStringLiteral("next"), false);
        judge();
    }
}

void TFBio::judge() {
    // The task is marked as answered before it is judged, while the round still holds the same
    // task number.
    tasks_->setAnswered();
    const int k = round_.task().number;
    // Tasks count from 1 and the arrays from 0: task 3 shows Panels[2], whose top is 172.
    Panels[static_cast<std::size_t>(k - 1)]->show();
    if (round_.judge(ESvar->text(), state().TestAnswer)) {
        rett();
    } else {
        fel();
    }
    // Leaving comes before the focus change, so the continue box is not offered when no task is
    // left. With four of five right, the exit is "left".
    if (round_.over()) {
        leave(round_.exitDirection(), 2.0);
        return;
    }
    EReturn->setFocus();
}

void TFBio::rett() {
    Images[static_cast<std::size_t>(round_.task().number - 1)]->setPixmap(rightMark_);
}

void TFBio::fel() {
    Images[static_cast<std::size_t>(round_.task().number - 1)]->setPixmap(wrongMark_);
}

void TFBio::roomClosing() {
    // Without this, the rooms after this one would find letters still switched off.
    state().LettersAllowed = true;
}

} // namespace game

#include "moc_camel_cinema_room.cpp"
