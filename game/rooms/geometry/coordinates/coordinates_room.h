#pragma once

#include "coordinates_rules.h"
#include "rooms/kit/room_form.h"

#include <QPixmap>
#include <array>

class QFrame;
class QLabel;

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The coordinates rooms: six points on a grid, placed with the blue marker ("RTkoord1") or read
// off and typed as (x,y) ("RTkoord2"); a mark for each in a column at the left.
class TFKKD : public RoomForm {
    Q_OBJECT
public:
    TFKKD(RoomServices& services, const RoomEntry& entry);
    ~TFKKD() override;

    static TFKKD* open(RoomServices& services, const RoomEntry& entry);

    // The room's controls by their names.
    QFrame* PFunk = nullptr;
    QWidget* PB1 = nullptr;
    QWidget* Sikte = nullptr;     // the blue marker
    QWidget* SVisaRett = nullptr; // the red point
    QLabel* LQuest1 = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LSvar = nullptr;
    std::array<QFrame*, 6> Panel{};
    std::array<QLabel*, 6> Image{};
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    coordinates::Variant variant() const { return variant_; }
    const coordinates::Grid& grid() const { return grid_; }
    coordinates::GridPoint target() const { return target_; }
    coordinates::GridPoint marker() const { return marker_; }
    int taskNumber() const { return task_; }
    int rightAnswers() const { return right_; }

    void rett();
    void fel();
    void leave();
    // A press on the grid at (x, y) of the paint box: the marker to the nearest point.
    void PB1MouseDown(QPoint at);
    // As a pupil does it (the screen renderer's states): the answer given, then any key.
    void answer(const QString& typed);
    void goOn();

protected:
    void start() override;
    void roomClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextTask();
    void placeMarker();
    void ESvarKeyDown(int virtualKey, unsigned shift);
    void judge();

    coordinates::Variant variant_;
    coordinates::Grid grid_;
    coordinates::GridPoint target_;
    coordinates::GridPoint marker_;
    QPixmap rightMark_;
    QPixmap wrongMark_;
    QStringList entry_;
    int task_ = 0;
    int right_ = 0;
    TaskSeries* tasks_ = nullptr;
};

} // namespace game
