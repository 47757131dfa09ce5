#pragma once

// Works out the answer of an arithmetic problem from its text alone, as a pupil would: the
// check against which the game's own expected answers are compared.

#include <QRegularExpression>
#include <QString>

namespace testsupport {

// "12 + 7 =", "8 • 6 =", "56 / 8 =", "56 : 8 =", "120 - 45 ^": the exact answer as text, or
// empty when the text is not such a problem.
inline QString solveProblem(const QString& shown) {
    static const QRegularExpression binary(
        QStringLiteral(R"(^\s*(-?\d+)\s*(\+|-|x|\x{2022}|/|:)\s*(-?\d+)\s*[=^]\s*$)"));
    const QRegularExpressionMatch m = binary.match(shown);
    if (!m.hasMatch()) {
        return {};
    }
    const long long a = m.captured(1).toLongLong();
    const long long b = m.captured(3).toLongLong();
    const QString op = m.captured(2);
    if (op == QLatin1String("+")) {
        return QString::number(a + b);
    }
    if (op == QLatin1String("-")) {
        return QString::number(a - b);
    }
    if (op == QLatin1String("/") || op == QLatin1String(":")) {
        return b == 0 ? QString() : QString::number(a / b);
    }
    return QString::number(a * b);
}

} // namespace testsupport
