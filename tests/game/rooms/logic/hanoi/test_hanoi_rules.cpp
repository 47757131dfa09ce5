// The tower's rules against a model of its own: every position a pile of 3 or 4 discs can reach,
// every lift and set-down from there, the move count and the pictures each peg shows.
#include "rooms/logic/hanoi/hanoi_rules.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <vector>

using game::hanoi::Tower;
using Act = Tower::Act;

namespace {

// The test's own model: the peg (0..2) of every disc, index 0 the largest disc.
using Position = std::vector<int>;

// The disc a peg shows on top in the model: the smallest disc there, which has the highest
// number; 0 when the peg is empty.
int modelTop(const Position& pos, int peg) {
    int top = 0;
    for (int d = 0; d < int(pos.size()); ++d) {
        if (pos[d] == peg) {
            top = d + 1;
        }
    }
    return top;
}

// Drives a tower into the model position by legal moves found by a breadth-first search from the
// start, and returns the moves it made.
std::vector<std::pair<int, int>> pathTo(const Position& goal) {
    const int n = int(goal.size());
    std::map<Position, std::pair<Position, std::pair<int, int>>> cameFrom;
    const Position start(n, 0);
    std::deque<Position> open{start};
    cameFrom[start] = {start, {-1, -1}};
    while (!open.empty()) {
        const Position pos = open.front();
        open.pop_front();
        if (pos == goal) {
            break;
        }
        for (int from = 0; from < 3; ++from) {
            const int disc = modelTop(pos, from);
            if (disc == 0) {
                continue;
            }
            for (int to = 0; to < 3; ++to) {
                const int top = modelTop(pos, to);
                if (to == from || (top != 0 && top > disc)) {
                    continue;
                }
                Position next = pos;
                next[disc - 1] = to;
                if (!cameFrom.count(next)) {
                    cameFrom[next] = {pos, {from, to}};
                    open.push_back(next);
                }
            }
        }
    }
    std::vector<std::pair<int, int>> moves;
    for (Position p = goal; p != start; p = cameFrom[p].first) {
        moves.insert(moves.begin(), cameFrom[p].second);
    }
    return moves;
}

// Every position of n discs on three pegs (all are reachable by legal moves).
std::vector<Position> allPositions(int n) {
    std::vector<Position> all;
    int count = 1;
    for (int i = 0; i < n; ++i) {
        count *= 3;
    }
    for (int code = 0; code < count; ++code) {
        Position pos(n);
        int c = code;
        for (int d = 0; d < n; ++d) {
            pos[d] = c % 3;
            c /= 3;
        }
        all.push_back(pos);
    }
    return all;
}

QList<int> modelPile(const Position& pos, int peg) {
    QList<int> pile;
    for (int d = 0; d < int(pos.size()); ++d) {
        if (pos[d] == peg) {
            pile.append(d + 1);
        }
    }
    return pile;
}

void expectPosition(const Tower& tower, const Position& pos, const char* where) {
    for (int peg = 0; peg < 3; ++peg) {
        // Element by element: comparing two empty lists with == hands a null pointer to
        // memcmp in this Qt, which the undefined-behaviour checks stop at.
        const QList<int> shown = tower.discs(peg + 1);
        const QList<int> model = modelPile(pos, peg);
        if (shown.size() != model.size() ||
            !std::equal(shown.begin(), shown.end(), model.begin())) {
            QFAIL(qPrintable(QStringLiteral("%1: peg %2 differs").arg(where).arg(peg + 1)));
        }
    }
}

// The optimal solution for n discs from `from` to `to`, as (from, to) pairs.
void optimal(std::vector<std::pair<int, int>>& out, int n, int from, int to) {
    if (n == 0) {
        return;
    }
    const int via = 6 - from - to;
    optimal(out, n - 1, from, via);
    out.emplace_back(from, to);
    optimal(out, n - 1, via, to);
}

} // namespace

class TestHanoiRules : public QObject {
    Q_OBJECT

private slots:
    void start_data() {
        QTest::addColumn<int>("discs");
        QTest::newRow("3 discs") << 3;
        QTest::newRow("4 discs") << 4;
    }
    void start() {
        QFETCH(int, discs);
        const Tower tower(discs);
        QCOMPARE(tower.discs(1).size(), discs);
        QCOMPARE(tower.pegPicture(1), discs == 3 ? QString("t_123") : QString("t_1234"));
        QCOMPARE(tower.pegPicture(2), QString("t_0"));
        QCOMPARE(tower.pegPicture(3), QString("t_0"));
        QCOMPARE(tower.fewestMoves(), discs == 3 ? 7 : 15);
        QCOMPARE(tower.moves(), 0);
        QVERIFY(!tower.lifted());
        QVERIFY(!tower.solved());
    }

