#include "rooms/kit/family_resources.h"

namespace game::rooms::arithmetic {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and each caller sees the same object. The instruction lines from geom.txt are looked
// up by the room's own key, so another kind with an instruction line needs its entry here as well
// as in the condition in TFHead::start.
const FamilyResources& resources() {
    static const FamilyResources needs{
        // Pictures.
        .pictures =
            {
                {"zor402", "background of the arithmetic rooms"},
                {"zor414", "hourglass sign of a timed arithmetic room"},
                {"bakKrit1", "background of the mixed-operations room RTbland"},
            },
        // Sounds.
        .sounds =
            {
                {"next", "an answer is sent (rooms without the hourglass)"},
            },
        // Text entries: rules (line 0 the title), help, the single-pass notice, instructions.
        .textEntries =
            {
                {"rules.txt", "RTadd", 0, 1, "rules of addition: title and first rule"},
                {"rules.txt", "RTsub", 0, 1, "rules of subtraction: title and first rule"},
                {"rules.txt", "RTmult", 0, 1, "rules of multiplication: title and first rule"},
                {"rules.txt", "RTdiv", 0, 1, "rules of division: title and first rule"},
                {"rules.txt", "RTbland", 0, 1, "rules of mixed operations: title and first rule"},
                {"rules.txt", "RTover", 0, 1, "rules of rough estimates: title and first rule"},
                {"rules.txt", "RTprocav", 0, 1,
                 "rules of percent of a number: title and first rule"},
                {"rules.txt", "RTproc", 0, 1, "rules of what percentage: title and first rule"},
                {"rules.txt", "RTekva", 0, 1, "rules of equations: title and first rule"},
                {"rules.txt", "RTejretta", 1, 1, "notice of a single-pass arithmetic room"},
                {"helps.txt", "RTadd", 0, 1, "help of addition: title and first hint"},
                {"helps.txt", "RTsub", 0, 1, "help of subtraction: title and first hint"},
                {"helps.txt", "RTmult", 0, 1, "help of multiplication: title and first hint"},
                {"helps.txt", "RTdiv", 0, 1, "help of division: title and first hint"},
                {"helps.txt", "RTbland", 0, 1, "help of mixed operations: title and first hint"},
                {"helps.txt", "RTover", 0, 1, "help of rough estimates: title and first hint"},
                {"helps.txt", "RTprocav", 0, 1,
                 "help of percent of a number: title and first hint"},
                {"helps.txt", "RTproc", 0, 1, "help of what percentage: title and first hint"},
                {"helps.txt", "RTekva", 0, 1, "help of equations: title and first hint"},
                {"geom.txt", "RTprocav", 0, 0, "instruction line of percent of a number"},
                {"geom.txt", "RTproc", 0, 0, "instruction line of what percentage"},
                {"geom.txt", "RTekva", 0, 0, "instruction line of equations"},
            },
    };
    return needs;
}

} // namespace game::rooms::arithmetic
