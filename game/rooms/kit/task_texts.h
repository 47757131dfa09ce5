#pragma once

// What the geometry rooms that draw their tasks from rules (areas, windows) read for a task:
// their entry lines in the geometry texts and the answer table a task may accept words from.

#include "rooms/kit/answer_slots.h"

#include <QString>

namespace game {

class RoomServices;

namespace geom {

// Line `line` of the entry `key` in the geometry texts.
QString entryLine(RoomServices& services, const QString& key, int line);
// A question label's text: entry line `line` of `key` followed by `suffix`; empty for line -1.
QString questionText(RoomServices& services, const QString& key, int line, const QString& suffix);
// The answers of table `lookupType` for task `number`; none when the task has no table (0).
AnswerSlots taskAnswerSlots(RoomServices& services, int lookupType, int number);

} // namespace geom
} // namespace game
