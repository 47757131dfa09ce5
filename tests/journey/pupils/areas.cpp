// The areas rooms: the pupil reads the question lines and the measures written on the figure,
// works the answer out (or names the shape), and at the end lights the fuse and leaves. A
// failure answers every task wrongly, so nothing burns.
#include "room_pupils.h"

#include <QRegularExpression>

namespace testsupport::pupils::areas {

namespace {

struct Measure {
    int value;
    QPoint at; // the label's centre on the screen in front
};

bool has(const QString& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.contains(QString::fromUtf8(w), Qt::CaseInsensitive))
            return true;
    return false;
}

// The answer a pupil works out from what the room shows; empty while there is nothing to read.
QString workOut(JourneyPlayer& player) {
    platform::Form* form = player.front();
    if (form == nullptr)
        return {};
    QString questions;
    QString title;
    QList<Measure> measures;
    static const QRegularExpression measure(QStringLiteral(R"(^(?:D = )?(\d+) c?m$)"));
    static const QRegularExpression circumference(QStringLiteral(R"((\d+) m\?$)"));
    int named = -1; // a circumference named in the question
    for (QLabel* l : player.visibleLabels()) {
        const QString text = l->text();
        const auto m = measure.match(text);
        if (m.hasMatch()) {
            measures.append({m.captured(1).toInt(), l->mapTo(form, l->rect().center())});
            continue;
        }
        if (l->objectName() == QLatin1String("LRumsNamn"))
            title = text;
        else if (l->objectName().startsWith(QLatin1String("LQuest"))) {
            questions += text + QLatin1Char(' ');
            const auto c = circumference.match(text);
            if (c.hasMatch())
                named = c.captured(1).toInt();
        }
    }
    if (questions.trimmed().isEmpty())
        return {};
    const bool swedish = has(questions, {"Vad ", "Hur ", "Vilken "});
    // Naming: the title says which room, the question which shape.
    if (has(questions, {"call this shape", "kallas den"})) {
        if (has(questions, {"equally long", "lika långa"}) &&
            has(questions, {"four of", "fyra sidorna"}))
            return swedish ? QStringLiteral("KVADRAT") : QStringLiteral("SQUARE");
        if (has(title, {"Rektang", "Rectang"}))
            return swedish ? QStringLiteral("REKTANGEL") : QStringLiteral("RECTANGLE");
        if (has(title, {"Triang"}))
            return swedish ? QStringLiteral("TRIANGEL") : QStringLiteral("TRIANGLE");
        if (has(title, {"Cirk", "Circ"}))
            return swedish ? QStringLiteral("CIRKEL") : QStringLiteral("CIRCLE");
        return {};
    }
    if (has(questions, {"marks the height", "visar höjden"}))
        return QStringLiteral("D");
    if (has(questions, {"marks the base", "visar basen"}))
        return QStringLiteral("A");
    if (named > 0)
        return QString::number(named / 3); // pi taken as 3
    QList<int> values;
    for (const Measure& m : measures)
        if (m.value > 0)
            values.append(m.value);
    if (values.isEmpty())
        return {};
    const bool perimeter = has(questions, {"perimeter", "omkretsen", "circumference"});
    const bool area = has(questions, {"area"});
    // The circle: its diameter. The area's formula names the radius too (in English), so the
    // area is asked before the radius.
    if (has(title, {"Cirk", "Circ"})) {
        const int d = values.first();
        if (area)
            return QString::number(3 * (d / 2) * (d / 2));
        if (has(questions, {"radius", "radien"}))
            return QString::number(d / 2);
        if (perimeter)
            return QString::number(3 * d);
        return {};
    }
    // The triangle: three sides and the height, the smallest of the four.
    if (has(title, {"Triang"}) && values.size() == 4) {
        std::sort(values.begin(), values.end());
        if (perimeter)
            return QString::number(values[1] + values[2] + values[3]);
        if (area)
            return QString::number(values[3] * values[0] / 2);
        return {};
    }
    // Rectangles and squares: two sides.
    if (values.size() == 2) {
        const int a = values[0], b = values[1];
        return QString::number(perimeter ? 2 * a + 2 * b : a * b);
    }
    // The composite shapes, read by where each measure stands.
    auto by = [&](auto better) {
        Measure best = measures.first();
        for (const Measure& m : measures)
            if (better(m, best))
                best = m;
        return best;
    };
    const Measure bottom =
        by([](const Measure& m, const Measure& b) { return m.at.y() > b.at.y(); });
    const Measure right =
        by([](const Measure& m, const Measure& b) { return m.at.x() > b.at.x(); });
    const int w = bottom.value, H = right.value;
    if (measures.size() == 4) { // the L: the left height and the step's width
        const Measure left =
            by([](const Measure& m, const Measure& b) { return m.at.x() < b.at.x(); });
        int step = 0;
        for (const Measure& m : measures)
            if (m.at != bottom.at && m.at != right.at && m.at != left.at)
                step = m.value;
        return QString::number(perimeter ? 2 * (w + H) : w * H - step * (H - left.value));
    }
    if (measures.size() == 5) { // the notch: the value written twice is its side
        int n = 0;
        for (const Measure& a : measures)
            for (const Measure& b : measures)
                if (a.at != b.at && a.value == b.value && a.at != bottom.at && a.at != right.at)
                    n = a.value;
        return QString::number(perimeter ? 2 * (w + H + n) : w * H - n * n);
    }
    return {};
}

bool focused(JourneyPlayer& player, const char* name) {
    QWidget* target = player.keyboardTarget();
    return target != nullptr && target->objectName() == QLatin1String(name);
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("areas"), QStringLiteral("FArea"),
            [](JourneyPlayer& player, bool succeed) {
                // Up to six tasks; a room with fewer reaches its ending earlier.
                for (int task = 1; task <= 6; ++task) {
                    player.then(QStringLiteral("areas task %1").arg(task), [&player, succeed] {
                        if (!focused(player, "ESvar"))
                            return false;
                        const QString answer = workOut(player);
                        if (answer.isEmpty())
                            return focused(player, "ESvar") && player.frontName() == "FArea" &&
                                   !player.screenShows(QStringLiteral("?")); // the ending
                        player.type(succeed ? answer : answer + QStringLiteral("9"));
                        player.press(Qt::Key_Return);
                        return true;
                    });
                    player.then(QStringLiteral("areas go on %1").arg(task), [&player] {
                        if (focused(player, "EReturn")) {
                            player.press(Qt::Key_Space);
                            return true;
                        }
                        return focused(player, "ESvar"); // already at the ending
                    });
                }
                // The ending: a key lights the fuse (from the event loop: the room waits).
                player.then(QStringLiteral("light the fuse"), [&player] {
                    if (!focused(player, "ESvar"))
                        return false;
                    QTimer::singleShot(0, [&player] { player.press(Qt::Key_Space); });
                    return true;
                });
                player.then(
                    QStringLiteral("the room may be left"),
                    [&player] {
                        if (!focused(player, "ELeave"))
                            return false;
                        player.press(Qt::Key_Space);
                        return true;
                    },
                    60000);
            }};
}

} // namespace testsupport::pupils::areas
