// The windows and market rooms: the pupil reads the question lines (telling the task by the
// language's own lines) and looks at the picture,
// counting the panes or the figs in it as shown, and works out prices from the numbers in the
// questions. A failure answers every task wrongly. A solved market ends with its movie, which
// the pupil clicks away.
#include "journey/movie_screen.h"
#include "platform/media_box.h"
#include "platform/movie_player.h"
#include "room_pupils.h"

#include <QRegularExpression>
#include <vector>

namespace testsupport::pupils::windows {

namespace {

// Digit runs in reading order, without sign or decimal point: "3.50" gives 3 and 50.
QList<int> numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    QList<int> out;
    for (auto it = number.globalMatch(text); it.hasNext();)
        out.append(it.next().captured(1).toInt());
    return out;
}

// Separate patches of the picked colour, larger than `minSize` pixels: what a pupil counts.
int count(const QImage& img, const std::function<bool(QRgb)>& is, int minSize) {
    const int w = img.width();
    std::vector<char> seen(static_cast<size_t>(w * img.height()), 0);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !is(img.pixel(x, y)))
                continue;
            int size = 0;
            std::vector<QPoint> stack{{x, y}};
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                // Side neighbours only: two patches that touch just at a corner count as two.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!img.rect().contains(q) || seen[static_cast<size_t>(q.y() * w + q.x())] ||
                        !is(img.pixel(q)))
                        continue;
                    // Marked when pushed, not when popped, or several neighbours could stack the
                    // same pixel and inflate the size.
                    seen[static_cast<size_t>(q.y() * w + q.x())] = 1;
                    stack.push_back(q);
                }
            }
            // A patch of exactly minSize still counts: with 40, one of 39 pixels is dropped and
            // one of 40 is counted.
            n += size >= minSize ? 1 : 0;
        }
    return n;
}

// Bright and clearly more blue than red: (150, 180, 200) passes, while white fails because 255 is
// not above 255 + 25.
bool glass(QRgb px) {
    return qBlue(px) > 170 && qBlue(px) > qRed(px) + 25 && qGreen(px) > 140;
}

// A dark purple: (120, 40, 100) passes; a red of 160 or more, or a green of 80 or more, does not.
bool fig(QRgb px) {
    return qRed(px) > 80 && qBlue(px) > 70 && qGreen(px) < 80 && qRed(px) < 160;
}

bool focused(JourneyPlayer& player, const char* name) {
    QWidget* target = player.keyboardTarget();
    return target != nullptr && target->objectName() == QLatin1String(name);
}

// What the pupil remembers between tasks: the price just paid.
int paid = 0;

QString workOut(JourneyPlayer& player) {
    platform::Form* form = player.front();
    auto* picture = form ? form->findChild<platform::MediaBox*>(QStringLiteral("MB1")) : nullptr;
    if (picture == nullptr || !picture->isVisible() || picture->isRunning())
        return {};
    QString questions;
    for (QLabel* l : player.visibleLabels())
        if (l->objectName().startsWith(QLatin1String("LQuest")))
            questions += l->text() + QLatin1Char(' ');
    const QImage seen = picture->grab().toImage();
    const QList<int> numbers = numbersIn(questions);
    // The task, told by the first of its lines in the room's entry (three lines a task in the
    // windows room, two in the market); data/content/windows.md says what each asks.
    const QString key = player.roomKey();
    const bool market = key == QLatin1String("RTmark");
    int task = 0;
    for (int t = 5; t >= 1 && task == 0; --t)
        if (player.showsLine(QStringLiteral("geom.txt"), key, (t - 1) * (market ? 2 : 3)))
            task = t;
    if (!market) {
        switch (task) {
        case 1:
            return QString::number(count(seen, glass, 40));
        case 2:
        case 3:
            return QString::number(count(seen, glass, 200));
        case 4:
            return numbers.size() >= 2 ? QString::number(2 * (numbers[0] + numbers[1])) : QString();
        case 5:
            return numbers.size() >= 2 ? QString::number(numbers[0] * numbers[1]) : QString();
        default:
            return {};
        }
    }
    switch (task) {
    case 1:
        return player.answer(501, 1); // the money's name in the language
    case 2:
        if (numbers.size() < 2)
            return {};
        paid = numbers[0] * numbers[1];
        return QString::number(paid);
    case 3:
        return numbers.isEmpty() ? QString() : QString::number(numbers[0] - paid);
    case 4:
        return QString::number(count(seen, fig, 150));
    case 5:
        return numbers.isEmpty() ? QString() : QString::number(numbers[0] * count(seen, fig, 150));
    default:
        return {};
    }
}

// With `byKeys` the movie of a solved market goes with Return, not a click.
void play(JourneyPlayer& player, bool succeed, bool byKeys) {
    for (int task = 1; task <= 5; ++task) {
        player.then(QStringLiteral("windows task %1").arg(task), [&player, succeed] {
            if (!focused(player, "ESvar"))
                return false;
            const QString answer = workOut(player);
            if (answer.isEmpty())
                return false;
            player.type(succeed ? answer : answer + QStringLiteral("1"));
            // From the event loop: after the last answer the room waits.
            QTimer::singleShot(0, [&player] { player.press(Qt::Key_Return); });
            return true;
        });
        player.then(QStringLiteral("windows go on %1").arg(task), [&player, task] {
            if (focused(player, "EReturn")) {
                player.press(Qt::Key_Space);
                return true;
            }
            return task == 5;
        });
    }
    // A solved market plays its movie; a click sends it away.
    player.then(
        QStringLiteral("windows room left"),
        [&player, byKeys] {
            auto* cinema = qobject_cast<game::TFCinema*>(player.front());
            if (cinema != nullptr && byKeys) {
                QTimer::singleShot(0, [&player] { player.press(Qt::Key_Return); });
                return false;
            }
            if (cinema != nullptr) {
                QTimer::singleShot(0, [cinema] {
                    QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk), Qt::LeftButton);
                });
                return false;
            }
            return player.frontName() != QLatin1String("FWind");
        },
        60000);
}

} // namespace

RoomPupil pupil() {
    RoomPupil own{QStringLiteral("windows"), QStringLiteral("FWind"),
                  [](JourneyPlayer& player, bool succeed) { play(player, succeed, false); }};
    own.playByKeys = [](JourneyPlayer& player) { play(player, true, true); };
    return own;
}

} // namespace testsupport::pupils::windows
