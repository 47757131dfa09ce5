// The arithmetic rooms' problems: every generator, over many seeds, against an answer the test
// works out itself from the shown problem text; captions in five languages; judging.
#include "platform/random.h"
#include "rooms/logic/arithmetic/arithmetic_tasks.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cfenv>
#include <cmath>
#include <map>

using namespace game::arithmetic;

namespace {

// Each row of generatorsAgreeWithTheShownProblems is played with seeds 1 to this number. The
// checks after its loop wait for cases that come up by chance, such as an estimate division ending
// in a half or a difference of zero or below, so a much smaller count can make them fail.
constexpr int SeedCount = 300;

// Leading blanks of an operand of the given number of digits, by the column rule: wide columns
// for width hints above 100, narrow ones (and four more blanks in front of the first operand)
// otherwise.
int blanksFor(int digits, int hint, bool first) {
    // A wide operand of 1, 2, 3 or 4 digits comes out 6, 6, 5 or 4 characters long, so a plain
    // padding to one fixed width would not give these captions. The place of the operand makes no
    // difference here: the flag for the first one counts in the narrow columns alone.
    if (hint > 100) {
        static const std::map<int, int> wide{{1, 5}, {2, 4}, {3, 2}};
        return wide.count(digits) ? wide.at(digits) : 0;
    }
    // In narrow columns 7 as the first operand gets 4 + 4 = 8 blanks and 12 as the second gets 2.
    // Three digits or more get none of their own, so a second operand of 100 stands right against
    // its sign: "105 +100".
    static const std::map<int, int> narrow{{1, 4}, {2, 2}};
    return (narrow.count(digits) ? narrow.at(digits) : 0) + (first ? 4 : 0);
}

// The length of the decimal text serves as the digit count. That holds for the unsigned operands
// parseBinary can read; a minus sign would be counted as a digit and shift the column.
QString column(int value, int hint, bool first) {
    const QString digits = QString::number(value);
    return QString(blanksFor(int(digits.size()), hint, first), u' ') + digits;
}

const QChar Dot(0x2022);

bool dotLanguage(const QString& lang) {
    return lang == QLatin1String("swe") || lang == QLatin1String("dan");
}

// The words of the percent kinds, as the pupils of each language read them (a Dutch pupil
// reads "van", of, in both).
const std::map<QString, QString> OfWords{
    {"swe", "av "}, {"nor", "av "},  {"dut", "van "}, {"dan", "af "}, {"isl", "af "},
    {"eng", "of "}, {"ger", "von "}, {"fre", "de "}, {"ita", "di "}, {"fin", ""}};
// The blank in front belongs to the word. checkRow puts one blank of its own after the first
// number, so "av" ends up two blanks from it ("30  av   50"), while the German and Icelandic
// words, which have no blank in front, stand one blank from it ("30 von   50").
const std::map<QString, QString> WhatWords{
    {"swe", " av "}, {"nor", " av "}, {"fin", " / "}, {"dan", " af "}, {"dut", " van "},
    {"eng", " of "}, {"ger", "von "}, {"fre", " de "}, {"isl", "af "},  {"ita", " di "}};

// The elative ending a Finnish pupil reads on a base the percent-of room draws (whole tens): the
// hundreds are read with "sata" (100:sta, 200:sta), every other ten with "-kymmentä" (50:stä,
// 250:stä).
QString finnishBase(const QString& lang, int base) {
    // The other languages get an empty suffix, so checkRow can add the result to the caption
    // without asking for the language. The rule by hundreds holds for whole tens only, which the
    // range check of the percent-of kind demands of the base before the caption is compared.
    if (lang != QLatin1String("fin")) {
        return {};
    }
    return base % 100 == 0 ? QStringLiteral(":sta") : QStringLiteral(":st\u00e4");
}

// What parseBinary reads out of a caption. The sign is trimmed so that checkRow can tell the
// operation whatever the spacing; the spacing itself is checked later, when the whole caption is
// compared.
struct Binary {
    int first = 0;
    int second = 0;
    QString between; // what stands between the two numbers, blanks trimmed
};

// The two numbers of a two-operand problem and the sign between them.
std::optional<Binary> parseBinary(const QString& text) {
    // The middle group is lazy, so it stops before the blanks and digits of the second number: "
    // 30 % av   50 =" gives 30, "% av" and 50. The Finnish ending is optional and is left out of
    // the number. A minus sign before the first number makes the text unreadable. Being static,
    // the expression is built once for the many thousands of rows.
    static const QRegularExpression re(QStringLiteral("^ *(\\d+)(.*?) *(\\d+)(:st[a\u00e4])? [=^]$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    return Binary{m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).trimmed()};
}

// The checkers return an empty string for a good row, so a failure must never be empty. The
// arguments go in through one call with three values, which replaces the markers in a single pass;
// chained calls would search the already inserted caption for markers too, and percent captions
// hold percent signs.
QString fail(const QString& what, const Problem& p) {
    return QStringLiteral("%1: \"%2\" expecting \"%3\"").arg(what, p.text, p.expected);
}

// One room as the journey plays it, and the value of one test data row. It is filled by position,
// and a, b and number are all plain ints, so a change of their order would still compile and
// quietly test other rooms.
struct Room {
    QString key;
    int a;
    int b;
    int number;
    QString lang;
};

// Checks one row against the test's own reading of it; returns what is wrong, or nothing.
QString checkRow(const Room& room, const Problem& p, Operation* seen) {
    // The key must be one that kindForKey knows, since the result is used without a check. On an
    // early return below, the operation is left as the caller set it.
    const Kind kind = *kindForKey(room.key);
    const auto parsed = parseBinary(p.text);
    if (!parsed) {
        return fail(QStringLiteral("unreadable"), p);
    }
    const int x = parsed->first;
    const int y = parsed->second;
    const QString& sign = parsed->between;
    // This has to come before the rules below, which divide by the second operand and take
    // remainders by it; an integer division by zero would end the run instead of reporting the
    // row.
    if (y == 0) {
        return fail(QStringLiteral("second operand 0"), p);
    }
    const int a = room.a;
    const int b = room.b;
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };

    // Percent words such as "% av" match no branch and leave Add standing, which does no harm:
    // only the mixed kind and the estimates choose their rules by this value. An unknown sign
    // there is judged as an addition and then fails the comparison of captions.
    Operation op = Operation::Add;
    if (sign == QLatin1String("+")) {
        op = Operation::Add;
    } else if (sign == QLatin1String("-")) {
        op = Operation::Sub;
    } else if (sign == QLatin1String("x") || sign == QString(Dot)) {
        op = Operation::Mult;
    } else if (sign == QLatin1String("/") || sign == QLatin1String(":")) {
        op = Operation::Div;
    }
    *seen = op;

    // The caption the test expects for these numbers.
    QString expectedSign;
    // The width hint is the room's first parameter, except for pure division and the two percent
    // kinds, which divide it by ten. A division room with 500 has the hint 50 and so narrow
    // columns.
    int hint = a;
    QString end = QStringLiteral("=");
    QString secondSuffix;
    // These blanks come on top of the one that follows the first number when the caption is put
    // together: "7  •" with the dot, "7   x" with the letter. Estimates have one blank fewer
    // before the x and build their own sign below.
    const QString mult = dotLanguage(room.lang) ? QStringLiteral(" ") + Dot : QStringLiteral("  x");
    const QString div =
        room.lang == QLatin1String("ger") ? QStringLiteral(":") : QStringLiteral("/");
    int answer = 0;
    bool ranges = true;
    switch (kind) {
    case Kind::Add:
        expectedSign = QStringLiteral("+");
        answer = x + y;
        ranges = in(x, 2, a) && in(y, 2, b);
        break;
    case Kind::Sub:
        expectedSign = QStringLiteral("-");
        answer = x - y;
        // The first number may go five above the parameter: with 12 it lies from 7 to 17. The
        // difference must be at least 1, a limit the mixed kind does not have.
        ranges = in(x, 7, a + 5) && in(y, 2, b) && answer >= 1;
        break;
    case Kind::Mult:
        expectedSign = mult;
        answer = x * y;
        ranges = in(x, 2, a) && in(y, 2, b);
        break;
    case Kind::Div:
        expectedSign = div;
        hint = a / 10;
        answer = y ? x / y : -1;
        // The limits are set on the divisor and the quotient, so the dividend may pass the room's
        // parameter: with 100 and 11 the largest row is 110 / 11 = 10.
        ranges = in(y, 2, b) && x % y == 0 && in(answer, 2, a / 10);
        break;
    case Kind::Bland:
        switch (op) {
        case Operation::Add:
            expectedSign = QStringLiteral("+");
            answer = x + y;
            ranges = in(x, 2, a) && in(y, 2, b);
            break;
        case Operation::Sub:
            expectedSign = QStringLiteral("-");
            answer = x - y;
            // No order is asked of the two numbers, so 5 - 60 with the answer -55 is a proper row.
            // The caller even demands that zero or a negative answer turns up here.
            ranges = in(x, 2, a) && in(y, 2, b);
            break;
        case Operation::Mult:
            expectedSign = mult;
            answer = x * y;
            // Products take a fifth of each parameter, which keeps them small: with 100 and 100
            // both factors lie from 2 to 20, where a sum in the same room may use numbers up to
            // 100.
            ranges = in(x, 2, a / 5) && in(y, 2, b / 5);
            break;
        case Operation::Div:
            expectedSign = div;
            answer = x / y;
            ranges = in(y, 2, b / 10) && x % y == 0 && in(answer, 2, a / 10);
            break;
        }
        break;
    case Kind::Over:
        end = QStringLiteral("^");
        switch (op) {
        case Operation::Add:
            expectedSign = QStringLiteral(" +");
            answer = x + y;
            ranges = in(x, 12, a + 10) && in(y, 12, b + 10);
            break;
        case Operation::Sub:
            expectedSign = QStringLiteral(" -");
            answer = x - y;
            // The larger number stands first, whichever parameter it came from, so both are held
            // to the larger of the two limits. With 200 and 10 either may reach 210. Equal numbers
            // are allowed and give 0.
            ranges = x >= y && in(y, 12, std::max(a, b) + 10) && in(x, 12, std::max(a, b) + 10);
            break;
        case Operation::Mult:
            expectedSign =
                dotLanguage(room.lang) ? QStringLiteral(" ") + Dot : QStringLiteral(" x");
            answer = x * y;
            // These limits are those of a number from 12 to b + 10 divided by ten in whole
            // numbers, plus five. At the low end 12 / 10 + 5 = 6; with b = 20 the high end is 30 /
            // 10 + 5 = 8.
            ranges = in(x, 12, a + 10) && in(y, 6, (b + 10) / 10 + 5);
            break;
        case Operation::Div:
            expectedSign = QStringLiteral(" /");
            // A half goes to the even neighbour under the default rounding mode: 150 / 12 is 12.5
            // and gives 12, where std::round would give 13. The caller checks that such halves do
            // come up, so a change of rounding on either side shows.
            answer = int(std::nearbyint(double(x) / double(y))); // ties to even
            ranges = in(x, 12, a + 10) && in(y, 12, b + 10) && x > 10 * y;
            break;
        }
        break;
    case Kind::ProcAv:
        // The base is limited by the first parameter alone; the second one plays no part. The
        // product must be a whole number of hundreds so that the division leaves nothing over: 30
        // % of 50 is 1500 / 100 = 15.
        hint = a / 10;
        expectedSign = QStringLiteral("% ") + OfWords.at(room.lang);
        secondSuffix = finnishBase(room.lang, y);
        answer = x * y / 100;
        ranges = x % 10 == 0 && in(x, 10, 100) && y % 10 == 0 && in(y, 10, 10 * (a / 10)) &&
                 (x * y) % 100 == 0;
        break;
    case Kind::Proc:
        hint = a / 10;
        expectedSign = WhatWords.at(room.lang);
        answer = x * 100 / y;
        // The base has to be a multiple of ten that divides 1000, such as 40, 50 or 250, which
        // makes the percentage whole: 30 of 50 is 3000 / 50 = 60. It must also be larger than the
        // part, so the answer stays below 100, unless the first parameter is 1010 or more.
        ranges = x % 10 == 0 && in(x, 10, 100) && y % 10 == 0 && in(y, 10, 10 * (a / 10)) &&
                 1000 % y == 0 && (a / 10 > 100 || y > x) && (x * 100) % y == 0;
        break;
    // Equations have captions of another form and go to checkEquation, so coming here means that
    // the caller chose the wrong checker.
    case Kind::Ekva:
        return QStringLiteral("not a two-operand kind");
    }
    // The numbers are judged first, then the caption, then the answer, and the first thing wrong
    // is the one reported. A wrong answer is therefore reported only for a row whose numbers and
    // text are in order.
    if (!ranges) {
        return fail(QStringLiteral("numbers out of their range"), p);
    }
    // Put together for 150 and 5 with the hint 200: "  150", a blank, "+", "     5", no suffix, a
    // blank and "=", which gives "  150 +     5 =". The comparison is exact, so one blank too many
    // fails the row.
    const QString text = column(x, hint, true) + u' ' + expectedSign + column(y, hint, false) +
                         secondSuffix + u' ' + end;
    if (p.text != text) {
        return fail(QStringLiteral("caption should be \"%1\"").arg(text), p);
    }
    if (p.expected != QString::number(answer)) {
        return fail(QStringLiteral("answer should be %1").arg(answer), p);
    }
    return {};
}

// A single digit gets two blanks, not one, so "  5" is a character longer than "12". An ordinary
// padding to two places would not give the captions of the equations.
QString padded2(int v) {
    return v <= 9 ? QStringLiteral("  ") + QString::number(v) : QString::number(v);
}

// Equation rows: the test finds the kind from the caption, checks the caption and that the
// expected x solves the equation.
QString checkEquation(const Room& room, const Problem& p, int* kindSeen) {
    // The place in this array plus one is the kind's number, so the order matters. The patterns
    // are loose about blanks on purpose of the check further down: a misplaced blank is then
    // mostly reported with the caption that was expected, not as an unreadable row. Only the last
    // pattern has a third number.
    static const QRegularExpression kinds[] = {
        QRegularExpression(QStringLiteral("^  x \\+ +(\\d+) = +(\\d+)$")),
        QRegularExpression(QStringLiteral("^  x - +(\\d+) = +(\\d+)$")),
        QRegularExpression(QStringLiteral("^ +(\\d+)x = +(\\d+)$")),
        QRegularExpression(QStringLiteral("^    x / *(\\d+) = +(\\d+)$")),
        QRegularExpression(QStringLiteral("^ *(\\d+)x \\+ *(\\d+) = (\\d+)$")),
    };
    bool ok = false;
    const int x = p.expected.toInt(&ok);
    // Turning the number back into text refuses forms such as "07" or "+7", which toInt accepts.
    // Exact answers are judged as text, so a pupil who typed 7 would be marked wrong against them.
    if (!ok || QString::number(x) != p.expected) {
        return fail(QStringLiteral("expected answer is no whole number"), p);
    }
    const int b = room.b;
    for (int k = 1; k <= 5; ++k) {
        const auto m = kinds[k - 1].match(p.text);
        if (!m.hasMatch()) {
            continue;
        }
        *kindSeen = k;
        const int u = m.captured(1).toInt();
        const int v = m.captured(2).toInt();
        QString text;
        bool holds = false;
        bool ranges = true;
        switch (k) {
        case 1:
            text = QStringLiteral("  x + ") + padded2(u) + QStringLiteral(" = ") + padded2(v);
            holds = x + u == v;
            // The sum is at least as large as the number added, so x is zero or more here: x + 5 =
            // 12 gives 7. A lone digit is padded on both sides of the equals sign.
            ranges = u >= 2 && u <= b && v >= u && v <= 2 * b;
            break;
        case 2:
            text = QStringLiteral("  x - ") + padded2(u) + QStringLiteral(" = ") + padded2(v);
            holds = x - u == v;
            // Before room 50 the right side may not be smaller than the number taken away, so x -
            // 12 = 3 is refused in room 40 and allowed in room 60. In both cases x is the sum of
            // the two, here 15.
            ranges = u >= 2 && u <= b && v >= 2 && v <= 2 * b && (room.number >= 50 || v >= u);
            break;
        case 3:
            text = QStringLiteral("    ") + padded2(u) + QStringLiteral("x = ") + padded2(v);
            holds = u * x == v;
            ranges = u >= 2 && u <= b && v >= 2 && v <= 3 * b;
            break;
        case 4:
            text = QStringLiteral("    x /") + padded2(u) + QStringLiteral(" = ") + padded2(v);
            holds = x == u * v;
            // Both shown numbers stay within b, but x is their product and may reach b * b: with
            // 10, x / 10 = 10 asks for 100.
            ranges = u >= 2 && u <= b && v >= 2 && v <= b;
            break;
        default: {
            // The right side is written without padding, unlike in the other kinds, and the limits
            // are fixed numbers that do not depend on the room. Since the right side may be
            // smaller than the number added, x can be negative: 12x + 20 = 8 gives -1.
            const int z = m.captured(3).toInt();
            text = padded2(u) + QStringLiteral("x +") + padded2(v) + QStringLiteral(" = ") +
                   QString::number(z);
            holds = u * x + v == z;
            ranges = u >= 2 && u <= 16 && v >= 2 && v <= 20 && z >= 2 && z <= 60;
            break;
        }
        }
        if (text != p.text) {
            return fail(QStringLiteral("caption should be \"%1\"").arg(text), p);
        }
        if (!holds) {
            return fail(QStringLiteral("x does not solve it"), p);
        }
        if (!ranges) {
            return fail(QStringLiteral("numbers out of their range"), p);
        }
        return {};
    }
    // No pattern fitted, so the kind keeps the value the caller gave it, which is 0 in this file.
    return fail(QStringLiteral("unreadable equation"), p);
}

} // namespace

// Lets a Room travel as a QVariant through addColumn and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace, and after the complete type.
Q_DECLARE_METATYPE(Room)

class TestArithmeticTasks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysNameTheNineKinds();
    void drawFavoursTwo();
    // Qt Test finds a table function by its name, the test's name with "_data" added, and runs the
    // test once for each row it makes. The two must be renamed together.
    void generatorsAgreeWithTheShownProblems_data();
    void generatorsAgreeWithTheShownProblems();
    void parametersTooNarrowStillGiveTenRows();
    void equationTypesChooseTheirKinds_data();
    void equationTypesChooseTheirKinds();
    void captions_data();
    void captions();
    void percentWordsOfEveryLanguage();
    void exactAnswers_data();
    void exactAnswers();
    void estimateWindow_data();
    void estimateWindow();
    void estimateWindowMatchesExactArithmetic();
    void marks_data();
    void marks();
};

