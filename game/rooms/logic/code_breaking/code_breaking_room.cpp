/*
 * Runs the code breaker: the pupil types guesses row by row and sees for each how many digits are
 * in the right place and how many are right but misplaced. The constructor builds the widgets of
 * all rows in advance, start() draws the code into a Round, and ChangeAktEdit() opens the box of
 * the current row. Return in that box leads to Edit1KeyDown(), which has the Round score the text,
 * fills the row and either opens the next one or calls leave(). The Round alone holds the current
 * row, so the widgets are always addressed through its guessIndex().
 */
#include "code_breaking_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QLabel>

namespace game {

namespace {

constexpr int EditX = 223;
constexpr int ColumnX[3] = {178, 290, 368}; // guess number, right place, wrong place
constexpr int ColumnWidth = 40;

// Top of a guess row on the panel. The first row stands 28 above the second, the others 24 apart:
// rows 0, 1, 2 and 5 lie at 94, 122, 146 and 218.
int editY(int index) {
    return index == 0 ? 94 : 122 + (index - 1) * 24;
}

} // namespace

TFMast::TFMast(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FMast")) {
    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    Image1->lower();
    // Held to 2 or 3 whatever the room's number says: 1 gives 2, 7 gives 3. The drawn code, the
    // typing limit and the box width all depend on it.
    length_ = std::clamp(number(0), 2, 3);
    // The wall behind is bright: the title and the headings stand on dark bands.
    for (const QRect& band : {QRect(0, 0, 640, 46), QRect(112, 50, 318, 40)}) {
        auto* shade = new QWidget(PBack);
        shade->setAttribute(Qt::WA_StyledBackground);
        // The bands are decoration only; mouse events pass through to what lies beneath.
        shade->setAttribute(Qt::WA_TransparentForMouseEvents);
        shade->setStyleSheet(QStringLiteral("background: rgba(24,12,6,215); border-radius: 6px;"));
        shade->setGeometry(band);
    }

    const QFont caption = kit::face(faces::comic, 14, true);
    LnGiss = kit::label(PBack, QRect(114, 52, 104, 36), caption, kit::kGold, Qt::AlignCenter);
    LnGiss->setObjectName(QStringLiteral("LnGiss"));
    Lnhelt = kit::label(PBack, QRect(272, 52, 76, 36), caption, kit::kGold, Qt::AlignCenter);
    Lnhelt->setObjectName(QStringLiteral("Lnhelt"));
    LnSiff = kit::label(PBack, QRect(350, 52, 76, 36), caption, kit::kGold, Qt::AlignCenter);
    LnSiff->setObjectName(QStringLiteral("LnSiff"));
    for (QLabel* l : {LnGiss, Lnhelt, LnSiff}) {
        l->setWordWrap(true);
    }
    LX = kit::label(PBack, QRect(EditX, 60, 60, 30), kit::face(faces::comic, 22, true), kit::kGold,
                    Qt::AlignLeft | Qt::AlignVCenter);
    LX->setObjectName(QStringLiteral("LX"));

    const QFont numbers = kit::face(faces::comic, 17, true);
    for (int c = 0; c < 3; ++c) {
        auto* memo = new QWidget(PBack);
        memo->setObjectName(QStringLiteral("Memo%1").arg(c + 1));
        memo->setAttribute(Qt::WA_StyledBackground);
        memo->setStyleSheet(QStringLiteral("background: rgb(112,112,112); border-radius: 3px;"));
        memo->setGeometry(ColumnX[c], 94, ColumnWidth, 24);
        for (int i = 0; i < code_breaking::GuessCount; ++i) {
            // The line is a child of its column, so its position counts from the column's top at
            // 94. Lines below the column's present height are clipped and appear once the column
            // grows.
            QLabel* line =
                kit::label(memo, QRect(0, editY(i) - 94, ColumnWidth, 24), numbers, Qt::white);
            line->setStyleSheet(QStringLiteral("background: transparent;"));
            MemoLines[size_t(c)][size_t(i)] = line;
        }
        Memos[size_t(c)] = memo;
    }

    AnswerBoxOptions options;
    options.invisible = false;
    options.typedLimit = length_;
    // The room never limits the characters: one that is not a digit simply matches nothing.
    options.keepsChar = [](QChar) { return true; };
    for (int i = 0; i < code_breaking::GuessCount; ++i) {
        AnswerBox* edit = AnswerBox::forRoom(services, PBack, options);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Wide enough for the code: 36 pixels for two digits, 50 for three.
        edit->setGeometry(EditX, editY(i), length_ * 14 + 8, 23);
        edit->setFont(kit::face(faces::comic, 17, true));
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(250,244,228); color: black;"
                                           " border: 1px solid rgb(233,165,22); }"));
        edit->hide();
        // The row number is captured by value, so each box reports its own row.
        connect(edit, &AnswerBox::keyDown, this,
                [this, i](int key, unsigned) { Edit1KeyDown(i, key); });
        Edits[size_t(i)] = edit;
    }

    const QFont result = kit::face(faces::comic, 24, true);
    LLast = kit::label(PBack, QRect(412, 430, 170, 28), kit::face(faces::comic, 19, true),
                       QColor(255, 80, 60));
    LLast->setObjectName(QStringLiteral("LLast"));
    LLast->hide();
    // The result line stands where the captions were (they are hidden by then), above the
    // guess table, which from the sixth guess on reaches down past the middle of the panel.
    LLeave = kit::label(PBack, QRect(56, 48, 529, 41), result, kit::kGold);
    LLeave->setObjectName(QStringLiteral("LLeave"));
    // The look's labels are see-through: this one draws its dark band, or gold on the bricks
    // and the table could not be read.
    LLeave->setAttribute(Qt::WA_TranslucentBackground, false);
    LLeave->setAttribute(Qt::WA_NoSystemBackground, false);
    LLeave->setStyleSheet(
        QStringLiteral("background: rgba(20,10,4,220); border: 2px solid rgb(233,165,22);"
                       " border-radius: 6px;"));
    LLeave->hide();
}

