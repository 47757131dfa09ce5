// The falling blocks: a pupil who looks at the well, picks for each piece the turn and column
// that leave the fewest holes and the lowest stack, and plays it with the arrow keys and Space
// until the points needed show, then presses "Go on". Failing, the pupil presses "Go on" at once.
#include "platform/picture_button.h"
#include "room_pupils.h"
#include "rooms/logic/tetris/tetris_room.h"
#include "rooms/logic/tetris/tetris_widget.h"

#include <QTest>
#include <limits>

namespace testsupport::pupils::tetris {

namespace {

using game::tetris::TetrisWell;
using game::tetris::TPiece;

// How good the well looks with `piece` dropped at column x: rows cleared count for, holes
// and height against.
double judge(const TetrisWell& well, const TPiece& piece, int x, int y) {
    if (!well.fits(piece, x, y)) {
        return -std::numeric_limits<double>::infinity();
    }
    while (well.fits(piece, x, y + 1)) {
        ++y;
    }
    const int columns = well.columns();
    const int rows = well.rows();
    std::vector<std::vector<bool>> grid(static_cast<std::size_t>(rows + 1),
                                        std::vector<bool>(static_cast<std::size_t>(columns + 1)));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            grid[r][c] = well.cell(c, r) != 0;
        }
    }
    for (int r = 0; r < piece.size; ++r) {
        for (int c = 0; c < piece.size; ++c) {
            if (piece.block(c, r) && y + r >= 1) {
                grid[y + r][x + c] = true;
            }
        }
    }
    int lines = 0;
    for (int r = 1; r <= rows; ++r) {
        bool full = true;
        for (int c = 1; c <= columns; ++c) {
            full = full && grid[r][c];
        }
        lines += full;
    }
    int holes = 0;
    int height = 0;
    int bumps = 0;
    int previous = -1;
    for (int c = 1; c <= columns; ++c) {
        int top = 0;
        for (int r = 1; r <= rows; ++r) {
            if (grid[r][c]) {
                if (top == 0) {
                    top = rows - r + 1;
                }
            } else if (top != 0) {
                ++holes;
            }
        }
        height += top;
        if (previous >= 0) {
            bumps += std::abs(top - previous);
        }
        previous = top;
    }
    return 0.76 * lines - 0.51 * height - 0.36 * holes - 0.18 * bumps;
}

// One key towards the best place for the falling piece.
void playOneKey(JourneyPlayer& player, const TetrisWell& well) {
    double best = -std::numeric_limits<double>::infinity();
    int bestTurns = 0;
    int bestX = well.x();
    TPiece piece = well.falling();
    for (int turns = 0; turns < 4; ++turns) {
        for (int x = -3; x <= well.columns(); ++x) {
            const double v = judge(well, piece, x, well.y());
            if (v > best + 1e-9) {
                best = v;
                bestTurns = turns;
                bestX = x;
            }
        }
        piece = piece.rotated(true);
    }
    if (bestTurns > 0) {
        player.press(Qt::Key_Up);
    } else if (bestX < well.x()) {
        player.press(Qt::Key_Left);
    } else if (bestX > well.x()) {
        player.press(Qt::Key_Right);
    } else {
        player.press(Qt::Key_Space);
    }
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("tetris"), QStringLiteral("FTetris"),
            [](JourneyPlayer& player, bool succeed) {
                if (succeed) {
                    player.then(
                        QStringLiteral("falling blocks played to the points needed"),
                        [&player] {
                            auto* room = qobject_cast<game::TFTetris*>(player.front());
                            if (room == nullptr) {
                                return false;
                            }
                            const int needed = room->LnKrav->text().toInt();
                            if (room->LnPoints->text().toInt() >= needed && needed > 0) {
                                return true;
                            }
                            if (!room->KTetris->running()) {
                                // A game lost: a new one (the message box is the recorder's).
                                QTest::mouseClick(room->BStart, Qt::LeftButton);
                                return false;
                            }
                            playOneKey(player, room->KTetris->well());
                            return false;
                        },
                        240000);
                }
                player.then(QStringLiteral("falling blocks: go on"), [&player] {
                    auto* room = qobject_cast<game::TFTetris*>(player.front());
                    if (room == nullptr) {
                        return false;
                    }
                    QTimer::singleShot(0, room->BGoOn, [button = QPointer(room->BGoOn)] {
                        if (button) {
                            QTest::mouseClick(button, Qt::LeftButton);
                        }
                    });
                    return true;
                });
            }};
}

} // namespace testsupport::pupils::tetris
