/*
 * Runs one riddle screen between rooms, from its opening to its ending. The opener copies the
 * matching table row, makes the form current and has it load texts, answers and picture. An answer
 * then comes by typing, by a click in the picture or by darts, and each route sets ExitDirection
 * before it calls leave. That method plays the sounds, slides or movie that belong to the corridor
 * and closes the form, which slides out in the stored direction. The form can vanish during a wait
 * or a movie, so the code tests a QPointer and isOpen before it goes on.
 */
#include "corridor_screen.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "intro_screen.h"
#include "journey.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/answer_box.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/main_form.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

namespace game {

namespace {

using kit::kSilver;
const QColor kRed(255, 0, 0);

// Where the picture stands in the play area (the corridors the table leaves open take the size
// of their picture below the corridor name).
QRect pictureBoxFor(const QString& key) {
    if (key == QLatin1String("RTrom")) {
        return {150, 60, 337, 300};
    }
    if (key == QLatin1String("RTchest")) {
        return {75, 50, 480, 300};
    }
    if (key == QLatin1String("RTpyrams")) {
        return {120, 50, 400, 300};
    }
    return {80, 50, 480, 300};
}

// One slide of the show: picture, transition letter and speed.
struct Slide {
    const char* picture;
    char transition;
    int speed;
};
// Timer1Timer indexes this array with slide_ - 1 and compares slide_ with a literal 14 in two
// places, so the size and those literals must change together.
constexpr Slide kSlides[14] = {
    {"bokperm1", 'f', 400}, {"pyramid2", 'z', 400}, {"lege2", 'l', 400},    {"sal2150", 'r', 400},
    {"sal2160", 'R', 200},  {"sal2170", 'z', 400},  {"KTtrian2", 'l', 400}, {"eratos1", 'r', 400},
    {"sal3010", 'f', 400},  {"sal3080", 'z', 400},  {"sal4010", 'l', 400},  {"slotbak1", 'r', 400},
    {"helikop", 'z', 400},  {"KTlast", 'R', 200},
};

} // namespace

// Builds the controls and their connections only. Texts, accepted answers and the picture follow
// in setUp, once open has shown the form.
TFKorr::TFKorr(Shell& shell, const CorridorRow& row)
    : platform::Form(shell.screen().stage()), shell_(shell), row_(row) {
    setObjectName(QStringLiteral("FKorr"));
    shell_.corridorOpened(this);

    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    Image1->hide();
    // Clicks on the board reach treff through eventFilter. The label stays hidden unless setUp
    // finds a Darts corridor.
    Image1->installEventFilter(this);

    MB1 = new platform::MediaBox(PBack);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(pictureBoxFor(key()));
    MB1->installEventFilter(this);

    LRumsNamn = kit::roomTitle(PBack, QString());
    LRumsNamn->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont comic = kit::face(faces::comic, 19, true);
    LQuest = kit::label(PBack, {10, 356, 620, 28}, comic, kSilver);
    LQuest->setObjectName(QStringLiteral("LQuest"));
    LQuest2 = kit::label(PBack, {10, 384, 620, 28}, comic, kSilver);
    LQuest2->setObjectName(QStringLiteral("LQuest2"));
    LSvar = kit::label(PBack, {20, 416, 300, 48}, kit::face(faces::comic, 32, true), kRed);
    kit::giveRim(LSvar);
    LSvar->setObjectName(QStringLiteral("LSvar"));
    LBetyg = kit::label(PBack, {320, 416, 300, 48}, kit::face(faces::domCasual, 32, true), kRed);
    kit::giveRim(LBetyg);
    LBetyg->setObjectName(QStringLiteral("LBetyg"));

    Memo1 = new QPlainTextEdit(PBack);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Without a focus policy the note cannot take the keyboard from ESvar when it is clicked.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(kit::face(faces::comic, 15, true));
    QPalette parchment = Memo1->palette();
    parchment.setColor(QPalette::Base, QColor(245, 228, 180));
    parchment.setColor(QPalette::Text, QColor(70, 35, 5));
    Memo1->setPalette(parchment);
    Memo1->hide();

    AnswerBoxOptions options;
    // The flag is read on each call instead of being copied here, so a later change of
    // LettersAllowed still takes effect.
    options.lettersAllowed = [this] { return shell_.state().LettersAllowed; };
    ESvar = new AnswerBox(PBack, std::move(options));
    ESvar->installEventFilter(this);
    // Return is ignored on an empty box and once finished_ is set. leave sets that flag before its
    // waits, so a second Return during the ending cannot judge the answer again.
    connect(ESvar, &AnswerBox::keyDown, this, [this](int virtualKey, unsigned) {
        if (virtualKey == platform::vk::Return && !ESvar->text().isEmpty() && !finished_) {
            checkAnswer();
        }
    });
    // LSvar mirrors the typing, except with darts, where treff writes the score into the same
    // label.
    connect(ESvar, &AnswerBox::keyUp, this, [this](const QString& text) {
        if (row_.kind != CorridorKind::Darts) {
            LSvar->setText(text);
        }
    });

    connect(&Timer1, &QTimer::timeout, this, &TFKorr::Timer1Timer);
}

TFKorr::~TFKorr() = default;

bool TFKorr::is(const char* k) const {
    return qstrcmp(row_.key, k) == 0;
}

QString TFKorr::line(int n) const {
    return common::entryLine(entry_, n);
}

// Returns null for a key that is not in the table, but also when the corridor was deleted during
// setUp, so null alone does not mean an unknown key. The search runs to the end of the table, so
// the last of any duplicate rows would win.
TFKorr* TFKorr::open(Shell& shell, const QString& key) {
    CorridorRow row{nullptr, 0, 0, nullptr, CorridorKind::Typed};
    bool found = false;
    for (const CorridorRow& r : corridorTable()) {
        if (key == QLatin1String(r.key)) {
            row = r;
            found = true;
        }
    }
    if (!found) {
        return nullptr;
    }
    auto* corridor = new TFKorr(shell, row);
    GameState& state = shell.state();
    state.CurrentScreen = corridor;
    state.RoomKey = key.left(50);
    corridor->showForm();
    // The telescope's movie runs a nested loop in which the corridor may be closed and deleted.
    const QPointer<TFKorr> alive(corridor);
    corridor->setUp();
    return alive.data();
}

// Starts from the failing state: ExitDirection is down until an answer proves right, so a corridor
// closed early leaves the same way as one answered wrongly.
void TFKorr::setUp() {
    GameState& state = shell_.state();
    LSvar->clear();
    slide_ = 0;
    finished_ = false;
    state.ExitDirection = Exit::down;
    // A size of zero means the language has no special title size, and the label keeps its font.
    if (const int pixels =
            common::languageRules(state.languageCode()).title(common::TitleSpot::Corridor)) {
        QFont f = LRumsNamn->font();
        f.setPixelSize(pixels);
        LRumsNamn->setFont(f);
    }
    // line() reads from this list, so the later lookup of the grades does not disturb the question
    // texts.
    entry_ = shell_.texts().lookup(QStringLiteral("korr.txt"), key());
    shell_.texts().LookupText(QStringLiteral("korr.txt"), key());

    const QString language = state.languageCode();
    switch (row_.kind) {
    case CorridorKind::Chest:
        // One of two letters is drawn for each visit: a draw of 0 makes B the answer, otherwise it
        // is C. The chest's click hints are given the same slot 0, so they follow the letter drawn
        // here.
        accepted_.fill(QStringLiteral("x"));
        accepted_[0] = platform::Random::below(2) == 0 ? QStringLiteral("B") : QStringLiteral("C");
        break;
    case CorridorKind::Darts:
        accepted_.fill(QStringLiteral("x"));
        // Longer than any four characters typed: only the test answer passes by typing.
        accepted_[0] = QStringLiteral("pilar45");
        break;
    default:
        accepted_ = AnswerTables::builtIn().lookup(language, row_.answerType, 1);
        break;
    }

    if (is("RTstars")) {
        LRumsNamn->hide();
        const QPointer<TFKorr> alive(this);
        if (Journey* journey = Journey::of(shell_)) {
            journey->PlayMovie(QStringLiteral("observa"), QStringLiteral("The Telescope"),
                               QString(), 1);
        }
        // Closed (and perhaps deleted) while the movie played: nothing more to set up.
        if (alive.isNull() || !isOpen()) {
            return;
        }
        // The movie may have left another screen as the current one, so the corridor claims the
        // place again.
        state.CurrentScreen = this;
    } else {
        LRumsNamn->setText(line(0));
    }

    if (row_.kind == CorridorKind::Darts) {
        MB1->hide();
        shell_.media().LoadPicture(board_, QString::fromLatin1(row_.picture));
        // treff paints the hits onto board_, and QPainter cannot paint on a null pixmap, so a
        // failed load is replaced by a black board.
        if (board_.isNull()) {
            board_ = QPixmap(640, 480);
            board_.fill(Qt::black);
        }
        Image1->setPixmap(board_);
        Image1->show();
        // The board covers the whole 640 by 480 panel and has to lie under the other controls.
        // Score and grade move to the top and the question to the bottom to leave the middle free
        // for throwing.
        Image1->lower();
        LSvar->setGeometry(20, 50, 300, 44);
        LBetyg->setGeometry(330, 50, 290, 44);
        LQuest->move(10, 408);
        LQuest2->move(10, 438);
    } else {
        shell_.media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QString::fromLatin1(row_.picture));
    }
    // Size and height of the note are fixed here, because fel only shifts it sideways.
    if (is("RTpyrams")) {
        Memo1->clear();
        Memo1->setGeometry(80, 200, 160, 28);
    }
    LQuest->setText(line(1));
    LQuest2->setText(line(2));
    LQuest2->show();

