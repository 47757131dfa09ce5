#pragma once

// The tower of Hanoi without any widget: three pegs, a pile of discs to carry from the first to
// the third, one disc in the air at a time, and the count of moves.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace game::hanoi {

constexpr int PegCount = 3;

// "t_" and the disc numbers bottom-up ("t_24", "t_1234"); "t_0" for an empty peg.
QString pegPictureName(const QList<int>& discs);
// "r_1" .. "r_n": a disc in the air.
QString discPictureName(int disc);
// Every peg picture a tower of n discs can need: one per set of discs, 2^n names.
QStringList pegPictureNames(int discs);

// Discs are numbered 1..n from the largest to the smallest, so a pile reads bottom-up as an
// increasing list and a disc may rest only on a disc with a smaller number.
class Tower {
public:
    // What acting on a peg did; the room plays "dupp" for Lifted and PutBack, "drupp" for SetDown.
    enum class Act { Nothing, Lifted, SetDown, PutBack };

    explicit Tower(int discs);

    // Back to the start: the whole pile on peg 1, nothing in the air, no moves.
    void reset();

    // A click on peg p (1..3) or its number key. With nothing in the air, lifts the top disc
    // (nothing happens on an empty peg). With a disc in the air, sets it down on p when p is
    // empty or its top disc is larger; otherwise the disc goes back to the peg it came from.
    // Setting it down on another peg than it came from counts a move.
    Act act(int peg);

    int discCount() const { return n_; }
    // The discs on peg p (1..3), bottom first; the lifted disc is on none.
    const QList<int>& discs(int peg) const;
    // The top disc of peg p, 0 when empty.
    int topDisc(int peg) const;
    bool lifted() const { return liftedDisc_ != 0; }
    int liftedDisc() const { return liftedDisc_; }
    int fromPeg() const { return fromPeg_; }
    int moves() const { return moves_; }

    // 2^n - 1: the least number of moves that carries the pile.
    int fewestMoves() const { return (1 << n_) - 1; }
    // The whole pile stands on peg 3.
    bool solved() const;
    // Solved in no more than the fewest moves.
    bool earnsLadder() const { return solved() && moves_ <= fewestMoves(); }

    // The picture that shows peg p as it stands now.
    QString pegPicture(int peg) const { return pegPictureName(discs(peg)); }

private:
    int n_;
    std::array<QList<int>, PegCount> pegs_;
    int liftedDisc_ = 0;
    int fromPeg_ = 0;
    int moves_ = 0;
};

} // namespace game::hanoi
