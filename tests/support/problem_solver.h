#pragma once

// Works out the answer of an arithmetic problem from its text alone, as a pupil would: the
// check against which the game's own expected answers are compared.

#include <QRegularExpression>
#include <QString>

namespace testsupport {

// "12 + 7 =", "8 • 6 =", "56 / 8 =", "56 : 8 =", "120 - 45 ^"; "30 % av 50 =" (30 percent of
// 50), "20 av 50 =" (what percent 20 is of 50: "40"); the equations "x + 4 = 9", "x - 4 = 9",
// "3x = 12", "x /3 = 4", "3x +5 = 20" (the value of x): the exact answer as text, or empty when
// the text is not such a problem.
inline QString solveProblem(const QString& shown) {
    using Re = QRegularExpression;
    static const Re binary(
        QStringLiteral(R"(^\s*(-?\d+)\s*(\+|-|x|\x{2022}|/|:)\s*(-?\d+)\s*[=^]\s*$)"));
    static const Re percentOf(QStringLiteral(R"(^\s*(\d+)\s*%\s*\p{L}*\s*(\d+)(?::sta)?\s*=\s*$)"));
    static const Re whatPercent(QStringLiteral(R"(^\s*(\d+)\s+\p{L}+\s+(\d+)\s*=\s*$)"));
    static const Re plus(QStringLiteral(R"(^\s*x\s*\+\s*(\d+)\s*=\s*(-?\d+)\s*$)"));
    static const Re minus(QStringLiteral(R"(^\s*x\s*-\s*(\d+)\s*=\s*(-?\d+)\s*$)"));
    static const Re times(QStringLiteral(R"(^\s*(\d+)\s*x\s*=\s*(-?\d+)\s*$)"));
    static const Re over(QStringLiteral(R"(^\s*x\s*/\s*(\d+)\s*=\s*(-?\d+)\s*$)"));
    static const Re timesPlus(QStringLiteral(R"(^\s*(\d+)\s*x\s*\+\s*(-?\d+)\s*=\s*(-?\d+)\s*$)"));
    const auto n = [](const QRegularExpressionMatch& m, int i) {
        return m.captured(i).toLongLong();
    };
    const auto quotient = [](long long a, long long b) {
        return b == 0 ? QString() : QString::number(a / b);
    };
    if (const auto m = binary.match(shown); m.hasMatch()) {
        const long long a = n(m, 1);
        const long long b = n(m, 3);
        const QString op = m.captured(2);
        if (op == QLatin1String("+")) {
            return QString::number(a + b);
        }
        if (op == QLatin1String("-")) {
            return QString::number(a - b);
        }
        if (op == QLatin1String("/") || op == QLatin1String(":")) {
            return quotient(a, b);
        }
        return QString::number(a * b);
    }
    if (const auto m = percentOf.match(shown); m.hasMatch()) {
        return quotient(n(m, 1) * n(m, 2), 100);
    }
    if (const auto m = whatPercent.match(shown); m.hasMatch()) {
        return quotient(n(m, 1) * 100, n(m, 2));
    }
    if (const auto m = plus.match(shown); m.hasMatch()) {
        return QString::number(n(m, 2) - n(m, 1));
    }
    if (const auto m = minus.match(shown); m.hasMatch()) {
        return QString::number(n(m, 2) + n(m, 1));
    }
    if (const auto m = times.match(shown); m.hasMatch()) {
        return quotient(n(m, 2), n(m, 1));
    }
    if (const auto m = over.match(shown); m.hasMatch()) {
        return QString::number(n(m, 2) * n(m, 1));
    }
    if (const auto m = timesPlus.match(shown); m.hasMatch()) {
        return quotient(n(m, 3) - n(m, 2), n(m, 1));
    }
    return {};
}

} // namespace testsupport
