// The tower of Hanoi: the pupil reads the fewest moves on the screen (7 or 15, so 3 or 4 discs)
// and carries the tower in the shortest way, clicking the pegs; for its other way out the
// smallest disc first takes a detour, so the tower stands complete one move later and no rope
// ladder is earned. A ladder handed over is taken with a key; the monks' movie is clicked away.
// Without a mouse the pupil takes the gold frame to each peg with the arrows and picks it with
// Return, and sends the movie away with Return.
#include "journey/movie_screen.h"
#include "journey/rope_ladders.h"
#include "room_pupils.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace testsupport::pupils::hanoi {

namespace {

using Moves = std::vector<std::pair<int, int>>;

void solve(Moves& out, int n, int from, int to) {
    if (n == 0) {
        return;
    }
    solve(out, n - 1, from, 6 - from - to);
    out.emplace_back(from, to);
    solve(out, n - 1, 6 - from - to, to);
}

QLabel* shown(JourneyPlayer& player, const QString& name) {
    platform::Form* f = player.front();
    if (f == nullptr || f->objectName() != QLatin1String("FTorn")) {
        return nullptr;
    }
    auto* label = f->findChild<QLabel*>(name);
    return label != nullptr && label->isVisibleTo(f) ? label : nullptr;
}

void play(JourneyPlayer& player, bool succeed, bool byKeys) {
    auto moves = std::make_shared<Moves>();
    player.then(QStringLiteral("read the fewest moves"), [&player, moves, succeed] {
        QLabel* fewest = shown(player, QStringLiteral("LnLowest"));
        if (fewest == nullptr || fewest->text().isEmpty()) {
            return false;
        }
        const int discs = fewest->text() == QLatin1String("15") ? 4 : 3;
        solve(*moves, discs, 1, 3);
        if (!succeed) {
            // The first trip of the smallest disc by way of the other peg.
            const int first = moves->front().second;
            const int other = 6 - 1 - first;
            moves->front().second = other;
            moves->insert(moves->begin() + 1, {other, first});
        }
        return true;
    });
    // Enough click steps for the longest tower; each click waits for its peg.
    for (int i = 0; i < 2 * 16; ++i) {
        player.then(QStringLiteral("click a peg"), [&player, moves, i, byKeys] {
            if (size_t(i / 2) >= moves->size()) {
                return true;
            }
            const auto [from, to] = (*moves)[size_t(i / 2)];
            QLabel* peg = shown(player, QStringLiteral("Torn%1").arg(i % 2 == 0 ? from : to));
            if (peg == nullptr) {
                return false;
            }
            if (byKeys) {
                return !player.picking() && player.pickByKeys(peg);
            }
            // From the event loop: the last click waits while the room finishes.
            QPointer<QLabel> target(peg);
            QTimer::singleShot(0, [target] {
                if (target) {
                    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(95, 100));
                }
            });
            return true;
        });
    }
    // The rope ladder for the fewest moves: a key once the screen's words say it is
    // handed over. A key that comes while the ladder still unrolls is not taken (the
    // screen rests then), so the pupil presses again until the screen has gone.
    if (succeed) {
        auto pressed = std::make_shared<bool>(false);
        auto pending = std::make_shared<bool>(false);
        player.then(QStringLiteral("take the rope ladder"), [&player, pressed, pending] {
            auto* rep = qobject_cast<game::TFRep*>(player.front());
            if (rep == nullptr) {
                // Done once the screen that took the key has gone.
                return *pressed && !*pending;
            }
            const bool wordsShown = rep->Label1->isVisibleTo(rep) || rep->LMax->isVisibleTo(rep);
            if (*pending || !wordsShown || !rep->isEnabled() || rep->moving() ||
                player.keyboardTarget() == nullptr) {
                return false;
            }
            *pending = true;
            QTimer::singleShot(0, [&player, pressed, pending] {
                *pending = false;
                if (qobject_cast<game::TFRep*>(player.front()) != nullptr) {
                    *pressed = true;
                    player.press(Qt::Key_Space);
                }
            });
            return false;
        });
    }
    // Room 29 shows the monks' movie before it closes; a click sends it away.
    player.then(QStringLiteral("the monks' movie, in room 29"), [&player, byKeys] {
        platform::Form* f = player.front();
        if (f == nullptr) {
            return false;
        }
        if (qobject_cast<game::TFCinema*>(f) != nullptr && byKeys) {
            QTimer::singleShot(0, [&player] { player.press(Qt::Key_Return); });
            return true;
        }
        if (auto* cinema = qobject_cast<game::TFCinema*>(f)) {
            QTimer::singleShot(0, [cinema] {
                QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk), Qt::LeftButton);
            });
            return true;
        }
        return f->objectName() == QLatin1String("FResult");
    });
}

} // namespace

RoomPupil pupil() {
    RoomPupil own{QStringLiteral("hanoi"), QStringLiteral("FTorn"),
                  [](JourneyPlayer& player, bool succeed) { play(player, succeed, false); }};
    own.playByKeys = [](JourneyPlayer& player) { play(player, true, true); };
    return own;
}

} // namespace testsupport::pupils::hanoi