// Goes from key to kind and back, and the set shows that no two keys share a kind. Each lookup is
// verified before it is dereferenced, as a failed QVERIFY2 leaves the function. Unknown keys and
// keys in other letter case must give no kind.
void TestArithmeticTasks::keysNameTheNineKinds() {
    const char* keys[] = {"RTadd",  "RTsub",    "RTmult", "RTdiv", "RTbland",
                          "RTover", "RTprocav", "RTproc", "RTekva"};
    QSet<int> kinds;
    for (const char* key : keys) {
        const auto kind = kindForKey(QLatin1String(key));
        QVERIFY2(kind, key);
        QCOMPARE(keyForKind(*kind), QLatin1String(key));
        kinds.insert(int(*kind));
    }
    QCOMPARE(kinds.size(), 9);
    QVERIFY(!kindForKey(QStringLiteral("RTnim")));
    QVERIFY(!kindForKey(QStringLiteral("rtadd")));
}

// The shares expected for draw(5) are those of an even draw from 1 to 5 in which a 1 counts as 2:
// 0.4 for 2 and 0.2 each for 3, 4 and 5. With 100000 draws the spread of a share is below 0.002,
// so the tolerance of 0.01 leaves ample room.
void TestArithmeticTasks::drawFavoursTwo() {
    platform::Random::seed(7);
    std::map<int, int> counts;
    const int n = 5;
    const int total = 100000;
    for (int i = 0; i < total; ++i) {
        ++counts[draw(n)];
    }
    QCOMPARE(counts.begin()->first, 2);
    QCOMPARE(counts.rbegin()->first, n);
    QCOMPARE(int(counts.size()), n - 1);
    QVERIFY(std::abs(counts[2] / double(total) - 0.4) < 0.01);
    for (int v = 3; v <= n; ++v) {
        QVERIFY(std::abs(counts[v] / double(total) - 0.2) < 0.01);
    }
    // With the limit 1 the result is still 2, above the limit itself. The lower bound of 2 in the
    // range checks rests on this.
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(draw(1), 2);
    }
}

