/*
 * Describes the inequalities room to the rest of the program: how it is opened, the pictures,
 * sounds and texts it names, and three sample scenes. The scenes that need a game in progress get
 * a function from clicks(), which plays the opened room through choose(), the same method the sign
 * buttons call.
 */
#include "inequalities_family.h"

#include "rooms/geometry/inequalities/inequalities_room.h"
#include "rooms/kit/room_family.h"

namespace game {

namespace {

// `right` right signs, then `wrong` wrong ones, as a pupil midway plays them.
std::function<void(platform::Form*)> clicks(int right, int wrong) {
    // The counts are captured by value, because the function runs after clicks() has returned. A
    // form of another class is left untouched.
    return [right, wrong](platform::Form* form) {
        auto* room = qobject_cast<TFOlikhet*>(form);
        if (room == nullptr) {
            return;
        }
        for (int i = 0; i < right + wrong; ++i) {
            // The question is read anew in each pass, since choose() puts the next one in its
            // place.
            const auto& d = room->drill();
            const QString sign = inequalities::rightSign(d.a(), d.b());
            // The wrong sign is the opposite of " <", and " <" for both " =" and " >".
            room->choose(i < right ? sign : (sign == QLatin1String(" <") ? " >" : " <"));
        }
    };
}

} // namespace

const RoomFamily& inequalitiesFamily() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const RoomFamily family{
        QStringLiteral("inequalities"),
        {RoomKind::Inequalities},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFOlikhet::open(services, entry);
        },
        {
            {"zorolik", "background of the inequalities room"},
            {"zorolk1", "face of the inequalities room's sign buttons"},
            {"zorolk2", "pressed face of the inequalities room's sign buttons"},
            {"zorolk3", "face of the go-on button"},
            {"zorolk4", "pressed face of the go-on button"},
        },
        {
            {"git", "the target is reached the first time"},
            {"ojojoj", "a wrong sign"},
        },
        {},
        {},
        {
            {"rules.txt", "RTolikhet", 0, 1, "rules of the inequalities: title and first rule"},
            {"helps.txt", "RTolikhet", 0, 1, "help of the inequalities: title and first hint"},
            {"geom.txt", "RTolikhet", 0, 0, "the inequalities room's go-on button"},
            {"geom.txt", "RTleave", 0, 6, "closing lines: solved, nearly, not solved and more"},
        },
        {},
        {
            {QStringLiteral("room26-inequalities-start"), 26, 1, {}},
            {QStringLiteral("room26-inequalities-play"), 26, 1, clicks(4, 0)},
            {QStringLiteral("room26-inequalities-target"), 26, 1, clicks(11, 0)},
        },
    };
    return family;
}

} // namespace game
