/*
 * Turns plain values into the shell's decisions: slide pace, clock text, hourglass effects and key
 * commands. The functions keep no state between calls, so the caller holds the hourglass step and
 * acts on the results. Elapsed days become text in formatElapsed, which clockText trims to length;
 * isReminderTime and isTimeOut judge such text rather than the number, so a change to its format
 * affects both.
 */
#include "shell_rules.h"

#include "platform/virtual_keys.h"

#include <algorithm>
#include <cmath>

namespace game {

// Each later test overwrites the earlier ones, so the limits must fall from 600 to 300: a speed of
// 350 ends at {12, 100}. Every pair multiplies to 1200, which keeps the distance equal at all
// speeds.
SlidePlan slidePlan(double cpuSpeed, bool ropeLadderScreenVisible) {
    SlidePlan plan{5, 240};
    if (cpuSpeed < 600) {
        plan = {8, 150};
    }
    if (cpuSpeed < 500) {
        plan = {10, 120};
    }
    if (cpuSpeed < 400) {
        plan = {12, 100};
    }
    if (cpuSpeed < 300) {
        plan = {15, 80};
    }
    if (ropeLadderScreenVisible) {
        plan.step = 0;
    }
    return plan;
}

QString formatElapsed(double days) {
    // Whole seconds, as a clock shows them (a fraction of a second does not count yet).
    // A time that is no number counts as none, and one past a trillion seconds as that many, so
    // the cast below always has a value that fits.
    constexpr double kLongest = 1e12;
    // The argument order matters: std::min returns its first argument when the comparison with NaN
    // fails, so NaN reaches the next test and becomes 0 rather than a trillion.
    const double seconds = std::min(days * 86400.0, kLongest);
    // The added millionth absorbs rounding in the product: 3599.9999995 counts as 3600 and reads
    // "1.00.00 ".
    const long long total = !(seconds > 0) ? 0 : static_cast<long long>(std::floor(seconds + 1e-6));
    const long long h = total / 3600;
    const long long m = (total / 60) % 60;
    const long long s = total % 60;
    return QStringLiteral("%1.%2.%3 ")
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

QString clockText(double days) {
    return formatElapsed(days).left(8);
}

bool isReminderTime(const QString& shown) {
    static const char* const times[] = {"1.00.00", "2.00.00", "2.55.00", "3.55.00", "4.55.00",
                                        "5.55.00", "6.55.00", "7.55.00", "8.55.00"};
    const QString t = shown.trimmed();
    for (const char* time : times) {
        if (t == QLatin1String(time)) {
            return true;
        }
    }
    return false;
}

bool isTimeOut(const QString& shown, int roomNumber, int maximumHours) {
    // The empty test must precede at(0). With a maximum of 2, "1.59.59 " plays on and "2.00.00 "
    // times out.
    if (roomNumber <= 1 || shown.isEmpty() || !shown.at(0).isDigit()) {
        return false;
    }
    return shown.at(0).digitValue() >= maximumHours;
}

HourglassTick hourglassTick(int stepBefore, const QString& languageCode) {
    HourglassTick tick;
    if (stepBefore >= 14) {
        tick.timeOut = true;
        return tick;
    }
    if (stepBefore < 1) {
        return tick;
    }
    // Steps 1 to 13 reach this point. From 13, next is 14: picture zor41514, the language's
    // timeout sound and the refill; the room fails only on the following tick, when stepBefore is
    // 14.
    const int next = stepBefore + 1;
    tick.picture = QStringLiteral("zor415") + QString::number(next);
    if (next <= 12) {
        tick.sound = QStringLiteral("thunder");
    } else if (next == 13) {
        tick.sound = QStringLiteral("ojojoj");
    } else {
        tick.sound = languageCode + QStringLiteral("/timeout");
    }
    tick.moveRoomPicture = true;
    tick.fillRoomAgain = next == 14;
    return tick;
}

GlobalCommand globalKeyCommand(int key, unsigned shift, bool testMode, const QString& testAnswer) {
    namespace vk = platform::vk;
    // Exact equality, so Ctrl+Alt is not Alt alone; withAlt still catches it, and F4 then gives
    // None.
    const bool altAlone = shift == platform::AltKey;
    const bool withAlt = (shift & platform::AltKey) != 0;
    if (testMode) {
        if (altAlone && key == 'W') {
            return GlobalCommand::TestSolve;
        }
        if (altAlone && key == 'Q') {
            return GlobalCommand::TestQuit;
        }
        // Checked before the ordinary keys and whatever the shift state, so with an answer
        // starting with B, Alt+B gives TestLetters, not ChangeRoom.
        if (!testAnswer.isEmpty() && key == testAnswer.at(0).unicode()) {
            return GlobalCommand::TestLetters;
        }
    }
    switch (key) {
    case vk::F1:
        return GlobalCommand::Help;
    case vk::F1 + 1:
        return GlobalCommand::Rules;
    case vk::F1 + 2:
        return GlobalCommand::RopeLadders;
    case vk::F1 + 3:
        if (altAlone) {
            return GlobalCommand::End;
        }
        return withAlt ? GlobalCommand::None : GlobalCommand::Map;
    case vk::F1 + 4:
        return withAlt ? GlobalCommand::None : GlobalCommand::Print;
    case vk::F1 + 5:
        return GlobalCommand::ToggleSound;
    case vk::F1 + 7:
        return GlobalCommand::Save;
    case vk::F1 + 8:
        return GlobalCommand::Fetch;
    case vk::F1 + 9:
        return GlobalCommand::ChangeRoom;
    case vk::F1 + 10:
        return GlobalCommand::Info;
    case vk::F12:
        return GlobalCommand::TogglePanel;
    case vk::Escape:
        return GlobalCommand::End;
    default:
        break;
    }
    if (altAlone) {
        switch (key) {
        case 'H':
            return GlobalCommand::Help;
        case 'R':
            return GlobalCommand::Rules;
        case 'K':
            return GlobalCommand::Map;
        case 'S':
            return GlobalCommand::Save;
        case 'M':
            return GlobalCommand::Fetch;
        case 'B':
            return GlobalCommand::ChangeRoom;
        case 'I':
            return GlobalCommand::Info;
        case 'A':
            return GlobalCommand::End;
        default:
            break;
        }
    }
    return GlobalCommand::None;
}

bool isTestCommand(GlobalCommand command) {
    return command == GlobalCommand::TestSolve || command == GlobalCommand::TestQuit ||
           command == GlobalCommand::TestLetters;
}

} // namespace game