void TestArithmeticTasks::generatorsAgreeWithTheShownProblems_data() {
    QTest::addColumn<Room>("room");
    // Every arithmetic room of the journey, in the languages whose words differ most.
    const struct {
        // The meaning of the two parameters depends on the key: for RTekva the first is the
        // equation type from 1 to 5 and the second limits the numbers. Room numbers occur more
        // than once, so the row names carry the key and language as well.
        int number;
        const char* key;
        int a;
        int b;
    } journey[] = {
        {1, "RTadd", 12, 12},    {2, "RTsub", 12, 12},     {4, "RTmult", 8, 10},
        {7, "RTadd", 100, 12},   {10, "RTdiv", 100, 11},   {12, "RTover", 200, 10},
        {16, "RTsub", 100, 20},  {18, "RTmult", 11, 11},   {24, "RTadd", 100, 100},
        {24, "RTover", 200, 20}, {27, "RTdiv", 80, 20},    {28, "RTprocav", 100, 140},
        {32, "RTekva", 1, 8},    {35, "RTadd", 200, 100},  {39, "RTprocav", 200, 100},
        {40, "RTekva", 2, 30},   {43, "RTover", 200, 200}, {43, "RTsub", 200, 50},
        {46, "RTmult", 25, 10},  {48, "RTekva", 3, 40},    {51, "RTbland", 100, 100},
        {53, "RTproc", 200, 10}, {54, "RTekva", 4, 10},    {58, "RTdiv", 500, 15},
        {59, "RTproc", 500, 10}, {61, "RTsub", 200, 100},  {64, "RTekva", 5, 10},
        {66, "RTmult", 100, 12},
    };
    // Together these reach each special case of checkRow: the dot of Swedish and Danish, the
    // German colon and its percent word without a blank in front, and the Finnish endings.
    const char* languages[] = {"swe", "eng", "ger", "dan", "fin"};
    for (const auto& r : journey) {
        for (const char* lang : languages) {
            QTest::addRow("room %d %s %s", r.number, r.key, lang)
                << Room{QLatin1String(r.key), r.a, r.b, r.number, QLatin1String(lang)};
        }
    }
    // Equations of kind 2 without ordered numbers, as from room 50 on.
    QTest::newRow("RTekva 2 beyond room 50") << Room{"RTekva", 2, 30, 60, "eng"};
}

