/*
 * Holds the piles and the one disc that may be in the air, and settles what a click on a peg does.
 * Every pile lists its top disc last, so lifting and setting down work at the list's end. Between
 * calls a disc stands in a pile or in liftedDisc_, and fromPeg_ remembers where a refused disc
 * must return.
 */
#include "rooms/logic/hanoi/hanoi_rules.h"

#include <algorithm>

namespace game::hanoi {

namespace {

bool validPeg(int peg) {
    return peg >= 1 && peg <= PegCount;
}

} // namespace

// The count is held to 1..7, so 0 gives one disc and 9 gives seven; reset() then builds the pile
// from n_.
Tower::Tower(int discs) : n_(std::clamp(discs, 1, 7)) {
    reset();
}

void Tower::reset() {
    for (auto& peg : pegs_) {
        peg.clear();
    }
    for (int d = 1; d <= n_; ++d) {
        pegs_[0].append(d);
    }
    liftedDisc_ = 0;
    fromPeg_ = 0;
    moves_ = 0;
}

const QList<int>& Tower::discs(int peg) const {
    static const QList<int> none;
    return validPeg(peg) ? pegs_[peg - 1] : none;
}

int Tower::topDisc(int peg) const {
    const QList<int>& pile = discs(peg);
    return pile.isEmpty() ? 0 : pile.last();
}

Tower::Act Tower::act(int peg) {
    if (!validPeg(peg)) {
        return Act::Nothing;
    }
    QList<int>& pile = pegs_[peg - 1];
    if (!lifted()) {
        if (pile.isEmpty()) {
            return Act::Nothing;
        }
        fromPeg_ = peg;
        liftedDisc_ = pile.takeLast();
        return Act::Lifted;
    }
    const int disc = liftedDisc_;
    liftedDisc_ = 0;
    // A larger number is a smaller disc: 3 may go on 2, but 2 on 3 is refused. A disc always fits
    // back on its own peg, which counts no move.
    if (pile.isEmpty() || pile.last() < disc) {
        pile.append(disc);
        if (peg != fromPeg_) {
            ++moves_;
        }
        return Act::SetDown;
    }
    pegs_[fromPeg_ - 1].append(disc);
    return Act::PutBack;
}

bool Tower::solved() const {
    // The size is enough, because act() keeps piles in order and a lifted disc is in none.
    return pegs_[2].size() == n_;
}

QString pegPictureName(const QList<int>& discs) {
    if (discs.isEmpty()) {
        return QStringLiteral("t_0");
    }
    QString name = QStringLiteral("t_");
    for (int d : discs) {
        name += QString::number(d);
    }
    return name;
}

QString discPictureName(int disc) {
    return QStringLiteral("r_") + QString::number(disc);
}

QStringList pegPictureNames(int discs) {
    QStringList names;
    // Each bit of `set` stands for one disc: set 5 has bits 0 and 2, giving discs 1 and 3 and the
    // name "t_13".
    for (int set = 0; set < (1 << discs); ++set) {
        QList<int> pile;
        for (int d = 1; d <= discs; ++d) {
            if (set & (1 << (d - 1))) {
                pile.append(d);
            }
        }
        names.append(pegPictureName(pile));
    }
    return names;
}

} // namespace game::hanoi
