/*
 * Draws the hints and judges the guesses that close in on a hidden whole number. start() sets the
 * bounds, the hidden number and the counters; after that drawHint() and guess() both compare a
 * value with the hidden number and move the bound on that value's side. drawHint() takes its value
 * from drawCandidate(), which may overshoot, and draws again until the value fits. Hints use up no
 * row, so the outcome rests on the judged guesses alone.
 */
#include "guessing_rules.h"

#include "common/language_rules.h"
#include "platform/random.h"

#include <cmath>
#include <numbers>

namespace game::guessing {

namespace {

// A uniform whole number 1..n; n below 1 counts as 1.
int upTo(int n) {
    return platform::Random::between(1, std::max(1, n));
}

} // namespace

// An e outside 1..7 gives 0 instead of reading past the table; e = 3 gives 212.
int factValue(int e) {
    static constexpr int values[] = {340, 100, 212, 146, 1000, 100, 57};
    return e >= 1 && e <= 7 ? values[e - 1] : 0;
}

Candidate drawCandidate(int kind, int lower, int upper, const QStringList& entryLines,
                        const QString& languageCode) {
    // From kind 2 on, the lower bound plays no part and a value may fall outside the bounds;
    // drawHint() refuses those.
    const int h = upper;
    Candidate c;
    bool arithmetic = true; // the kinds the Italian lead-in goes in front of
    switch (kind) {
    case 1: {
        // Bounds 10 and 20 give r in 1..10 and values 11..20. The 20 is refused later; the numbers
        // strictly between can all come up.
        const int r = upTo(h - lower);
        c = {QString::number(lower + r), lower + r};
        break;
    }
    case 2:
    case 3: {
        const int p = upTo(h);
        const int q = upTo(h);
        c = {QStringLiteral("%1 + %2").arg(p).arg(q), p + q};
        break;
    }
    case 4: {
        const int p = upTo(h);
        const int q = upTo(h);
        const int s = upTo(h);
        c = {QStringLiteral("%1 + %2 - %3").arg(p).arg(q).arg(s), p + q - s};
        break;
    }
    case 5:
    case 6: {
        const int p = upTo(12);
        const int q = upTo(100);
        c = {QStringLiteral("%1 %2 %3")
                 .arg(p)
                 .arg(common::languageRules(languageCode).timesSign())
                 .arg(q),
             p * q};
        break;
    }
    case 7:
    case 8: {
        // An upper bound of 900 gives d in 1..30 and squares up to 900. Below 30 the division
        // yields 0, which upTo() takes as 1.
        const int d = upTo(h / 30);
        c = {entryLines.value(5) + u' ' + QString::number(d), d * d};
        arithmetic = false;
        break;
    }
    case 9: {
        const int d = upTo(11);
        c = {entryLines.value(6) + u' ' + QString::number(d), d * d * d};
        arithmetic = false;
        break;
    }
    case 10: {
        const int t = upTo(200);
        // The text shows the square and the value is its root: t = 12 reads 144 and counts as 12.
        c = {entryLines.value(7) + u' ' + QString::number(t * t), t};
        arithmetic = false;
        break;
    }
    case 11:
    case 12: {
        const int d = upTo(h / 3);
        // The default rounding mode takes a half to the even neighbour.
        const common::LanguageRules& rules = common::languageRules(languageCode);
        // For d = 7 the product is 21.99 and the value 22.
        c = {rules.piWord + QStringLiteral(" %1 %2").arg(rules.timesSign()).arg(d),
             static_cast<int>(std::nearbyint(d * std::numbers::pi))};
        break;
    }
    default: { // 13, 14: a fixed fact
        const int e = upTo(7);
        c = {entryLines.value(7 + e), factValue(e)};
        arithmetic = false;
        break;
    }
    }
    if (arithmetic && common::languageRules(languageCode).guessingLeadIn) {
        c.text = entryLines.value(15) + u' ' + c.text;
    }
    return c;
}

bool roomBetween(int lower, int upper) {
    return upper - lower >= 2;
}

// "12a3" gives 12. Stopping above 100000000 keeps the next step within int, at most 1000000009.
int leadingNumber(const QString& guess) {
    int value = 0;
    for (const QChar ch : guess) {
        if (ch < u'0' || ch > u'9' || value > 100000000) {
            break;
        }
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

QString signText(Relation relation) {
    switch (relation) {
    case Relation::XAbove:
        return QStringLiteral("< X");
    case Relation::XBelow:
        return QStringLiteral("> X");
    case Relation::Equal:
        break;
    }
    return QStringLiteral("= X");
}

void GuessingGame::start(int upperBound, const QStringList& entryLines,
                         const QString& languageCode) {
    lines_ = entryLines;
    language_ = languageCode;
    lower_ = 0;
    upper_ = upperBound;
    hidden_ = platform::Random::below(upperBound);
    row_ = 0;
    rowsJudged_ = 0;
    found_ = false;
}

// The row counters, the found flag and the entry lines stay as they were.
void GuessingGame::setState(int lower, int upper, int hidden) {
    lower_ = lower;
    upper_ = upper;
    hidden_ = hidden;
}

Hint GuessingGame::drawHint() {
    if (!roomBetween(lower_, upper_)) {
        return {QStringLiteral("?"), hidden_, Relation::Equal};
    }
    Candidate c;
    // This can end because a number lies strictly between the bounds and kind 1 can draw it.
    do {
        c = drawCandidate(platform::Random::between(1, 14), lower_, upper_, lines_, language_);
    } while (c.value <= lower_ || c.value >= upper_);
    if (c.value < hidden_) {
        lower_ = c.value;
        return {c.text, c.value, Relation::XAbove};
    }
    if (c.value > hidden_) {
        upper_ = c.value;
        return {c.text, c.value, Relation::XBelow};
    }
    // c.text is dropped here, since it would spell out the hidden number.
    return {QStringLiteral("?"), c.value, Relation::Equal};
}

Relation GuessingGame::guess(const QString& typed, const QString& testAnswer) {
    // An empty test answer is ruled out first, or an empty guess would match it and count as X.
    const int g = !testAnswer.isEmpty() && typed == testAnswer ? hidden_ : leadingNumber(typed);
    ++rowsJudged_;
    Relation relation = Relation::Equal;
    if (g < hidden_) {
        lower_ = g;
        relation = Relation::XAbove;
    } else if (g > hidden_) {
        upper_ = g;
        relation = Relation::XBelow;
    } else {
        found_ = true;
    }
    // The row was counted before over() is asked, so the twelfth guess ends the game with row_
    // still at 11.
    if (!over()) {
        ++row_;
    }
    return relation;
}

} // namespace game::guessing
