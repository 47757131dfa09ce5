#pragma once

#include "rooms/geometry/inequalities/inequalities_rules.h"
#include "rooms/kit/room_form.h"

#include <memory>

class QLabel;
class QTableWidget;
class QTimer;
class QFrame;

namespace platform {
class PictureButton;
}

namespace game {

namespace inequalities {
class TMotoMetr;
}

// The inequalities room: "<", "=" or ">" between two numbers, against a 90-second countdown.
class TFOlikhet : public RoomForm {
    Q_OBJECT
public:
    TFOlikhet(RoomServices& services, const RoomEntry& entry);
    ~TFOlikhet() override;

    static TFOlikhet* open(RoomServices& services, const RoomEntry& entry);

    QLabel* Image1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    platform::PictureButton* AButton1 = nullptr; // "<"
    platform::PictureButton* AButton3 = nullptr; // "="
    platform::PictureButton* AButton2 = nullptr; // ">"
    platform::PictureButton* AButton4 = nullptr; // go on
    QFrame* PClock = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LTid = nullptr;
    inequalities::TMotoMetr* MotoMetr1 = nullptr;
    QLabel* LResultat = nullptr;
    QTimer* Timer2 = nullptr;

    // Dereferences drill_ without a check, so call it only once the drill has been created.
    const inequalities::InequalitiesDrill& drill() const { return *drill_; }

    // A sign chosen (" <", " =", " >"), by a button or its key.
    void choose(const QString& sign);
    void AButton4Click();
    void Timer2Timer();

protected:
    void start() override;
    void FormKeyDown(QKeyEvent* event) override;

private:
    void skrivQuestOlikhet();
    void rett(int row);
    void fel(int row);
    void leave();
    void setPanelColour(const QColor& colour);
    void setTableColour(const QColor& colour);
    void setSignButtonsEnabled(bool on);

    std::unique_ptr<inequalities::InequalitiesDrill> drill_;
    QString rightMark_; // the table's mark of a right answer, in the language
};

} // namespace game
