/*
 * Makes the ten problems of an arithmetic room and judges what is typed against them.
 * generateProblems has drawRow pick numbers for the room's kind; these become the label's text
 * through problemText or equationText, and the exact answer is kept beside it as text. Later
 * isRightAnswer compares a typed answer with that text, and answerMark and markLabelText build
 * what replaces the field. Nothing is remembered between calls here except in the random
 * generator, which the room seeds before it asks for problems.
 */
#include "arithmetic_tasks.h"

#include "common/language_rules.h"
#include "platform/random.h"
#include "rooms/kit/room_protocol_rules.h"

#include <algorithm>
#include <cstdlib>

namespace game::arithmetic {

namespace {

// Every "draw again until" gives up after this many tries and takes a fallback that still makes
// a right problem, so parameters that cannot meet a condition never hang the room. The journey's
// parameters meet every condition within a few hundred tries.
constexpr int RedrawLimit = 10000;

// Plain digits with a minus sign when negative and no grouping. Except for estimates, typed
// answers are compared with this text character by character, so a change of format changes what
// counts as right.
QString number(int value) {
    return QString::number(value);
}

// The rough estimates draw every number ten higher: 12..n+10.
int drawEstimate(int n) {
    return draw(n) + 10;
}

// x / y (y > 0, x >= 0) to the nearest whole number, halves to the even neighbour.
int roundedQuotient(int x, int y) {
    // Worked in whole numbers, so a half is recognised exactly: 25 / 10 has twice the rest equal
    // to 10 and an even 2, and stays 2, while 35 / 10 has an odd 3 and becomes 4.
    const int q = x / y;
    const int twiceRest = 2 * (x % y);
    if (twiceRest > y || (twiceRest == y && q % 2 != 0)) {
        return q + 1;
    }
    return q;
}

QString divisionSign(const QString& code) {
    return common::languageRules(code).divisionSign;
}

// Equations have no sign here and get an empty text, since equationText writes them whole. The
// letter x must stay in the multiplication signs: problemText looks for it when a language writes
// a dot instead.
QString operatorText(Kind kind, Operation operation, const QString& code) {
    switch (kind) {
    case Kind::Add:
        return QStringLiteral("+");
    case Kind::Sub:
        return QStringLiteral("-");
    case Kind::Mult:
        return QStringLiteral("  x");
    case Kind::Div:
        return divisionSign(code);
    case Kind::Bland:
        switch (operation) {
        case Operation::Add:
            return QStringLiteral("+");
        case Operation::Sub:
            return QStringLiteral("-");
        case Operation::Mult:
            return QStringLiteral("  x");
        case Operation::Div:
            return divisionSign(code);
        }
        break;
    case Kind::Over:
        switch (operation) {
        case Operation::Add:
            return QStringLiteral(" +");
        case Operation::Sub:
            return QStringLiteral(" -");
        case Operation::Mult:
            return QStringLiteral(" x");
        case Operation::Div:
            return QStringLiteral(" /");
        }
        break;
    case Kind::ProcAv:
        return QStringLiteral("% ") + percentOfWord(code);
    case Kind::Proc:
        return percentWhatWord(code);
    case Kind::Ekva:
        break;
    }
    return {};
}

// These three kinds draw from a tenth of a, so their padding is chosen by that tenth: a = 500
// counts as 50 for division but as 500 for multiplication.
int widthHint(Kind kind, int a) {
    return kind == Kind::Div || kind == Kind::ProcAv || kind == Kind::Proc ? a / 10 : a;
}

Problem shown(Kind kind, Operation operation, const TaskParameters& p, int first, int second,
              int answer) {
    return {problemText(kind, operation, p.a, first, second, p.languageCode), number(answer)};
}

// The cast relies on the four operations having the values 0 to 3. Unlike the pure subtraction
// room, a difference may be negative here: 5 - 9 expects "-4".
Problem drawBland(const TaskParameters& p) {
    const auto operation = static_cast<Operation>(platform::Random::below(4));
    switch (operation) {
    case Operation::Add: {
        const int x = draw(p.a);
        const int y = draw(p.b);
        return shown(Kind::Bland, operation, p, x, y, x + y);
    }
    case Operation::Sub: {
        const int x = draw(p.a);
        const int y = draw(p.b);
        return shown(Kind::Bland, operation, p, x, y, x - y);
    }
    case Operation::Mult: {
        const int x = draw(p.a / 5);
        const int y = draw(p.b / 5);
        return shown(Kind::Bland, operation, p, x, y, x * y);
    }
    case Operation::Div:
        break;
    }
    // Quotient and divisor are drawn and the dividend is their product, so the division comes out
    // even: 4 and 6 are shown as 24 divided by 6.
    const int q = draw(p.a / 10);
    const int y = draw(p.b / 10);
    return shown(Kind::Bland, Operation::Div, p, q * y, y, q);
}

Problem drawEstimateRow(const TaskParameters& p) {
    int x = drawEstimate(p.a);
    int y = drawEstimate(p.b);
    const auto operation = static_cast<Operation>(platform::Random::below(4));
    switch (operation) {
    case Operation::Add:
        return shown(Kind::Over, operation, p, x, y, x + y);
    case Operation::Sub:
        // Swapped so that the difference is not negative.
        if (x < y) {
            std::swap(x, y);
        }
        return shown(Kind::Over, operation, p, x, y, x - y);
    case Operation::Mult:
        // Keeps the second factor small: 12 becomes 6 and 60 becomes 11.
        y = y / 10 + 5;
        return shown(Kind::Over, operation, p, x, y, x * y);
    case Operation::Div:
        break;
    }
    // Redrawn until the dividend is more than ten times the divisor, so the rounded quotient is at
    // least 10. For 250 / 12 it is 21, and 19 to 23 are accepted. If the tries run out the last
    // pair stands, still with its own correct quotient.
    for (int tries = 0; tries < RedrawLimit && x <= 10 * y; ++tries) {
        x = drawEstimate(p.a);
        y = drawEstimate(p.b);
    }
    return shown(Kind::Over, Operation::Div, p, x, y, roundedQuotient(x, y));
}

// Both numbers are multiples of ten, so the division by 100 leaves no rest: 30 percent of 250 is
// 7500 / 100 = 75.
Problem drawPercentOf(const TaskParameters& p) {
    const int percent = 10 * (1 + platform::Random::below(10));
    const int base = 10 * (1 + platform::Random::below(p.a / 10));
    return shown(Kind::ProcAv, Operation::Mult, p, percent, base, percent * base / 100);
}

Problem drawWhatPercent(const TaskParameters& p) {
    const int range = p.a / 10;
    // X is a multiple of ten, so a Y that divides 1000 gives a whole percentage: 30 of 40 is 3000
    // / 40 = 75. Y must also exceed X, keeping the answer below 100, unless the range is over 100;
    // then 60 of 50 may ask for 120.
    auto fits = [range](int x, int y) { return 1000 % y == 0 && (range > 100 || y > x); };
    int x = 0;
    int y = 0;
    int tries = 0;
    do {
        x = 10 * (1 + platform::Random::below(10));
        y = 10 * (1 + platform::Random::below(range));
    } while (!fits(x, y) && ++tries < RedrawLimit);
    // The count reaches the limit only if the last draw failed too, because a fitting pair ends
    // the condition before the increment. The equation loops below rely on the same order.
    if (tries == RedrawLimit) {
        // Only a range too small for any fitting Y gets here.
        y = 100;
        // With a base of 100 the answer is X itself, 10 to 90.
        x = 10 * (1 + platform::Random::below(9));
    }
    return shown(Kind::Proc, Operation::Div, p, x, y, x * 100 / y);
}

// Turns the room's type into one of the five forms of equationText. Values outside 1 to 5 are
// clamped, so 0 acts as 1. Type 2 mixes forms 1 and 2 evenly, type 4 forms 3 and 4, and type 5
// gives form 5 four times in five and form 4 otherwise.
int equationKindFor(int type) {
    switch (std::clamp(type, 1, 5)) {
    case 1:
        return 1;
    case 2:
        return 1 + platform::Random::below(2);
    case 3:
        return 3;
    case 4:
        return 3 + platform::Random::below(2);
    default:
        return platform::Random::below(5) == 0 ? 4 : 5;
    }
}

// For equations a is the type and b the range of the numbers. The variables x and y are the known
// numbers of the text, not its unknown: 7 and 12 in form 1 read x + 7 = 12, with the answer 5.
Problem drawEquation(const TaskParameters& p) {
    const int kind = equationKindFor(p.a);
    const int b = p.b;
    int x = 0;
    int y = 0;
    int tries = 0;
    switch (kind) {
    case 1:
        do {
            x = draw(b);
            y = draw(2 * b);
        } while (y < x && ++tries < RedrawLimit);
        if (tries == RedrawLimit) {
            y = std::max(y, x);
        }
        return {equationText(1, x, y), number(y - x)};
    case 2:
        // The answer x + y is positive either way; only rooms below 50 also insist that the right
        // side is no smaller than the number subtracted.
        do {
            x = draw(b);
            y = draw(2 * b);
        } while (p.roomNumber < 50 && y < x && ++tries < RedrawLimit);
        if (tries == RedrawLimit) {
            y = std::max(y, x);
        }
        return {equationText(2, x, y), number(x + y)};
    case 3:
        // draw never returns 0, so the remainder is defined; 4 and 20 pass and give 5.
        do {
            x = draw(b);
            y = draw(3 * b);
        } while (y % x != 0 && ++tries < RedrawLimit);
        if (tries == RedrawLimit) {
            y = x;
        }
        return {equationText(3, x, y), number(y / x)};
    case 4:
        x = draw(b);
        y = draw(b);
        return {equationText(4, x, y), number(x * y)};
    default:
        break;
    }
    // Form 5 has fixed ranges and ignores b. The answer may be negative: 3x + 12 = 6 gives -6 / 3
    // = -2. The fallback z = y makes the answer 0.
    int z = 0;
    do {
        x = draw(16);
        y = draw(20);
        z = draw(60);
    } while ((z - y) % x != 0 && ++tries < RedrawLimit);
    if (tries == RedrawLimit) {
        z = y;
    }
    return {equationText(5, x, y, z), number((z - y) / x)};
}

Problem drawRow(const TaskParameters& p) {
    switch (p.kind) {
    case Kind::Add: {
        const int x = draw(p.a);
        const int y = draw(p.b);
        return shown(Kind::Add, Operation::Add, p, x, y, x + y);
    }
    case Kind::Sub: {
        // The first number is at least 7, so the fallback of 2 is below it and the loop is sure to
        // end with a positive difference.
        const int x = draw(p.a) + 5;
        int y = draw(p.b);
        for (int tries = 0; y >= x; ++tries) {
            y = tries < RedrawLimit ? draw(p.b) : 2;
        }
        return shown(Kind::Sub, Operation::Sub, p, x, y, x - y);
    }
    case Kind::Mult: {
        const int x = draw(p.a);
        const int y = draw(p.b);
        return shown(Kind::Mult, Operation::Mult, p, x, y, x * y);
    }
    case Kind::Div: {
        const int q = draw(p.a / 10);
        const int y = draw(p.b);
        return shown(Kind::Div, Operation::Div, p, q * y, y, q);
    }
    case Kind::Bland:
        return drawBland(p);
    case Kind::Over:
        return drawEstimateRow(p);
    case Kind::ProcAv:
        return drawPercentOf(p);
    case Kind::Proc:
        return drawWhatPercent(p);
    case Kind::Ekva:
        break;
    }
    return drawEquation(p);
}

QString paddedEquationNumber(int value) {
    return value >= 0 && value <= 9 ? QStringLiteral("  ") + number(value) : number(value);
}

// Read in both directions by kindForKey and keyForKind, so each kind and each key may stand here
// only once. Keys are compared exactly, including case.
const struct {
    Kind kind;
    const char* key;
} KindKeys[] = {{Kind::Add, "RTadd"},       {Kind::Sub, "RTsub"},     {Kind::Mult, "RTmult"},
                {Kind::Div, "RTdiv"},       {Kind::Bland, "RTbland"}, {Kind::Over, "RTover"},
                {Kind::ProcAv, "RTprocav"}, {Kind::Proc, "RTproc"},   {Kind::Ekva, "RTekva"}};

} // namespace

std::optional<Kind> kindForKey(const QString& roomKey) {
    for (const auto& k : KindKeys) {
        if (roomKey == QLatin1String(k.key)) {
            return k.kind;
        }
    }
    return std::nullopt;
}

QString keyForKind(Kind kind) {
    for (const auto& k : KindKeys) {
        if (k.kind == kind) {
            return QLatin1String(k.key);
        }
    }
    return {};
}

// The kinds left out may repeat an answer within a room. Division with a = 100, for example, has
// only the nine quotients 2 to 10 for ten rows.
bool needsDistinctAnswers(Kind kind) {
    return kind != Kind::Div && kind != Kind::Over && kind != Kind::Ekva;
}

// Gives 2 to n, with 2 twice as likely as any other number because a drawn 1 is turned into it. An
// n below 2, even a negative one, gives 2, so the result can serve as a divisor.
int draw(int n) {
    const int value = 1 + platform::Random::below(std::max(n, 1));
    return value == 1 ? 2 : value;
}

// Numbers absent from a short list read as 0, and a flag is set only by exactly 1: {500, 20} means
// no retry and no hourglass.
RoomParameters RoomParameters::fromNumbers(const std::vector<int>& numbers) {
    const auto number = [&numbers](std::size_t i) { return i < numbers.size() ? numbers[i] : 0; };
    return {number(0), number(1), number(2) == 1, number(3) == 1};
}

ProblemSet generateProblems(const TaskParameters& parameters) {
    ProblemSet rows;
    const bool distinct = needsDistinctAnswers(parameters.kind);
    for (int row = 0; row < ProblemCount; ++row) {
        Problem candidate = drawRow(parameters);
        // Looks only at rows already filled, and compares answers rather than texts, so 3 + 9 and
        // 5 + 7 count as a repeat. The candidate is captured by reference, so each redraw is seen.
        auto repeats = [&] {
            return std::any_of(rows.begin(), rows.begin() + row, [&](const Problem& earlier) {
                return earlier.expected == candidate.expected;
            });
        };
        // Parameters that allow fewer than ten answers end with a repeat rather than a hang.
        for (int tries = 0; distinct && tries < RedrawLimit && repeats(); ++tries) {
            candidate = drawRow(parameters);
        }
        rows[static_cast<std::size_t>(row)] = candidate;
    }
    return rows;
}

// Shorter numbers get more blanks to line up the column. With a hint over 100, 500 gets 2 blanks,
// 42 gets 4 and 7 gets 5; otherwise 42 gets 2 and 7 gets 4, plus 4 more for the first operand.
QString paddedOperand(int value, int widthHint, bool isFirst) {
    const QString text = number(value);
    const auto length = text.size();
    qsizetype blanks = 0;
    if (widthHint > 100) {
        blanks = length == 3 ? 2 : length == 2 ? 4 : length == 1 ? 5 : 0;
    } else {
        blanks = length == 2 ? 2 : length == 1 ? 4 : 0;
        if (isFirst) {
            blanks += 4;
        }
    }
    return QString(blanks, u' ') + text;
}

QString problemText(Kind kind, Operation operation, int a, int first, int second,
                    const QString& languageCode) {
    const int hint = widthHint(kind, a);
    const QString firstText = paddedOperand(first, hint, true);
    QString secondText = paddedOperand(second, hint, false);
    const common::LanguageRules& rules = common::languageRules(languageCode);
    if (kind == Kind::ProcAv) {
        // The ending is chosen from the number itself and has to be joined on before the closing
        // sign.
        secondText += rules.percentBaseEnd(second);
    }
    QString sign = operatorText(kind, operation, languageCode);
    if (rules.multiplicationDot && sign.contains(u'x')) {
        sign = QStringLiteral(" ") + QChar(common::kMultiplicationDot);
    }
    const QString end = kind == Kind::Over ? QStringLiteral("^") : QStringLiteral("=");
    return firstText + u' ' + sign + secondText + u' ' + end;
}

// Only form 5 uses z: the numbers 3, 4 and 19 read 3x + 4 = 19.
QString equationText(int equationKind, int x, int y, int z) {
    const QString px = paddedEquationNumber(x);
    const QString py = paddedEquationNumber(y);
    switch (equationKind) {
    case 1:
        return QStringLiteral("  x + ") + px + QStringLiteral(" = ") + py;
    case 2:
        return QStringLiteral("  x - ") + px + QStringLiteral(" = ") + py;
    case 3:
        return QStringLiteral("    ") + px + QStringLiteral("x = ") + py;
    case 4:
        return QStringLiteral("    x /") + px + QStringLiteral(" = ") + py;
    default:
        return px + QStringLiteral("x +") + py + QStringLiteral(" = ") + number(z);
    }
}

QString percentOfWord(const QString& languageCode) {
    return common::languageRules(languageCode).percentOfWord;
}

QString percentWhatWord(const QString& languageCode) {
    return common::languageRules(languageCode).percentWhatWord;
}

// Accepts blanks around the text and one leading sign, so " +12 " is 12. An empty text, a sign
// alone, any other character or a number too large for an int gives no value instead of 0, which
// could pass as an estimate of 0.
std::optional<int> readWholeNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype digitsFrom = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
    if (t.size() <= digitsFrom) {
        return std::nullopt;
    }
    for (qsizetype i = digitsFrom; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const int value = t.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Both ends count as right: 45 to 55 for 50, and -55 to -45 for -50, because the margin is taken
// from the absolute value. For 0 only 0 passes.
bool withinEstimate(int exact, int estimate) {
    const double e = exact;
    const double margin = std::abs(e) * 0.1;
    const double p = estimate;
    return e - margin <= p && p <= e + margin;
}

bool isRightAnswer(Kind kind, const QString& typed, const QString& expected,
                   const QString& testAnswer) {
    QString answer = typed;
    // ArithmeticRound::keyDown adds a percent sign to the field, while the expected text has none.
    if (kind == Kind::Proc && answer.endsWith(u'%')) {
        answer.chop(1);
    }
    bool right = false;
    if (kind == Kind::Over) {
        // A text that is no number is wrong, also where the exact value is 0.
        const auto exact = readWholeNumber(expected);
        const auto estimate = readWholeNumber(answer);
        right = exact && estimate && withinEstimate(*exact, *estimate);
    } else {
        // A text comparison, so "07" is wrong where "7" is expected.
        right = !answer.isEmpty() && answer == expected;
    }
    return right || firstLetterEqualsTestAnswer(answer, testAnswer);
}

QString answerMark(Kind kind, bool right, const QString& languageCode) {
    if (right) {
        return common::languageRules(languageCode).rightMark;
    }
    return kind == Kind::Over ? QStringLiteral("-") : QStringLiteral(" ");
}

QString markLabelText(const QString& fieldText, const QString& mark) {
    if (fieldText.isEmpty()) {
        return {};
    }
    // Fills up to six characters: "12" with a one-character mark gets 3 blanks. A full field of
    // five would leave none, so at least one is kept. An empty field gave an empty text above,
    // which makes the room hide the label.
    const qsizetype blanks = std::max<qsizetype>(1, 6 - fieldText.size() - mark.size());
    return fieldText + QString(blanks, u' ') + mark;
}

} // namespace game::arithmetic