    // These two corridors open with a tune in place of the spoken riddle. The riddle can still be
    // heard by clicking the picture, which ends in playRiddle.
    if (is("RTland")) {
        shell_.PlaySoundIfOn(QStringLiteral("egypt"));
    } else if (is("RTelise")) {
        shell_.PlaySoundIfOn(QStringLiteral("elise"));
    } else {
        playRiddle();
    }
    ESvar->setFocus();
}

// The sound name is the language code, a slash and the key. The telescope adds a 1, because its
// second recording, RTstars2, belongs to the reveal in rett.
void TFKorr::playRiddle() {
    const QString name = is("RTstars") ? QStringLiteral("RTstars1") : key();
    shell_.PlaySound(shell_.state().languageCode() + QLatin1Char('/') + name);
}

void TFKorr::loadGrades() {
    const QStringList grades =
        shell_.texts().lookup(QStringLiteral("korr.txt"), QStringLiteral("RTbetyg"));
    shell_.texts().LookupText2(QStringLiteral("korr.txt"), QStringLiteral("RTbetyg"));
    rightText_ = common::entryLine(grades, 0).left(16);
    wrongText_ = common::entryLine(grades, 1).left(16);
}

// Judges the typed word. An Empty result returns with finished_ still false, so the player can go
// on typing, while any other result ends in leave. Typing two blanks and "abcdef" shows "abcdef"
// in the box and, if wrong, hands "abcd" to fel.
void TFKorr::checkAnswer() {
    const QString typed = ESvar->text();
    // The field loses its leading blanks.
    ESvar->setText(withoutLeadingBlanks(typed));
    LSvar->setText(ESvar->text());
    const TypedAnswer result = checkCorridorAnswer(typed, accepted_, shell_.state().TestAnswer);
    if (result == TypedAnswer::Empty) {
        return;
    }
    loadGrades();
    if (result == TypedAnswer::Right) {
        rett();
    } else {
        fel(withoutLeadingBlanks(typed).left(4));
    }
    leave();
}

