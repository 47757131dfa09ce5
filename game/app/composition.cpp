/*
 * Connects the room registry to the shell: for each kind a family lists, the shell's opener table
 * gets a routine that passes the entry to that family along with the shared services.
 */
#include "composition.h"

#include "game_services.h"
#include "journey/journey.h"
#include "platform/form.h"
#include "room_families.h"
#include "rooms/kit/room_family.h"
#include "shell/shell.h"

namespace game {

GameComposition::GameComposition(Shell& shell, Journey& journey)
    : QObject(&shell), journey_(journey),
      services_(std::make_unique<GameServices>(shell, journey)) {
    setObjectName(QStringLiteral("GameComposition"));
    for (const RoomFamily* family : roomFamilies()) {
        for (const RoomKind kind : family->kinds) {
            shell.openers().rooms[kind] = [this, family](const RoomEntry& entry) {
                family->open(*services_, entry);
            };
        }
    }
}

GameComposition::~GameComposition() = default;

GameComposition* GameComposition::of(Shell& shell) {
    return shell.findChild<GameComposition*>(QStringLiteral("GameComposition"),
                                             Qt::FindDirectChildrenOnly);
}

// The lookup by object name comes first, so a second call neither installs the journey's screens
// again nor replaces the openers. The new object is owned by the shell as its QObject parent.
GameComposition& GameComposition::install(Shell& shell) {
    if (GameComposition* existing = of(shell)) {
        return *existing;
    }
    Journey& journey = installJourneyScreens(shell);
    return *new GameComposition(shell, journey);
}

RoomServices& GameComposition::services() {
    return *services_;
}

} // namespace game
