#pragma once

#include <QString>
#include <algorithm>
#include <array>

namespace game {

// The answer slots: the main answer and six alternatives; a slot no entry fills holds "x",
// which no answer field can produce (they turn letters to upper case).
using AnswerSlots = std::array<QString, 7>;

// True when a typed answer equals one of the slots.
inline bool matchesSlot(const AnswerSlots& answers, const QString& answer) {
    return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

} // namespace game
