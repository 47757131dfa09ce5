/*
 * Runs a timed drill in which the player sets the sign between two numbers. The constructor builds
 * the widgets; start() creates the drill, writes the first question and starts the countdown.
 * Buttons and keys meet in choose(), which has the drill judge the sign, marks the row through
 * rett() or fel() and then writes the next question. The countdown and the go-on button both end
 * in leave(), which shows the result and closes the room. The drill holds points, time and
 * outcome, while the room just shows them.
 */
#include "inequalities_room.h"

#include "common/text_file.h"
#include "platform/picture_button.h"
#include "platform/random.h"
#include "rooms/geometry/inequalities/gauge.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

namespace game {

using kit::face;

namespace {

const QColor TableGreen(0, 200, 90);
const QColor GaugeGreen(0, 128, 64);

} // namespace

// Makes the widgets but no drill: drill_ stays null until start(), which is why the handlers test
// it. The widgets belong to their Qt parents, so the destructor has nothing to delete.
TFOlikhet::TFOlikhet(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FOlikhet")) {
    // A background from a style sheet would win over the palette colour that setPanelColour()
    // sets.
    PBack->setStyleSheet(QString());
    // Made ahead of the grid, buttons and gauge, so those siblings stack above the picture.
    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    LRumsNamn->setGeometry(75, 2, 480, 43);

    // Four columns: first number, sign, second number and mark. Rows are added one by one as the
    // questions come.
    StringGrid1 = new QTableWidget(0, 4, PBack);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(124, 54, 377, 207);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setShowGrid(true);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    // Neither the grid nor the buttons take the focus, so typed signs keep reaching the form and
    // its FormKeyDown().
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setFont(face(faces::domCasual, 35));
    // Rows of exactly 50 pixels (the large face would make them taller), so four rows show
    // whole; the last column takes what the grid has left, so "Ok!" is never cut.
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(50);
    const int widths[] = {115, 62, 107};
    int used = 0;
    for (int c = 0; c < 3; ++c) {
        StringGrid1->setColumnWidth(c, widths[c]);
        used += widths[c];
    }
    // The border takes 2 pixels on either side and the first three columns 284, which leaves 377 -
    // 4 - 284 = 89.
    StringGrid1->setColumnWidth(3, 377 - 2 * 2 - used);
    StringGrid1->setStyleSheet(
        QStringLiteral("QTableWidget { background: black; gridline-color: rgb(90, 60, 30);"
                       " border: 2px solid rgb(233, 165, 22); }"));

    // Up and Hot share one picture, so hovering shows in the text colour alone.
    auto signButton = [this, &services](const char* name, const QString& caption, int y) {
        auto* b = new platform::PictureButton(PBack);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(243, y, 64, 52);
        b->setText(caption);
        b->setFont(face(faces::comic, 30, true));
        b->setPicture(platform::PictureButton::State::Up,
                      services.media().picture(QStringLiteral("zorolk1")));
        b->setPicture(platform::PictureButton::State::Hot,
                      services.media().picture(QStringLiteral("zorolk1")));
        b->setPicture(platform::PictureButton::State::Down,
                      services.media().picture(QStringLiteral("zorolk2")));
        b->setTextColour(platform::PictureButton::State::Up, kit::kGold);
        b->setTextColour(platform::PictureButton::State::Hot, QColor(255, 226, 130));
        b->setTextColour(platform::PictureButton::State::Down, kit::kGold);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    AButton1 = signButton("AButton1", QStringLiteral("<"), 280);
    AButton3 = signButton("AButton3", QStringLiteral("="), 343);
    AButton2 = signButton("AButton2", QStringLiteral(">"), 405);
    // The captions are bare, but the sign handed on has a leading blank, the form in which the
    // drill names its right sign.
    connect(AButton1, &QAbstractButton::clicked, this, [this] { choose(QStringLiteral(" <")); });
    connect(AButton3, &QAbstractButton::clicked, this, [this] { choose(QStringLiteral(" =")); });
    connect(AButton2, &QAbstractButton::clicked, this, [this] { choose(QStringLiteral(" >")); });

    AButton4 = new platform::PictureButton(PBack);
    AButton4->setObjectName(QStringLiteral("AButton4"));
    AButton4->setGeometry(78, 384, 147, 57);
    AButton4->setFont(face(faces::comic, 20, true));
    AButton4->setPicture(platform::PictureButton::State::Up,
                         services.media().picture(QStringLiteral("zorolk3")));
    AButton4->setPicture(platform::PictureButton::State::Hot,
                         services.media().picture(QStringLiteral("zorolk3")));
    AButton4->setPicture(platform::PictureButton::State::Down,
                         services.media().picture(QStringLiteral("zorolk4")));
    // Gold on the dark brown button, as the sign buttons: red on it could hardly be read.
    for (const auto state : {platform::PictureButton::State::Up,
                             platform::PictureButton::State::Down}) {
        AButton4->setTextColour(state, kit::kGold);
    }
    AButton4->setTextColour(platform::PictureButton::State::Hot, QColor(255, 226, 130));
    AButton4->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until choose() finds the target reached.
    AButton4->hide();
    connect(AButton4, &QAbstractButton::clicked, this, &TFOlikhet::AButton4Click);

    PClock = new QFrame(PBack);
    PClock->setObjectName(QStringLiteral("PClock"));
    PClock->setGeometry(105, 304, 103, 60);
    PClock->setStyleSheet(QStringLiteral("QFrame#PClock { background: rgb(170, 20, 10);"
                                         " border: 2px solid rgb(233, 165, 22);"
                                         " border-radius: 4px; }"));
    Label1 = kit::label(PClock, {2, 2, 99, 20}, face(faces::comic, 14, true), QColor(255, 230, 200),
                        Qt::AlignLeft | Qt::AlignVCenter);
    LTid = kit::label(PClock, {2, 20, 99, 38}, face(faces::comic, 30, true), QColor(0, 255, 0));

    MotoMetr1 = new inequalities::TMotoMetr(PBack);
    MotoMetr1->setObjectName(QStringLiteral("MotoMetr1"));
    MotoMetr1->setGeometry(350, 273, 217, 195);
    MotoMetr1->setFontName(QStringLiteral("Arial"));
    MotoMetr1->setColorScale(Qt::black);
    MotoMetr1->setColorBack(Qt::black);
    MotoMetr1->setColorFont(GaugeGreen);
    MotoMetr1->setColorNeedle(Qt::red);
    MotoMetr1->setMaxValue(12);
    MotoMetr1->setMarks(6);
    MotoMetr1->setTitle(QStringLiteral(" "));
    MotoMetr1->setDangerZone(true);
    // The zone's lower end is set in start() from the target, so a target of 10 colours the band
    // from 10 to 12.
    MotoMetr1->setDangerZoneMax(12);
    MotoMetr1->setColorDangerZ(GaugeGreen);
    MotoMetr1->setColorBorder(Qt::red);

    LResultat =
        kit::label(PBack, {7, 143, 620, 44}, face(faces::comic, 26, true), QColor(192, 192, 192));
    LResultat->setObjectName(QStringLiteral("LResultat"));
    // (The look's labels are see-through; this one draws its band.)
    LResultat->setAttribute(Qt::WA_TranslucentBackground, false);
    LResultat->setAttribute(Qt::WA_NoSystemBackground, false);
    LResultat->setStyleSheet(QStringLiteral("QLabel { background: rgba(20, 10, 4, 225);"
                                            " border: 2px solid rgb(233, 165, 22);"
                                            " border-radius: 8px; }"));
    LResultat->hide();

    // Ticks once a second; start() sets it going and leave() stops it.
    Timer2 = addTimer(1000, [this] { Timer2Timer(); });
    setFocusPolicy(Qt::StrongFocus);
}

TFOlikhet::~TFOlikhet() = default;

TFOlikhet* TFOlikhet::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFOlikhet>(services, entry);
}

// The drill must exist before the time is shown and the first question written, and the table
// colour must be set before that question, whose cells copy it.
void TFOlikhet::start() {
    QPixmap background;
    services().media().LoadPicture(background, QStringLiteral("zorolik"));
    Image1->setPixmap(background);
    // A missing or non-positive number in the entry falls back to a target of 10.
    const int target = number(0) > 0 ? number(0) : 10;
    drill_ = std::make_unique<inequalities::InequalitiesDrill>(target);
    LResultat->clear();
    setTableColour(TableGreen);
    MotoMetr1->setDangerZoneMin(target);
    const QStringList texts =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTolikhet"));
    AButton4->setText(common::entryLine(texts, 0));
    Label1->setText(QStringLiteral("  ") + common::entryLine(texts, 1));
    MotoMetr1->setUnits(common::entryLine(texts, 2));
    rightMark_ = common::entryLine(texts, 3);
    // Sets back the colours of the go-on button, which choose() turns red at the target.
    AButton4->setTextColour(platform::PictureButton::State::Up, kit::kGold);
    AButton4->setTextColour(platform::PictureButton::State::Hot, QColor(255, 226, 130));
    LTid->setText(QString::number(drill_->timeLeft()));
    // Down is the direction until leave() passes on the one the drill decides.
    state().ExitDirection = Exit::down;
    services().blockPanels(true);
    platform::Random::randomize();
    skrivQuestOlikhet();
    Timer2->start();
    setFocus();
}

// Black is the normal state and removes the border; any other colour puts a red border 6 pixels
// wide around the picture.
void TFOlikhet::setPanelColour(const QColor& colour) {
    PBack->setAutoFillBackground(true);
    QPalette p = PBack->palette();
    p.setColor(QPalette::Window, colour);
    PBack->setPalette(p);
    // The picture covers the panel; red shows as a red veil over it.
    Image1->setStyleSheet(
        colour == Qt::black ? QString() : QStringLiteral("QLabel { border: 6px solid red; }"));
}

// Recolours the rows already there and leaves the colour in the palette, where skrivQuestOlikhet()
// picks it up for new rows. After a wrong sign the table, with the next question, therefore stays
// red until a right one.
void TFOlikhet::setTableColour(const QColor& colour) {
    QPalette p = StringGrid1->palette();
    p.setColor(QPalette::Text, colour);
    StringGrid1->setPalette(p);
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        for (int c = 0; c < 4; ++c) {
            // A cell without an item gives null and is passed over.
            if (QTableWidgetItem* item = StringGrid1->item(r, c)) {
                item->setForeground(colour);
            }
        }
    }
}

