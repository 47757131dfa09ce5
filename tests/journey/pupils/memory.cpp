// The memory room: the pupil turns the cards two by two and remembers the calculations seen,
// working out their values; a card whose value was seen before is paired at once. A failure
// turns two cards of different values again and again until the tries are used up.
#include "common/language_rules.h"
#include "room_pupils.h"

#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <memory>

namespace testsupport::pupils::memory {

namespace {

constexpr int Cards = 24;

// The value of a calculation as the card shows it ("5x9x2", "100/4", "29-7", "18"), with the
// language's sign for times ("x", or the dot where its schools write it).
int valueOf(const QString& text, const QString& times) {
    const QRegularExpression token(QStringLiteral("(") + QRegularExpression::escape(times) +
                                   QStringLiteral(R"(|[/+\-]|)(\d+))"));
    int value = 0;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const int n = m.captured(2).toInt();
        const QString op = m.captured(1);
        if (op.isEmpty())
            value = n;
        else if (op == times)
            value *= n;
        else if (op == QLatin1String("/"))
            value = n != 0 ? value / n : 0;
        else if (op == QLatin1String("+"))
            value += n;
        else
            value -= n;
    }
    return value;
}

struct Memory {
    QMap<int, int> seen; // card → value, for the cards still on the table
    bool clicking = false;
};

QLabel* image(platform::Form* room, int k) {
    return room->findChild<QLabel*>(QStringLiteral("Image%1").arg(k + 1));
}

} // namespace

namespace {

// With `byKeys` the pupil turns each card with the arrows and Return, no mouse.
void play(JourneyPlayer& player, bool succeed, bool byKeys) {
    auto memory = std::make_shared<Memory>();
    player.then(
        QStringLiteral("memory room: turn the cards"),
        [&player, succeed, byKeys, memory] {
            // A rope ladder handed over: any key takes the screen away.
            if (player.frontName() == QLatin1String("FRep")) {
                if (player.front()->isEnabled())
                    player.press(Qt::Key_Space);
                return false;
            }
            if (player.frontName() != QLatin1String("FMem")) {
                return true;
            }
            platform::Form* room = player.front();
            auto* result = room->findChild<QLabel*>(QStringLiteral("LResultat"));
            if (memory->clicking || player.picking() ||
                (result != nullptr && result->isVisible())) {
                return false;
            }
            // What the table shows: the cards still on it, those face up and their
            // calculations.
            QList<int> onTable, faceUp, unknown;
            for (int k = 0; k < Cards; ++k) {
                QLabel* i = image(room, k);
                if (i == nullptr || !i->isVisible()) {
                    memory->seen.remove(k);
                    continue;
                }
                onTable.append(k);
                auto* label = room->findChild<QLabel*>(QStringLiteral("Label%1").arg(k + 1));
                if (label != nullptr && label->isVisible()) {
                    memory->seen[k] = valueOf(label->text(),
                                              common::languageRules(player.language()).timesSign());
                    if (!i->isEnabled())
                        faceUp.append(k);
                }
                if (!memory->seen.contains(k))
                    unknown.append(k);
            }
            const auto partnerOf = [&](int k, bool equal) {
                for (auto it = memory->seen.begin(); it != memory->seen.end(); ++it) {
                    if (it.key() != k && image(room, it.key())->isEnabled() &&
                        (it.value() == memory->seen.value(k)) == equal)
                        return it.key();
                }
                return -1;
            };
            int next = -1;
            if (faceUp.size() == 1) {
                next = partnerOf(faceUp.first(), succeed);
                if (next < 0 && !unknown.isEmpty())
                    next = unknown.first();
            } else {
                for (auto it = memory->seen.begin(); it != memory->seen.end() && next < 0; ++it) {
                    // Face-up cards take no click; the pair is begun face down.
                    if (image(room, it.key())->isEnabled() && partnerOf(it.key(), succeed) >= 0)
                        next = it.key();
                }
                if (next < 0 && !unknown.isEmpty())
                    next = unknown.first();
            }
            if (next < 0) {
                return false;
            }
            if (byKeys) {
                player.pickByKeys(image(room, next));
                return false;
            }
            // Clicked from the event loop: the click may end the room, which hands
            // over a rope ladder on a screen of its own.
            memory->clicking = true;
            QPointer<QLabel> target(image(room, next));
            QTimer::singleShot(0, [target, memory] {
                if (target)
                    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                                      target->rect().center());
                memory->clicking = false;
            });
            return false;
        },
        60000);
}

} // namespace

RoomPupil pupil() {
    RoomPupil own{QStringLiteral("memory"), QStringLiteral("FMem"),
                  [](JourneyPlayer& player, bool succeed) { play(player, succeed, false); }};
    own.playByKeys = [](JourneyPlayer& player) { play(player, true, true); };
    return own;
}

} // namespace testsupport::pupils::memory
