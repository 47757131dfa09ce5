// The camel cinema: the pupil, who knows the camel ride, clicks it away and answers each
// question from what the movie shows (six camels, five riders, one pyramid) or works it out from
// the numbers the question lines show; a failure answers every question wrongly.
#include "journey/movie_screen.h"
#include "room_pupils.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

namespace testsupport::pupils::camel_cinema {

namespace {

// The whole numbers a text shows, blanks inside a number allowed ("100 000").
QList<qint64> numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(\d+(?: \d{3})*)"));
    QList<qint64> out;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        out << it.next().captured().remove(u' ').toLongLong();
    }
    return out;
}

// The question lines the screen shows (the title and the typed answer left out).
QString questionShown(const JourneyPlayer& player) {
    QStringList lines;
    for (QLabel* l : player.visibleLabels()) {
        if (l->objectName().startsWith(QLatin1String("LQuest"))) {
            lines << l->text();
        }
    }
    return lines.join(u' ');
}

// The answer to the question shown, as a pupil who watched the movie gives it; the question is
// told by the lines of the room's entry it shows (data/content/camel_cinema.md).
QString answerFor(const JourneyPlayer& player, const QString& shown) {
    const auto shows = [&player](int line) {
        return player.showsLine(QStringLiteral("geom.txt"), player.roomKey(), line);
    };
    const QList<qint64> numbers = numbersIn(shown);
    if (shows(7)) { // days times 20 km a day
        return numbers.size() >= 2 ? QString::number(numbers[0] * numbers[1]) : QString();
    }
    if (shows(3)) { // four camels with 100 000 grains each
        return numbers.isEmpty()
                   ? QString()
                   : QString::number(4 * *std::max_element(numbers.begin(), numbers.end()));
    }
    if (shows(1)) {
        return QStringLiteral("5"); // riders
    }
    if (shows(2)) {
        return QStringLiteral("1"); // pyramids
    }
    if (shows(0)) {
        return QStringLiteral("6"); // camels
    }
    return {};
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("camel cinema"), QStringLiteral("FBio"),
            [](JourneyPlayer& player, bool succeed) {
                // The question last answered: the next one is answered once it shows.
                auto last = std::make_shared<QString>();
                player.thenWaitFor(QStringLiteral("FCinema"));
                // The pupil has seen the ride before and clicks the screen, which ends it.
                player.then(QStringLiteral("click the camel ride away"), [&player] {
                    auto* cinema = qobject_cast<game::TFCinema*>(player.front());
                    if (cinema == nullptr) {
                        return false;
                    }
                    QTimer::singleShot(0, [cinema] {
                        QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk), Qt::LeftButton);
                    });
                    return true;
                });
                player.thenWaitFor(QStringLiteral("FBio"));
                for (int task = 1; task <= 5; ++task) {
                    player.then(QStringLiteral("camel cinema question %1").arg(task),
                                [&player, succeed, last] {
                                    const QString shown = questionShown(player);
                                    const QString answer = answerFor(player, shown);
                                    if (answer.isEmpty() || shown == *last) {
                                        return false; // the next question is not there yet
                                    }
                                    *last = shown;
                                    player.type(succeed ? answer : answer + QStringLiteral("9"));
                                    player.press(Qt::Key_Return);
                                    return true;
                                });
                    if (task < 5) {
                        player.thenPress(Qt::Key_Space);
                    }
                }
            }};
}

} // namespace testsupport::pupils::camel_cinema
