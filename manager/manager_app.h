#pragma once

namespace manager {

// The instructor's program: the manager window beside the game, until it is closed.
int runManager(int argc, char** argv);

} // namespace manager
