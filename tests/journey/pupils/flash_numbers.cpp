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

// The clock room's questions worked out: two times give the minutes between them; half an
// hour more than an hour is 90; an hour in seconds; a minute in seconds.
QString clockAnswer(const QString& question) {
    static const QRegularExpression time(QStringLiteral("(\\d{1,2})\\.(\\d{2})"));
    QList<int> minutes;
    for (auto it = time.globalMatch(question); it.hasNext();) {
        const auto m = it.next();
        minutes.append(m.captured(1).toInt() * 60 + m.captured(2).toInt());
    }
    if (minutes.size() == 2) {
        return QString::number(minutes[1] - minutes[0]);
    }
    const QString q = question.toLower();
    if (q.contains(QStringLiteral("half")) || q.contains(QStringLiteral("halv"))) {
        return QStringLiteral("90");
    }
    if (q.contains(QStringLiteral("hour")) || q.contains(QStringLiteral("timme"))) {
        return QStringLiteral("3600");
    }
    return QStringLiteral("60");
}

QString flashAnswer(const QString& question, const QList<int>& n) {
    const QString q = question.toLower();
    const int p = n.value(0);
    const int r = n.value(1);
    const bool three = n.size() == 3;
    if (q.contains(QStringLiteral("minus"))) {
        return QString::number(p - r);
    }
    if (q.contains(QStringLiteral("delat")) || q.contains(QStringLiteral("divided"))) {
        return r == 0 ? QString() : QString::number(p / r);
    }
    if (q.contains(QStringLiteral("gånger")) || q.contains(QStringLiteral("multiplied"))) {
        return QString::number(three ? p * r * n.value(2) : p * r);
    }
    return QString::number(three ? p + r + n.value(2) : p + r);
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
                            QString answer =
                                clock ? clockAnswer(question) : flashAnswer(question, seen);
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
