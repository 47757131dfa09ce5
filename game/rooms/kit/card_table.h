#pragma once

// A room of cards picked two at a time (the memory room, the pairs room): the background, the
// tries panel, the result line, the box that holds the focus, the test buttons, the previous
// attempt taken back, the found pair's pulse and the leaving with the result in view. The room
// itself keeps its cards, its rules and its texts.

#include "rooms/kit/answer_box.h"
#include "rooms/kit/key_cursor.h"
#include "rooms/kit/room_form.h"

#include <QColor>
#include <QLabel>
#include <QRect>
#include <array>
#include <functional>

class QPushButton;
class QTimer;

namespace game {

// A label that reports a press of the left mouse button (a card's picture or its text).
class CardLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Where a card table puts its common controls and how they look.
struct CardTableLook {
    QString background;   // IBack's picture
    QRect trialsPanel;    // PTrials
    QRect trialsCaption;  // LTrials
    QRect trialsLeft;     // LRTrials
    QColor trialsColour;  // LTrials and LRTrials
    int resultGround = 0; // the opacity of LResultat's ground
    // The wait between the decided outcome and the close, with the result line in view.
    double leaveSeconds = 0.0;
};

// The form a card table room is built on: it holds the common controls by their names and
// asks the room for its cards, how a missed card turns back and the game's outcome.
class CardTableForm : public RoomForm {
    Q_OBJECT
public:
    ~CardTableForm() override;

    QLabel* IBack = nullptr;
    QLabel* PTrials = nullptr;
    QLabel* LTrials = nullptr;
    QLabel* LRTrials = nullptr;
    QLabel* LResultat = nullptr;
    AnswerBox* EDrag = nullptr;
    // The arrows move it over the cards on the table, Return or space turns the one framed as
    // a click does.
    KeyCursor* keyCursor = nullptr;

    // Ends the room by its game's outcome: a rope ladder when earned, the result line, then
    // out up when solved, else down.
    void leave();
    // The result line for the outcome, shown in front of everything.
    virtual void showResult(bool solved) = 0;

protected:
    CardTableForm(RoomServices& services, const RoomEntry& entry, const QString& objectName,
                  const CardTableLook& look);

    // The room's card: its picture and its text (nulls for no such card).
    struct CardWidgets {
        QLabel* image = nullptr;
        QLabel* text = nullptr;
    };
    virtual CardWidgets cardWidgets(int card) const = 0;
    // A card of a missed pair, shown again as it was before it was picked.
    virtual void turnBack(int card) = 0;
    // The game's outcome as the room leaves.
    struct Outcome {
        bool solved = false;
        bool ladderEarned = false;
    };
    virtual Outcome outcome() const = 0;

    // A test button, hidden and never taking the keyboard: a click while the room plays hides
    // it, runs `win` on the game and leaves.
    QPushButton* addWinButton(const QString& name, const QString& text, const QRect& place,
                              std::function<void()> win);
    void showResultLine(const QString& text);
    // The key cursor on the first card, once the room has dealt its cards.
    void showKeyCursor();
    void showTriesLeft(int tries);

    // The previous attempt of two cards taken back: a pair leaves the table, a miss sounds and
    // turns back.
    void takeBack(bool wasPair, int first, int second);
    // The pair just found pulses; two seconds later it leaves the table.
    void pulsePair(int first, int second);
    // A new click stops the pulse at once.
    void stopPulse();

private:
    std::vector<QRect> cardPlaces() const;
    void pickCard(int card);
    void hideCard(int card);
    void TBlinkTimer();
    void TrettTimer();

    CardTableLook look_;
    QTimer* TBlink = nullptr;
    QTimer* Trett = nullptr;
    std::array<int, 2> pulsed_{-1, -1};
    bool shrunk_ = false;
};

} // namespace game
