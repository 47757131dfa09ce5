#pragma once

#include "camel_cinema_rules.h"
#include "rooms/kit/room_form.h"

#include <array>

class QLabel;
class QFrame;

namespace platform {
class MediaBox;
}

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The camel cinema: the camel-ride movie, then five questions about it beside their pictures.
class TFBio : public RoomForm {
    Q_OBJECT
public:
    TFBio(RoomServices& services, const RoomEntry& entry);
    ~TFBio() override;

    static TFBio* open(RoomServices& services, const RoomEntry& entry);

    platform::MediaBox* MB1 = nullptr;
    std::array<QFrame*, camel_cinema::TaskCount> Panels{}; // P11..P15
    std::array<QLabel*, camel_cinema::TaskCount> Images{}; // Image1..Image5
    QLabel* LQuest = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LQuest3 = nullptr;
    QLabel* LSvar = nullptr;
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    const camel_cinema::CinemaRound& round() const { return round_; }

    // Plays the camel movie (the first task and every click on the picture).
    void playCamelMovie();

protected:
    void start() override;
    void roomClosing() override;

private:
    void nextTask();
    void ESvarKeyDown(int virtualKey);
    void judge();
    void rett();
    void fel();

    camel_cinema::CinemaRound round_;
    TaskSeries* tasks_ = nullptr;
    QPixmap rightMark_;
    QPixmap wrongMark_;
};

} // namespace game
