// Three in a row: the pupil reads the board by the colours of its pieces (the computer's blue
// scarab, its own red eye, black for an empty cell) and the moves left, and plays as one who
// has thought the game through: it never loses, and wins when the computer lets it (three
// draws let it pass as well). To fail it leaves the computer a line to finish. It clicks the
// cells with the mouse, or without one takes the gold frame to them with the arrows and picks
// with Return, and waits out the computer's second of thought and each ending.
#include "room_pupils.h"
#include "three_in_a_row_player.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace testsupport::pupils::tic_tac_toe {

namespace {

namespace board = testsupport::three_in_a_row;

// What a cell shows, by the colour of its picture: the red of the pupil's pieces (also the
// lifted one), the blue of the computer's, or the black of an empty cell.
int reads(const QLabel* cell) {
    const QImage image = cell->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    long red = 0, blue = 0, lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            lit += c.value() > 60;
            // Strong reds and blues only: the gold rims and signs of both are neither.
            red += c.red() > c.blue() + 60 && c.green() * 2 < c.red();
            blue += c.blue() > c.red() + 60;
        }
    }
    if (lit * 10 < long(image.width()) * image.height()) {
        return board::None;
    }
    return blue > red ? board::Computer : board::Pupil;
}

void play(JourneyPlayer& player, bool succeed, bool byKeys) {
    auto player3 = std::make_shared<board::Player>();
    auto actedAt = std::make_shared<int>(-1);              // moves left when the pupil last moved
    auto pendingTo = std::make_shared<QPointer<QLabel>>(); // by keys: the second pick
    player.then(
        QStringLiteral("play three in a row to the end"),
        [&player, succeed, byKeys, player3, actedAt, pendingTo] {
            platform::Form* f = player.front();
            if (f == nullptr || f->objectName() != QLatin1String("FTic")) {
                // The room has closed: the results (or a corridor) follow.
                return f != nullptr && f->objectName() != QLatin1String("FRules");
            }
            if (player.picking()) {
                return false;
            }
            if (!pendingTo->isNull()) {
                if (player.pickByKeys(*pendingTo)) {
                    pendingTo->clear();
                }
                return false;
            }
            auto* result = f->findChild<QLabel*>(QStringLiteral("LQuest"));
            auto* left = f->findChild<QLabel*>(QStringLiteral("LnDrag"));
            if (result == nullptr || left == nullptr || result->isVisibleTo(f)) {
                *actedAt = -1; // an ending is shown; after a draw a new game comes
                return false;
            }
            const int movesLeft = left->text().toInt();
            const int movesMade = board::MaxMoves - movesLeft;
            // The computer's turn, or the screen has not shown the last move yet.
            if (movesMade % 2 != 0 || movesLeft == *actedAt) {
                return false;
            }
            std::array<QLabel*, 9> cells{};
            board::Board seen{};
            for (int k = 1; k <= 9; ++k) {
                cells[size_t(k - 1)] = f->findChild<QLabel*>(QStringLiteral("Image%1").arg(k));
                if (cells[size_t(k - 1)] == nullptr) {
                    return false;
                }
                seen[size_t(k - 1)] = reads(cells[size_t(k - 1)]);
            }
            const board::Move move = player3->choose(seen, movesMade, !succeed);
            if (move.to < 0) {
                return false;
            }
            QPointer<QLabel> from = move.from >= 0 ? cells[size_t(move.from)] : nullptr;
            QPointer<QLabel> to = cells[size_t(move.to)];
            if (byKeys) {
                // The piece taken off first, then the cell it goes to.
                if (player.pickByKeys(from ? from.data() : to.data())) {
                    *actedAt = movesLeft;
                    if (from) {
                        *pendingTo = to;
                    }
                }
                return false;
            }
            *actedAt = movesLeft;
            // From the event loop: the last click waits while the room finishes.
            QTimer::singleShot(0, [&player, from, to] {
                if (from) {
                    player.clickOn(from);
                }
                if (to) {
                    player.clickOn(to);
                }
            });
            return false;
        },
        120000);
}

} // namespace

RoomPupil pupil() {
    RoomPupil own{QStringLiteral("tic_tac_toe"), QStringLiteral("FTic"),
                  [](JourneyPlayer& player, bool succeed) { play(player, succeed, false); }};
    own.playByKeys = [](JourneyPlayer& player) { play(player, true, true); };
    return own;
}

} // namespace testsupport::pupils::tic_tac_toe
