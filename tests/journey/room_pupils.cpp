/*
 * Finds the pupil for a room in steps: room and way give a table entry, its kind gives a family,
 * and the family's name picks the pupil. A miss at any step ends as null or false.
 */
#include "room_pupils.h"

#include "app/room_families.h"
#include "rooms/kit/room_family.h"

namespace testsupport {

std::vector<RoomPupil> allRoomPupils(); // made from the files in pupils/

const std::vector<RoomPupil>& roomPupils() {
    // Built once, on first use, and never changed, so the pointers handed out below stay valid.
    static const std::vector<RoomPupil> pupils = allRoomPupils();
    return pupils;
}

const RoomPupil* pupilFor(game::RoomKind kind) {
    const game::RoomFamily* family = game::familyOf(kind);
    if (family == nullptr) {
        return nullptr;
    }
    for (const RoomPupil& pupil : roomPupils()) {
        if (pupil.family == family->name) {
            return &pupil;
        }
    }
    return nullptr;
}

const RoomPupil* pupilForRoom(int room, int way) {
    const std::optional<game::RoomEntry> entry = game::roomFor(room, way);
    return entry ? pupilFor(entry->kind) : nullptr;
}

bool pupilCanFail(int room, int way) {
    const std::optional<game::RoomEntry> entry = game::roomFor(room, way);
    const RoomPupil* pupil = entry ? pupilFor(entry->kind) : nullptr;
    return pupil != nullptr && (!pupil->canFail || pupil->canFail(*entry));
}

} // namespace testsupport
