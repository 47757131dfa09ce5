/*
 * Runs the plane shapes, cube, solids and gold rooms with one form, whose kind is chosen from the
 * room key. start() creates the round and poses the first task; from then on a sent answer goes
 * through ESvarKeyDown() to judge(), which marks it and either hands the focus to the continue box
 * or leaves the room. The round holds the tasks and the score, TaskSeries the answer and continue
 * boxes and whether the task has been answered, and this form the pictures and labels. Leaving
 * records the outcome before any waiting, because the room can be closed during a wait.
 */
#include "shapes_room.h"

#include "common/text_file.h"
#include "plane_shapes.h"
#include "platform/media_box.h"
#include "platform/picture_size.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_services.h"
#include "rooms/kit/task_series.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace game {

namespace {

// Tops of the six marks, 58 apart; a mark is 51 high, which leaves a gap of 7.
constexpr int kMarkY[6] = {56, 114, 172, 230, 288, 346};
using kit::kSilver;

QLabel* questionLabel(QWidget* parent, const char* name, int y) {
    QLabel* label =
        kit::label(parent, QRect(22, y, 571, 30), kit::face(faces::comic, 19, true), kSilver);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TFRymd::TFRymd(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FRymd")) {
    // An unknown key falls back to the plane shapes.
    kind_ = shapes::kindOfKey(entry.key).value_or(shapes::Kind::PlaneShapes);
    DrawBild = new QLabel(PBack);
    DrawBild->setObjectName(QStringLiteral("DrawBild"));
    DrawBild->setGeometry(101, 44, 640, 480);
    DrawBild->lower();
    MB1 = new platform::MediaBox(PBack);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(84, 54, 436, 307);
    MB1->setTransition(platform::MediaBox::Transition::Fade);
    // The picture box has its clicks handled in eventFilter(), which passes them to MB1Click().
    MB1->installEventFilter(this);
    MB1->hide();
    LQuest2 = questionLabel(PBack, "LQuest2", 380);
    LQuest2->hide();
    LQuest = questionLabel(PBack, "LQuest", 412);
    // The lowest line stands beside the panel button (from x 579): it ends before it and a
    // long one wraps.
    LQuest->setGeometry(22, 408, 553, 50);
    LQuest->setWordWrap(true);
    LSvar = kit::label(PBack, QRect(22, 443, 571, 35), kit::face(faces::comic, 26, true),
                       QColor(255, 0, 0));
    LSvar->setObjectName(QStringLiteral("LSvar"));
    kit::giveRim(LSvar);
    PFakta = new QFrame(PBack);
    PFakta->setObjectName(QStringLiteral("PFakta"));
    PFakta->setGeometry(410, 113, 223, 236);
    PFakta->setStyleSheet(
        QStringLiteral("QFrame#PFakta { background: rgba(30,18,8,225);"
                       " border: 2px solid rgb(233,165,22); border-radius: 4px; }"));
    MFakta = new QPlainTextEdit(PFakta);
    MFakta->setObjectName(QStringLiteral("MFakta"));
    MFakta->setGeometry(6, 6, 211, 224);
    MFakta->setReadOnly(true);
    MFakta->setFrameShape(QFrame::NoFrame);
    MFakta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MFakta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MFakta->setFocusPolicy(Qt::NoFocus);
    MFakta->setFont(kit::face(faces::comic, 14, true));
    MFakta->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent;"
                                         " color: rgb(255,214,90); }"));
    // The viewport is watched, not the text box, because a scroll area's mouse events arrive at
    // its viewport.
    MFakta->viewport()->installEventFilter(this);
    PFakta->hide();
    for (int k = 0; k < 6; ++k) {
        auto* image = new QLabel(PBack);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        image->setGeometry(19, kMarkY[k], 53, 51);
        image->hide();
        Images[static_cast<std::size_t>(k)] = image;
    }
    TaskSeriesOptions series;
    series.echoUntilAnswered = true;
    // round_ is made in start(), so before that there is no task to go on to.
    series.mayGoOn = [this] { return round_ != nullptr; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned) { ESvarKeyDown(key); },
        [this] { nextTask(); }, std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFRymd::~TFRymd() = default;

// Prepares a visit. The marks are loaded before an answer can be judged, and the round must exist
// before nextTask(), which uses it unchecked.
void TFRymd::start() {
    state().ExitDirection = Exit::down;
    const shapes::KindInfo& info = shapes::info(kind_);
    services().media().LoadPicture(right_, QString::fromLatin1(info.right));
    services().media().LoadPicture(wrong_, QString::fromLatin1(info.wrong));
    if (kind_ == shapes::Kind::Solids) {
        MB1->setGeometry(100, 42, 440, 330);
        QPixmap black;
        services().media().LoadPicture(black, QStringLiteral("bBlack"));
        MB1->setPicture(2, black);
    }
    platform::Random::randomize();
    // The lookup holds a reference to the services, so they have to outlive the round.
    RoomServices& svc = services();
    round_ = std::make_unique<shapes::ShapesRound>(
        kind_, [&svc](int type, int sub) { return svc.answerSlots(type, sub); },
        state().TestAnswer);
    LSvar->clear();
    nextTask();
}

// Starts from a freshly loaded sheet for each task, so the shapes of the task before do not remain
// under the new ones. Without the picture the shapes are drawn on a black sheet of 640 x 480.
void TFRymd::initDrawBild(const QString& name) {
    QPixmap sheet;
    services().media().LoadPicture(sheet, name);
    QImage image = sheet.isNull() ? QImage(640, 480, QImage::Format_RGB32) : sheet.toImage();
    // A new QImage has undefined pixels until it is filled.
    if (sheet.isNull()) {
        image.fill(Qt::black);
    }
    shapes::drawPlaneShapes(image, round_->taskNumber());
    DrawBild->setPixmap(QPixmap::fromImage(image));
    DrawBild->show();
    // Lowered again so that the sheet stays behind the texts and marks.
    DrawBild->lower();
}

// Goes by way of black, so that one solid does not change straight into the next.
void TFRymd::showPicture(const QString& name) {
    services().media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QStringLiteral("bBlack"));
    services().media().MediaBoxShow(MB1, QLatin1Char('f'), 200, name);
}

