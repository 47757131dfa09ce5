// Nim: the pupil counts the pieces standing in each heap and reads the level on the screen, and
// knows how the computer plays; it looks ahead for a move after which it wins (or, to fail,
// after which the computer takes the last piece) whatever the computer does, then types the
// heap's letter and the number.
#include "room_pupils.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <array>
#include <map>
#include <memory>
#include <set>

namespace testsupport::pupils::nim {

namespace {

using Heaps = std::array<int, 3>;
using Move = std::pair<int, int>; // heap, count

int left(const Heaps& h) {
    return (h[0] > 0) + (h[1] > 0) + (h[2] > 0);
}

// What the computer may answer: one heap left, all of it; two, the level's choice from any
// draw; three, anything.
std::set<Move> computerMoves(const Heaps& h, int level) {
    std::set<Move> moves;
    if (left(h) == 1) {
        for (int i = 0; i < 3; ++i) {
            if (h[i] > 0) {
                moves.insert({i, h[i]});
            }
        }
    } else if (left(h) == 2) {
        for (int drawn = 0; drawn < 3; ++drawn) {
            int c = drawn;
            for (int i = 0; i < 3; ++i) {
                if (level >= 2 ? h[i] >= h[c] : h[i] > h[c]) {
                    c = i;
                }
            }
            const int n = level >= 2 ? std::max(h[c] - 1, 1) : 1;
            if (n <= h[c]) {
                moves.insert({c, n});
            }
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            for (int n = 1; n <= h[i]; ++n) {
                moves.insert({i, n});
            }
        }
    }
    return moves;
}

// A move for the pupil at `h` after which the wanted end comes whatever the computer does.
std::optional<Move> plan(const Heaps& h, int level, bool win,
                         std::map<std::pair<Heaps, int>, std::optional<Move>>& memo) {
    const auto key = std::make_pair(h, level * 2 + (win ? 1 : 0));
    if (auto it = memo.find(key); it != memo.end()) {
        return it->second;
    }
    memo[key] = std::nullopt;
    for (int i = 0; i < 3; ++i) {
        for (int n = 1; n <= h[i]; ++n) {
            Heaps after = h;
            after[i] -= n;
            if (left(after) == 0) {
                if (win) {
                    return memo[key] = Move{i, n};
                }
                continue;
            }
            bool sure = true;
            for (const Move& m : computerMoves(after, level)) {
                Heaps next = after;
                next[m.first] -= m.second;
                const bool computerTookLast = left(next) == 0;
                if (computerTookLast ? win : !plan(next, level, win, memo)) {
                    sure = false;
                    break;
                }
            }
            if (sure) {
                return memo[key] = Move{i, n};
            }
        }
    }
    return std::nullopt;
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("nim"), QStringLiteral("FNim"), [](JourneyPlayer& player, bool succeed) {
                auto waitingFor = std::make_shared<int>(1 << 20);
                auto memo =
                    std::make_shared<std::map<std::pair<Heaps, int>, std::optional<Move>>>();
                player.then(
                    QStringLiteral("play Nim to the end"),
                    [&player, succeed, waitingFor, memo] {
                        platform::Form* f = player.front();
                        if (f == nullptr) {
                            return false;
                        }
                        if (f->objectName() != QLatin1String("FNim")) {
                            // The room has closed: the results (or a corridor) follow.
                            return f->objectName() != QLatin1String("FRules");
                        }
                        auto* letterBox = f->findChild<QLineEdit*>(QStringLiteral("EFing1"));
                        if (letterBox == nullptr || !letterBox->isVisibleTo(f) ||
                            player.keyboardTarget() != letterBox) {
                            return false;
                        }
                        // The pieces standing in each heap, and the level.
                        Heaps heaps{0, 0, 0};
                        for (int b = 1; b <= 19; ++b) {
                            auto* piece = f->findChild<QLabel*>(QStringLiteral("B%1").arg(b));
                            if (piece != nullptr && piece->isVisibleTo(f)) {
                                ++heaps[b <= 7 ? 0 : b <= 14 ? 1 : 2];
                            }
                        }
                        const int total = heaps[0] + heaps[1] + heaps[2];
                        if (total >= *waitingFor) {
                            return false; // the computer has not moved yet
                        }
                        auto* levelLabel = f->findChild<QLabel*>(QStringLiteral("LGrad"));
                        const int level = levelLabel != nullptr ? levelLabel->text().toInt() : 1;
                        std::optional<Move> move = plan(heaps, level, succeed, *memo);
                        if (!move) {
                            for (int i = 0; i < 3 && !move; ++i) {
                                if (heaps[i] > 0) {
                                    move = Move{i, 1};
                                }
                            }
                        }
                        *waitingFor = total - move->second;
                        const QString keys =
                            QString(QChar(u'A' + move->first)) + QString::number(move->second);
                        QTimer::singleShot(0, [&player, keys] { player.type(keys); });
                        return false;
                    },
                    60000);
            }};
}

} // namespace testsupport::pupils::nim