// Seeds the generator anew before each set, so a row depends on its seed alone and the seed named
// in a failure is enough to draw it again. Single rows are judged inside the loop; what must turn
// up somewhere among the seeds is collected there and judged after it.
void TestArithmeticTasks::generatorsAgreeWithTheShownProblems() {
    QFETCH(Room, room);
    const Kind kind = *kindForKey(room.key);
    // These three kinds may repeat an answer within a set; for the others the answers must all
    // differ.
    const bool distinct = kind != Kind::Div && kind != Kind::Over && kind != Kind::Ekva;
    QSet<int> operations;
    QSet<int> equationKinds;
    int estimateTies = 0;
    bool negativeOrZero = false;
    bool unordered = false; // a subtraction equation x - X = Y with Y below X
    for (int seed = 1; seed <= SeedCount; ++seed) {
        platform::Random::seed(std::uint32_t(seed));
        const ProblemSet rows = generateProblems({kind, room.a, room.b, room.number, room.lang});
        QSet<QString> answers;
        for (const Problem& p : rows) {
            QString problem;
            if (kind == Kind::Ekva) {
                int k = 0;
                problem = checkEquation(room, p, &k);
                equationKinds.insert(k);
                static const QRegularExpression subtraction(
                    QStringLiteral("^  x - +(\\d+) = +(\\d+)$"));
                const auto m = subtraction.match(p.text);
                // Remembers whether any subtraction equation had its right side below the number
                // taken away, as in x - 12 = 3. The test after the loop compares this with the
                // room number.
                unordered =
                    unordered || (m.hasMatch() && m.captured(2).toInt() < m.captured(1).toInt());
            } else {
                Operation op{};
                problem = checkRow(room, p, &op);
                operations.insert(int(op));
                const auto parsed = parseBinary(p.text);
                // The quotient ends in exactly one half when twice the remainder equals the
                // divisor: 150 / 12 leaves 6, and 2 * 6 = 12. The text is parsed again here, so an
                // unreadable row has to be passed over until the check below reports it.
                if (kind == Kind::Over && op == Operation::Div && parsed &&
                    2 * (parsed->first % parsed->second) == parsed->second) {
                    ++estimateTies;
                }
            }
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(problem)));
            negativeOrZero = negativeOrZero || p.expected.toInt() <= 0;
            answers.insert(p.expected);
        }
        if (distinct) {
            // The set drops repeated answers, so it reaches the full count only if the ten rows
            // have ten different ones.
            QVERIFY2(answers.size() == ProblemCount,
                     qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }
    if (kind == Kind::Bland || kind == Kind::Over) {
        QCOMPARE(operations.size(), 4);
    }
    // Without a half among the rows, rounding to even and rounding up would give the same answers,
    // and the test would prove nothing about the rule.
    if (kind == Kind::Over) {
        QVERIFY2(estimateTies > 0, "no estimate division with a half came up");
    }
    if (kind == Kind::Bland) {
        QVERIFY2(negativeOrZero, "mixed subtraction never went to zero or below");
    }
    if (kind == Kind::Sub || kind == Kind::Add || kind == Kind::Mult) {
        QVERIFY(!negativeOrZero);
    }
    // The comparison works both ways: below room 50 not one unordered equation may appear, and
    // from room 50 on at least one must. The extra row for room 60 supplies the second case.
    if (kind == Kind::Ekva && room.a == 2) {
        QCOMPARE(equationKinds, (QSet<int>{1, 2}));
        QCOMPARE(unordered, room.number >= 50);
    }
    if (kind == Kind::Ekva && room.a == 5) {
        QVERIFY2(negativeOrZero, "type 5 never gave x zero or below");
    }
}

