/*
 * Works out and judges unit conversions exactly, as whole 64-bit numbers with a decimal scale, so
 * no answer depends on floating-point rounding. A round picks the conversion for its current row
 * from fixed tables, draws a quantity and stores the expected value; each answer is read into the
 * same decimal form and compared with it. The rows must be answered in order, since judging one is
 * what draws the next. The right rows then become ticket numbers, which the lottery functions turn
 * into a chance, a list and an outcome. The spin keeps its own state, and its caller is expected
 * to tick it until it stops running.
 */
#include "rooms/logic/units/units_rules.h"

#include "common/language_rules.h"
#include "platform/random.h"

#include <algorithm>
#include <limits>

namespace game::units {

namespace {

constexpr int MaxScale = 30;
// The largest magnitude that can still be multiplied by ten within 64 bits; mulTen and
// Decimal::read both rely on it.
constexpr std::int64_t Limit = std::numeric_limits<std::int64_t>::max() / 10;

// Leaves v untouched when it returns false, so normalise can stop in mid-loop with units and scale
// still describing the same number.
bool mulTen(std::int64_t& v) {
    if (v > Limit || v < -Limit)
        return false;
    v *= 10;
    return true;
}

const QChar Micro(0x00B5);
const QChar Square(0x00B2);
const QChar Cube(0x00B3);
const QChar Degree(0x00B0);

QString sq(const char* unit) {
    return QString::fromLatin1(unit) + Square;
}
QString cu(const char* unit) {
    return QString::fromLatin1(unit) + Cube;
}
QString deg(char scale) {
    return QString(Degree) + QLatin1Char(scale);
}
QString micrometre() {
    return QString(Micro) + QLatin1Char('m');
}

bool usesMile(const QString& lang) {
    return common::languageRules(lang).milesInUnits;
}

// factor > 0 multiplies, factor < 0 divides by −factor (a power of ten).
Conversion make(QString from, QString to, std::int64_t factor) {
    Conversion c{std::move(from), std::move(to), 1, 0, {}};
    if (factor > 0) {
        c.multiply = factor;
    } else {
        for (std::int64_t f = -factor; f > 1; f /= 10)
            ++c.divide;
    }
    return c;
}

// The default branch serves row 10 and also any row outside the table. With the mile, row 6 uses 1
// mil = 10000 m and row 7 divides km by ten.
Conversion lengths(int row, const QString& lang) {
    const bool mile = usesMile(lang);
    switch (row) {
    case 1:
        return make("m", "cm", 100);
    case 2:
        return make("cm", "mm", 10);
    case 3:
        return make("mm", "m", -1000);
    case 4:
        return make("km", "m", 1000);
    case 5:
        return make("dm", "m", -10);
    case 6:
        return mile ? make("mil", "m", 10000) : make("km", "dm", 10000);
    case 7:
        return mile ? make("km", "mil", -10) : make("cm", "dm", -10);
    case 8:
        return make("cm", "m", -100);
    case 9:
        return make("mm", micrometre(), 1000);
    default:
        return make(micrometre(), "m", -1000000);
    }
}

// Area factors are the squares of the length factors: dm to mm is 100, so dm² to mm² is 10000.
Conversion areas(int row) {
    switch (row) {
    case 1:
        return make(sq("m"), sq("dm"), 100);
    case 2:
        return make(sq("cm"), sq("mm"), 100);
    case 3:
        return make(sq("mm"), sq("cm"), -100);
    case 4:
        return make(sq("m"), sq("cm"), 10000);
    case 5:
        return make(sq("dm"), sq("m"), -100);
    case 6:
        return make(sq("dm"), sq("mm"), 10000);
    case 7:
        return make(sq("mm"), sq("dm"), -10000);
    case 8:
        return make(sq("cm"), sq("m"), -10000);
    case 9:
        return make(sq("m"), sq("dm"), 100);
    default:
        return make(sq("km"), sq("m"), 1000000);
    }
}

Conversion volumes(int row) {
    switch (row) {
    case 1:
        return make("l", "dl", 10);
    case 2:
        return make("dl", "cl", 10);
    case 3:
        return make("cl", "ml", 10);
    case 4:
        return make("l", "ml", 1000);
    case 5:
        return make(cu("m"), cu("dm"), 1000);
    case 6:
        return make(cu("dm"), "l", 1);
    case 7:
        return make("ml", "l", -1000);
    case 8:
        return make(cu("cm"), "ml", 1);
    case 9:
        return make("dl", "l", -10);
    default:
        return make(cu("m"), "l", 1000);
    }
}

// Kelvin = Celsius + 273.15; Fahrenheit = Celsius × 1.8 + 32.
Conversion temperatures(int row) {
    switch (row % 3) {
    case 1: {
        Conversion c = make(deg('C'), "K", 1);
        c.add = Decimal(27315, 2);
        return c;
    }
    case 2: {
        Conversion c = make("K", deg('C'), 1);
        c.add = Decimal(-27315, 2);
        return c;
    }
    default: {
        // The factor 1.8 is held as 18 / 10 to stay exact: 20 °C gives 360 / 10 + 32 = 68 °F.
        Conversion c = make(deg('C'), deg('F'), 18);
        c.divide = 1;
        c.add = Decimal(32, 0);
        return c;
    }
    }
}

QString padded(const QString& unit, int width) {
    return QString(std::max<int>(0, width - int(unit.size())), QLatin1Char(' ')) + unit;
}

} // namespace

Kind kindFor(int number) {
    return number >= 1 && number <= 4 ? Kind(number) : Kind::Lengths;
}

// ---- Decimal ----

Decimal::Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {
    normalise();
}

// Brings every number to one form, without trailing zeros in its decimals, which is what lets
// operator== compare the fields directly: 70 at scale 4 becomes 7 at scale 3. A scale that stays
// negative means the number does not fit in 64 bits, and read tests for that.
void Decimal::normalise() {
    while (scale_ < 0 && mulTen(units_))
        ++scale_;
    while (scale_ > 0 && units_ % 10 == 0) {
        units_ /= 10;
        --scale_;
    }
    if (units_ == 0)
        scale_ = 0;
}

std::optional<Decimal> Decimal::read(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    std::int64_t units = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    int dropped = 0; // significant digits past what 64 bits hold
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' || c == u',') {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        // isDigit also accepts digits of other scripts, but the subtraction of '0' below holds
        // only for 0 to 9.
        if (!c.isDigit() || c.unicode() > '9')
            break;
        ++digits;
        const int d = c.unicode() - '0';
        if (units >= Limit) {
            // More digits than any quantity needs: only zeros may follow a full mantissa.
            if (d != 0)
                return std::nullopt;
            // A zero before the point still makes the number ten times larger, so it is counted
            // and later taken off the scale; a zero after the point changes nothing.
            if (!point)
                ++dropped;
            continue;
        }
        // Cannot overflow, because units is below Limit here.
        units = units * 10 + d;
        if (point)
            ++scale;
    }
    if (digits == 0)
        return std::nullopt;
    int exponent = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            expNegative = t[i++] == u'-';
        int expDigits = 0;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() <= '9'; ++i) {
            // The cap keeps a long run of exponent digits from overflowing int.
            exponent = std::min(exponent * 10 + (t[i].unicode() - '0'), 1000);
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    // Anything left over rejects the whole text, so "12 cm" is not read as 12.
    if (i != t.size())
        return std::nullopt;
    // For "7E-6" this is 0 - 0 + 6, giving 7 at scale 6.
    scale = scale - dropped - exponent;
    Decimal d;
    d.units_ = negative ? -units : units;
    d.scale_ = scale;
    d.normalise();
    if (d.scale_ < 0 || d.scale_ > MaxScale) {
        // Too large or too small to be any answer; kept unequal to every expected value.
        if (d.units_ != 0)
            return Decimal(std::numeric_limits<std::int64_t>::max(), 0);
        d.scale_ = 0;
    }
    return d;
}

