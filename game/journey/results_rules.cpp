/*
 * Works out, without any widgets, how the journey moves on after a room and what the results
 * screen has to show. handleOutcome reads the exit and the corridor flag from the game state,
 * changes the room number and returns the sound, picture and message to use; a failed room goes
 * through recordFailure on the way. Because it changes the state, it must run just once for each
 * screen that closes. The other functions turn presses, keys and times into simple values for the
 * screens.
 */
#include "results_rules.h"

#include "shell/game_state.h"

#include <QLocale>
#include <Qt>
#include <algorithm>
#include <cmath>

namespace game {

namespace {
bool afterCorridor(const GameState& s) {
    return s.CorridorPassed;
}
} // namespace

void recordFailure(GameState& state, int room) {
    if (!common::PupilRecord::hasEntry(room)) {
        return;
    }
    // A title that the record cannot hold keeps the one it had; the count still grows.
    state.PupilRecord.setRoomTitle(room, state.RoomTitle.left(30));
    state.PupilRecord.addRoomFailure(room);
}

ResultOutcome handleOutcome(GameState& state) {
    ResultOutcome out;
    // A way chosen at an earlier fork must not count for this outcome, since the results screen
    // asks only while this is neither 1 nor 2.
    state.SubChoice = 0;
    const Exit exit = state.ExitDirection;
    const int failedRoom = state.FailedRoom;
    // Taken once and cleared, so that a later failure is not booked on this room.
    state.FailedRoom = 0;
    if (exit == Exit::up) {
        if (afterCorridor(state)) {
            state.RoomNumber += 1;
            // The picture goes by the new number: from room 19 it becomes 20 and gives zor353.
            // From room 70 it becomes 71, nothing is filled in and screenShown ends up false.
            if (state.RoomNumber < 71) {
                const int r = state.RoomNumber;
                out.sound = QStringLiteral("zorv5b");
                out.picture = r < 20   ? QStringLiteral("zor352a")
                              : r < 40 ? QStringLiteral("zor353")
                                       : QStringLiteral("zor354");
                out.messageLine = 1;
                out.messageY = 355;
                state.CorridorPassed = false;
            }
        } else {
            out.sound = QStringLiteral("mysko1");
            out.picture = QStringLiteral("zor211a");
            out.messageLine = 0;
            out.messageY = 20;
            state.RoomNumber += 1;
            out.showMap = true;
        }
    } else if (exit == Exit::down) {
        // Turning back after the corridor costs nothing: the room number stays and no failure is
        // recorded.
        if (afterCorridor(state)) {
            out.sound = QStringLiteral("femman");
            out.picture = QStringLiteral("zor353");
            out.messageLine = 2;
            out.messageY = 410;
            state.CorridorPassed = false;
        } else {
            out.sound = QStringLiteral("zorv1a");
            out.picture = QStringLiteral("zor211a");
            out.messageLine = 2;
            out.messageY = 20;
            // A room that set the room number back names the room that was failed.
            recordFailure(state, failedRoom > 0 ? failedRoom : state.RoomNumber);
            // Has to follow the recording. With FailedRoom 0 and room 12, the failure is booked on
            // 12 and the journey then goes back to 11.
            state.RoomNumber -= 1;
            out.showMap = true;
        }
        state.SubChoice = 0;
        // Failing room 1 gives 0, which is no room, so the pupil stays in room 1.
        if (state.RoomNumber == 0) {
            state.RoomNumber = 1;
        }
    } else if (exit == Exit::left) {
        out.walking = state.ManyColours;
        out.sound = QStringLiteral("footstep");
        out.messageLine = 3;
        out.messageY = 190;
    } else if (exit == Exit::hemtat) {
        out.picture = QStringLiteral("zor211a");
        out.messageLine = 4;
        out.messageY = 20;
        out.sound = QStringLiteral("git");
        out.showMap = true;
    } else if (exit == Exit::bytt) {
        out.messageLine = 5;
        out.messageY = 200;
        out.sound = QStringLiteral("ojojoj");
    }
    // Judged after the room number has moved. An exit that matches no branch leaves message line
    // -1 and an empty picture, which the results screen takes as nothing to tell.
    out.screenShown = state.RoomNumber <= 70;
    return out;
}

bool isForkRoom(int room) {
    return room == 16 || room == 24 || room == 43 || room == 53 || room == 58;
}

// The bounds themselves do not count: x 221 to 309 is the left way and 331 to 419 the right, both
// only above y 300. A press at (265, 120) gives 1, one at (320, 120) falls between the ways and
// gives 0.
int wayFromFork(QPoint press) {
    if (press.y() >= 300) {
        return 0;
    }
    if (press.x() > 220 && press.x() < 310) {
        return 1;
    }
    if (press.x() > 330 && press.x() < 420) {
        return 2;
    }
    return 0;
}

int wayFromKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_1:
        return 1;
    case Qt::Key_Right:
    case Qt::Key_2:
        return 2;
    default:
        return 0;
    }
}

// With 10 hours allowed and 0.1 days used, 36000 - 8640 = 27360 seconds are left, which reads
// "7.36.00", or "07.36.00" with two-digit hours.
QString timeLeftText(int maxHours, double elapsedDays, bool twoDigitHours) {
    const long long maxSeconds = static_cast<long long>(maxHours) * 3600;
    // Worked out in doubles first: a used time that is no number, or too large for the
    // subtraction, leaves nothing, and one far below zero (a clock set back) a trillion seconds.
    const double used = std::max(elapsedDays * 86400.0, -1e12);
    long long left = 0;
    if (used < static_cast<double>(maxSeconds)) {
        left = maxSeconds - std::llround(used);
    }
    const long long h = left / 3600;
    const long long m = (left / 60) % 60;
    const long long s = left % 60;
    const QString hours =
        twoDigitHours ? QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) : QString::number(h);
    return QStringLiteral("%1.%2.%3")
        .arg(hours)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .left(8);
}

// Only a doubled letter means a leading zero, so a format such as "H:mm:ss" gives false.
bool systemUsesTwoDigitHours() {
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    return format.contains(QStringLiteral("HH")) || format.contains(QStringLiteral("hh"));
}

} // namespace game