// Parameters the journey never passes: the room gets ten rows at once, repeats where no ten
// different answers exist, and every answer still fits its problem.
void TestArithmeticTasks::parametersTooNarrowStillGiveTenRows() {
    // With both limits at 2 the sole sum is 2 + 2, so ten different answers cannot exist. A
    // generator that went on looking for them would hang here.
    platform::Random::seed(3);
    for (const Problem& p : generateProblems({Kind::Add, 2, 2, 1, "eng"})) {
        QCOMPARE(p.text, QStringLiteral("        2 +    2 ="));
        QCOMPARE(p.expected, QStringLiteral("4"));
    }
    // No estimate division can have X above ten times Y here.
    for (const Problem& p : generateProblems({Kind::Over, 2, 2, 1, "eng"})) {
        // checkRow cannot judge these rows: both limits give operands of 12, and a division would
        // need the first to be above 120. So the test asks only that the text can be read and the
        // answer is not negative.
        const auto parsed = parseBinary(p.text);
        QVERIFY(parsed);
        QVERIFY(p.expected.toInt() >= 0);
    }
    for (const Problem& p : generateProblems({Kind::Ekva, 3, 2, 48, "eng"})) {
        int k = 0;
        QCOMPARE(checkEquation({"RTekva", 3, 2, 48, "eng"}, p, &k), QString());
    }
}

void TestArithmeticTasks::equationTypesChooseTheirKinds_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("kinds");
    // The first kind listed is the one whose share is measured. In type 5 that is kind 4 with one
    // row in five, which leaves four in five to kind 5.
    QTest::addColumn<double>("shareOfFirst");
    QTest::newRow("type 1") << 1 << QList<int>{1} << 1.0;
    QTest::newRow("type 2") << 2 << QList<int>{1, 2} << 0.5;
    QTest::newRow("type 3") << 3 << QList<int>{3} << 1.0;
    QTest::newRow("type 4") << 4 << QList<int>{3, 4} << 0.5;
    QTest::newRow("type 5") << 5 << QList<int>{4, 5} << 0.2;
}