void TFOlikhet::setSignButtonsEnabled(bool on) {
    for (auto* b : {AButton1, AButton2, AButton3}) {
        b->setEnabled(on);
    }
}

// Also ends the red state of a wrong answer: the border goes and the sign buttons work again.
void TFOlikhet::skrivQuestOlikhet() {
    drill_->nextQuestion();
    setPanelColour(Qt::black);
    setSignButtonsEnabled(true);
    // Questions count from 1 and rows from 0, and nextQuestion() has already moved the count:
    // question 1 goes to row 0.
    const int row = drill_->questionNumber() - 1;
    // Adding a row at the end keeps the earlier questions and their marks.
    StringGrid1->setRowCount(row + 1);
    const QColor colour = StringGrid1->palette().color(QPalette::Text);
    auto cell = [this, row, &colour](int column, const QString& text, Qt::Alignment align) {
        auto* item = new QTableWidgetItem(text);
        item->setForeground(colour);
        item->setTextAlignment(align);
        // The table takes ownership of the item.
        StringGrid1->setItem(row, column, item);
    };
    cell(0, inequalities::tableNumber(drill_->a()), Qt::AlignRight | Qt::AlignVCenter);
    // The sign and mark cells get empty items now, because choose(), rett() and fel() later set
    // their text without a null test.
    cell(1, QString(), Qt::AlignCenter);
    // The brush face draws "<" and ">" like strokes of a pen: the signs use the round face.
    StringGrid1->item(row, 1)->setFont(face(faces::comic, 34, true));
    cell(2, inequalities::tableNumber(drill_->b()), Qt::AlignRight | Qt::AlignVCenter);
    cell(3, QString(), Qt::AlignCenter);
    StringGrid1->setCurrentCell(row, 1);
    // Inside its border the grid is 203 pixels high, so the newest question stands at the bottom
    // with up to three earlier ones above it.
    StringGrid1->scrollToItem(StringGrid1->item(row, 1), QAbstractItemView::PositionAtBottom);
}

