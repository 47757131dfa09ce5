/*
 * Draws the hidden code and scores guesses against it. Round::guess() checks the typed text,
 * scores it and either ends the round or moves to the next index, keeping the latest score, from
 * which result() later names the outcome.
 */
#include "rooms/logic/code_breaking/code_breaking_rules.h"

#include "platform/random.h"

#include <algorithm>
#include <vector>

namespace game::code_breaking {

QString drawCode(int length) {
    QString code;
    for (int i = 0; i < length; ++i) {
        code += QChar(u'0' + platform::Random::below(10));
    }
    return code;
}

Score score(const QString& guess, const QString& code) {
    const qsizetype length = std::min(guess.size(), code.size());
    // Common digits: each guess digit takes the first code digit equal to it not yet taken.
    std::vector<bool> used(size_t(code.size()), false);
    int common = 0;
    // Counts shared digits wherever they stand. Guess 112 against code 121 gives 3, because the
    // used marks let each 1 of the code answer once.
    for (qsizetype i = 0; i < length; ++i) {
        for (qsizetype j = 0; j < code.size(); ++j) {
            if (!used[size_t(j)] && code[j] == guess[i]) {
                used[size_t(j)] = true;
                ++common;
                break;
            }
        }
    }
    Score s;
    // Digits in place are part of that count and are taken out again: 112 against 121 has one in
    // place, leaving 2 elsewhere.
    for (qsizetype i = 0; i < length; ++i) {
        if (guess[i] == code[i]) {
            ++s.inPlace;
            if (common > 0) {
                --common;
            }
        }
    }
    s.digitOnly = common;
    return s;
}

Score Round::guess(const QString& typed) {
    // A refused text returns a zero score and changes neither the index nor the stored score.
    if (!takes(typed)) {
        return {};
    }
    last_ = score(typed, code_);
    if (last_.inPlace == length() || index_ == GuessCount - 1) {
        over_ = true;
    } else {
        ++index_;
    }
    return last_;
}

Result Round::result() const {
    if (last_.inPlace == length()) {
        return Result::Solved;
    }
    if (last_.inPlace == length() - 1) {
        return Result::NearlySolved;
    }
    return Result::NotSolved;
}

} // namespace game::code_breaking