void TestArithmeticTasks::equationTypesChooseTheirKinds() {
    QFETCH(int, type);
    QFETCH(QList<int>, kinds);
    QFETCH(double, shareOfFirst);
    // The same parameters are written out again in the call below, and the two must agree, or the
    // rows would be judged by the limits of another room. Room 40 keeps the ordered form of the
    // subtraction equations.
    const Room room{"RTekva", type, 10, 40, "swe"};
    std::map<int, int> seen;
    const int visits = 500;
    for (int seed = 1; seed <= visits; ++seed) {
        platform::Random::seed(std::uint32_t(seed) * 7919u);
        for (const Problem& p : generateProblems({Kind::Ekva, type, 10, 40, "swe"})) {
            int k = 0;
            QCOMPARE(checkEquation(room, p, &k), QString());
            ++seen[k];
        }
    }
    // The number of kinds seen and the search for each listed one together show that no other kind
    // was drawn.
    QCOMPARE(int(seen.size()), int(kinds.size()));
    for (int k : kinds) {
        QVERIFY(seen.count(k));
    }
    const double share = seen[kinds.front()] / double(visits * ProblemCount);
    // With 5000 rows the spread of a share is about 0.007 at most, so 0.03 allows for chance but
    // still tells 0.2 from 0.5.
    QVERIFY2(std::abs(share - shareOfFirst) < 0.03, qPrintable(QString::number(share)));
}

// The captions are written out by hand, which also holds the layout rules of blanksFor and column
// to fixed texts. The third column is the room's first parameter, from which the width hint comes,
// not an operand.
void TestArithmeticTasks::captions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    const int add = int(Operation::Add);
    const int sub = int(Operation::Sub);
    const int mult = int(Operation::Mult);
    const int div = int(Operation::Div);
    const QString dot(Dot);
    // Narrow columns (width hint up to 100): the first operand four blanks further in.
    QTest::newRow("add narrow swe") << "RTadd" << add << 12 << 7 << 12 << "swe"
                                    << "        7 +  12 =";
    // Three digits get four blanks as the first operand and none as the second, so the sign and
    // 100 touch. This is the case a tidy-up of the spacing would break first.
    QTest::newRow("add narrow 3 digits") << "RTadd" << add << 100 << 105 << 100 << "eng"
                                         << "    105 +100 =";
    // Wide columns (hint above 100).
    QTest::newRow("add wide eng") << "RTadd" << add << 200 << 150 << 5 << "eng"
                                  << "  150 +     5 =";
    QTest::newRow("sub wide 2 digits") << "RTsub" << sub << 200 << 25 << 10 << "fin"
                                       << "    25 -    10 =";
    QTest::newRow("sub wide 4 digits") << "RTsub" << sub << 200 << 1234 << 205 << "ger"
                                       << "1234 -  205 =";
    // The multiplication sign: a dot in Swedish and Danish.
    QTest::newRow("mult swe") << "RTmult" << mult << 8 << 7 << 9 << "swe"
                              << "        7  " + dot + "    9 =";
    QTest::newRow("mult dan") << "RTmult" << mult << 8 << 7 << 9 << "dan"
                              << "        7  " + dot + "    9 =";
    QTest::newRow("mult eng") << "RTmult" << mult << 8 << 7 << 9 << "eng"
                              << "        7   x    9 =";
    QTest::newRow("mult ger") << "RTmult" << mult << 8 << 7 << 9 << "ger"
                              << "        7   x    9 =";
    QTest::newRow("mult fin") << "RTmult" << mult << 8 << 7 << 9 << "fin"
                              << "        7   x    9 =";
    // Division: ":" in German; width hint A div 10.
    QTest::newRow("div ger") << "RTdiv" << div << 100 << 42 << 6 << "ger"
                             << "      42 :    6 =";
    QTest::newRow("div eng") << "RTdiv" << div << 100 << 42 << 6 << "eng"
                             << "      42 /    6 =";
    QTest::newRow("div swe 500") << "RTdiv" << div << 500 << 120 << 15 << "swe"
                                 << "    120 /  15 =";
    QTest::newRow("bland div ger") << "RTbland" << div << 100 << 36 << 4 << "ger"
                                   << "      36 :    4 =";
    QTest::newRow("bland mult dan") << "RTbland" << mult << 100 << 12 << 3 << "dan"
                                    << "      12  " + dot + "    3 =";
    QTest::newRow("bland sub eng") << "RTbland" << sub << 100 << 5 << 60 << "eng"
                                   << "        5 -  60 =";
    // Estimates end in "^" and keep " /" in German.
    QTest::newRow("over div ger") << "RTover" << div << 200 << 150 << 12 << "ger"
                                  << "  150  /    12 ^";
    QTest::newRow("over mult swe") << "RTover" << mult << 200 << 150 << 6 << "swe"
                                   << "  150  " + dot + "     6 ^";
    QTest::newRow("over mult eng") << "RTover" << mult << 200 << 150 << 6 << "eng"
                                   << "  150  x     6 ^";
    QTest::newRow("over add fin") << "RTover" << add << 200 << 12 << 210 << "fin"
                                  << "    12  +  210 ^";
    QTest::newRow("over sub dan") << "RTover" << sub << 200 << 99 << 99 << "dan"
                                  << "    99  -    99 ^";
    // p % of base.
    QTest::newRow("procav swe") << "RTprocav" << mult << 100 << 30 << 50 << "swe"
                                << "      30 % av   50 =";
    QTest::newRow("procav eng") << "RTprocav" << mult << 100 << 30 << 50 << "eng"
                                << "      30 % of   50 =";
    QTest::newRow("procav ger") << "RTprocav" << mult << 100 << 30 << 50 << "ger"
                                << "      30 % von   50 =";
    QTest::newRow("procav dan") << "RTprocav" << mult << 100 << 30 << 50 << "dan"
                                << "      30 % af   50 =";
    // Finnish has no word between the percent sign and the base; the ending on the base does its
    // work. 50 takes the ending for tens, and the row with 200 below takes the one for hundreds.
    QTest::newRow("procav fin") << "RTprocav" << mult << 100 << 30 << 50 << "fin"
                                << "      30 %   50:st\u00e4 =";
    QTest::newRow("procav fin 3 digits") << "RTprocav" << mult << 200 << 100 << 150 << "fin"
                                         << "    100 % 150:st\u00e4 =";
    QTest::newRow("procav fin hundreds") << "RTprocav" << mult << 200 << 20 << 200 << "fin"
                                         << "      20 % 200:sta =";
    // What percent is X of Y.
    QTest::newRow("proc swe") << "RTproc" << div << 200 << 30 << 50 << "swe"
                              << "      30  av   50 =";
    QTest::newRow("proc eng") << "RTproc" << div << 200 << 30 << 50 << "eng"
                              << "      30  of   50 =";
    QTest::newRow("proc ger") << "RTproc" << div << 200 << 30 << 50 << "ger"
                              << "      30 von   50 =";
    QTest::newRow("proc dan") << "RTproc" << div << 200 << 30 << 50 << "dan"
                              << "      30  af   50 =";
    QTest::newRow("proc fin") << "RTproc" << div << 500 << 100 << 250 << "fin"
                              << "    100  / 250 =";
}

