// The units room and its lottery: every conversion of the four kinds, for many seeds, against a
// decimal value the test works out in millionths; the accepted forms of an answer; answers that
// binary reals judge wrong; the chance, the spin and the draw.
#include "platform/random.h"
#include "rooms/logic/units/units_rules.h"

#include <QSet>
#include <QTest>
#include <cmath>
#include <cstdint>

using namespace game::units;

namespace {

// One row as the test knows it: the units and the expected value in millionths,
// quantity × perQuantity + offset.
struct Expect {
    const char* from;
    const char* to;
    // In millionths each conversion in the tables below has a whole factor, down to 1 µm in m,
    // which is 1, so the expected values are exact and need no rounding.
    std::int64_t perQuantity;
    std::int64_t offset = 0;
};

// The 64-bit type matters: 200 km² in m², made ten times too large for the wrong answer, comes to
// 2,000,000,000,000,000 millionths.
constexpr std::int64_t M = 1000000;

// Rows count from 1 to 10 and the tables are read at row - 1, so a row outside that range must not
// be passed. The mile flag changes lengths rows 6 and 7 alone.
Expect expect(int kind, int row, bool mile) {
    // The blank entries are rows 6 and 7, which depend on the language and are returned before
    // this table is read.
    static const Expect lengths[10] = {
        {"m", "cm", 100 * M},   {"cm", "mm", 10 * M}, {"mm", "m", 1000}, {"km", "m", 1000 * M},
        {"dm", "m", M / 10},    {"", "", 0},          {"", "", 0},       {"cm", "m", M / 100},
        {"mm", "µm", 1000 * M}, {"µm", "m", 1}};
    static const Expect areas[10] = {{"m²", "dm²", 100 * M},    {"cm²", "mm²", 100 * M},
                                     {"mm²", "cm²", M / 100},   {"m²", "cm²", 10000 * M},
                                     {"dm²", "m²", M / 100},    {"dm²", "mm²", 10000 * M},
                                     {"mm²", "dm²", M / 10000}, {"cm²", "m²", M / 10000},
                                     {"m²", "dm²", 100 * M},    {"km²", "m²", M * M}};
    static const Expect volumes[10] = {
        {"l", "dl", 10 * M},     {"dl", "cl", 10 * M}, {"cl", "ml", 10 * M}, {"l", "ml", 1000 * M},
        {"m³", "dm³", 1000 * M}, {"dm³", "l", M},      {"ml", "l", 1000},    {"cm³", "ml", M},
        {"dl", "l", M / 10},     {"m³", "l", 1000 * M}};
    static const Expect kelvin{"°C", "K", M, 273150000};
    static const Expect celsius{"K", "°C", M, -273150000};
    static const Expect fahrenheit{"°C", "°F", 1800000, 32 * M};
    switch (kind) {
    case 1:
        // Both variants of a row share one factor (3 mil are 30000 m, 3 km are 30000 dm), so the
        // unit names are what tells them apart.
        if (row == 6)
            return mile ? Expect{"mil", "m", 10000 * M} : Expect{"km", "dm", 10000 * M};
        if (row == 7)
            return mile ? Expect{"km", "mil", M / 10} : Expect{"cm", "dm", M / 10};
        return lengths[row - 1];
    case 2:
        return areas[row - 1];
    case 3:
        return volumes[row - 1];
    default:
        // The three temperature conversions repeat down the ten rows: rows 1, 4, 7 and 10 give
        // kelvin, 2, 5 and 8 celsius, 3, 6 and 9 fahrenheit. For 1 °C in °F the sum is 1800000 +
        // 32000000, which is 33.8.
        return row % 3 == 1 ? kelvin : row % 3 == 2 ? celsius : fahrenheit;
    }
}

// Millionths as the shortest decimal text.
QString decimalText(std::int64_t millionths) {
    // The sign is set aside first: the remainder of a negative number is negative too, and a value
    // between -1 and 0 would lose its minus with a whole part of 0.
    const bool negative = millionths < 0;
    const std::int64_t a = negative ? -millionths : millionths;
    QString text = QString::number(a / M);
    // Padding to six digits keeps the zeros after the point: 7000 becomes "007000", then "007",
    // and the text is 0.007. A whole number loses all six zeros and gets no point.
    QString fraction = QStringLiteral("%1").arg(a % M, 6, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return (negative ? QStringLiteral("-") : QString()) + text;
}

// The comparison the rooms used to make: the quantity times the factor as a binary real against
// the typed text read as one.
bool binaryJudge(int quantity, double factor, const QString& typed) {
    return quantity * factor == typed.toDouble();
}

const std::array<int, RowCount> NoTickets{};

} // namespace

class TestUnitsRules : public QObject {
    Q_OBJECT

private slots:
    void everyConversion_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("language");
        QTest::newRow("lengths, swe") << 1 << "swe";
        QTest::newRow("lengths, eng") << 1 << "eng";
        QTest::newRow("lengths, nor") << 1 << "nor";
        QTest::newRow("lengths, ger") << 1 << "ger";
        // The Scandinavian mile is a Swedish and Norwegian unit only.
        QTest::newRow("lengths, fin") << 1 << "fin";
        QTest::newRow("lengths, dut") << 1 << "dut";
        QTest::newRow("lengths, dan") << 1 << "dan";
        QTest::newRow("areas") << 2 << "swe";
        QTest::newRow("volumes") << 3 << "eng";
        QTest::newRow("temperatures") << 4 << "swe";
    }
    void everyConversion() {
        QFETCH(int, kind);
        QFETCH(QString, language);
        const bool mile = language == "swe" || language == "nor";
        QSet<int> quantities;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            platform::Random::seed(seed);
            UnitsRound round;
            round.start(kindFor(kind), language);
            for (int r = 1; r <= RowCount; ++r) {
                QCOMPARE(round.currentRow(), r);
                const Row& row = round.row(r);
                const Expect e = expect(kind, r, mile);
                QVERIFY(row.quantity >= 1 && row.quantity <= 200);
                quantities.insert(row.quantity);
                QCOMPARE(row.conversion.from, QString::fromUtf8(e.from));
                QCOMPARE(row.conversion.to, QString::fromUtf8(e.to));
                const QString text = decimalText(row.quantity * e.perQuantity + e.offset);
                QCOMPARE(row.expected.text(), text);
                QString comma = text;
                comma.replace(QLatin1Char('.'), QLatin1Char(','));
                const QString zero = text.contains(QLatin1Char('.')) ? text + QLatin1Char('0')
                                                                     : text + QStringLiteral(".0");
                for (const QString& form : {text, comma, zero, QStringLiteral(" %1 ").arg(text)})
                    QVERIFY2(isRightAnswer(form, row.expected, {}), qPrintable(form));
                const QString wrong = decimalText(row.quantity * e.perQuantity * 10 + e.offset);
                QVERIFY2(!isRightAnswer(wrong, row.expected, {}), qPrintable(wrong));
                const bool right = round.answer(r % 2 ? text : wrong, {}).value();
                QCOMPARE(right, r % 2 == 1);
            }
            QVERIFY(round.done());
            QCOMPARE(round.rightAnswers(), 5);
            QCOMPARE(round.tickets(), (std::array<int, RowCount>{1, 0, 3, 0, 5, 0, 7, 0, 9, 0}));
            QVERIFY(!round.answer(QStringLiteral("1"), {}).has_value());
        }
        QVERIFY(quantities.contains(1) && quantities.contains(200));
    }

    void answerForms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Lengths row 3 with quantity 7: 7 mm = 0.007 m.
        QTest::newRow("point") << "0.007" << true;
        QTest::newRow("comma") << "0,007" << true;
        QTest::newRow("trailing zero") << "0.0070" << true;
        QTest::newRow("no leading zero") << ".007" << true;
        QTest::newRow("exponent") << "7E-3" << true;
        QTest::newRow("plus sign") << "+0.007" << true;
        QTest::newRow("ten times") << "0.07" << false;
        QTest::newRow("two points") << "0.0.7" << false;
        QTest::newRow("with the unit") << "0.007 m" << false;
        QTest::newRow("letters") << "ABC" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("sign alone") << "-" << false;
        QTest::newRow("a very long number") << "0.00700000000000000000000000000001" << false;
        QTest::newRow("huge") << "7E999" << false;
        QTest::newRow("test answer") << "k" << true;
    }
    void answerForms() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const Decimal expected = expectedValue(conversion(Kind::Lengths, 3, "swe"), 7);
        QCOMPARE(expected.text(), QStringLiteral("0.007"));
        // Written as a German or French pupil writes it, and read back the same.
        QCOMPARE(expected.text(u','), QStringLiteral("0,007"));
        QVERIFY(Decimal::read(expected.text(u',')) == expected);
        QCOMPARE(isRightAnswer(typed, expected, QStringLiteral("K")), right);
    }

    // Answers right as decimals that a comparison of binary reals judges wrong.
    void binaryRealsGetTheseWrong_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("typed");
        QTest::newRow("5 µm in m") << 1 << 10 << 5 << 0.000001 << "0.000005";
        QTest::newRow("3 dm in m") << 1 << 5 << 3 << 0.1 << "0.3";
        QTest::newRow("3 mm² in dm²") << 2 << 7 << 3 << 0.0001 << "0,0003";
    }
    void binaryRealsGetTheseWrong() {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, quantity);
        QFETCH(double, factor);
        QFETCH(QString, typed);
        QVERIFY(!binaryJudge(quantity, factor, QString(typed).replace(',', '.')));
        const Decimal expected = expectedValue(conversion(kindFor(kind), row, "swe"), quantity);
        QVERIFY(isRightAnswer(typed, expected, {}));
    }

    void labels_data() {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("task");
        QTest::newRow("one digit, metres") << 7 << "m"
                                           << "    7    m =";
        QTest::newRow("two digits, mile") << 42 << "mil"
                                          << "  42  mil =";
        QTest::newRow("three digits, µm") << 200 << "µm"
                                          << "200   µm =";
    }
    // A quantity gets two leading spaces for each digit it is short of three, and the unit is
    // padded to three characters, not bytes: "µm" gets one space and "km²" none.
    void labels() {
        QFETCH(int, quantity);
        QFETCH(QString, unit);
        QFETCH(QString, task);
        QCOMPARE(taskText(quantity, unit), task);
        QCOMPARE(paddedToUnit(QStringLiteral("m")), QStringLiteral("  m"));
        QCOMPARE(paddedToUnit(QStringLiteral("km²")), QStringLiteral("km²"));
    }

    void chance_data() {
        QTest::addColumn<int>("tickets");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("70") << 7 << "70" << true;
        QTest::newRow("70 %") << 7 << "70 %" << true;
        QTest::newRow("70%") << 7 << "70%" << true;
        QTest::newRow("0.7") << 7 << "0.7" << false;
        QTest::newRow("7") << 7 << "7" << false;
        QTest::newRow("100 for ten") << 10 << "100" << true;
        QTest::newRow("% first") << 1 << "%10" << false;
        QTest::newRow("test answer") << 3 << "kappa" << true;
    }
    // The chance is asked in percent, ten for each ticket: 7 tickets make 70. The fraction 0.7 and
    // the bare count 7 are wrong, and a percent sign may only follow the number.
    void chance() {
        QFETCH(int, tickets);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(lottery::chanceIsRight(typed, tickets, QStringLiteral("K")), right);
    }

    void spinRunsTwentyTwoTicksAndShowsWhereItStops() {
        for (int first = 1; first <= lottery::Numbers; ++first) {
            lottery::Spin spin;
            spin.start(first);
            int ticks = 0;
            int shown = 0;
            int interval = lottery::FirstInterval;
            while (spin.running()) {
                QCOMPARE(spin.interval(), interval);
                shown = spin.tick();
                // The first tick shows the starting number itself and 10 is followed by 1: from 9
                // the spin shows 9, 10, 1. The count is raised only after this check.
                QCOMPARE(shown, (first - 1 + ticks) % 10 + 1);
                ++ticks;
                // Each tick waits 25 longer than the one before, so the spin slows down until it
                // stops.
                interval += 25;
            }
            QCOMPARE(ticks, 22);
            QCOMPARE(spin.shown(), shown);
            QCOMPARE(spin.tick(), shown); // a stopped spin moves no more
        }
    }

    // A drawn number that is among the tickets gives "up", one that is not gives "left", and
    // having no tickets at all gives "down".
    void draw() {
        const std::array<int, RowCount> some{1, 0, 3, 0, 0, 0, 0, 0, 0, 10};
        QCOMPARE(lottery::ticketList(some), QStringLiteral("1  3  10  "));
        QCOMPARE(lottery::outcome(some, 3), QStringLiteral("up"));
        QCOMPARE(lottery::outcome(some, 10), QStringLiteral("up"));
        QCOMPARE(lottery::outcome(some, 2), QStringLiteral("left"));
        QCOMPARE(lottery::outcome(NoTickets, 2), QStringLiteral("down"));
        const std::array<int, RowCount> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(lottery::outcome(all, n), QStringLiteral("up"));
        QCOMPARE(lottery::expectedChance(7), QStringLiteral("70"));
    }
};

QTEST_GUILESS_MAIN(TestUnitsRules)
#include "test_units_rules.moc"
