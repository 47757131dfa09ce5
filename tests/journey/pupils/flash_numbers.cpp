// The flash numbers and the clock: a pupil who watches the numbers as they flash, reads what the
// question asks and types the result (failing: the result and a 1 more); in the clock room the
// pupil works the answers out from the times the questions name, then counts ten seconds on the
// stopwatch (failing: stops it too early, five times).
#include "platform/analog_clock.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "room_pupils.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/flash_numbers/flash_numbers_room.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <map>

namespace testsupport::pupils::flash_numbers {

namespace {

struct Eyes {
    double watchStart = -1; // when the stopwatch was started, on the game's clock
    bool clicking = false;  // a click on the stopwatch is on its way
    double speedBefore = 1;
    platform::Timing* timing = nullptr; // the game's, slowed down while the watch runs
};

// The pupil's eyes on the numbers: each number is seen the moment it appears, however short
// its flash and however late the pupil's next look at the screen comes on a busy machine. It
// watches from before the room opens, as the first number flashes at once.
class NumberWatch : public QObject {
public:
    static NumberWatch& instance() {
        static NumberWatch* watch = [] {
            auto* w = new NumberWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(w);
            return w;
        }();
        return *watch;
    }
    // The numbers the room has flashed since the pupil last answered.
    QList<int>& seenIn(const game::TFMinnas* room) { return seen_[room]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* room = qobject_cast<game::TFMinnas*>(watched)) {
            // A room that opens starts from nothing seen, should it have the address of one
            // freed before it.
            seen_[room].clear();
        } else if (auto* l = qobject_cast<QLabel*>(watched);
                   l != nullptr && l->objectName().startsWith(QLatin1String("LTal"))) {
            for (QWidget* w = l->parentWidget(); w != nullptr; w = w->parentWidget()) {
                if (auto* owner = qobject_cast<game::TFMinnas*>(w)) {
                    seen_[owner].append(l->text().toInt());
                    break;
                }
            }
        }
        return false;
    }

private:
    using QObject::QObject;
    std::map<const game::TFMinnas*, QList<int>> seen_;
};

// The room's question, told by the lines of its entry (data/content/flash_numbers.md): the
// number of the first line shown among `lines`, or -1.
int lineShown(const JourneyPlayer& player, const QString& question, int lines) {
    for (int n = 0; n < lines; ++n) {
        const QString line =
            player.entryLine(QStringLiteral("geom.txt"), player.roomKey(), n).trimmed();
        if (!line.isEmpty() && question.contains(line)) {
            return n;
        }
    }
    return -1;
}

// The clock room's questions worked out: a minute in seconds; an hour in seconds; the minutes
// between two times (written "9.45", "9:45" or "9 h 45"); half an hour more than an hour.
QString clockAnswer(const JourneyPlayer& player, const QString& question) {
    switch (lineShown(player, question, 6)) {
    case 0:
        return QStringLiteral("60");
    case 1:
        return QStringLiteral("3600");
    case 4:
        return QStringLiteral("90");
    case 2:
    case 3:
    case 5: {
        static const QRegularExpression time(QStringLiteral(R"((\d{1,2})\s*[.:h]\s*(\d{2}))"));
        QList<int> minutes;
        for (auto it = time.globalMatch(question); it.hasNext();) {
            const auto m = it.next();
            minutes.append(m.captured(1).toInt() * 60 + m.captured(2).toInt());
        }
        return minutes.size() == 2 ? QString::number(minutes[1] - minutes[0]) : QString();
    }
    default:
        return {};
    }
}

// Two numbers flashed: add, subtract, multiply, divide (lines 0-3); three: add, multiply
// (lines 0-1).
QString flashAnswer(const JourneyPlayer& player, const QString& question, const QList<int>& n) {
    const int p = n.value(0);
    const int r = n.value(1);
    const bool three = n.size() == 3;
    const int asked = lineShown(player, question, three ? 2 : 4);
    const int sum = three ? p + r + n.value(2) : p + r;
    const int product = three ? p * r * n.value(2) : p * r;
    if (three) {
        return asked == 0   ? QString::number(sum)
               : asked == 1 ? QString::number(product)
                            : QString();
    }
    switch (asked) {
    case 0:
        return QString::number(sum);
    case 1:
        return QString::number(p - r);
    case 2:
        return QString::number(product);
    case 3:
        return r == 0 ? QString() : QString::number(p / r);
    default:
        return {};
    }
}

// The stopwatch counts whole seconds of the game's clock, which the tests run sped up: there a
// moment's delay on a busy machine would be a second on the watch. From its start to its stop
// the clock runs at its own speed, as a pupil's does.
void startWatch(QAbstractButton* start, const std::shared_ptr<Eyes>& eyes) {
    eyes->clicking = true;
    QTimer::singleShot(0, start, [b = QPointer(start), eyes] {
        eyes->clicking = false;
        if (!b || !b->isEnabled()) {
            return;
        }
        eyes->timing = &platform::VirtualScreen::of(b)->timing();
        eyes->speedBefore = eyes->timing->speed();
        eyes->timing->setSpeed(1);
        QTest::mouseClick(b, Qt::LeftButton);
        eyes->watchStart = platform::Clock::now();
    });
}

void stopWatch(QAbstractButton* stop, const std::shared_ptr<Eyes>& eyes) {
    eyes->clicking = true;
    QTimer::singleShot(0, stop, [b = QPointer(stop), eyes] {
        eyes->clicking = false;
        eyes->watchStart = -1;
        if (eyes->timing != nullptr) {
            eyes->timing->setSpeed(eyes->speedBefore);
        }
        if (b) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
    });
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("flash_numbers"), QStringLiteral("FMinnas"),
            [](JourneyPlayer& player, bool succeed) {
                NumberWatch::instance();
                auto eyes = std::make_shared<Eyes>();
                player.then(
                    QStringLiteral("flash numbers and clock played"),
                    [&player, succeed, eyes] {
                        auto* room = qobject_cast<game::TFMinnas*>(player.front());
                        if (room == nullptr) {
                            return true; // the room has ended
                        }
                        if (room->finished()) {
                            return false;
                        }
                        QList<int>& seen = NumberWatch::instance().seenIn(room);
                        if (room->flashing()) {
                            return false;
                        }
                        if (room->B1->isVisible()) {
                            // The stopwatch: ten seconds counted, or too few.
                            if (eyes->clicking) {
                                return false;
                            }
                            if (eyes->watchStart < 0) {
                                if (room->B1->isEnabled()) {
                                    startWatch(room->B1, eyes);
                                }
                                return false;
                            }
                            const double passed =
                                (platform::Clock::now() - eyes->watchStart) * 86400;
                            if (room->B2->isEnabled() && passed >= (succeed ? 10.0 : 3.0)) {
                                stopWatch(room->B2, eyes);
                            }
                            return false;
                        }
                        if (!room->LQuest2->text().isEmpty() &&
                            player.keyboardTarget() == room->ESvar) {
                            const QString question =
                                room->LQuest2->text() + QLatin1Char(' ') + room->LQuest->text();
                            const bool clock =
                                room->AMClock1 != nullptr &&
                                room->round().variant() == game::flash::Variant::Clock;
                            QString answer = clock ? clockAnswer(player, question)
                                                   : flashAnswer(player, question, seen);
                            if (answer.isEmpty()) {
                                return false; // not read yet
                            }
                            if (!succeed) {
                                answer += QStringLiteral("1");
                            }
                            player.type(answer);
                            player.press(Qt::Key_Return);
                            seen.clear();
                            return false;
                        }
                        if (player.keyboardTarget() == room->EReturn) {
                            player.press(Qt::Key_Space);
                        }
                        return false;
                    },
                    120000);
            }};
}

} // namespace testsupport::pupils::flash_numbers