void TestArithmeticTasks::captions() {
    QFETCH(QString, key);
    QFETCH(int, operation);
    QFETCH(int, a);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QCOMPARE(problemText(*kindForKey(key), Operation(operation), a, first, second, lang), text);
}

// Walks through the whole tables, so it reaches the languages that the journey rows leave out. The
// blanks around a word are compared as well.
void TestArithmeticTasks::percentWordsOfEveryLanguage() {
    for (const auto& [lang, word] : OfWords) {
        QCOMPARE(percentOfWord(lang), word);
    }
    for (const auto& [lang, word] : WhatWords) {
        QCOMPARE(percentWhatWord(lang), word);
    }
    QCOMPARE(equationText(1, 5, 12), QStringLiteral("  x +   5 = 12"));
    QCOMPARE(equationText(2, 12, 3), QStringLiteral("  x - 12 =   3"));
    QCOMPARE(equationText(3, 4, 20), QStringLiteral("      4x = 20"));
    QCOMPARE(equationText(4, 7, 9), QStringLiteral("    x /  7 =   9"));
    // The fourth argument, the right side, is given for kind 5 alone. It stands unpadded, as the 8
    // in the next line shows, while the two numbers before it are padded.
    QCOMPARE(equationText(5, 3, 15, 42), QStringLiteral("  3x +15 = 42"));
    QCOMPARE(equationText(5, 12, 20, 8), QStringLiteral("12x +20 = 8"));
}

void TestArithmeticTasks::exactAnswers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("testAnswer");
    QTest::addColumn<bool>("right");
    const QString code = QStringLiteral("tbnhx7");
    QTest::newRow("same text") << "RTadd"
                               << "7"
                               << "7" << code << true;
    QTest::newRow("leading zero") << "RTadd"
                                  << "7"
                                  << "07" << code << false;
    QTest::newRow("leading blank") << "RTadd"
                                   << "7"
                                   << " 7" << code << false;
    QTest::newRow("trailing blank") << "RTsub"
                                    << "7"
                                    << "7 " << code << false;
    QTest::newRow("empty") << "RTmult"
                           << "7"
                           << "" << code << false;
    QTest::newRow("negative") << "RTbland"
                              << "-3"
                              << "-3" << code << true;
    QTest::newRow("sign lost") << "RTbland"
                               << "-3"
                               << "3" << code << false;
    QTest::newRow("zero") << "RTekva"
                          << "0"
                          << "0" << code << true;
    // A single percent sign at the end is forgiven where a percentage is asked for. Two are not,
    // and in the percent-of room, where the answer is an amount, even one makes the answer wrong.
    QTest::newRow("proc with percent") << "RTproc"
                                       << "60"
                                       << "60%" << code << true;
    QTest::newRow("proc without percent") << "RTproc"
                                          << "60"
                                          << "60" << code << true;
    QTest::newRow("proc two percents") << "RTproc"
                                       << "60"
                                       << "60%%" << code << false;
    QTest::newRow("procav keeps percent") << "RTprocav"
                                          << "60"
                                          << "60%" << code << false;
    QTest::newRow("estimate inside") << "RTover"
                                     << "150"
                                     << "140" << code << true;
    // An estimate is read as a number, so a blank in front does no harm, whereas an exact answer
    // with one is wrong.
    QTest::newRow("estimate with blanks") << "RTover"
                                          << "150"
                                          << " 140" << code << true;
    QTest::newRow("estimate no number") << "RTover"
                                        << "150"
                                        << "14O" << code << false;
    // Text that is no number must be refused before the window is asked. QString::toInt gives 0 on
    // failure, and 0 lies within the window of an exact 0, so letters or an empty field would
    // otherwise count as right.
    QTest::newRow("estimate letters at 0") << "RTover"
                                           << "0"
                                           << "ABC" << code << false;
    QTest::newRow("estimate empty at 0") << "RTover"
                                         << "0"
                                         << "" << code << false;
    // The first letter against TestAnswer: only the one-letter value of test mode matches.
    QTest::newRow("test mode X") << "RTadd"
                                 << "7"
                                 << "X"
                                 << "X" << true;
    QTest::newRow("test mode X first") << "RTdiv"
                                       << "7"
                                       << "XYZ"
                                       << "X" << true;
    QTest::newRow("test mode lower x") << "RTekva"
                                       << "7"
                                       << "x"
                                       << "X" << true;
    QTest::newRow("test mode estimate") << "RTover"
                                        << "150"
                                        << "X"
                                        << "X" << true;
    QTest::newRow("test mode proc") << "RTproc"
                                    << "60"
                                    << "X%"
                                    << "X" << true;
    QTest::newRow("test mode X not first") << "RTadd"
                                           << "7"
                                           << "8X"
                                           << "X" << false;
    // The typed text equals the code apart from letter case and is still wrong, since just its
    // first letter is held against the whole of testAnswer. A code of several letters can
    // therefore not be matched.
    QTest::newRow("code typed") << "RTadd"
                                << "7"
                                << "TBNHX7" << code << false;
    QTest::newRow("code typed lower") << "RTadd"
                                      << "7" << code << code << false;
}