TFMast::~TFMast() = default;

TFMast* TFMast::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFMast>(services, entry);
}

void TFMast::start() {
    // Down stands as the exit until leave() finds a better result.
    state().ExitDirection = Exit::down;
    QPixmap background;
    services().media().LoadPicture(background, QStringLiteral("zor305"));
    Image1->setPixmap(background);
    platform::Random::randomize();
    // The round must exist before ChangeAktEdit() asks it for the current row; until then
    // Edit1KeyDown() ignores keys because the pointer is null.
    round_ = std::make_unique<code_breaking::Round>(code_breaking::drawCode(length_));
    languageChanged();
    // One X per digit of the code: "XX" or "XXX".
    LX->setText(QString(length_, u'X'));
    MemoLines[0][0]->setText(QStringLiteral("1"));
    // The dark bands were created after the title and would otherwise cover it.
    LRumsNamn->raise();
    ChangeAktEdit();
}

// Reads the captions again in the current language; the guesses and scores already on the panel
// are not touched.
void TFMast::languageChanged() {
    const QStringList lines =
        services().texts().lookup(QStringLiteral("games.txt"), QStringLiteral("RTmast"));
    LnGiss->setText(common::entryLine(lines, 0));
    Lnhelt->setText(common::entryLine(lines, 1));
    LnSiff->setText(common::entryLine(lines, 2));
    LLast->setText(common::entryLine(lines, 3));
}

void TFMast::ChangeAktEdit() {
    AnswerBox* edit = Edits[size_t(round_->guessIndex())];
    edit->show();
    edit->raise();
    edit->setFocus();
}

void TFMast::Edit1KeyDown(int index, int virtualKey) {
    // Only Return in the current row's box counts. Boxes of earlier rows stay visible, and the
    // index test keeps a Return there from being scored again.
    if (finished() || !isOpen() || !round_ || index != round_->guessIndex() ||
        virtualKey != platform::vk::Return) {
        return;
    }
    AnswerBox* edit = Edits[size_t(index)];
    // A text the round does not take costs no guess: the box stays open for changes.
    if (!round_->takes(edit->text())) {
        return;
    }
    services().media().PlaySoundIfOn(QStringLiteral("next"));
    edit->setReadOnly(true);
    // guess() moves the round on, so from here index is the row just played and guessIndex() the
    // row to come.
    const code_breaking::Score score = round_->guess(edit->text());
    MemoLines[1][size_t(index)]->setText(QString::number(score.inPlace));
    MemoLines[2][size_t(index)]->setText(QString::number(score.digitOnly));
    // Must come before the next row is prepared, since a finished round has none to open.
    if (round_->over()) {
        leave();
        return;
    }
    const int next = round_->guessIndex();
    for (QWidget* memo : Memos) {
        // Stretches the three columns to the bottom of the next row: from 24 to 52 for the second
        // row, then 76 for the third.
        memo->resize(ColumnWidth, editY(next) + 24 - 94);
    }
    MemoLines[0][size_t(next)]->setText(QString::number(next + 1));
    ChangeAktEdit();
    if (round_->lastGuess()) {
        LLast->show();
    }
}

void TFMast::leave() {
    const QStringList lines =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    for (QLabel* l : {LnGiss, LX, Lnhelt, LnSiff}) {
        l->hide();
    }
    // These defaults are the outcome for an unsolved code, which is why its case below sets
    // nothing.
    Exit exit = Exit::down;
    int line = 2;
    switch (round_->result()) {
    case code_breaking::Result::Solved:
        exit = Exit::up;
        line = 0;
        services().media().PlaySoundIfOn(QStringLiteral("knock"));
        break;
    case code_breaking::Result::NearlySolved:
        exit = Exit::left;
        line = 1;
        break;
    case code_breaking::Result::NotSolved:
        break;
    }
    LLeave->setText(common::entryLine(lines, line));
    LLeave->show();
    // Raised above the guess boxes and bands, which share the panel, before the base class takes
    // over the leaving.
    LLeave->raise();
    RoomForm::leave(exit, 3.0);
}

} // namespace game

#include "moc_code_breaking_room.cpp"
