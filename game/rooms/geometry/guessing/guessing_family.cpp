/*
 * Describes the guessing room to the rest of the program: how to open it, which pictures, sounds
 * and texts it uses, and two named scenes. The second scene plays the room by itself, typing
 * guesses into the form and reading the signs it shows.
 */
#include "guessing_family.h"

#include "guessing_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLabel>

namespace game {

namespace {

// `guesses` rows guessed by halving what the signs have told, as a careful pupil plays.
std::function<void(platform::Form*)> halving(int guesses) {
    // Returns a player for an open form; a form of another type is left alone.
    return [guesses](platform::Form* form) {
        auto* gis = qobject_cast<TFGis*>(form);
        if (gis == nullptr) {
            return;
        }
        // Both bounds are included. The first guess is 499; the sign "< X" then makes low 500 and
        // the next guess 749.
        int low = 0;
        int high = 999;
        for (int k = 0; k < guesses && !gis->game().over(); ++k) {
            // Read before the key is sent, because judging a guess moves the game to the next row.
            const int row = gis->game().row();
            const int guess = (low + high) / 2;
            AnswerBox* edit = gis->Edits[static_cast<std::size_t>(row)];
            edit->setText(QString::number(guess));
            // The form's handler runs within this call, so the sign of the row is already set on
            // the next line.
            Q_EMIT edit->keyDown(platform::vk::Return, 0);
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

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const RoomFamily& guessingFamily() {
    static const RoomFamily family{
        QStringLiteral("guessing"),
        {RoomKind::NumberGuessing},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFGis::open(services, entry);
        },
        {
            {"zor304", "guessing room: the tablet of twelve rows"},
        },
        {
            {"next", "guessing room: a guess is judged"},
            {"applad", "guessing room: the hidden number is found"},
        },
        {},
        {},
        {
            {"rules.txt", "RTgis", 0, 1, "guessing room: the rules card"},
            {"helps.txt", "RTgis", 0, 1, "guessing room: the help card"},
            {"games.txt", "RTgis", 0, 14,
             "guessing room: headings, relations, hint lead-ins, facts"},
            {"geom.txt", "RTleave", 0, 2, "closing lines of a room: solved, nearly, not"},
        },
        {},
        {
            {QStringLiteral("room21-guessing-start"), 21, 1, {}},
            {QStringLiteral("room21-guessing-mid"), 21, 1, halving(5)},
        },
    };
    return family;
}

} // namespace game
