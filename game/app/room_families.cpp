#include "room_families.h"

#include "rooms/kit/room_family.h"
#include "rooms/logic/arithmetic/arithmetic_family.h"
#include "rooms/logic/cipher/cipher_family.h"
#include "rooms/logic/memory/memory_family.h"
#include "rooms/logic/pairs/pairs_family.h"
#include "rooms/logic/units/units_family.h"

namespace game {

const std::vector<const RoomFamily*>& roomFamilies() {
    // One row a family.
    static const std::vector<const RoomFamily*> families = {
        &arithmeticFamily(), &pairsFamily(), &memoryFamily(), &cipherFamily(), &unitsFamily(),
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
