/*
 * Deals a set of cards into shuffled slots and judges picks two at a time until every pair is
 * found or the tries run out. start() fills the state the other methods share, so it comes before
 * click(). A click first releases the previous attempt, then becomes a first or second pick; the
 * second goes to judge(), which calls leave() when the room is over.
 */
#include "rooms/logic/pairs/pairs_rules.h"

#include "platform/random.h"

namespace game::pairs {

namespace {
const QString HundredKey = QStringLiteral("RTpara100");

int columnsFor(int count) {
    // 16 cards give 4 columns. Fewer than four cards give 1, which keeps the layout's divisions
    // from dividing by zero.
    return count / 4 > 0 ? count / 4 : 1;
}
} // namespace

QStringList variantTexts(const QString& roomKey) {
    if (roomKey == HundredKey)
        return {"36", "64", "25", "75", "20", "80", "49", "51",
                "16", "84", "33", "67", "17", "83", "44", "56"};
    return {};
}

QPoint cardPosition(int slot, int count, const QString& roomKey) {
    const int columns = columnsFor(count);
    const int margin = (roomKey == HundredKey ? 3 : 18) * columns;
    // Subtracting whole rows wraps the slot, so the last slot of a row lands leftmost. With 16
    // cards under RTpara100, slot 1 gives 137 + 12 + 20 = 169 and slot 4 gives 550 - 550 + 32 =
    // 32.
    const int left = slot * 550 / columns - (slot / columns) * 550 + margin + 20;
    const int rowCentre = ((slot - 1) / columns) * 100 + 90;
    return {left, rowCentre - CardHeight / 2};
}

QPoint labelPosition(int slot, int count, const QString& roomKey) {
    const QPoint card = cardPosition(slot, count, roomKey);
    return {card.x(), ((slot - 1) / columnsFor(count)) * 100 + 90 - LabelFontSize};
}

void PairsGame::start(const QString& roomKey, int tries, int count) {
    key_ = roomKey;
    const QStringList texts = variantTexts(roomKey);
    count = std::min<int>(count, int(texts.size()));
    cards_.assign(std::size_t(count) + 1, Card{});
    // (a + 1) / 2 gives neighbours the same value: cards 1 and 2 get 1, cards 3 and 4 get 2.
    for (int a = 1; a <= count; ++a)
        cards_[std::size_t(a)] = {texts[a - 1], (a + 1) / 2, false};
    // For slot b = 1..count, a card drawn among those not yet placed.
    slots_.assign(std::size_t(count) + 1, 0);
    std::vector<int> unplaced;
    for (int a = 1; a <= count; ++a)
        unplaced.push_back(a);
    for (int b = 1; b <= count; ++b) {
        const int i = platform::Random::below(int(unplaced.size()));
        slots_[std::size_t(unplaced[std::size_t(i)])] = b;
        unplaced.erase(unplaced.begin() + i);
    }
    triesLeft_ = tries;
    found_ = first_ = second_ = 0;
    matched_ = solved_ = finished_ = ladderEarned_ = false;
}

Released PairsGame::release() {
    Released r;
    if (finished_ || first_ == 0 || second_ == 0)
        return r;
    r = {true, matched_, first_, second_};
    if (matched_) {
        cards_[std::size_t(first_)].gone = true;
        cards_[std::size_t(second_)].gone = true;
    }
    first_ = second_ = 0;
    matched_ = false;
    return r;
}

Pick PairsGame::click(int a, Released* released) {
    if (released)
        *released = {};
    if (a < 1 || a > count() || a == first_ || finished_ || cards_[std::size_t(a)].gone)
        return Pick::Ignored;
    const Released r = release();
    if (released)
        *released = r;
    // The release may just have taken card a, if it was the second card of a found pair. The
    // caller still receives that release.
    if (cards_[std::size_t(a)].gone)
        return Pick::Ignored;
    if (first_ == 0) {
        first_ = a;
        return Pick::First;
    }
    second_ = a;
    judge();
    return matched_ ? Pick::Pair : Pick::NoPair;
}

void PairsGame::judge() {
    --triesLeft_;
    matched_ = cards_[std::size_t(first_)].value == cards_[std::size_t(second_)].value;
    if (matched_) {
        found_ += 2;
        if (found_ >= count() && triesLeft_ > 9 && key_ != HundredKey)
            ladderEarned_ = true;
    }
    if (triesLeft_ <= 0 || found_ >= count())
        leave();
}

void PairsGame::leave() {
    finished_ = true;
    // Only found_ decides, so finding the last pair on the last try still counts as solved.
    solved_ = found_ >= count();
    if (!solved_)
        ladderEarned_ = false;
}

void PairsGame::winSolved() {
    if (finished_)
        return;
    found_ = count();
    triesLeft_ = 11;
    leave();
}

void PairsGame::winUnsolved() {
    if (finished_)
        return;
    found_ = count() - 3;
    triesLeft_ = 0;
    leave();
}

} // namespace game::pairs