// The product is not checked for overflow, so callers must keep it within 64 bits.
Decimal Decimal::times(std::int64_t factor) const {
    return Decimal(units_ * factor, scale_);
}

// Only the scale moves, so no digits are lost: 150 divided by 10^3 is 150 at scale 3, normalised
// to 0.15.
Decimal Decimal::dividedByPowerOfTen(int power) const {
    return Decimal(units_, scale_ + power);
}

// Raises the number with fewer decimals to the other's scale before adding: 20 + 273.15 becomes
// 2000 + 27315 at scale 2, or 293.15.
Decimal Decimal::plus(const Decimal& other) const {
    std::int64_t a = units_;
    std::int64_t b = other.units_;
    int scale = std::max(scale_, other.scale_);
    for (int s = scale_; s < scale; ++s)
        a *= 10;
    for (int s = other.scale_; s < scale; ++s)
        b *= 10;
    return Decimal(a + b, scale);
}

bool Decimal::operator==(const Decimal& other) const {
    return units_ == other.units_ && scale_ == other.scale_;
}

QString Decimal::text(QChar point) const {
    QString digits = QString::number(units_ < 0 ? -units_ : units_);
    if (scale_ > 0) {
        // Pads so that at least one digit stands before the point: 7 at scale 3 becomes "0007",
        // then "0.007".
        if (digits.size() <= scale_)
            digits = QString(scale_ - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - scale_, point);
    }
    return (units_ < 0 ? QStringLiteral("-") : QString()) + digits;
}

// ---- Conversions ----

Conversion conversion(Kind kind, int row, const QString& languageCode) {
    switch (kind) {
    case Kind::Areas:
        return areas(row);
    case Kind::Volumes:
        return volumes(row);
    case Kind::Temperatures:
        return temperatures(row);
    case Kind::Lengths:
        break;
    }
    return lengths(row, languageCode);
}

