#pragma once

// The cipher room without any widget: a hidden word written as numbers, one per letter, decoded
// letter by letter within twice its length plus one tries.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace game::cipher {

constexpr int MaxItem = 8;

// The answer table that holds the words of a level (1 or 2): 515 or 516.
int tableFor(int level);

// A letter's number in the Windows Western code page: level 1 its code − 64 (A = 1), level 2
// its code + 36 (A = 101). Nothing for a character the code page lacks.
std::optional<int> letterNumber(QChar letter, int level);

// Every letter's number followed by a blank ("11 1 20 20 ").
QString codedWord(const QString& word, int level);

// Draws the hidden word: an item chosen at random (platform::Random) among those of 1..8 whose
// first answer `wordOf(item)` the language's table holds (an empty slot reads "x", which no
// pupil can type, so it is never drawn). Empty when the table holds none.
QString drawWord(const std::function<QString(int item)>& wordOf);

enum class Guess {
    Ignored,  // no tries left, finished, or a key code of 40 or below
    Revealed, // the letter stands in the word (revealed again if it already was)
    Missed,
};

class CipherPuzzle {
public:
    void start(const QString& word);

    // The key-up of a typed key: its virtual key code and what the box holds (the one
    // character typed, upper-cased; empty for a key that types nothing).
    Guess keyUp(int virtualKey, const QString& boxText);

    const QString& word() const { return word_; }
    // One "X" and a blank per letter, revealed letters in place of their "X".
    const QString& shown() const { return shown_; }
    int triesLeft() const { return triesLeft_; }
    bool finished() const { return finished_; }
    // Every letter revealed. Kept apart from the shown text, so a word holding the letter X is
    // solved once its X is found.
    bool solved() const { return !revealed_.contains(false); }
    QString exitDirection() const {
        return solved() ? QStringLiteral("up") : QStringLiteral("down");
    }

private:
    QString word_;
    QString shown_;
    QList<bool> revealed_;
    int triesLeft_ = 0;
    bool finished_ = false;
};

} // namespace game::cipher
