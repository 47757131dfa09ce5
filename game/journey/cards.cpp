/*
 * Shows the rules and help cards, one class serving both by a flag. The card reads its text file
 * when it is made, fill() picks a room's lines out of that text and lays them out, and showCard()
 * then runs the card until a key or a mouse press closes it. The text stays in memory between
 * showings, so after a language change it must be read again before the next fill().
 */
#include "cards.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/main_form.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>

namespace game {

namespace {
const QColor kHelpGreen(90, 185, 70);
} // namespace

TFCard::TFCard(Shell& shell, bool help)
    : platform::Form(shell.screen().stage()), shell_(shell), help_(help) {
    // The same card is filled and shown again and again, so closing it must not delete it.
    setFreeOnClose(false);
    // Resident and hidden between showings: never the next in the focus chain.
    setFocusPolicy(Qt::NoFocus);
    setStaysOnTop(true);
    Image1 = new QLabel(PBack);
    Image1->setGeometry(0, 0, 640, 480);
    Image1->setScaledContents(true);
    for (int i = 0; i < kCardLabels; ++i) {
        QLabel* l = kit::label(PBack, QRect(73, cardLabelTop(i), 540, 25), QFont(), Qt::lightGray,
                               Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("Label%1").arg(i));
        l->hide();
        labels[static_cast<size_t>(i)] = l;
    }
    lesInTexter();
}

void TFCard::lesInTexter() {
    const QString name = help_ ? QStringLiteral("helps.txt") : QStringLiteral("rules.txt");
    const GameState& state = shell_.state();
    QString path = TextPathInProgram(state, name);
    // The copy in the program folder is preferred, and the one in the root folder is used only
    // when the first does not exist.
    if (!QFile::exists(path)) {
        path = TextPathInRoot(state, name);
    }
    game::ReadTextFile(path, lines);
}

void TFCard::fill(const QString& key) {
    GameState& state = shell_.state();
    const QString code = state.languageCode();
    // The rules card gets the address of RoomTitle so that it can write the title, while the help
    // card works with the title it finds there. The rules card therefore has to be filled for a
    // room before its help card.
    const CardContent card = help_ ? helpCard(lines, key, code, state.RoomTitle)
                                   : rulesCard(lines, key, code, &state.RoomTitle);
    // The card can be filled while there is no main form; fixed fonts then stand in for the form's
    // own.
    const TFMain* main = shell_.mainForm();
    const QFont body = main != nullptr ? main->BFont14 : kit::face(faces::comic, 19, true);
    QFont title = main != nullptr ? (common::languageRules(code).smallCardTitle || card.smallTitle
                                         ? main->BFont14
                                         : main->BFont16)
                                  : kit::face(faces::comic, 21, true);
    title.setBold(true);
    const int left = help_ ? 75 : 73;
    // A line longer than the card is written smaller rather than cut off or run into the
    // card's frame, and the other lines with it, so that no line stands smaller than the rest.
    constexpr int kTextWidth = 520;
    const auto fitting = [&](QFont font, int from, int to) {
        for (int i = from; i <= to && i < kCardLabels; ++i) {
            const QString& text = card.text[static_cast<size_t>(i)];
            while (font.pixelSize() > 12 &&
                   QFontMetrics(font).horizontalAdvance(text) > kTextWidth) {
                font.setPixelSize(font.pixelSize() - 1);
            }
        }
        return font;
    };
    const QFont titleFont = fitting(title, 1, 1);
    const QFont bodyFont = fitting(body, 2, kCardLabels - 1);
    for (int i = 0; i < kCardLabels; ++i) {
        QLabel* l = labels[static_cast<size_t>(i)];
        l->setText(card.text[static_cast<size_t>(i)]);
        l->setFont(i == 1 ? titleFont : bodyFont);
        kit::setColour(l, i == 1 ? (help_ ? kHelpGreen : kit::kGold) : QColor(Qt::lightGray));
        l->setGeometry(left, cardLabelTop(i), 540, i == 1 ? 35 : 25);
        // Visibility is set for every label at each fill, so lines left from a longer card
        // disappear.
        l->setVisible(i > 0 && card.shown[static_cast<size_t>(i)]);
    }
}

void TFCard::showCard() {
    QPixmap picture;
    // When the picture cannot be loaded, the one from an earlier showing stays.
    if (shell_.media().LoadPicture(picture, QStringLiteral("zor411"))) {
        Image1->setPixmap(picture);
    }
    // The picture covers the whole card and has to lie under the labels, or it would hide the
    // text.
    Image1->lower();
    showModal();
}

void TFCard::keyPressEvent(QKeyEvent* event) {
    // Accepting the event keeps Qt from passing the key on to the parent widget, so the key that
    // closes the card does nothing else there.
    event->accept();
    close();
}

void TFCard::mousePressEvent(QMouseEvent* event) {
    event->accept();
    close();
}

void TFCard::FormClose() {
    setCursor(Qt::ArrowCursor);
}

} // namespace game
