/*
 * Describes the memory room to the room kit: its name and kind, how it is opened, the resources it
 * needs and a set of sample states. A sample may carry a function that plays clicks on the opened
 * form through ImageMouseDown().
 */
#include "memory_family.h"

#include "memory_room.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::memory {
// memory_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::memory

namespace game {

namespace {

// Searches by the rules' spelling, with "x" for times, because only the labels carry the
// language's sign. Cards already gone are skipped, and -1 means no match.
int cardOf(const TFMem& room, const char* text) {
    for (int k = 0; k < memory::CardCount; ++k) {
        if (room.game().card(k).text == QLatin1String(text) && !room.game().card(k).gone)
            return k;
    }
    return -1;
}

// Turns the cards with these calculations, as clicks do.
std::function<void(platform::Form*)> turn(QList<const char*> texts, bool result = false) {
    return [texts, result](platform::Form* form) {
        auto* room = qobject_cast<TFMem*>(form);
        if (room == nullptr)
            return;
        for (const char* t : texts)
            room->ImageMouseDown(cardOf(*room, t));
        // This shows the solved line without ending the game: the end sample finds only four of
        // the twelve pairs.
        if (result)
            room->showResult(true);
    };
}

} // namespace

const RoomFamily& memoryFamily() {
    // In the miss sample 42 = 42 and 18 = 18 leave as pairs, while 44 and 33 stay face up because
    // a miss turns back only at the next click.
    static const RoomFamily family{
        .name = QStringLiteral("memory"),
        .kinds = {RoomKind::Memory},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFMem>(services, entry);
        },
        .resources = &rooms::memory::resources(),
        .samples =
            {
                {QStringLiteral("room47-memory-start"), 47, 1, {}},
                {QStringLiteral("room47-memory-pair"), 47, 1, turn({"5x5", "75/3"})},
                {QStringLiteral("room65-memory-miss"), 65, 1,
                 turn({"6x7", "2x21", "3x6", "9+9", "4x11", "16+17"})},
                {QStringLiteral("room47-memory-end"), 47, 1,
                 turn({"6x7", "2x21", "30/2", "3x5", "55-11", "4x11", "4x9", "3x12"}, true)},
            },
    };
    return family;
}

} // namespace game
