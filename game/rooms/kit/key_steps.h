#pragma once

// Where the arrow keys move a key cursor among a screen's targets (pegs, cards, cells, tickets,
// doors): to the nearest target that lies in the arrow's direction, preferring targets in line
// with the one the cursor is on. No widget.

#include <QRect>
#include <optional>
#include <vector>

namespace game::kit {

enum class KeyStep { Left, Right, Up, Down };

// The step of an arrow key (virtual key code); none for any other key.
std::optional<KeyStep> keyStepOf(int virtualKey);
// Whether the key picks the target under the cursor (Return or space).
bool keyPicks(int virtualKey);

// The target the step reaches from `from` (a place, so that a target that has just gone still
// has one), among those whose middle lies ahead: Left and Right keep to the row while it goes
// on that way (past targets gone), else take the nearest ahead, a target off the line costing
// twice its distance aside; Up and Down go to the next row, to its target nearest across.
// Empty rectangles are targets not usable now. -1 when none lies that way.
int keyStepTarget(const std::vector<QRect>& targets, const QRect& from, KeyStep step);

// The first usable target, for a cursor whose target went: the nearest to `from`; -1 when
// none is usable.
int nearestTarget(const std::vector<QRect>& targets, const QRect& from);

} // namespace game::kit
