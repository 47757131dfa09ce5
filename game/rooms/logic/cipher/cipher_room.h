#pragma once

#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_form.h"
#include "rooms/logic/cipher/cipher_rules.h"

#include <QLabel>

namespace game {

// The cipher room: a hidden word written as numbers, decoded letter by letter.
class TFChiff : public RoomForm {
    Q_OBJECT
public:
    TFChiff(RoomServices& services, const RoomEntry& entry);
    ~TFChiff() override;

    QLabel* FX1 = nullptr;
    QLabel* LChiff = nullptr;
    QLabel* LChar = nullptr;
    QLabel* LTrials = nullptr;
    QLabel* LnTrials = nullptr;
    QLabel* Label1 = nullptr; // hidden: the plain word
    AnswerBox* ESvar = nullptr;

    const cipher::CipherPuzzle& puzzle() const { return puzzle_; }

    void ESvarKeyUp(int virtualKey, const QString& text);
    void leave();

protected:
    void start() override;

private:
    int level_ = 1;
    cipher::CipherPuzzle puzzle_;
};

} // namespace game