// Shows the success and turns the exit upwards, but does not close the form: the caller must call
// leave afterwards.
void TFKorr::rett() {
    GameState& state = shell_.state();
    state.ExitDirection = Exit::up;
    if (is("RTstars")) {
        // The star reveal takes the place of the grade.
        LRumsNamn->hide();
        LSvar->hide();
        LQuest->setText(line(3));
        LQuest2->setText(line(4));
        MB1->move(100, 10);
        shell_.media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QStringLiteral("bBlack"));
        shell_.media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QStringLiteral("zor609a"));
        shell_.PlaySound(state.languageCode() + QStringLiteral("/RTstars2"));
        return;
    }
    LBetyg->setText(rightText_);
}

// The answer text matters only in RTpyrams, where A and C bring up a note over the picture. Other
// callers may pass an empty string, as the click in RTrom does. Closing is left to the caller.
void TFKorr::fel(const QString& answer) {
    shell_.state().ExitDirection = Exit::down;
    LBetyg->setText(wrongText_);
    shell_.PlaySound(QStringLiteral("nono"));
    if (is("RTpyrams")) {
        // The note is placed from the picture's left edge. With the picture at x 120, answer A
        // puts it at 130 and answer C at 340.
        const int left = MB1->x();
        if (answer == QLatin1String("A")) {
            Memo1->setPlainText(QStringLiteral("Mykerinos Doviduv"));
            Memo1->move(left + 10, Memo1->y());
            Memo1->show();
            Memo1->raise();
        } else if (answer == QLatin1String("C")) {
            Memo1->setPlainText(QStringLiteral("Vedoza Doviduv"));
            Memo1->move(left + 220, Memo1->y());
            Memo1->show();
            Memo1->raise();
        }
    }
}

