// The areas rooms: the pupil reads the question lines (the language's, from its entry) and the
// measures written on the figure, works the answer out (or names the shape, in the language's
// word from its answer table), and at the end lights the fuse and leaves. A
// failure answers every task wrongly, so nothing burns.
#include "room_pupils.h"

#include <QRegularExpression>

namespace testsupport::pupils::areas {

namespace {

struct Measure {
    int value;
    QPoint at; // the label's centre on the screen in front
};

// What the task in front asks, told by the lines of the room's entry that the screen shows
// (data/content/areas.md lists them).
enum class Ask { nothing, name, height, base, perimeter, area, radius, diameter };

struct Asked {
    Ask ask = Ask::nothing;
    int type = 0; // the answer table's type and sub-index of a name
    int sub = 1;
};

Asked asked(JourneyPlayer& player) {
    const QString key = player.roomKey();
    const auto shows = [&](int line) {
        return player.showsLine(QStringLiteral("geom.txt"), key, line);
    };
    if (key == QLatin1String("RTfyrkant")) {
        if (shows(7))
            return {Ask::name, 502, 4}; // the square
        if (shows(1))
            return {Ask::name, 502, 1};
        if (shows(4))
            return {Ask::perimeter};
        if (shows(5))
            return {Ask::area};
    } else if (key == QLatin1String("RTtrekant")) {
        if (shows(1))
            return {Ask::name, 503, 1};
        if (shows(4))
            return {Ask::height};
        if (shows(5))
            return {Ask::base};
        if (shows(7))
            return {Ask::perimeter};
        if (shows(9))
            return {Ask::area};
    } else if (key == QLatin1String("RTcirk")) {
        if (shows(1))
            return {Ask::name, 505, 1};
        if (shows(9))
            return {Ask::diameter};
        if (shows(2))
            return {Ask::radius};
        if (shows(4))
            return {Ask::perimeter};
        if (shows(6))
            return {Ask::area};
    } else if (key == QLatin1String("RTpusselbit")) {
        if (shows(1))
            return {Ask::perimeter};
        if (shows(3))
            return {Ask::area};
    }
    return {};
}

// The answer a pupil works out from what the room shows; empty while there is nothing to read.
QString workOut(JourneyPlayer& player) {
    platform::Form* form = player.front();
    if (form == nullptr)
        return {};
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
        if (l->objectName().startsWith(QLatin1String("LQuest"))) {
            const auto c = circumference.match(text);
            if (c.hasMatch())
                named = c.captured(1).toInt();
        }
    }
    const Asked task = asked(player);
    switch (task.ask) {
    case Ask::nothing:
        return {};
    case Ask::name:
        return player.answer(task.type, task.sub);
    case Ask::height:
        return QStringLiteral("D");
    case Ask::base:
        return QStringLiteral("A");
    case Ask::diameter:
        return named > 0 ? QString::number(named / 3) : QString(); // pi taken as 3
    default:
        break;
    }
    const QString key = player.roomKey();
    const bool perimeter = task.ask == Ask::perimeter;
    const bool area = task.ask == Ask::area;
    QList<int> values;
    for (const Measure& m : measures)
        if (m.value > 0)
            values.append(m.value);
    if (values.isEmpty())
        return {};
    // The circle: its diameter.
    if (key == QLatin1String("RTcirk")) {
        const int d = values.first();
        if (area)
            return QString::number(3 * (d / 2) * (d / 2));
        if (task.ask == Ask::radius)
            return QString::number(d / 2);
        if (perimeter)
            return QString::number(3 * d);
        return {};
    }
    // The triangle: three sides and the height, the smallest of the four.
    if (key == QLatin1String("RTtrekant") && values.size() == 4) {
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
                                   player.showsLine(QStringLiteral("geom.txt"),
                                                    QStringLiteral("RTspreng"), 0); // the ending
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
