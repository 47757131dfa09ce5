#include "room_families.h"

#include "journey/camel_cinema/camel_cinema_family.h"
#include "rooms/geometry/areas/areas_family.h"
#include "rooms/geometry/inequalities/inequalities_family.h"
#include "rooms/geometry/percent/percent_family.h"
#include "rooms/kit/room_family.h"
#include "rooms/logic/arithmetic/arithmetic_family.h"
#include "rooms/logic/flash_numbers/flash_numbers_family.h"
#include "rooms/logic/pairs/pairs_family.h"
#include "rooms/logic/tetris/tetris_family.h"
#include "rooms/logic/hanoi/hanoi_family.h"
#include "rooms/logic/nim/nim_family.h"

namespace game {

const std::vector<const RoomFamily*>& roomFamilies() {
    // One row a family.
    static const std::vector<const RoomFamily*> families = {
        &arithmeticFamily(),
        &camelCinemaFamily(),
        &percentFamily(),
        &pairsFamily(),
        &tetrisFamily(),
        &inequalitiesFamily(),
        &areasFamily(),
        &hanoiFamily(),
        &nimFamily(),
        &flashNumbersFamily(),
    };
    return families;
}

const RoomFamily* familyOf(RoomKind kind) {
    for (const RoomFamily* family : roomFamilies()) {
        for (const RoomKind k : family->kinds) {
            if (k == kind) {
                return family;
            }
        }
    }
    return nullptr;
}

} // namespace game
