#include "cipher_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QKeyEvent>

namespace game {

namespace {
const QColor Pale(240, 226, 196);
}

TFChiff::TFChiff(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FChiff")) {
    level_ = number(0) == 2 ? 2 : 1;
    FX1 = new QLabel(PBack);
    FX1->setObjectName(QStringLiteral("FX1"));
    FX1->setGeometry(0, 0, 640, 480);
    QPixmap background;
    services.media().LoadPicture(background, QStringLiteral("zor116"));
    FX1->setPixmap(background);
    FX1->lower();
    LRumsNamn->setGeometry(40, 14, 560, 56);
    LRumsNamn->setFont(kit::face(faces::merlin, 44, false));
    kit::setColour(LRumsNamn, Qt::black);

    LChiff = kit::label(PBack, QRect(34, 140, 572, 80), kit::face(faces::comic, 30, true), Pale);
    LChiff->setObjectName(QStringLiteral("LChiff"));
    LChiff->setWordWrap(true);
    LChar = kit::label(PBack, QRect(34, 250, 572, 90), kit::face(faces::domCasual, 44, true),
                       kit::kGold);
    LChar->setObjectName(QStringLiteral("LChar"));
    LTrials = kit::label(PBack, QRect(160, 394, 230, 38), kit::face(faces::comic, 23, true),
                         kit::kGold, Qt::AlignRight | Qt::AlignVCenter);
    LTrials->setObjectName(QStringLiteral("LTrials"));
    LnTrials = kit::label(PBack, QRect(400, 394, 80, 38), kit::face(faces::comic, 26, true),
                          kit::kGold, Qt::AlignLeft | Qt::AlignVCenter);
    LnTrials->setObjectName(QStringLiteral("LnTrials"));
    Label1 = new QLabel(PBack);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    ESvar = AnswerBox::forRoom(services, PBack, {});
    ESvar->setObjectName(QStringLiteral("ESvar"));
    // Every key: the global keys have seen it; the box then holds at most the one character.
    connect(ESvar, &AnswerBox::keyDown, this, [this](int, unsigned) { ESvar->clear(); });
    // The key let go is the one that counts: letting go of Shift after a capital is no try.
    connect(ESvar, &AnswerBox::keyUp, this,
            [this](const QString& text) { ESvarKeyUp(ESvar->releasedKey(), text); });
}

TFChiff::~TFChiff() = default;

void TFChiff::start() {
    platform::Random::randomize();
    const QStringList entry =
        services().texts().lookup(QStringLiteral("geom.txt"), state().RoomKey);
    LTrials->setText(common::entryLine(entry, 0));
    // The word: drawn among the items of answer table 514 + level that the language holds.
    const QString word = cipher::drawWord(
        [this](int item) { return services().answerSlots(cipher::tableFor(level_), item)[0]; });
    puzzle_.start(word);
    Label1->setText(word);
    LChiff->setText(cipher::codedWord(word, level_));
    LChar->setText(puzzle_.shown());
    LnTrials->setText(QString::number(puzzle_.triesLeft()));
    ESvar->clear();
    ESvar->setFocus();
}

void TFChiff::ESvarKeyUp(int virtualKey, const QString& text) {
    if (finished()) {
        return;
    }
    // Å, Ä and Ö have key codes of their own above 40 on the keyboards that have them; keys
    // our key map does not name arrive as 0, so a typed letter counts as such a key.
    if (virtualKey == 0 && text.size() == 1 && text[0].isLetter()) {
        virtualKey = 0xDD;
    }
    const cipher::Guess guess = puzzle_.keyUp(virtualKey, text.toUpper());
    ESvar->clear();
    if (guess == cipher::Guess::Ignored) {
        return;
    }
    if (guess == cipher::Guess::Revealed) {
        services().media().PlaySound(QStringLiteral("efast2"), false);
        kit::setColour(LChar, Qt::white);
    } else {
        services().media().PlaySound(QStringLiteral("nonono"), false);
    }
    LChar->setText(puzzle_.shown());
    LnTrials->setText(QString::number(puzzle_.triesLeft()));
    if (puzzle_.finished()) {
        leave();
    }
}

void TFChiff::leave() {
    if (finished()) {
        return;
    }
    const bool solved = puzzle_.solved();
    kit::setColour(LChar, Qt::red);
    // Decided now, so nothing during the waits can change it; the movie comes before closing.
    state().ExitDirection = solved ? Exit::up : Exit::down;
    if (!waitWhileOpen(2)) {
        return;
    }
    if (solved) {
        // The movie waits in a loop of its own, after which the room may be gone.
        const QPointer<TFChiff> self(this);
        services().playMovie(QStringLiteral("chiff"), QStringLiteral("Ciphers"),
                             QStringLiteral("zorv2c"), 1);
        if (!self || !isOpen()) {
            return;
        }
    }
    RoomForm::leave(solved ? Exit::up : Exit::down, solved ? 2.0 : 0.0);
}

} // namespace game

#include "moc_cipher_room.cpp"
