/*
 * Plays the guessing game on a tablet of rows, each with a hint, a box for the guess and a sign
 * that compares the two. The game object holds the hidden number, the current row and the hints;
 * the form shows them and passes guesses on. start() prepares the texts and the game and opens the
 * first row. Each Return in the current box judges the guess, shows its sign and then either opens
 * the next row or ends the visit. Earlier rows stay visible but locked, so the player can look
 * back at what is known.
 */
#include "guessing_room.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QLabel>

namespace game {

namespace {

const QColor kRed(255, 40, 30);
const QColor kSilver(220, 220, 220);

// The last row, 11, starts at 372 and its labels end at 398, clear of the closing line at 416.
int rowTop(int row) { // row 0..11
    return 86 + 26 * row;
}

} // namespace

using kit::face;

TFGis::TFGis(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FGis")) {
    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    // Puts the background beneath its siblings, so that it does not cover the labels and boxes.
    Image1->lower();

    Label13 = kit::label(PBack, QRect(8, 57, 361, 28), face(faces::comic, 22, true), Qt::white,
                         Qt::AlignLeft | Qt::AlignVCenter);
    Label13->setObjectName(QStringLiteral("Label13"));
    const QFont heading = face(faces::comic, 16, true);
    LGiss = kit::label(PBack, QRect(350, 58, 104, 26), heading, kRed);
    kit::giveRim(LGiss);
    LGiss->setObjectName(QStringLiteral("LGiss"));
    LStorlek = kit::label(PBack, QRect(458, 58, 76, 26), heading, kRed);
    kit::giveRim(LStorlek);
    LStorlek->setObjectName(QStringLiteral("LStorlek"));

    // All rows are built at once and hidden; ChangeAktRow() and drawHint() reveal them one by one.
    for (int row = 0; row < guessing::RowCount; ++row) {
        const std::size_t i = static_cast<std::size_t>(row);
        QLabel* hint =
            kit::label(PBack, QRect(2, rowTop(row), 365, 26), face(faces::comic, 18, true), kSilver,
                       Qt::AlignRight | Qt::AlignVCenter);
        hint->setObjectName(QStringLiteral("Label%1").arg(row + 1));
        hint->hide();
        Labels[i] = hint;

        AnswerBoxOptions options;
        options.invisible = false;
        // Three characters are enough for guesses up to 999.
        options.typedLimit = 3;
        // Return is handled through keyDown, so its character is kept out of the text.
        options.keepsChar = [](QChar c) { return c != u'\r'; };
        AnswerBox* edit = AnswerBox::forRoom(services, PBack, std::move(options));
        edit->setObjectName(QStringLiteral("Edit%1").arg(row + 1));
        edit->setGeometry(378, rowTop(row), 48, 25);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFont(face(faces::comic, 17, true));
        edit->setStyleSheet(
            QStringLiteral("QLineEdit { background: black; color: white;"
                           " border: 1px solid rgb(233,165,22); border-radius: 3px; }"));
        edit->hide();
        // The row is captured by value, so each box reports its own row to the one shared handler.
        connect(edit, &AnswerBox::keyDown, this,
                [this, row](int virtualKey, unsigned) { Edit1KeyDown(row, virtualKey); });
        Edits[i] = edit;

        QLabel* sign = kit::label(PBack, QRect(471, rowTop(row), 56, 26),
                                  face(faces::comic, 18, true), kSilver);
        sign->setObjectName(QStringLiteral("S%1").arg(row + 1));
        sign->hide();
        Signs[i] = sign;
    }

    LLeave = kit::label(PBack, QRect(5, 416, 607, 38), face(faces::comic, 22, true), kRed);
    kit::giveRim(LLeave);
    LLeave->setObjectName(QStringLiteral("LLeave"));
    LLeave->hide();
}

TFGis::~TFGis() = default;

TFGis* TFGis::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFGis>(services, entry);
}

