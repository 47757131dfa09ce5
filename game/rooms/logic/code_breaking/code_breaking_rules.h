#pragma once

// The code-breaking room without any widget: a hidden code of two or three digits, fifteen
// guesses, and for each guess the digits right in place and the digits right elsewhere.

#include <QString>

namespace game::code_breaking {

constexpr int GuessCount = 15;

struct Score {
    int inPlace = 0;   // same digit in the same position
    int digitOnly = 0; // further digits of the guess that the code holds elsewhere
    bool operator==(const Score&) const = default;
};

// L random digits '0'..'9', each equally likely, digits may repeat. Draws from
// platform::Random.
QString drawCode(int length);

// The score of a guess against a code of the same length. Each code digit answers at most one
// guess digit; any character that is not in the code matches nothing.
Score score(const QString& guess, const QString& code);

// How a visit ended.
enum class Result { Solved, NearlySolved, NotSolved };

class Round {
public:
    explicit Round(const QString& code) : code_(code) {}

    const QString& code() const { return code_; }
    int length() const { return int(code_.size()); }
    // Index of the current guess box, 0..14.
    int guessIndex() const { return index_; }
    bool over() const { return over_; }
    bool lastGuess() const { return index_ == GuessCount - 1; }

    // Whether Enter takes the text of the current box: exactly L characters, round not over.
    bool takes(const QString& typed) const { return !over_ && typed.size() == length(); }
    // Scores the guess; the round is over when every digit is in place or this was the
    // fifteenth guess, otherwise the next box becomes current.
    Score guess(const QString& typed);

    // All in place: solved; one short: nearly; otherwise not. Meaningful once over.
    Result result() const;

private:
    QString code_;
    int index_ = 0;
    bool over_ = false;
    Score last_;
};

} // namespace game::code_breaking
