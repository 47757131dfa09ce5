#pragma once

// What one room family loads by name. Qt Core only: the manifest library, which the game and
// `zorvath-tool` both link, is made of these without any of the families' forms.

#include "shell/resource_manifest.h"

#include <vector>

namespace game {

struct FamilyResources {
    std::vector<NamedResource> pictures{};
    std::vector<NamedResource> sounds{};
    std::vector<NamedResource> spokenSounds{};
    std::vector<NamedResource> movies{};
    std::vector<TextEntryNeed> textEntries{};
    std::vector<AnswerNeed> answers{};
};

} // namespace game
