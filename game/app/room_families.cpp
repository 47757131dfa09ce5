/*
 * Holds the list of room families that the rest of the game loops over. The composition takes its
 * openers from it and the manifest its resources, so a family needs its include and its row here
 * to be opened or have its resources counted.
 */
#include "room_families.h"

#include "journey/camel_cinema/camel_cinema_family.h"
#include "rooms/geometry/angles/angles_family.h"
#include "rooms/geometry/areas/areas_family.h"
#include "rooms/geometry/coordinates/coordinates_family.h"
#include "rooms/geometry/diagrams/diagram_family.h"
#include "rooms/geometry/guessing/guessing_family.h"
#include "rooms/geometry/inequalities/inequalities_family.h"
#include "rooms/geometry/percent/percent_family.h"
#include "rooms/geometry/prefixes/prefix_family.h"
#include "rooms/geometry/shapes/shapes_family.h"
#include "rooms/geometry/windows/windows_family.h"
#include "rooms/kit/room_family.h"
#include "rooms/logic/arithmetic/arithmetic_family.h"
#include "rooms/logic/cipher/cipher_family.h"
#include "rooms/logic/code_breaking/code_breaking_family.h"
#include "rooms/logic/flash_numbers/flash_numbers_family.h"
#include "rooms/logic/hanoi/hanoi_family.h"
#include "rooms/logic/magic_square/magic_square_family.h"
#include "rooms/logic/memory/memory_family.h"
#include "rooms/logic/nim/nim_family.h"
#include "rooms/logic/pairs/pairs_family.h"
#include "rooms/logic/tetris/tetris_family.h"
#include "rooms/logic/tic_tac_toe/tic_tac_toe_family.h"
#include "rooms/logic/units/units_family.h"

namespace game {

// The list is built on the first call, and each call returns the same one. Its order has effects
// elsewhere: the manifest appends resources in this order and keeps the first of two with the same
// key.
const std::vector<const RoomFamily*>& roomFamilies() {
    // One row a family, in the order the journey meets them; one a line, so that two branches
    // adding families merge line by line.
    // clang-format off
    static const std::vector<const RoomFamily*> families = {
        &arithmeticFamily(),
        &hanoiFamily(),
        &areasFamily(),
        &windowsFamily(),
        &nimFamily(),
        &pairsFamily(),
        &codeBreakingFamily(),
        &coordinatesFamily(),
        &percentFamily(),
        &tetrisFamily(),
        &camelCinemaFamily(),
        &anglesFamily(),
        &ticTacToeFamily(),
        &guessingFamily(),
        &prefixesFamily(),
        &diagramsFamily(),
        &magicSquareFamily(),
        &inequalitiesFamily(),
        &flashNumbersFamily(),
        &shapesFamily(),
        &memoryFamily(),
        &cipherFamily(),
        &unitsFamily(),
    };
    // clang-format on
    return families;
}

// Searches the families in registry order and returns the first that lists the kind. A kind should
// stand in one family only: with two, this returns the earlier row, while the composition's
// openers would keep the later one. Callers must be ready for a null result.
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
