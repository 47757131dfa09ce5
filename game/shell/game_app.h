#pragma once

namespace game {

// The game program from start to end: the single-instance guard, the start-up checks, the
// resident forms and the message loop. Returns the exit code.
int runGame(int argc, char** argv);

} // namespace game
