#pragma once

#include "rooms/kit/room_form.h"
#include "shapes_rules.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace platform {
class MediaBox;
}

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The shapes-and-solids rooms: plane shapes to name, the cube puzzle, solids to name, and the
// gold room's quantities and facts.
class TFRymd : public RoomForm {
    Q_OBJECT
public:
    TFRymd(RoomServices& services, const RoomEntry& entry);
    ~TFRymd() override;

    QLabel* LQuest = nullptr;
    QLabel* LQuest2 = nullptr;
    QLabel* LSvar = nullptr;
    platform::MediaBox* MB1 = nullptr;
    QFrame* PFakta = nullptr;
    QPlainTextEdit* MFakta = nullptr;
    QLabel* DrawBild = nullptr;      // the drawing picture of the plane shapes
    std::array<QLabel*, 6> Images{}; // Image1..Image6 in Panel1..Panel6
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    const shapes::ShapesRound& round() const { return *round_; }
    // A key in the answer box after the global keys, and any key in the continue box.
    void ESvarKeyDown(int virtualKey);
    void EReturnKeyDown();
    void MB1Click();

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextTask();
    void initDrawBild(const QString& name);
    void showPicture(const QString& name);
    void judge();
    void rett();
    void fel();
    void leaveRoom();

    shapes::Kind kind_ = shapes::Kind::PlaneShapes;
    std::unique_ptr<shapes::ShapesRound> round_;
    TaskSeries* tasks_ = nullptr;
    QPixmap right_;
    QPixmap wrong_;
};

} // namespace game
