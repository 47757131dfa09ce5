/*
 * Hands the shell on to the arithmetic room's own registration function.
 */
#include "rooms.h"

#include "logic/arithmetic/arithmetic_room.h"

namespace game {

void registerRooms(Shell& shell) {
    registerArithmeticRoom(shell);
}

} // namespace game
