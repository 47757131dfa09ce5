#pragma once

// The pairs room without any widget: cards face up, picked two by two; two belong together when
// their values are equal (under "RTpara100": their numbers add up to 100). The slot layout, the
// tries, the outcome and the debug short-cuts.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

namespace game::pairs {

constexpr int CardWidth = 120;
constexpr int CardHeight = 84;
constexpr int LabelFontSize = 12;

struct Card {
    QString text;
    int value = 0;
    bool gone = false;
};

// The card texts of a variant in pair order (two cards a pair); empty for an unknown key.
QStringList variantTexts(const QString& roomKey);

// Where slot b (1..count) puts its card and its label in the play area.
QPoint cardPosition(int slot, int count, const QString& roomKey);
QPoint labelPosition(int slot, int count, const QString& roomKey);

enum class Pick {
    Ignored, // the room is finished, the card is gone or is the attempt's first pick
    First,
    NoPair,
    Pair,
};

struct Released {
    bool released = false;
    bool wasPair = false;
    int first = 0;
    int second = 0;
};

class PairsGame {
public:
    // Cards 1..count of the variant, card k in slot slotOf(k) drawn from platform::Random.
    void start(const QString& roomKey, int tries, int count);

    // A click on card a (1..count). Returns the release of the previous attempt through
    // `released` (when it held two picks) and what the pick did.
    Pick click(int a, Released* released);

    // Debug mode: "Win 2" solves the room, "Win 1" ends it unsolved.
    void winSolved();
    void winUnsolved();

    int count() const { return int(cards_.size()) - 1; }
    const Card& card(int a) const { return cards_[std::size_t(a)]; }
    int slotOf(int a) const { return slots_[std::size_t(a)]; }
    int triesLeft() const { return triesLeft_; }
    int found() const { return found_; }
    int first() const { return first_; }
    int second() const { return second_; }
    bool finished() const { return finished_; }
    bool ladderEarned() const { return ladderEarned_; }
    QString exitDirection() const {
        return solved_ ? QStringLiteral("up") : QStringLiteral("down");
    }

private:
    Released release();
    void judge();
    void leave();

    QString key_;
    std::vector<Card> cards_; // card 0 stands for no card picked
    std::vector<int> slots_;
    int triesLeft_ = 0;
    int found_ = 0;
    int first_ = 0;
    int second_ = 0;
    bool matched_ = false;
    bool solved_ = false;
    bool finished_ = false;
    bool ladderEarned_ = false;
};

} // namespace game::pairs
