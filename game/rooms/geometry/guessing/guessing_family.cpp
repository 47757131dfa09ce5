/*
 * Describes the number guessing room to the room kit: how it is opened, what it loads, and two
 * samples. One sample shows the room as it starts; the other is played by a script that types
 * guesses into the real boxes and reads the sign labels to choose the next one, as a player would.
 */
#include "guessing_family.h"

#include "guessing_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLabel>

namespace game::rooms::guessing {
// guessing_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::guessing

namespace game {

namespace {

// `guesses` rows guessed by halving what the signs have told, as a careful pupil plays.
std::function<void(platform::Form*)> halving(int guesses) {
    return [guesses](platform::Form* form) {
        auto* gis = qobject_cast<TFGis*>(form);
        if (gis == nullptr) {
            return;
        }
        int low = 0;
        int high = 999;
        for (int k = 0; k < guesses && !gis->game().over(); ++k) {
            // The row is kept before the guess is sent, so that the sign is read beside the box
            // just used even though the game may have moved to another row.
            const int row = gis->game().row();
            // A first guess of 499 answered with "<" moves low to 500, so the next is 749; with
            // ">" high becomes 498 and the next is 249.
            const int guess = (low + high) / 2;
            AnswerBox* edit = gis->Edits[static_cast<std::size_t>(row)];
            edit->setText(QString::number(guess));
            Q_EMIT edit->keyDown(platform::vk::Return, 0);
            // The sign is already there, because the room's key handler has run by the time the
            // signal returns.
            const QString sign = gis->Signs[static_cast<std::size_t>(row)]->text();
            if (sign.startsWith(u'<')) {
                low = guess + 1;
            } else if (sign.startsWith(u'>')) {
                high = guess - 1;
            }
        }
    };
}

} // namespace

const RoomFamily& guessingFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("guessing"),
        .kinds = {RoomKind::NumberGuessing},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFGis::open(services, entry);
        },
        .resources = &rooms::guessing::resources(),
        .samples =
            {
                {QStringLiteral("room21-guessing-start"), 21, 1, {}},
                {QStringLiteral("room21-guessing-mid"), 21, 1, halving(5)},
            },
    };
    return family;
}

} // namespace game
