// The pairs room: the pupil reads the numbers on the cards and clicks two that make 100; a
// failure picks two that do not, again and again, until the tries are used up.
#include "room_pupils.h"

#include <QMouseEvent>
#include <QPointer>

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

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("pairs"), QStringLiteral("FPara"),
            [](JourneyPlayer& player, bool succeed) {
                player.then(
                    QStringLiteral("pairs room: pick two cards"),
                    [&player, succeed] {
                        if (player.frontName() != QLatin1String("FPara")) {
                            return true; // the room has closed
                        }
                        auto* form = player.front();
                        auto* result = form->findChild<QLabel*>(QStringLiteral("LResultat"));
                        if (result != nullptr && result->isVisible()) {
                            return false; // the result shows; the room closes by itself
                        }
                        const QList<QLabel*> cards = numberCards(player);
                        for (QLabel* a : cards) {
                            for (QLabel* b : cards) {
                                const int sum = a->text().toInt() + b->text().toInt();
                                if (a != b && (succeed ? sum == 100 : sum != 100)) {
                                    // The first click may end the room (a wait inside it).
                                    QPointer<QLabel> second(b);
                                    click(a);
                                    if (second && second->isVisible() &&
                                        player.frontName() == QLatin1String("FPara")) {
                                        click(second);
                                    }
                                    return false;
                                }
                            }
                        }
                        return false;
                    },
                    60000);
            }};
}

} // namespace testsupport::pupils::pairs
