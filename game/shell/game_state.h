#pragma once

#include "common/pupil_record.h"
#include "common/settings_record.h"
#include "exit.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <future>

// The game state names the screen in front but needs none of the window library to do so.
class QWidget;

namespace game {

// The shared game state: owned by the shell, read and written by every screen.
struct GameState {
    int RoomNumber = -1; // -1 logo and start screen, 0 intro, 1..72 rooms
    // The room a failure is recorded for when a room has set RoomNumber back before it closed;
    // 0: RoomNumber. The results screen clears it.
    int FailedRoom = 0;
    std::uint8_t SubChoice = 1;  // way at a fork (1 or 2); 0: the results screen is due
    bool CorridorNext = false;   // the current room's corridor comes before the next room
    bool CorridorPassed = false; // the screen that closed last was a corridor
    Exit ExitDirection = Exit::x;
    QPointer<QWidget> CurrentScreen; // the form in front; never dangles
    QString RoomKey;
    QString RoomTitle;
    bool LettersAllowed = true;
    bool ClockRunning = false;
    double StartTime = 0;   // days
    double ElapsedTime = 0; // days
    QString TestAnswer;
    QString ResourceRoot;  // ends in '/'
    QString ProgramFolder; // ends in '/'
    bool StartAborted = false;
    double CpuSpeed = 200;
    // The measurement of CpuSpeed, running beside the first window until it is taken in.
    std::shared_future<double> cpuSpeedMeasurement;
    bool ManyColours = true;
    bool PanelShown = false;
    QPixmap ButUp1Picture;
    QPixmap ButUp2Picture;
    common::SettingsRecord Settings;
    common::PupilRecord PupilRecord = common::PupilRecord::fresh();

    // CpuSpeed, once its measurement is in (waits for it while it still runs).
    double cpuSpeed();

    // The values the main form sets when it is created.
    void resetJourney();

    QString languageCode() const { return Settings.languageCode(); }
};

// The answer every room accepts: "X" in test mode, else the build's test code.
QString testAnswerFor(const common::SettingsRecord& settings);

} // namespace game
