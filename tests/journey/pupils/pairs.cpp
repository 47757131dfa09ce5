// The pairs room: the pupil reads the numbers on the cards and clicks two that make 100; a
// failure picks two that do not, again and again, until the tries are used up. Without a mouse
// the pupil takes the gold frame to each card with the arrows and picks it with Return.
#include "room_pupils.h"

#include <QMouseEvent>
#include <QPointer>
#include <memory>

namespace testsupport::pupils::pairs {

namespace {

// The cards' numbers the screen shows, with the label that shows each.
QList<QLabel*> numberCards(JourneyPlayer& player) {
    QList<QLabel*> cards;
    for (QLabel* l : player.visibleLabels()) {
        bool number = false;
        const int n = l->text().toInt(&number);
        if (number && n > 0 && n < 100 && l->width() >= 100) {
            cards.append(l);
        }
    }
    return cards;
}

void click(QLabel* label) {
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
}

void play(JourneyPlayer& player, bool succeed, bool byKeys) {
    auto second = std::make_shared<QPointer<QLabel>>();
    player.then(
        QStringLiteral("pairs room: pick two cards"),
        [&player, succeed, byKeys, second] {
            if (player.frontName() != QLatin1String("FPara")) {
                return true; // the room has closed
            }
            auto* form = player.front();
            auto* result = form->findChild<QLabel*>(QStringLiteral("LResultat"));
            if (result != nullptr && result->isVisible()) {
                return false; // the result shows; the room closes by itself
            }
            if (byKeys) {
                // One card a pick; the second once the first has landed.
                if (player.picking()) {
                    return false;
                }
                if (!second->isNull()) {
                    if ((*second)->isVisible() && player.pickByKeys(*second)) {
                        second->clear();
                    } else if (!(*second)->isVisible()) {
                        second->clear();
                    }
                    return false;
                }
            }
            const QList<QLabel*> cards = numberCards(player);
            for (QLabel* a : cards) {
                for (QLabel* b : cards) {
                    const int sum = a->text().toInt() + b->text().toInt();
                    if (a != b && (succeed ? sum == 100 : sum != 100)) {
                        if (byKeys) {
                            if (player.pickByKeys(a)) {
                                *second = b;
                            }
                            return false;
                        }
                        // The first click may end the room (a wait inside it).
                        QPointer<QLabel> next(b);
                        click(a);
                        if (next && next->isVisible() &&
                            player.frontName() == QLatin1String("FPara")) {
                            click(next);
                        }
                        return false;
                    }
                }
            }
            return false;
        },
        60000);
}

} // namespace

RoomPupil pupil() {
    RoomPupil own{QStringLiteral("pairs"), QStringLiteral("FPara"),
                  [](JourneyPlayer& player, bool succeed) { play(player, succeed, false); }};
    own.playByKeys = [](JourneyPlayer& player) { play(player, true, true); };
    return own;
}

} // namespace testsupport::pupils::pairs
