#pragma once

#include "shell/resource_manifest.h"

namespace game {

// The game's whole manifest: the shell's and the journey's resources, then every room
// family's, each name once. `zorvath-tool texts check` and the resource tests read it. Qt Core
// only (the manifest library), so the tool links no window library.
const ResourceManifest& resourceManifest();

} // namespace game