// Handles one answer from start to end. The row is fixed before the drill judges, and an empty
// verdict leaves the table untouched.
void TFOlikhet::choose(const QString& sign) {
    if (finished() || !drill_ || drill_->finished()) {
        return;
    }
    const int row = drill_->questionNumber() - 1;
    const auto judged = drill_->click(sign);
    if (!judged) {
        return;
    }
    StringGrid1->item(row, 1)->setText(sign);
    // Turns null if the form is destroyed during the wait in fel(), so the test below must ask it
    // before touching any member.
    QPointer<TFOlikhet> self(this);
    if (judged->right) {
        rett(row);
        if (judged->firstTimeAtTarget) {
            services().media().PlaySoundIfOn(QStringLiteral("git"));
        }
        // Holds again at later right answers, where showing the button once more changes nothing;
        // the sound above is tied to the first time.
        if (drill_->targetReached()) {
            AButton4->setTextColour(platform::PictureButton::State::Up, Qt::red);
            AButton4->show();
        }
    } else {
        fel(row);
    }
    // The wait after a wrong sign lets the countdown and the go-on button run: once the room
    // has begun to close, nothing more of it may be touched.
    if (!self || finished() || !isOpen() || drill_->left()) {
        return;
    }
    // Comes after the check, as both lines use widgets of a room that may have closed. After a
    // wrong sign fel() has already moved the needle, and setting the same position again does
    // nothing.
    MotoMetr1->setPosition(drill_->points());
    skrivQuestOlikhet();
}

