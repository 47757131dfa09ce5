#pragma once

#include "shell/room_table.h"

#include <vector>

namespace game {

struct RoomFamily;

// The registry: every room family the game has, one row each (room_families.cpp).
const std::vector<const RoomFamily*>& roomFamilies();
// The family that opens a kind of the room table; none while no family opens it.
const RoomFamily* familyOf(RoomKind kind);

} // namespace game