// Plays the ending and closes the form, once only: leaving_ turns away a second call made while a
// wait is running. The direction is read into up at the start, so the branches below all follow
// the same outcome.
void TFKorr::leave() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    finished_ = true;
    QPointer<TFKorr> self(this);
    GameState& state = shell_.state();
    const bool up = state.ExitDirection == Exit::up;
    // A false result means the form was closed or deleted during the wait, and the caller must
    // return without touching a member. self is tested first because isOpen is itself a call on
    // the form.
    auto wait = [&](double seconds) {
        shell_.WaitSeconds(seconds);
        return !self.isNull() && isOpen();
    };
    if (is("RTrom")) {
        shell_.PlaySound(QStringLiteral("cuco"));
        shell_.BusyWaitSeconds(2);
    }
    if (is("RTcp") && up) {
        bildSpel();
        if (self.isNull() || !isOpen()) {
            return;
        }
    }
    if (is("RTchest") || is("RTmum")) {
        shell_.PlaySound(up ? QStringLiteral("zorvhaha") : QStringLiteral("haha"));
        if (!wait(2)) {
            return;
        }
    }
    // After the right answer the star picture gets six seconds here, then the three and the one
    // below, ten in all before the black picture. A wrong answer skips these six and waits four.
    if (is("RTstars") && up && !wait(6)) {
        return;
    }
    if (is("RTpyrams")) {
        shell_.PlaySound(QStringLiteral("knock"));
    } else if ((is("RTstone") || is("RTtower")) && up) {
        shell_.PlaySound(QStringLiteral("fanfar"));
    } else if (is("RTsquare") || is("RTstatue")) {
        shell_.PlaySound(QStringLiteral("arab"));
    } else if (is("RTzorv")) {
        shell_.PlaySound(QStringLiteral("star"));
    }
    if (!wait(3)) {
        return;
    }
    if (is("RTstars")) {
        shell_.PlaySound(QStringLiteral("star"));
        if (!wait(1)) {
            return;
        }
    }
    shell_.media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QStringLiteral("bblack"));
    // Movies reward right answers only, and at most one of them runs. Nothing touches the form
    // after a movie until self has been tested again.
    if (up) {
        Journey* journey = Journey::of(shell_);
        if (journey != nullptr) {
            if (is("RTpyrams")) {
                journey->PlayMovie(QStringLiteral("pyrams"), QStringLiteral("The Giza Pyramids"),
                                   QStringLiteral("lib19"), 1);
            } else if (is("RTyear")) {
                journey->PlayMovie(QStringLiteral("maren"), QStringLiteral("Maren"),
                                   QStringLiteral("lib19"), 1);
            } else if (is("RTriver")) {
                journey->PlayMovie(QStringLiteral("nile"), QStringLiteral("The River"),
                                   QStringLiteral("lib27"), 1);
            }
        }
    }
    if (!self.isNull() && isOpen()) {
        close();
    }
}

// Runs the slide show for a solved RTcp and returns only when it is over or the form is gone. The
// first slide comes after a nominal 3.2 seconds and the other 13 at 2.5 seconds each, so the last
// appears at about 35.7 seconds.
void TFKorr::bildSpel() {
    shell_.media().MediaBoxShow(MB1, QLatin1Char('f'), 500, QStringLiteral("BBlack"));
    LBetyg->hide();
    LQuest2->hide();
    LSvar->hide();
    LRumsNamn->hide();
    // The box reaches from y -20 to 440, and the caption placed below takes the remaining 40 of
    // the 480 high panel.
    MB1->setGeometry(0, -20, 640, 460);
    shell_.PlaySound(QStringLiteral("star"));
    kit::setColour(LQuest, kRed);
    if (shell_.mainForm() != nullptr) {
        LQuest->setFont(shell_.mainForm()->BFont18);
    }
    LQuest->setText(line(3));
    LQuest->setGeometry(10, 440, 620, 40);
    LQuest->raise();
    Timer1.setInterval(timing().realMilliseconds(3200));
    Timer1.start();
    QPointer<TFKorr> self(this);
    // The show runs until its last slide stops the timer.
    while (!self.isNull() && Timer1.isActive() && isOpen()) {
        shell_.WaitMilliseconds(50);
    }
}