Decimal expectedValue(const Conversion& c, int quantity) {
    return Decimal(quantity, 0).times(c.multiply).dividedByPowerOfTen(c.divide).plus(c.add);
}

QString paddedFromUnit(const QString& unit) {
    return padded(unit, 4);
}
QString paddedToUnit(const QString& unit) {
    return padded(unit, 3);
}

QString taskText(int quantity, const QString& fromUnit) {
    const QString blanks = quantity < 10    ? QStringLiteral("    ")
                           : quantity < 100 ? QStringLiteral("  ")
                                            : QString();
    return blanks + QString::number(quantity) + QLatin1Char(' ') + paddedFromUnit(fromUnit) +
           QStringLiteral(" =");
}

bool isRightAnswer(const QString& typed, const Decimal& expected, const QString& testAnswer) {
    if (const auto value = Decimal::read(typed); value && *value == expected)
        return true;
    // Only the typed text is upper-cased, so a testAnswer containing lower-case letters cannot
    // match.
    return !testAnswer.isEmpty() && typed.toUpper() == testAnswer;
}

// ---- The round ----

void UnitsRound::start(Kind kind, const QString& languageCode) {
    kind_ = kind;
    language_ = languageCode;
    rows_ = {};
    row_ = 1;
    right_ = 0;
    drawRow();
}

void UnitsRound::drawRow() {
    Row& r = rows_[std::size_t(row_ - 1)];
    r.quantity = platform::Random::between(1, 200);
    r.conversion = conversion(kind_, row_, language_);
    r.expected = expectedValue(r.conversion, r.quantity);
}

std::optional<bool> UnitsRound::answer(const QString& typed, const QString& testAnswer) {
    // Once all rows are answered, row_ is 11 and would index past the array.
    if (done())
        return std::nullopt;
    Row& r = rows_[std::size_t(row_ - 1)];
    r.answered = true;
    r.answer = typed;
    r.right = isRightAnswer(typed, r.expected, testAnswer);
    if (r.right)
        ++right_;
    ++row_;
    if (!done())
        drawRow();
    return r.right;
}

std::array<int, RowCount> UnitsRound::tickets() const {
    std::array<int, RowCount> out{};
    for (int r = 1; r <= RowCount; ++r)
        out[std::size_t(r - 1)] = rows_[std::size_t(r - 1)].right ? r : 0;
    return out;
}

// ---- The lottery ----

namespace lottery {

QString expectedChance(int tickets) {
    return QString::number(tickets * 10);
}

// A leading blank gives an empty answer; "30 %" and "30%" both give "30".
QString chanceAnswer(const QString& typed) {
    qsizetype end = 0;
    while (end < typed.size() && typed[end] != u' ' && typed[end] != u'%')
        ++end;
    return typed.left(end);
}

bool chanceIsRight(const QString& typed, int tickets, const QString& testAnswer) {
    // Compared as text, not as a number: with three tickets "30" is right, but "030" and "30.0"
    // are not.
    if (chanceAnswer(typed) == expectedChance(tickets))
        return true;
    return !testAnswer.isEmpty() && !typed.isEmpty() && QString(typed[0]).toUpper() == testAnswer;
}

QString ticketList(const std::array<int, RowCount>& tickets) {
    QString out;
    for (int t : tickets) {
        if (t > 0)
            out += QString::number(t) + QStringLiteral("  ");
    }
    return out;
}

bool holdsTicket(const std::array<int, RowCount>& tickets, int number) {
    // Wrong rows are stored as 0, so without the first test the number 0 would count as a ticket.
    return number > 0 && std::find(tickets.begin(), tickets.end(), number) != tickets.end();
}

void Spin::start(int first) {
    next_ = first < 1 || first > Numbers ? 1 : first;
    shown_ = 0;
    interval_ = FirstInterval;
    running_ = true;
}

// The interval after n ticks is 20 + 25n, which first reaches 550 at tick 22 (570). The last
// number shown is therefore settled by the start: it is the one after first, so 3 ends on 4 and 10
// ends on 1. Further ticks just repeat it.
int Spin::tick() {
    if (!running_)
        return shown_;
    shown_ = next_;
    next_ = next_ % Numbers + 1;
    interval_ += IntervalStep;
    if (interval_ >= LastInterval)
        running_ = false;
    return shown_;
}

QString outcome(const std::array<int, RowCount>& tickets, int shown) {
    // Tested before the draw is looked at, since an empty set of tickets would otherwise come out
    // as "left".
    if (std::all_of(tickets.begin(), tickets.end(), [](int t) { return t == 0; }))
        return QStringLiteral("down");
    return holdsTicket(tickets, shown) ? QStringLiteral("up") : QStringLiteral("left");
}

} // namespace lottery
} // namespace game::units
