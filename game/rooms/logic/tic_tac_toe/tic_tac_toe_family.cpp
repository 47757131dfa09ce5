#include "tic_tac_toe_family.h"

#include "platform/random.h"
#include "platform/timing.h"
#include "rooms/kit/room_family.h"
#include "tic_tac_toe_room.h"

namespace game::rooms::tic_tac_toe {
// tic_tac_toe_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::tic_tac_toe

namespace game {

namespace {

namespace ttt = tic_tac_toe;

// The threats of one kind of piece: lines with two of them and an empty cell.
int threats(const ttt::Board& b, int piece) {
    // Cell numbers run from 1 to 9, row by row, while the board array starts at 0; hence the c - 1
    // below.
    static constexpr int Lines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                        {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
    int n = 0;
    for (const auto& l : Lines) {
        int mine = 0, empty = 0;
        for (int c : l) {
            mine += b[size_t(c - 1)] == piece ? 1 : 0;
            empty += b[size_t(c - 1)] == ttt::Empty ? 1 : 0;
        }
        n += mine == 2 && empty == 1 ? 1 : 0;
    }
    return n;
}

// The pupil's move for the renderer's states: towards a win (or, with `toLose`, leaving the
// computer its three in a row), as a move (from, to); from is 0 while placing.
std::pair<int, int> chooseMove(const ttt::Game& game, bool toLose) {
    std::pair<int, int> best{0, 0};
    // Lower than any score reachable here, so the first legal move is always taken. If there is
    // none, the result stays (0, 0).
    int bestScore = -1000;
    for (int from = 0; from <= ttt::CellCount; ++from) {
        // While moving, `from` must hold a piece of the pupil; while placing, only 0 passes.
        if (game.movingPhase() ? game.cell(from) != ttt::PupilPiece : from != 0) {
            continue;
        }
        for (int to = 1; to <= ttt::CellCount; ++to) {
            if (game.cell(to) != ttt::Empty) {
                continue;
            }
            ttt::Board b = game.board();
            // The piece leaves its old cell on the copy before it is set down, otherwise it would
            // count twice in the lines.
            if (from != 0) {
                b[size_t(from - 1)] = ttt::Empty;
            }
            b[size_t(to - 1)] = ttt::PupilPiece;
            const bool wins = ttt::hasLine(b, ttt::PupilPiece);
            const int open = threats(b, ttt::ComputerPiece);
            // Playing to win, a line scores 100, each open threat of the computer costs 10 and the
            // centre adds 1 to break ties: a win that leaves one threat gets 90, a harmless centre
            // move 1. Playing to lose, a win costs 100 and leaving at least one threat earns 10.
            const int score = toLose ? (wins ? -100 : 0) + (open > 0 ? 10 : 0)
                                     : (wins ? 100 : 0) - 10 * open + (to == 5 ? 1 : 0);
            // Strictly greater, so among equal scores the lowest `from` and then the lowest `to`
            // wins and the choice is repeatable.
            if (score > bestScore) {
                bestScore = score;
                best = {from, to};
            }
        }
    }
    return best;
}

// Lets the computer's second of thought pass.
void awaitComputer(TFTic* room) {
    for (int i = 0; i < 200 && room->isOpen() && room->thinking(); ++i) {
        room->timing().waitMilliseconds(20);
    }
}

// Plays `moves` moves of the pupil (each answered by the computer), or until the game is over;
// `liftLast` then lifts a piece for the next move. Seeded, so the states come out the same.
std::function<void(platform::Form*)> play(int moves, bool toLose, bool liftLast = false) {
    return [moves, toLose, liftLast](platform::Form* form) {
        auto* room = qobject_cast<TFTic*>(form);
        if (room == nullptr) {
            return;
        }
        // The room's start() randomizes the generator, so the seed has to be set here, after the
        // room has started.
        platform::Random::seed(toLose ? 56 : 20);
        for (int i = 0; i < moves && room->isOpen() && !room->game().over(); ++i) {
            const auto [from, to] = chooseMove(room->game(), toLose);
            // A move of a standing piece takes two clicks, one to lift it and one to set it down;
            // placing needs only the second.
            if (from != 0) {
                room->cellDown(from);
                room->cellUp();
            }
            room->cellDown(to);
            room->cellUp();
            awaitComputer(room);
        }
        // Only the first half of a move is played, leaving the piece lifted. Outside the moving
        // phase nothing happens.
        if (liftLast && room->isOpen() && room->game().movingPhase() && !room->game().over()) {
            room->cellDown(chooseMove(room->game(), toLose).first);
            room->cellUp();
        }
    };
}

} // namespace

const RoomFamily& ticTacToeFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("tic_tac_toe"),
        .kinds = {RoomKind::TicTacToe},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFTic::open(services, entry);
        },
        .resources = &rooms::tic_tac_toe::resources(),
        .samples =
            {
                {QStringLiteral("room20-tic-start"), 20, 1, {}},
                {QStringLiteral("room20-tic-midgame"), 20, 1, play(2, false)},
                {QStringLiteral("room56-tic-lifted"), 56, 1, play(3, false, true)},
                {QStringLiteral("room20-tic-won"), 20, 1, play(12, false)},
                {QStringLiteral("room56-tic-lost"), 56, 1, play(12, true)},
            },
    };
    return family;
}

} // namespace game
