#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace platform {
class VirtualScreen;
}

namespace game {

struct GameState;
class Media;
class TFUsual;
class TFClock;
class TFRumsNr;
class TFButt;
class TFButts;

// The four panels around the play area: the clock, the room-number panel, the panel button and
// the button panel it opens. They live for the whole run on the virtual screen, above every
// play form.
class PlayPanels : public QObject {
    Q_OBJECT
public:
    // `focusBack` gives the keyboard back to the screen in front after the panels took a click.
    PlayPanels(GameState& state, TFUsual& texts, Media& media, platform::VirtualScreen& screen,
               std::function<void()> focusBack);

    TFClock* clock() const { return clock_; }
    TFRumsNr* roomNumber() const { return roomNumber_; }
    TFButt* panelButton() const { return panelButton_; }
    TFButts* buttonPanel() const { return buttonPanel_; }
    // The four in the order a slide carries them.
    QList<QWidget*> all() const;

    // The pictures and captions (again after a change of language).
    void prepare();
    bool prepared() const { return prepared_; }
    // Placed at the play area and shown; the clock keeps its place while it is the hourglass.
    void place(bool placeClock);
    // The clock or the button panel is in view (they are placed again when the screen changes).
    bool inView() const;

    // The room word and number of the room-number panel, which comes to the front.
    void setRoomCaption(const QString& caption);
    void raiseRoomNumber();

    // The sound box of the button panel (F6 ticks and unticks it).
    bool soundBoxTicked() const;
    void toggleSoundBox();

    bool isOpen() const;
    void OpenPanel();
    void ClosePanel();
    // The panel button and F12.
    void togglePanel();
    // Closes the button panel, when open, without its sound.
    void closePanelQuietly();
    // The panel button turns to its first picture when it shows its second.
    void turnPanelButtonBack();

    // While a timed room plays, the button panel takes no clicks and the clock is hidden (unless
    // `hideClock` is false); false restores both as they were.
    void blockPanels(bool blocked, bool hideClock = true);

signals:
    // A command button of the button panel (1..10).
    void commandClicked(int number);
    // The clock (1) or the room-number panel (2) was clicked.
    void aboutClicked(int which);
    void languageClicked();
    // The big-mode box changed the screen; the panels are to be placed again.
    void bigModeChanged();

private:
    void bigModeBoxClicked(bool ticked);
    void showPanelButtonPicture(int picture);

    GameState& state_;
    TFUsual& texts_;
    Media& media_;
    platform::VirtualScreen& screen_;
    std::function<void()> focusBack_;
    TFClock* clock_ = nullptr;
    TFRumsNr* roomNumber_ = nullptr;
    TFButt* panelButton_ = nullptr;
    TFButts* buttonPanel_ = nullptr;
    bool prepared_ = false;
    bool blocked_ = false;
    bool clockWasVisible_ = false;
};

} // namespace game
