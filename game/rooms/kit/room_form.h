#pragma once

// The skeleton every room is built on: entering (rules card, CurrentScreen, shown, first task),
// the finished flag every input handler tests first, timers on the timing service, and the one
// close that every way of closing reaches (the room itself, the hourglass, a rope ladder, the
// test key, the save dialog's fetch, change or end), and the room's global keys: those of its
// services, which the screen's keyboard asks first for every key while the room is in front.

#include "answer_box.h"
#include "platform/form.h"
#include "room_services.h"
#include "shell/room_table.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QLabel;
class QTimer;

namespace game {

class RoomForm : public platform::Form {
    Q_OBJECT
public:
    RoomForm(RoomServices& services, const RoomEntry& entry, const QString& objectName);
    ~RoomForm() override;

    // The entry routine of a room kind: the key (cut to 50) becomes RoomKey and its rules card
    // shows, which sets RoomTitle; then the form is made, put in front and started.
    template <class Room> static Room* open(RoomServices& services, const RoomEntry& entry) {
        enter(services, entry.key);
        auto* room = new Room(services, entry);
        services.state().CurrentScreen = room;
        room->showForm();
        room->setTitle(services.state().RoomTitle);
        static_cast<RoomForm*>(room)->start();
        return room;
    }
    static void enter(RoomServices& services, const QString& key);

    RoomServices& services() { return services_; }
    GameState& state() { return services_.state(); }
    const RoomEntry& entry() const { return entry_; }
    // Number `i` of the room table's row (0 when the row has fewer).
    int number(std::size_t i) const { return i < entry_.numbers.size() ? entry_.numbers[i] : 0; }

    // The room finished flag: set once the outcome is decided or the room is closing. Every
    // input handler tests it first, as waits let input in.
    bool finished() const { return finished_; }
    // The outcome once decided (none while the room plays).
    std::optional<Exit> decided() const { return decided_; }

    // The one way a room ends itself: the outcome is decided once (later calls do nothing),
    // the room waits (timers and global keys go on), then closes. A focus change or a print
    // during the wait cannot undo the outcome.
    void leave(Exit direction, double waitSeconds = 1.0);
    // Decides the outcome without closing, for a room that shows more (a picture, a movie)
    // before it closes itself: false when it was decided already or the room has closed.
    bool decide(Exit direction);

    // Waits (timers and global keys go on). False when the room closed meanwhile: a closed room
    // may already be freed, so the caller returns at once and touches nothing.
    bool waitWhileOpen(double seconds);
    // The same, and false too when the room finished meanwhile.
    bool waitWhilePlaying(double seconds);

    // A timer on the timing service (its interval scaled like every wait), owned by the room
    // and stopped by the one close. Not started.
    QTimer* addTimer(int nominalMilliseconds, std::function<void()> tick, bool singleShot = false);

    // An answer box (ESvar) on `parent` for a room whose tasks do not follow the task series
    // (`TaskSeries` has its own): every key the global keys leave goes to `keyDown`, and while
    // the room plays and `echoes` (none: always) allows, the typed text shows on `echo`.
    AnswerBox* addAnswerBox(QWidget* parent, QLabel* echo, std::function<void(int)> keyDown,
                            std::function<bool()> echoes = nullptr, AnswerBoxOptions options = {});
    // The continue box (EReturn) on `parent`: a key that is no command runs `proceed` while the
    // room plays.
    ContinueBox* addContinueBox(QWidget* parent, std::function<void()> proceed);

    // F1..F12 and the Alt keys work in every room: the room's services take them.
    bool globalKey(const QKeyEvent& event) override;
    // Tab leaves the keyboard where it is.
    bool tabMovesFocus() const override { return false; }

    // The title label across the top (LRumsNamn), in gold.
    QLabel* LRumsNamn = nullptr;
    void setTitle(const QString& title);

protected:
    // The first task, after the form is shown.
    virtual void start() = 0;
    // The room's own clean-up in the one close (its timers are already stopped).
    virtual void roomClosing() {}
    // The pupil changed the language: the room takes its texts again.
    virtual void languageChanged() {}

    // The room's own use of a key that reached the form (the form holds the keyboard, or a
    // control left the key), after the global keys have left it. Nothing unless a room says.
    virtual void FormKeyDown(QKeyEvent* event);

    void FormClose() final;
    void keyPressEvent(QKeyEvent* event) final;

private:
    RoomServices& services_;
    RoomEntry entry_;
    bool finished_ = false;
    std::optional<Exit> decided_;
    std::vector<QPointer<QTimer>> timers_;
};

} // namespace game
