// The flash numbers and the clock: a pupil who watches the numbers as they flash, reads what the
// question asks and types the result (failing: the result and a 1 more); in the clock room the
// pupil works the answers out from the times the questions name, then counts ten seconds on the
// stopwatch (failing: stops it too early, five times).
#include "platform/analog_clock.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "room_pupils.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/flash_numbers/flash_numbers_room.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace testsupport::pupils::flash_numbers {

namespace {

struct Eyes {
    QList<int> seen;
    QLabel* last = nullptr;
    double watchStart = -1;
    int stops = 0;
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

void clickLater(QAbstractButton* button) {
    QTimer::singleShot(0, button, [b = QPointer(button)] {
        if (b) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
    });
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("flash_numbers"), QStringLiteral("FMinnas"),
            [](JourneyPlayer& player, bool succeed) {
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
                        for (QLabel* l : room->LTal) {
                            if (l->isVisible() && l != eyes->last) {
                                eyes->seen.append(l->text().toInt());
                                eyes->last = l;
                            }
                        }
                        if (room->flashing()) {
                            return false;
                        }
                        if (room->B1->isVisible()) {
                            // The stopwatch: ten seconds counted, or too few.
                            if (room->B1->isEnabled() && eyes->watchStart < 0) {
                                clickLater(room->B1);
                                eyes->watchStart = platform::Clock::now();
                                return false;
                            }
                            const double passed =
                                (platform::Clock::now() - eyes->watchStart) * 86400;
                            if (eyes->watchStart >= 0 && room->B2->isEnabled() &&
                                passed >= (succeed ? 10.0 : 3.0)) {
                                clickLater(room->B2);
                                eyes->watchStart = -1;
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
                                clock ? clockAnswer(question) : flashAnswer(question, eyes->seen);
                            if (!succeed) {
                                answer += QStringLiteral("1");
                            }
                            player.type(answer);
                            player.press(Qt::Key_Return);
                            eyes->seen.clear();
                            eyes->last = nullptr;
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
