/*
 * Codes a word as numbers, draws the hidden word and keeps the state of the guessing.
 * CipherPuzzle::start must set the word before keyUp can accept guesses, and keyUp ignores
 * everything once the puzzle is finished.
 */
#include "rooms/logic/cipher/cipher_rules.h"

#include "platform/random.h"
#include "common/windows1252.h"

#include <QStringList>

namespace game::cipher {

int tableFor(int level) {
    return 514 + level;
}

std::optional<int> letterNumber(QChar letter, int level) {
    const auto code = common::windows1252::encodeChar(letter.unicode());
    if (!code)
        return std::nullopt;
    // A is 65 in the code page, so it becomes 1 on level 1 and 101 on level 2.
    return level == 2 ? int(*code) + 36 : int(*code) - 64;
}

QString codedWord(const QString& word, int level) {
    QString out;
    for (const QChar c : word) {
        if (const auto n = letterNumber(c, level))
            out += QString::number(*n) + QLatin1Char(' ');
    }
    return out;
}

QString drawWord(const std::function<QString(int item)>& wordOf) {
    QStringList held;
    for (int item = 1; item <= MaxItem; ++item) {
        const QString word = wordOf(item);
        // An item that is only "x" counts as absent, like an empty one.
        if (!word.isEmpty() && word != QLatin1String("x"))
            held.append(word);
    }
    return held.isEmpty() ? QString() : held[platform::Random::below(int(held.size()))];
}

void CipherPuzzle::start(const QString& word) {
    word_ = word;
    shown_.clear();
    revealed_ = QList<bool>(word.size(), false);
    for (qsizetype i = 0; i < word.size(); ++i)
        shown_ += QStringLiteral("X ");
    // The tries start at 2 × length + 2 and one is taken at once.
    triesLeft_ = 2 * int(word.size()) + 1;
    finished_ = false;
}

Guess CipherPuzzle::keyUp(int virtualKey, const QString& boxText) {
    // Codes up to 40 include Enter, Backspace and the arrows, which cost no try.
    if (triesLeft_ <= 0 || finished_ || virtualKey <= 40)
        return Guess::Ignored;
    bool hit = false;
    for (qsizetype i = 0; i < word_.size(); ++i) {
        if (!boxText.isEmpty() && QString(word_[i]) == boxText) {
            // Each letter takes two places in shown_, so letter i sits at 2 * i.
            shown_.replace(2 * i, 1, boxText);
            revealed_[i] = true;
            hit = true;
        }
    }
    --triesLeft_;
    if (solved() || triesLeft_ <= 0)
        finished_ = true;
    return hit ? Guess::Revealed : Guess::Missed;
}

} // namespace game::cipher
