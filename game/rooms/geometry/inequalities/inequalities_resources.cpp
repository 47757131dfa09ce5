/*
 * Lists the pictures, sounds and text entries of the inequalities room, each with a note on its
 * use. The names are plain strings that must match those the room asks its services for; a name
 * changed on one side has to be changed on the other.
 */
#include "rooms/kit/family_resources.h"

namespace game::rooms::inequalities {

// Built on the first call and kept, so the address that inequalitiesFamily() stores stays valid.
const FamilyResources& resources() {
    static const FamilyResources needs{
        .pictures =
            {
                {"zorolik", "background of the inequalities room"},
                {"zorolk1", "face of the inequalities room's sign buttons"},
                {"zorolk2", "pressed face of the inequalities room's sign buttons"},
                {"zorolk3", "face of the go-on button"},
                {"zorolk4", "pressed face of the go-on button"},
            },
        .sounds =
            {
                {"git", "the target is reached the first time"},
                {"ojojoj", "a wrong sign"},
            },
        .textEntries =
            {
                {"rules.txt", "RTolikhet", 0, 1, "rules of the inequalities: title and first rule"},
                {"helps.txt", "RTolikhet", 0, 1, "help of the inequalities: title and first hint"},
                {"geom.txt", "RTolikhet", 0, 0, "the inequalities room's go-on button"},
                {"geom.txt", "RTleave", 0, 6, "closing lines: solved, nearly, not solved and more"},
            },
    };
    return needs;
}

} // namespace game::rooms::inequalities
