#pragma once

// A game composed as the program composes it (journey, room services, every room family),
// over a shell fixture: rooms open with their real services. The rules card only names the
// room, so that no modal card waits for a pupil.

#include "app/composition.h"
#include "rooms/kit/room_services.h"
#include "shell_fixture.h"

namespace testsupport {

struct RoomFixture : ShellFixture {
    RoomFixture() {
        game::GameComposition::install(*shell);
        shell->openers().rules = [this](const QString& key, int) {
            state.RoomTitle = QStringLiteral("Title of ") + key;
        };
    }
    game::RoomServices& services() { return game::GameComposition::of(*shell)->services(); }
};

} // namespace testsupport
