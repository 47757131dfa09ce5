/*
 * Describes the pairs room to the room kit: how to open it, what resources it needs and four
 * samples that put it in a chosen state. A sample's step plays on the opened form through
 * memImageMouseDown(), the same path as a mouse press, so the rules judge it as real play.
 */
#include "pairs_family.h"

#include "pairs_room.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::pairs {
// pairs_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::pairs

namespace game {

namespace {

// Picks the cards with these numbers, as clicks do.
std::function<void(platform::Form*)> pick(QStringList numbers, bool result = false) {
    return [numbers, result](platform::Form* form) {
        auto* room = qobject_cast<TFPara*>(form);
        if (room == nullptr)
            return;
        for (const QString& n : numbers) {
            // Cards are looked up by the text they show, and the loop runs on after a match, so
            // two cards with the same text would both be picked.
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

const RoomFamily& pairsFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("pairs"),
        .kinds = {RoomKind::Pairs},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFPara>(services, entry);
        },
        .resources = &rooms::pairs::resources(),
        .samples =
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