void TFGis::start() {
    GameState& state = this->state();
    state.ExitDirection = Exit::down;
    if (const int pixels =
            common::languageRules(state.languageCode()).title(common::TitleSpot::Guessing)) {
        LRumsNamn->setFont(face(faces::comic, pixels, true));
    }
    QPixmap background;
    services().media().LoadPicture(background, QStringLiteral("zor304"));
    Image1->setPixmap(background);
    // Comes before the game starts, so that what it draws from the generator differs between
    // visits.
    platform::Random::randomize();
    // Entry line n is line n + 1 of the lookup (the key line comes first).
    lines_ = services().texts().lookup(QStringLiteral("games.txt"), QStringLiteral("RTgis")).mid(1);
    // The label is still hidden, and finish() replaces this text before showing it.
    LLeave->setText(lines_.value(0));
    LGiss->setText(lines_.value(1));
    LStorlek->setText(lines_.value(2));
    // The entry's first number is used when it is positive, and 1000 otherwise. The text lines
    // must be read by now, because the game receives them.
    game_.start(number(0) > 0 ? number(0) : 1000, lines_, state.languageCode());
    ChangeAktRow();
    drawHint();
}

// The hint label, guess box and sign label of the current row become the current ones.
void TFGis::ChangeAktRow() {
    // The row comes from the game, so this has to run after the game has started or judged a
    // guess.
    const std::size_t i = static_cast<std::size_t>(game_.row());
    Signs[i]->show();
    Edits[i]->show();
    Edits[i]->setFocus();
}

void TFGis::drawHint() {
    const guessing::Hint hint = game_.drawHint();
    // Label13 tells in words how the hint's number relates to the hidden one; for an equal
    // relation it is emptied, so that the words of the previous row do not remain.
    switch (hint.relation) {
    case guessing::Relation::XAbove:
        Label13->setText(lines_.value(3));
        break;
    case guessing::Relation::XBelow:
        Label13->setText(lines_.value(4));
        break;
    case guessing::Relation::Equal:
        Label13->clear();
        break;
    }
    QLabel* label = Labels[static_cast<std::size_t>(game_.row())];
    label->setText(hint.text);
    label->show();
}

void TFGis::Edit1KeyDown(int row, int virtualKey) {
    // Boxes of earlier rows stay on screen and still send keys, so a key from any row but the
    // current one is dropped, as is one after the game has ended.
    if (finished() || !isOpen() || row != game_.row() || game_.over()) {
        return;
    }
    AnswerBox* edit = Edits[static_cast<std::size_t>(row)];
    // Return in an empty box uses up no row.
    if (virtualKey != platform::vk::Return || edit->text().isEmpty()) {
        return;
    }
    // May move the game to its next row, which is why the sign and the box are found through the
    // row parameter from here on.
    const guessing::Relation relation = game_.guess(edit->text(), state().TestAnswer);
    QLabel* sign = Signs[static_cast<std::size_t>(row)];
    sign->setText(guessing::signText(relation));
    kit::setColour(sign, relation == guessing::Relation::Equal ? kRed : kSilver);
    // Locks the judged guess so that it keeps matching the sign beside it.
    edit->setReadOnly(true);
    // Once the game is over no further row is opened and no hint drawn, and the sound of an
    // ordinary guess is left out.
    if (game_.over()) {
        finish();
        return;
    }
    services().media().PlaySound(QStringLiteral("next"), false);
    ChangeAktRow();
    drawHint();
}

void TFGis::finish() {
    const QStringList leaveLines =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    const bool found = game_.found();
    LLeave->setText(common::entryLine(leaveLines, found ? 0 : 2));
    if (found) {
        services().media().PlaySound(QStringLiteral("applad"), false);
    }
    LLeave->show();
    // Four seconds of applause after a find, then three to read the closing line.
    leave(game_.exitDirection(), found ? 7.0 : 3.0);
}

} // namespace game

#include "moc_guessing_room.cpp"
