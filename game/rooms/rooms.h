#pragma once

namespace game {

class Shell;

// Puts every room that is built into the shell's table of screens.
void registerRooms(Shell& shell);

} // namespace game
