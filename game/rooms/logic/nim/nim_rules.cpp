/*
 * Holds the rules of Nim as plain functions over three heap sizes: the random start, the checks on
 * the pupil's letter and digit, and the computer's move. computerMove() draws a random move, lets
 * choose() adapt it to the level and repeats until legal() accepts the result.
 */
#include "rooms/logic/nim/nim_rules.h"

#include "platform/random.h"

#include <algorithm>

namespace game::nim {

Heaps drawHeaps() {
    const int a = platform::Random::between(4, 7);
    const int b = platform::Random::between(4, 7);
    return {a, b, 5};
}

int heapsLeft(const Heaps& heaps) {
    return int(std::count_if(heaps.begin(), heaps.end(), [](int h) { return h > 0; }));
}

bool legal(const Heaps& heaps, const Move& move) {
    return move.heap >= 0 && move.heap < HeapCount && move.count >= 1 &&
           move.count <= heaps[move.heap];
}

QChar heapLetter(int heap) {
    return QChar(u'A' + heap);
}

std::optional<int> chosenHeap(const Heaps& heaps, QChar letter) {
    // Upper case first, so 'c' gives 2; a character below 'A' gives a negative number and fails
    // the range check.
    const int heap = letter.toUpper().unicode() - u'A';
    if (heap < 0 || heap >= HeapCount || heaps[heap] == 0) {
        return std::nullopt;
    }
    return heap;
}

std::optional<int> chosenCount(const Heaps& heaps, int heap, const QString& typed) {
    if (heap < 0 || heap >= HeapCount || typed.size() != 1 || !typed[0].isDigit()) {
        return std::nullopt;
    }
    const int count = typed[0].digitValue();
    if (count < 1 || count > heaps[heap]) {
        return std::nullopt;
    }
    return count;
}

// With heaps 4, 0, 4 and a draw of A, level 1 keeps A and takes 1, while level 2 lets C replace A
// on the tie and takes 3.
Move choose(const Heaps& heaps, int level, const Move& draw) {
    switch (heapsLeft(heaps)) {
    case 1:
        // A drawn empty heap gives a count of 0 here, which is the one case where computerMove()
        // has to draw again.
        return {draw.heap, heaps[draw.heap]};
    case 2: {
        int candidate = draw.heap;
        for (int h = 0; h < HeapCount; ++h) {
            const bool replaces =
                level >= 2 ? heaps[h] >= heaps[candidate] : heaps[h] > heaps[candidate];
            if (replaces) {
                candidate = h;
            }
        }
        if (level >= 2) {
            return {candidate, std::max(heaps[candidate] - 1, 1)};
        }
        return {candidate, 1};
    }
    default:
        return draw;
    }
}

Move computerMove(const Heaps& heaps, int level) {
    // Without this the loop below would never end, as no move on empty heaps is legal.
    if (heapsLeft(heaps) == 0) {
        return {};
    }
    for (;;) {
        Move draw;
        draw.heap = platform::Random::below(HeapCount);
        // A number from 1 to the heap's size; an empty heap gives 0, which is illegal.
        draw.count = heaps[draw.heap] > 0 ? platform::Random::between(1, heaps[draw.heap]) : 0;
        const Move move = choose(heaps, level, draw);
        if (legal(heaps, move)) {
            return move;
        }
    }
}

void Game::takeOne(int heap) {
    if (heap >= 0 && heap < HeapCount && heaps_[heap] > 0) {
        --heaps_[heap];
    }
}

} // namespace game::nim