// Poses the next task: the series is reset, the round moves on, then the picture part of the kind
// and the two question lines are filled in. It serves both the first task from start() and the
// later ones from the continue box.
void TFRymd::nextTask() {
    tasks_->beginTask();
    const shapes::ShapesTask& task = round_->nextTask();
    const QStringList lines = services().texts().lookup(QStringLiteral("geom.txt"), entry().key);
    // A task that sets nothing here leaves the letter rule of the task before in force.
    if (task.letters) {
        state().LettersAllowed = *task.letters;
    }
    switch (kind_) {
    case shapes::Kind::PlaneShapes:
        initDrawBild(QStringLiteral("zor300"));
        if (task.number == 5) {
            LRumsNamn->raise();
        }
        break;
    case shapes::Kind::Cube:
        // A cube task without a picture keeps the one already shown.
        if (!task.picture.isEmpty()) {
            QPixmap cube;
            services().media().LoadPicture(cube, task.picture);
            MB1->setPicture(1, cube);
            if (!cube.isNull()) {
                MB1->resize(platform::pictureSize(cube));
            }
            // Centred on the width of 640, so the resize has to come first. If the picture failed
            // to load, the box keeps its width of 436 and lands at x 102.
            MB1->move((640 - MB1->width()) / 2, MB1->y());
            MB1->show();
        }
        break;
    case shapes::Kind::Solids:
        // The box moves from y 42, set in start(), to 45 and stays there for the later solids.
        if (task.number == 2) {
            MB1->move(MB1->x(), 45);
        }
        showPicture(task.picture);
        break;
    case shapes::Kind::Gold:
        if (!task.picture.isEmpty()) {
            QPixmap chamber;
            services().media().LoadPicture(chamber, task.picture);
            MB1->setPicture(1, chamber);
            MB1->setGeometry(0, 0, 640, 480);
            MB1->show();
            // The chamber fills the whole 640 x 480 and would cover the questions, the marks and
            // the answer line if it were not put behind them.
            MB1->lower();
            QStringList facts;
            // Thirteen lines of facts, 9 to 21, go into the panel one below the other.
            for (int line = 9; line <= 21; ++line) {
                facts << common::entryLine(lines, line);
            }
            MFakta->setPlainText(facts.join(QLatin1Char('\n')));
            PFakta->show();
            PFakta->raise();
        }
        break;
    }
    // A line number of 0 or more shows that line. Hidden takes the label away, Emptied removes its
    // text but not the label, and another negative value leaves the label as it was.
    if (task.upperLine >= 0) {
        LQuest2->setText(common::entryLine(lines, task.upperLine));
        LQuest2->show();
    } else if (task.upperLine == shapes::ShapesTask::Hidden) {
        LQuest2->hide();
    } else if (task.upperLine == shapes::ShapesTask::Emptied) {
        LQuest2->clear();
    }
    LQuest->setText(common::entryLine(lines, task.lowerLine));
    ESvar->setFocus();
}

