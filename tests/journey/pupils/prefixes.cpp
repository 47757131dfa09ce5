// The prefixes and sequences rooms: the pupil reads the display and the question. A sequence is
// continued by the rule that explains all its steps; a prefix's short form is named, or its
// value given, in the words of the language's answer table. A failure answers every task with 0.
#include "room_pupils.h"

#include <QRegularExpression>
#include <memory>
#include <optional>

namespace testsupport::pupils::prefixes {

namespace {

// Tries the rules in a fixed order and returns, from the first that matches, the term that follows
// the last one shown, the one at index k. No value comes back when no rule matches, and the caller
// then types nothing.
std::optional<qint64> next(const QList<qint64>& n) {
    const qsizetype k = n.size();
    // Two numbers always lie on some constant-step line, so at least three are needed to tell
    // rules apart. The check also makes the reads of n[0] and n[1] below valid.
    if (k < 3) {
        return std::nullopt;
    }
    // Holds a rule, counted from index 0, against every number shown. A rule that passes can then
    // be carried on to index k.
    auto fits = [&](auto rule) {
        for (qsizetype i = 0; i < k; ++i) {
            if (rule(i) != n[i]) {
                return false;
            }
        }
        return true;
    };
    const qint64 d = n[1] - n[0];
    // Constant step: 3 7 11 has d = 4 and gives 3 + 4 * 3 = 15. A row of equal numbers ends here
    // too, with d = 0.
    if (fits([&](qsizetype i) { return n[0] + d * i; }))
        return n[0] + d * k;
    // Constant whole factor: 3 6 12 gives 12 * 2 = 24. The test for zero must stand first, since
    // the remainder and the quotient both divide by n[0].
    if (n[0] != 0 && n[1] % n[0] == 0 && fits([&](qsizetype i) {
            qint64 v = n[0];
            for (qsizetype j = 0; j < i; ++j)
                v *= n[1] / n[0];
            return v;
        }))
        return n[k - 1] * (n[1] / n[0]);
    // Falling rows, where n[1] / n[0] is no whole number: 81 27 9 has the factor 3 and gives 3.
    // Asking for a factor above 1 lets 1 1 2 3 pass on to the Fibonacci test.
    if (n[1] != 0 && n[0] % n[1] == 0 && n[0] / n[1] > 1 && n[k - 1] % (n[0] / n[1]) == 0)
        return n[k - 1] / (n[0] / n[1]);
    if (fits([](qsizetype i) { return (i + 1) * (i + 1); }))
        return (k + 1) * (k + 1);
    if (fits([](qsizetype i) { return (i + 1) * (i + 1) * (i + 1); }))
        return (k + 1) * (k + 1) * (k + 1);
    // Triangular numbers: 1 3 6 gives 4 * 5 / 2 = 10.
    if (fits([](qsizetype i) { return (i + 1) * (i + 2) / 2; }))
        return (k + 1) * (k + 2) / 2;
    bool fibonacci = n[0] == 1 && n[1] == 1;
    for (qsizetype i = 2; i < k; ++i)
        fibonacci = fibonacci && n[i] == n[i - 1] + n[i - 2];
    if (fibonacci)
        return n[k - 1] + n[k - 2];
    // Each number is the one before times its place in the row: 1 2 6 24 gives 24 * 5 = 120.
    bool factorial = n[0] == 1;
    for (qsizetype i = 1; i < k; ++i)
        factorial = factorial && n[i] == n[i - 1] * (i + 1);
    if (factorial)
        return n[k - 1] * (k + 1);
    return std::nullopt;
}

// A prefix task k (1..6) shows line 2k + 1 of the room's entry in the display and line 2k (line
// 2 for the first) as its question; its answers are the language's table 506/k (the first
// prefix room) or 507/k (the second).
QString prefixAnswer(const JourneyPlayer& player, const QString& display, const QString& question) {
    const QString key = player.roomKey();
    const int type = key == QLatin1String("RTprefix2") ? 507 : 506;
    const auto line = [&](int n) {
        return player.entryLine(QStringLiteral("geom.txt"), key, n).trimmed();
    };
    for (int k = 1; k <= 6; ++k) {
        if (display.trimmed() == line(2 * k + 1) &&
            question.trimmed() == line(k == 1 ? 2 : 2 * k)) {
            return player.answer(type, k);
        }
    }
    return {};
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("prefixes"), QStringLiteral("FPrefix"),
            [](JourneyPlayer& player, bool succeed) {
                auto last = std::make_shared<QString>();
                for (int task = 1; task <= 6; ++task) {
                    player.then(QStringLiteral("prefixes or sequences task %1").arg(task),
                                [&player, succeed, last] {
                                    if (player.frontName() != QLatin1String("FPrefix")) {
                                        return true; // the room has ended (five tasks in Norwegian)
                                    }
                                    QString display;
                                    QString question;
                                    for (QLabel* l : player.visibleLabels()) {
                                        if (l->objectName() == QLatin1String("LVisa"))
                                            display = l->text();
                                        if (l->objectName() == QLatin1String("LQuest3"))
                                            question = l->text();
                                    }
                                    const QString shown = display + u'|' + question;
                                    if (display.isEmpty() || shown == *last) {
                                        return false;
                                    }
                                    QString answer;
                                    if (display.endsWith(u'?')) {
                                        QList<qint64> numbers;
                                        for (const QString& part :
                                             display.chopped(1).split(u' ', Qt::SkipEmptyParts))
                                            numbers << part.toLongLong();
                                        if (const auto n = next(numbers))
                                            answer = QString::number(*n);
                                    } else {
                                        answer = prefixAnswer(player, display, question);
                                    }
                                    if (answer.isEmpty()) {
                                        return false;
                                    }
                                    *last = shown;
                                    player.type(succeed ? answer : QStringLiteral("0"));
                                    player.press(Qt::Key_Return);
                                    player.press(Qt::Key_Space);
                                    return true;
                                });
                }
            }};
}

} // namespace testsupport::pupils::prefixes