// Green for the whole table, which also clears the red left by an earlier wrong sign.
void TFOlikhet::rett(int row) {
    setTableColour(TableGreen);
    StringGrid1->item(row, 3)->setText(rightMark_);
}

// Shows the mistake and holds it for a second. The wait has to come last: the room may be gone
// when it returns, so nothing after it may use a member. Undoing the red border and the disabled
// buttons is left to the next question.
void TFOlikhet::fel(int row) {
    setSignButtonsEnabled(false);
    setPanelColour(Qt::red);
    setTableColour(Qt::red);
    services().media().PlaySoundIfOn(QStringLiteral("ojojoj"));
    StringGrid1->item(row, 3)->setText(QString());
    // Moved before the wait, so the player sees the new points while the screen is red.
    MotoMetr1->setPosition(drill_->points());
    services().waitSeconds(1);
}

// Passes one second to the drill and shows what it answers; no answer means nothing to show.
void TFOlikhet::Timer2Timer() {
    if (!drill_ || drill_->left()) {
        return;
    }
    const auto tick = drill_->tick();
    if (!tick) {
        return;
    }
    LTid->setText(QString::number(tick->timeLeft));
    // The last ten seconds in bright yellow: red figures on the red timer could not be read.
    kit::setColour(LTid, tick->red ? QColor(255, 235, 90) : QColor(0, 255, 0));
    // Last in the method, since leave() begins to close the room.
    if (tick->leave) {
        leave();
    }
}

void TFOlikhet::AButton4Click() {
    if (!drill_ || drill_->left() || !isOpen()) {
        return;
    }
    leave();
}

// The common end for the countdown and the go-on button. Without an outcome from the drill, or
// once the room is no longer open, nothing happens.
void TFOlikhet::leave() {
    const auto outcome = drill_->leave();
    if (!outcome || !isOpen()) {
        return;
    }
    // The clock and the controls are put away before the award, so no tick or button click comes
    // in between.
    Timer2->stop();
    StringGrid1->hide();
    AButton4->hide();
    setSignButtonsEnabled(false);
    QPointer<TFOlikhet> self(this);
    if (outcome->ladder) {
        services().ladderAward();
    }
    // The room may have closed or been destroyed during the award, so self is asked first here
    // too.
    if (!self || !isOpen()) {
        return;
    }
    // The drill's outcome picks the closing line by its index in the RTleave entry.
    LResultat->setText(common::entryLine(
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTleave")),
        outcome->resultLine));
    // Gold on its own dark band: red over the frame and the bricks could hardly be read.
    kit::setColour(LResultat, kit::kGold);
    LResultat->show();
    // Lifts the band above its sibling widgets, whatever order they were made in.
    LResultat->raise();
    // The class name is needed: this class's own leave() hides the base method of that name.
    RoomForm::leave(outcome->exitDirection, 3.0);
}

// Goes by the typed character and not the key code, so the signs work wherever the keyboard layout
// puts them. Other keys do nothing here.
void TFOlikhet::FormKeyDown(QKeyEvent* event) {
    const QString t = event->text();
    if (t == QLatin1String("<")) {
        choose(QStringLiteral(" <"));
    } else if (t == QLatin1String("=")) {
        choose(QStringLiteral(" ="));
    } else if (t == QLatin1String(">")) {
        choose(QStringLiteral(" >"));
    }
}

} // namespace game

#include "moc_inequalities_room.cpp"