void TFRymd::ESvarKeyDown(int virtualKey) {
    // The answered() test keeps a second Return from judging the same task again.
    if (finished() || !round_ || tasks_->answered()) {
        return;
    }
    if (tasks_->entered(virtualKey)) {
        services().media().PlaySoundIfOn(QStringLiteral("next"));
        judge();
    }
}

// Marks the answer beside the question. The mark's index is the task number less 1, and with six
// images the number must lie in 1..6.
void TFRymd::judge() {
    tasks_->setAnswered();
    const std::size_t k = static_cast<std::size_t>(round_->taskNumber() - 1);
    Images[k]->show();
    Images[k]->raise();
    if (round_->judge(ESvar->text())) {
        rett();
    } else {
        fel();
    }
    // leaveRoom() waits in event loops, during which the room may be closed, so nothing of the
    // form is used after it returns.
    if (round_->done()) {
        leaveRoom();
        return;
    }
    EReturn->setFocus();
}

void TFRymd::rett() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(right_);
    // The cube and gold rooms give no sound of their own for a right answer.
    if (kind_ == shapes::Kind::PlaneShapes || kind_ == shapes::Kind::Solids) {
        services().media().PlaySound(QStringLiteral("soda"), false);
    }
}

void TFRymd::fel() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(wrong_);
}

void TFRymd::EReturnKeyDown() {
    tasks_->goOn();
}

// Shows the hint when the cube picture is clicked during task 6; elsewhere a click does nothing.
// The focus then returns to the answer box, unless the room has finished by that time.
void TFRymd::MB1Click() {
    if (finished() || !round_ || kind_ != shapes::Kind::Cube || round_->taskNumber() != 6) {
        return;
    }
    services().showHelp(QStringLiteral("RTrubkub"));
    if (!finished()) {
        ESvar->setFocus();
    }
}

// Ends the visit: decides the outcome, records a set-back, waits, plays the closing sound or movie
// and closes. Each wait that reports a closed room ends the method at once. A solved plane shapes
// or solids room waits 3 and 1, plays its sound and waits 3 more.
void TFRymd::leaveRoom() {
    // Kept now, because RoomNumber is overwritten below when there is a set-back.
    const int roomNumber = state().RoomNumber;
    const int setBack = round_->leave();
    const Exit exit = round_->exitDirection();
    // If the outcome is not accepted here, neither the room number nor the failed room is touched.
    if (!decide(exit)) {
        return;
    }
    if (setBack > 0) {
        // The failure stays with this room; the journey then goes down from the set-back.
        state().FailedRoom = roomNumber;
        state().RoomNumber = setBack;
    }
    if (!waitWhileOpen(3)) {
        return;
    }
    const bool solved = exit == Exit::up;
    if (solved && (kind_ == shapes::Kind::PlaneShapes || kind_ == shapes::Kind::Solids)) {
        if (!waitWhileOpen(1)) {
            return;
        }
        services().media().PlaySound(QStringLiteral("drick"), false);
        if (!waitWhileOpen(3)) {
            return;
        }
    }
    MB1->hide();
    for (QLabel* image : Images) {
        image->hide();
    }
    if (solved && kind_ == shapes::Kind::Cube) {
        const QStringList lines =
            services().texts().lookup(QStringLiteral("geom.txt"), entry().key);
        // The movie waits in a loop of its own, after which the room may be gone.
        const QPointer<TFRymd> self(this);
        services().playMovie(QStringLiteral("kubrub"), common::entryLine(lines, 8),
                             QStringLiteral("grek15"), 1);
        // self is tested first, since isOpen() may not be called on a form that has been deleted.
        if (!self || !isOpen() || !waitWhileOpen(1)) {
            return;
        }
    }
    close();
}

// Takes clicks on the picture box and on the facts, and passes everything else to RoomForm.
// Returning true stops the event from reaching the widget itself.
bool TFRymd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MB1 && event->type() == QEvent::MouseButtonPress) {
        MB1Click();
        return true;
    }
    // The filter on MB1 is installed before MFakta is created, so an event can arrive while there
    // is no fact text yet.
    if (MFakta != nullptr && watched == MFakta->viewport() &&
        event->type() == QEvent::MouseButtonRelease) {
        // A click on the facts gives the focus back to the answer box, so that typing can go on.
        if (!finished()) {
            ESvar->setFocus();
        }
        return true;
    }
    return RoomForm::eventFilter(watched, event);
}

} // namespace game

#include "moc_shapes_room.cpp"