void TestArithmeticTasks::exactAnswers() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QString, testAnswer);
    QFETCH(bool, right);
    QCOMPARE(isRightAnswer(*kindForKey(key), typed, expected, testAnswer), right);
}

void TestArithmeticTasks::estimateWindow_data() {
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("estimate");
    QTest::addColumn<bool>("right");
    // The window is a tenth to each side with its edges included. For 155 it runs from 139.5 to
    // 170.5, so 140 and 170 are right; for 5 it leaves only 5, and for 0 only 0. 5460 is 210 * 26,
    // the largest product an estimate room with 200 and 200 can ask for, and both its edges are
    // whole numbers.
    const struct {
        int exact;
        int estimate;
        bool right;
    } rows[] = {
        {150, 135, true},   {150, 165, true},    {150, 134, false},   {150, 166, false},
        {150, 150, true},   {155, 139, false},   {155, 140, true},    {155, 170, true},
        {155, 171, false},  {10, 9, true},       {10, 11, true},      {10, 8, false},
        {10, 12, false},    {5, 5, true},        {5, 4, false},       {5, 6, false},
        {0, 0, true},       {0, 1, false},       {0, -1, false},      {-150, -135, true},
        {-150, -165, true}, {-150, -134, false}, {-150, -166, false}, {-150, 150, false},
        {5460, 4914, true}, {5460, 6006, true},  {5460, 4913, false}, {5460, 6007, false},
    };
    for (const auto& r : rows) {
        QTest::addRow("%d for %d", r.estimate, r.exact) << r.exact << r.estimate << r.right;
    }
}

// Asks the window directly and again through the judging of typed text, so that the two cannot
// drift apart.
void TestArithmeticTasks::estimateWindow() {
    QFETCH(int, exact);
    QFETCH(int, estimate);
    QFETCH(bool, right);
    QCOMPARE(withinEstimate(exact, estimate), right);
    QCOMPARE(isRightAnswer(Kind::Over, QString::number(estimate), QString::number(exact),
                           QStringLiteral("tbnhx7")),
             right);
}

// The window in whole numbers: 9E <= 10P <= 11E (mirrored for negative E). Every exact value an
// estimate room can draw, and beyond, must agree with it at every whole estimate.
void TestArithmeticTasks::estimateWindowMatchesExactArithmetic() {
    for (int e = -6000; e <= 6000; ++e) {
        // Ten times the estimate is compared, which avoids fractions: for 155 the limits are 1395
        // and 1705, so 140 is inside and 139 outside. For a negative value the factors change
        // places to keep the lower limit below the upper one.
        const int lo = e >= 0 ? 9 * e : 11 * e;
        const int hi = e >= 0 ? 11 * e : 9 * e;
        // A fifth is twice the window, so estimates on both sides of each edge are tried. The 2
        // added keeps that true near zero, where the fifth is 0.
        const int spread = std::abs(e) / 5 + 2;
        for (int estimate = e - spread; estimate <= e + spread; ++estimate) {
            const bool inside = 10 * estimate >= lo && 10 * estimate <= hi;
            // A plain comparison comes first because the loops make over fourteen million of them;
            // the message is built only for a mismatch.
            if (withinEstimate(e, estimate) != inside) {
                QFAIL(qPrintable(QStringLiteral("%1 for %2").arg(estimate).arg(e)));
            }
        }
    }
}

// The label is filled with blanks to six characters, the mark included, and keeps at least one
// blank before the mark: "7    R", but "12345 R". A wrong exact answer ends in blanks and a wrong
// estimate in a dash. An empty field gives an empty label, right or wrong.
void TestArithmeticTasks::marks_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::newRow("right") << "RTadd" << true << "swe"
                           << "7"
                           << "7    R";
    QTest::newRow("right five digits") << "RTadd" << true << "eng"
                                       << "12345"
                                       << "12345 R";
    QTest::newRow("right Italian") << "RTadd" << true << "ita"
                                   << "7"
                                   << "7   Ok";
    QTest::newRow("wrong") << "RTadd" << false << "swe"
                           << "12"
                           << "12    ";
    QTest::newRow("wrong long") << "RTadd" << false << "swe"
                                << "12345"
                                << "12345  ";
    QTest::newRow("wrong estimate") << "RTover" << false << "eng"
                                    << "135"
                                    << "135  -";
    QTest::newRow("right estimate") << "RTover" << true << "eng"
                                    << "135"
                                    << "135  R";
    QTest::newRow("percent") << "RTproc" << true << "swe"
                             << "60%"
                             << "60%  R";
    QTest::newRow("empty right") << "RTadd" << true << "swe"
                                 << ""
                                 << "";
    QTest::newRow("empty wrong") << "RTover" << false << "swe"
                                 << ""
                                 << "";
}

void TestArithmeticTasks::marks() {
    QFETCH(QString, key);
    QFETCH(bool, right);
    QFETCH(QString, lang);
    QFETCH(QString, field);
    QFETCH(QString, label);
    // Runs the two steps together: the mark is chosen from the kind, the verdict and the language,
    // and then set behind the typed text.
    QCOMPARE(markLabelText(field, answerMark(*kindForKey(key), right, lang)), label);
}

// Nothing here needs a widget, so the test runs on a QCoreApplication and without a display. A
// test that makes widgets would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestArithmeticTasks)
#include "test_arithmetic_tasks.moc"
