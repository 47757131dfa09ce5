/*
 * Describes the pairs room to the room kit in one static table: how to open it, which pictures,
 * sound and texts it uses, and named scenes for room 9. The scenes' actions find cards by the
 * number printed on them and click them through the form's own handler, so the game judges the
 * picks as in play.
 */
#include "pairs_family.h"

#include "pairs_room.h"
#include "rooms/kit/room_family.h"

namespace game {

namespace {

// Picks the cards with these numbers, as clicks do.
std::function<void(platform::Form*)> pick(QStringList numbers, bool result = false) {
    return [numbers, result](platform::Form* form) {
        auto* room = qobject_cast<TFPara*>(form);
        if (room == nullptr)
            return;
        for (const QString& n : numbers) {
            // Cards are numbered from 1, and the search does not stop at a hit, so two cards with
            // the same number would both be clicked.
            for (int a = 1; a <= room->game().count(); ++a) {
                if (room->game().card(a).text == n)
                    room->memImageMouseDown(a);
            }
        }
        if (result)
            room->showResult(true);
    };
}

} // namespace

// In the miss scene 25 + 75 = 100 is a pair and 20 + 49 = 69 is not. The end scene picks seven
// pairs and then shows the solved line directly.
const RoomFamily& pairsFamily() {
    static const RoomFamily family{
        QStringLiteral("pairs"),
        {RoomKind::Pairs},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFPara>(services, entry);
        },
        {
            {"bakPara", "pairs room: background"},
            {"zor411a", "pairs room: the card; the lottery: the frame of the drawn number"},
        },
        {
            {"plupp", "pairs room: a wrong pick is released"},
        },
        {},
        {},
        {
            {"rules.txt", "RTpara100", 0, 1, "rules of the pairs room: title and first rule"},
            {"helps.txt", "RTpara100", 0, 1, "help of the pairs room: title and first hint"},
            {"geom.txt", "RTpara100", 0, 0, "pairs room: the tries caption"},
            {"geom.txt", "RTleave", 0, 2, "a room's result: solved, nearly, not solved"},
        },
        {},
        {
            {QStringLiteral("room09-pairs-start"), 9, 1, {}},
            {QStringLiteral("room09-pairs-pair"), 9, 1, pick({"36", "64"})},
            {QStringLiteral("room09-pairs-miss"), 9, 1, pick({"25", "75", "20", "49"})},
            {QStringLiteral("room09-pairs-end"), 9, 1,
             pick({"36", "64", "25", "75", "20", "80", "49", "51", "16", "84", "33", "67", "17",
                   "83"},
                  true)},
        },
    };
    return family;
}

} // namespace game
