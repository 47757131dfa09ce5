#pragma once

#include "hanoi_rules.h"
#include "rooms/kit/key_cursor.h"
#include "rooms/kit/room_form.h"

#include <QHash>
#include <QPixmap>
#include <array>
#include <memory>

class QLabel;

namespace game {

class AnswerBox;

// The tower of Hanoi: a pile of discs carried from the first peg to the third, one at a time.
class TFTorn : public RoomForm {
    Q_OBJECT
public:
    TFTorn(RoomServices& services, const RoomEntry& entry);
    ~TFTorn() override;

    // The room's entry: rules card, form, the pile on the first peg.
    static TFTorn* Rum(RoomServices& services, const RoomEntry& entry);

    QLabel* Image1 = nullptr;                    // the monks' painting "zor214"
    std::array<QLabel*, hanoi::PegCount> Torn{}; // Torn1..Torn3
    QLabel* IRing = nullptr;
    QLabel* LQuest = nullptr;
    QLabel* LDragSkylt = nullptr;
    QLabel* LDrag = nullptr;
    QLabel* LLowest = nullptr;
    QLabel* LnLowest = nullptr;
    AnswerBox* EFing = nullptr;
    KeyCursor* keyCursor = nullptr; // over the pegs and the painting: Return or space clicks

    const hanoi::Tower& tower() const { return *tower_; }

    // Acts on peg 1..3 as a click on it or its number key does.
    void aktiv(int peg);
    // The monks' painting: their movie, at any time.
    void Image1Click();

protected:
    void start() override;
    void languageChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EFingKeyDown(int virtualKey);
    void redraw(int peg);
    void showInstruction(int line, bool gold);
    void solved();
    void leave();
    QPixmap pictureOf(const QString& name);

    std::unique_ptr<hanoi::Tower> tower_;
    QStringList lines_;
    QHash<QString, QPixmap> pictures_;
    bool solved_ = false;
};

} // namespace game
