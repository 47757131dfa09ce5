#include "room_families.h"

#include "rooms/kit/room_family.h"
#include "rooms/logic/arithmetic/arithmetic_family.h"
#include "rooms/logic/code_breaking/code_breaking_family.h"
#include "rooms/logic/hanoi/hanoi_family.h"
#include "rooms/logic/nim/nim_family.h"

namespace game {

const std::vector<const RoomFamily*>& roomFamilies() {
    // One row a family.
    static const std::vector<const RoomFamily*> families = {
        &arithmeticFamily(),
        &hanoiFamily(),
        &nimFamily(),
        &codeBreakingFamily(),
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