    // From every position, every pair of pegs: lift from one, set down on the other (or the
    // same), compared with what the model allows.
    void everyMoveFromEveryPosition_data() { start_data(); }
    void everyMoveFromEveryPosition() {
        QFETCH(int, discs);
        for (const Position& pos : allPositions(discs)) {
            const auto path = pathTo(pos);
            for (int from = 0; from < 3; ++from) {
                for (int to = 0; to < 3; ++to) {
                    Tower tower(discs);
                    for (auto [f, t] : path) {
                        QCOMPARE(tower.act(f + 1), Act::Lifted);
                        QCOMPARE(tower.act(t + 1), Act::SetDown);
                    }
                    const int before = tower.moves();
                    QCOMPARE(before, int(path.size()));
                    expectPosition(tower, pos, "reached");

                    const int disc = modelTop(pos, from);
                    if (disc == 0) {
                        QCOMPARE(tower.act(from + 1), Act::Nothing);
                        QVERIFY(!tower.lifted());
                        expectPosition(tower, pos, "empty peg");
                        continue;
                    }
                    QCOMPARE(tower.act(from + 1), Act::Lifted);
                    QCOMPARE(tower.liftedDisc(), disc);
                    QCOMPARE(tower.fromPeg(), from + 1);
                    QVERIFY(!tower.discs(from + 1).contains(disc));

                    const int top = modelTop(pos, to);
                    const bool legal = to == from || top == 0 || top < disc;
                    Position after = pos;
                    if (legal) {
                        after[disc - 1] = to;
                    }
                    QCOMPARE(tower.act(to + 1), legal ? Act::SetDown : Act::PutBack);
                    QVERIFY(!tower.lifted());
                    QCOMPARE(tower.moves(), before + (legal && to != from ? 1 : 0));
                    expectPosition(tower, after, "after the move");
                    const bool allOnThird = modelPile(after, 2).size() == discs;
                    QCOMPARE(tower.solved(), allOnThird);
                }
            }
        }
    }

    void largestDiscOnAnyDiscGoesBack() {
        Tower tower(3);
        tower.act(1);
        tower.act(3); // disc 3 on peg 3
        tower.act(1);
        tower.act(2); // disc 2 on peg 2
        QCOMPARE(tower.act(1), Act::Lifted);
        QCOMPARE(tower.liftedDisc(), 1);
        QCOMPARE(tower.act(2), Act::PutBack);
        QCOMPARE(tower.act(1), Act::Lifted);
        QCOMPARE(tower.act(3), Act::PutBack);
        QCOMPARE(tower.discs(1), QList<int>{1});
        QCOMPARE(tower.moves(), 2);
    }

    // The fewest moves earn a ladder; one more move does not.
    void ladder_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<bool>("wasteOne");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("ladder");
        QTest::newRow("3 discs in 7") << 3 << false << 7 << true;
        QTest::newRow("3 discs in 8") << 3 << true << 8 << false;
        QTest::newRow("4 discs in 15") << 4 << false << 15 << true;
        QTest::newRow("4 discs in 16") << 4 << true << 16 << false;
    }
    void ladder() {
        QFETCH(int, discs);
        QFETCH(bool, wasteOne);
        QFETCH(int, moves);
        QFETCH(bool, ladder);
        std::vector<std::pair<int, int>> moveList;
        optimal(moveList, discs, 1, 3);
        if (wasteOne) {
            // The smallest disc makes its first trip by way of the wrong peg: one move more.
            const int first = moveList.front().second;
            moveList.front().second = 6 - 1 - first;
            moveList.insert(moveList.begin() + 1, {6 - 1 - first, first});
        }
        Tower tower(discs);
        for (auto [from, to] : moveList) {
            QCOMPARE(tower.act(from), Act::Lifted);
            QCOMPARE(tower.act(to), Act::SetDown);
        }
        QVERIFY(tower.solved());
        QCOMPARE(tower.moves(), moves);
        QCOMPARE(tower.earnsLadder(), ladder);
    }

    void pictureNames_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("count");
        QTest::newRow("3 discs") << 3 << 8;
        QTest::newRow("4 discs") << 4 << 16;
    }
    void pictureNames() {
        QFETCH(int, discs);
        QFETCH(int, count);
        const QStringList names = game::hanoi::pegPictureNames(discs);
        QCOMPARE(names.size(), count);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), count);
        QVERIFY(names.contains("t_0"));
        if (discs == 4) {
            QVERIFY(names.contains("t_234"));
            QVERIFY(names.contains("t_1234"));
            QVERIFY(names.contains("t_24"));
        }
        // Every name a reachable peg can ask for is among them.
        for (const Position& pos : allPositions(discs)) {
            for (int peg = 0; peg < 3; ++peg) {
                QVERIFY(names.contains(game::hanoi::pegPictureName(modelPile(pos, peg))));
            }
        }
        QCOMPARE(game::hanoi::discPictureName(4), QString("r_4"));
    }

    void badPegsDoNothing() {
        Tower tower(3);
        QCOMPARE(tower.act(0), Act::Nothing);
        QCOMPARE(tower.act(4), Act::Nothing);
        QCOMPARE(tower.act(1), Act::Lifted);
        QCOMPARE(tower.act(-1), Act::Nothing);
        QVERIFY(tower.lifted());
        QVERIFY(tower.discs(9).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHanoiRules)
#include "test_hanoi_rules.moc"