void TFKorr::Timer1Timer() {
    // Guards the array against a late tick: with slide_ at 14 the increment would give 15 and read
    // index 14, one past the end.
    if (slide_ >= 14) {
        Timer1.stop();
        return;
    }
    ++slide_;
    const Slide& s = kSlides[slide_ - 1];
    shell_.media().MediaBoxShow(MB1, QLatin1Char(s.transition), s.speed,
                                QString::fromLatin1(s.picture));
    // The slide number counts from 1 here, as it was raised before use. The captions change at
    // slides 1, 5 and 10 and stand until the next change.
    switch (slide_) {
    case 1:
        shell_.PlaySoundIfOn(QStringLiteral("cheops"));
        LQuest->setText(line(4));
        Timer1.setInterval(timing().realMilliseconds(2500));
        break;
    case 5:
        LQuest->setText(line(5));
        break;
    case 10:
        LQuest->setText(line(6));
        break;
    case 14:
        Timer1.stop();
        break;
    default:
        break;
    }
}

// Handles one throw. ExitDirection is set anew after each dart, so it matches the score so far
// even if the corridor is closed before the last one.
void TFKorr::treff(QPoint click) {
    if (finished_ || darts_.finished()) {
        return;
    }
    shell_.PlaySound(QStringLiteral("swisch"));
    {
        QPainter painter(&board_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(click, 4, 4);
    }
    Image1->setPixmap(board_);
    darts_.throwAt(click);
    LSvar->setText(darts_.scoreText());
    shell_.state().ExitDirection = darts_.passed() ? Exit::up : Exit::down;
    if (darts_.finished()) {
        loadGrades();
        LBetyg->setText(darts_.passed() ? rightText_ : wrongText_);
        leave();
    }
}

// What a click means depends on the corridor: in RTrom it is the answer, in RTchest it may bring a
// hint, in RTmum it only gets a laugh, and elsewhere it repeats the riddle.
void TFKorr::MB1MouseDown(QPoint click) {
    if (finished_) {
        return;
    }
    if (is("RTrom")) {
        loadGrades();
        const bool right = romClickIsRight(click);
        LBetyg->setText(right ? rightText_ : wrongText_);
        if (right) {
            rett();
        } else {
            fel(QString());
        }
        // The form closes in leave: the riddle is not spoken again after the answer.
        leave();
        return;
    }
    if (is("RTchest")) {
        Memo1->hide();
        Memo1->clear();
        // The click is relative to the picture, but the hints are looked up in panel coordinates.
        // With the box at (75, 50), a click at (10, 20) becomes (85, 70).
        const QPoint inPanel = MB1->pos() + click;
        if (const std::optional<ChestHint> hint = chestHintFor(inPanel, accepted_[0])) {
            Memo1->setPlainText(line(hint->entryLine));
            Memo1->setGeometry(hint->box);
            Memo1->show();
            Memo1->raise();
            shell_.PlaySound(shell_.state().languageCode() + QLatin1Char('/') +
                             hint->languageSound);
        }
        ESvar->setFocus();
        return;
    }
    if (is("RTmum")) {
        shell_.PlaySound(QStringLiteral("haha"));
        return;
    }
    playRiddle();
    ESvar->setFocus();
}

// Stopping the timer first lets a running slide show end. CorridorPassed becomes true after a
// wrong answer as well, so only ExitDirection tells the two outcomes apart.
void TFKorr::FormClose() {
    Timer1.stop();
    GameState& state = shell_.state();
    shell_.SlideOut(this, state.ExitDirection);
    state.LettersAllowed = true;
    QApplication::restoreOverrideCursor();
    unsetCursor();
    state.CorridorNext = false;
    state.CorridorPassed = true;
    state.CurrentScreen = shell_.mainForm();
}

bool TFKorr::globalKey(const QKeyEvent& event) {
    // While the corridor is in front only the test keys work (the shell knows it is open).
    return shell_.HandleGlobalKey(event);
}

// Takes presses of any mouse button on the picture and the board, with positions local to the
// widget clicked. Events not handled here go on to the base class.
bool TFKorr::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == MB1) {
            MB1MouseDown(at);
            return true;
        }
        if (watched == Image1) {
            treff(at);
            return true;
        }
    }
    if (watched == ESvar && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left) {
            // Left is End: the caret stays at the end of the answer.
            ESvar->end(false);
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void registerCorridors(Shell& shell) {
    // The opener keeps a reference to the shell that stores it, and it drops the result of open,
    // so an unknown key passes without notice.
    shell.openers().corridor = [&shell](const QString& key) { TFKorr::open(shell, key); };
}

void installCorridorScreens(Shell& shell) {
    registerCorridors(shell);
    registerIntro(shell);
    registerSaveDialog(shell);
}

} // namespace game
