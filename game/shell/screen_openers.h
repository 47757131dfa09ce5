#pragma once

#include "room_table.h"

#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace game {

enum class SaveDialogMode { Save, Fetch, ChangeRoom, End };

// The one place through which the shell opens the screens of the journey and the rooms. Each
// screen's module fills in its entry; an entry left empty opens nothing, just as a room number
// outside the table does.
struct ScreenOpeners {
    // The start screen, shown modally; it sets RoomNumber to 0 (story) or 1 (first room).
    std::function<void()> startScreen;
    // The intro story, started without waiting.
    std::function<void()> intro;
    // The results screen, shown modally; it moves RoomNumber and picks the way at a fork.
    std::function<void()> results;
    // The corridor form for a corridor key, shown without waiting. Its instance is named "FKorr".
    std::function<void(const QString& corridorKey)> corridor;
    // The entry routine of each kind of room (the finals included), shown without waiting.
    std::map<RoomKind, std::function<void(const RoomEntry&)>> rooms;

    std::function<void(const QString& roomKey)> help;
    // flag 1 from the button panel, 0 from the keys.
    std::function<void(const QString& roomKey, int flag)> rules;
    std::function<void()> ropeLadders;
    std::function<void()> map;
    std::function<void(SaveDialogMode mode)> saveDialog;
    std::function<void()> info;
    std::function<void()> languageChoice;
    // The time-out of the clock: the mummy final.
    std::function<void()> timeOutFinal;

    // True while the rope-ladder screen is in view (the slide then stands still).
    std::function<bool()> ropeLadderScreenVisible;
};

} // namespace game
