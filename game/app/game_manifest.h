#pragma once

#include "shell/resource_manifest.h"

namespace game {

// The game's whole manifest: the shell's and the journey's resources, then every room
// family's, each name once. `zorvath-tool texts check` and the resource tests read it.
const ResourceManifest& resourceManifest();

} // namespace game
