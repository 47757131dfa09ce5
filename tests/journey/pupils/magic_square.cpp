// The magic square: the pupil knows a square of 1 to 9 whose lines all make 15 and builds it,
// clicking a cell and then the tile of its number, reading the cells and the tiles to see that
// each click took; without a mouse it takes the gold frame to the cell with the arrows and
// presses the number's key. The room has no failure of its own; its other way out is a rope
// ladder: F3, a click lets the ladder down, the Up arrow climbs it.
#include "journey/rope_ladders.h"
#include "platform/anim_strip.h"
#include "room_pupils.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <array>

namespace testsupport::pupils::magic_square {

namespace {

constexpr std::array<int, 9> Square{2, 7, 6, 9, 5, 1, 4, 3, 8};

QLabel* shown(platform::Form* f, const QString& name) {
    auto* label = f != nullptr ? f->findChild<QLabel*>(name) : nullptr;
    return label != nullptr && label->isVisibleTo(f) ? label : nullptr;
}

bool inRoom(platform::Form* f) {
    return f != nullptr && f->objectName() == QLatin1String("FMag");
}

void play(JourneyPlayer& player, bool succeed, bool byKeys) {
    if (succeed) {
        for (int k = 1; k <= 9; ++k) {
            player.then(QStringLiteral("place a number"), [&player, k, byKeys] {
                platform::Form* f = player.front();
                QLabel* cell = inRoom(f) ? shown(f, QStringLiteral("Panel%1").arg(k)) : nullptr;
                const int n = Square[size_t(k - 1)];
                QLabel* tile = inRoom(f) ? shown(f, QStringLiteral("LNr%1").arg(n)) : nullptr;
                if (cell == nullptr || tile == nullptr) {
                    return false;
                }
                if (cell->text() == QString::number(n)) {
                    return true; // it stands
                }
                if (byKeys) {
                    if (player.picking()) {
                        return false;
                    }
                    const bool typed = player.pickByKeys(cell, Qt::Key(Qt::Key_0 + n));
                    return typed && k == 9;
                }
                // From the event loop: the last number ends the room.
                QPointer<QLabel> c(cell), t(tile);
                QTimer::singleShot(0, [&player, c, t] {
                    if (c && t) {
                        player.clickOn(c);
                        player.clickOn(t);
                    }
                });
                return k == 9; // the ninth number closes the room; no need to read it
            });
        }
        player.then(QStringLiteral("the room closes"), [&player] {
            platform::Form* f = player.front();
            return f != nullptr && !inRoom(f) && f->objectName() != QLatin1String("FRules");
        });
        return;
    }
    player.then(QStringLiteral("F3 for the rope ladders"), [&player] {
        platform::Form* f = player.front();
        if (!inRoom(f) || player.keyboardTarget() == nullptr) {
            return false;
        }
        QTimer::singleShot(0, [&player] { player.press(Qt::Key_F3); });
        return true;
    });
    player.thenWaitFor(QStringLiteral("FRep"));
    player.then(QStringLiteral("let the ladder down"), [&player] {
        auto* rep = qobject_cast<game::TFRep*>(player.front());
        if (rep == nullptr || !rep->isEnabled() || rep->moving()) {
            return false;
        }
        if (rep->letDown()) {
            return true;
        }
        player.clickOn(rep->Animate1);
        return false;
    });
    player.then(QStringLiteral("climb it"), [&player] {
        auto* rep = qobject_cast<game::TFRep*>(player.front());
        if (rep == nullptr || rep->moving()) {
            return false;
        }
        QTimer::singleShot(0, [&player] { player.press(Qt::Key_Up); });
        return true;
    });
    player.then(QStringLiteral("the room closes"), [&player] {
        platform::Form* f = player.front();
        return f != nullptr && !inRoom(f) && f->objectName() != QLatin1String("FRep");
    });
}

} // namespace

RoomPupil pupil() {
    RoomPupil own{QStringLiteral("magic_square"), QStringLiteral("FMag"),
                  [](JourneyPlayer& player, bool succeed) { play(player, succeed, false); }};
    own.playByKeys = [](JourneyPlayer& player) { play(player, true, true); };
    return own;
}

} // namespace testsupport::pupils::magic_square
