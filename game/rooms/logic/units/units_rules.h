#pragma once

// The units room and its lottery without any widget: ten conversions of one kind (lengths,
// areas, volumes, temperatures), judged as the decimal numbers the pupil reads and writes; each
// right row is a lottery ticket; the chance in percent, the spinning number and the draw.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace game::units {

constexpr int RowCount = 10;

enum class Kind { Lengths = 1, Areas = 2, Volumes = 3, Temperatures = 4 };

// The kind a dispatcher number stands for (1..4); lengths for anything else.
Kind kindFor(int number);

// An exact decimal number: units × 10^−scale. Two decimals are equal when they stand for the
// same number, whatever their scales ("0.007" and "0.0070").
class Decimal {
public:
    Decimal() = default;
    Decimal(std::int64_t units, int scale);

    // A typed number: blanks around it, a sign, digits with one decimal point (a comma counts
    // as a point) and an optional exponent ("7E-6"). Nothing when the text is not a number.
    static std::optional<Decimal> read(const QString& text);

    Decimal times(std::int64_t factor) const;
    Decimal dividedByPowerOfTen(int power) const;
    Decimal plus(const Decimal& other) const;

    bool operator==(const Decimal& other) const;
    // The shortest decimal text, a point (or `point`) before the decimals ("0.007", "-173.15",
    // "7000"; "0,007").
    QString text(QChar point = QLatin1Char('.')) const;

private:
    void normalise();

    std::int64_t units_ = 0;
    int scale_ = 0;
};

// One row's conversion: the expected value is (quantity × multiply) / 10^divide + add.
struct Conversion {
    QString from;
    QString to;
    std::int64_t multiply = 1;
    int divide = 0;
    Decimal add;
};

// The conversion of row r (1..10) of a kind in a language (rows 6 and 7 of the lengths use the
// Scandinavian mile where pupils know it).
Conversion conversion(Kind kind, int row, const QString& languageCode);
Decimal expectedValue(const Conversion& conversion, int quantity);

// The unit texts with the leading blanks that line the columns up: from units four characters
// wide, to units three.
QString paddedFromUnit(const QString& unit);
QString paddedToUnit(const QString& unit);

// The task label of a row: the quantity with blanks in front (four below 10, two below 100), a
// blank, the from unit and " =".
QString taskText(int quantity, const QString& fromUnit);

// Whether a typed answer is right: read as a number, equal to the expected value; or, upper-
// cased, equal to TestAnswer.
bool isRightAnswer(const QString& typed, const Decimal& expected, const QString& testAnswer);

struct Row {
    int quantity = 0;
    Conversion conversion;
    Decimal expected;
    bool answered = false;
    bool right = false;
    QString answer;
};

// The ten rows of a visit, answered in order.
class UnitsRound {
public:
    // Row 1 is drawn at once (platform::Random).
    void start(Kind kind, const QString& languageCode);

    // Judges the current row's answer and, unless it was row 10, draws the next row. Returns
    // whether it was right; nothing when all rows are answered already.
    std::optional<bool> answer(const QString& typed, const QString& testAnswer);

    Kind kind() const { return kind_; }
    int currentRow() const { return row_; } // 1..10; 11 when all are answered
    bool done() const { return row_ > RowCount; }
    const Row& row(int r) const { return rows_[std::size_t(r - 1)]; }
    int rightAnswers() const { return right_; }
    // Ticket r = r when row r was right, else 0.
    std::array<int, RowCount> tickets() const;

private:
    void drawRow();

    Kind kind_ = Kind::Lengths;
    QString language_;
    std::array<Row, RowCount> rows_{};
    int row_ = 1;
    int right_ = 0;
};

// The lottery: ten numbers in the draw, the pupil's tickets from the units room.
namespace lottery {

constexpr int Numbers = 10;
constexpr int FirstInterval = 20;
constexpr int IntervalStep = 25;
constexpr int LastInterval = 550;

// The chance of winning in percent, as text: ten per ticket.
QString expectedChance(int tickets);
// The answer of a typed chance: the text up to its first blank or "%".
QString chanceAnswer(const QString& typed);
// Right when the answer equals the expected chance as text, or when its first character,
// upper-cased, equals the whole TestAnswer.
bool chanceIsRight(const QString& typed, int tickets, const QString& testAnswer);

// The tickets in increasing order, each followed by two blanks.
QString ticketList(const std::array<int, RowCount>& tickets);
bool holdsTicket(const std::array<int, RowCount>& tickets, int number);

// The spinning number: shown at every tick, then counted on (back to 1 after 10); the interval
// grows by 25 ms a tick and the spin stops when it reaches 550 ms.
class Spin {
public:
    void start(int first);
    // One tick: returns the number shown now.
    int tick();
    bool running() const { return running_; }
    int interval() const { return interval_; }
    int shown() const { return shown_; }

private:
    int next_ = 1;
    int shown_ = 0;
    int interval_ = FirstInterval;
    bool running_ = false;
};

// "up" when the number shown last is a ticket, "left" otherwise; "down" with no tickets.
QString outcome(const std::array<int, RowCount>& tickets, int shown);

} // namespace lottery
} // namespace game::units
