#pragma once

#include "platform/form.h"

namespace platform {
class MoviePanel;
class MoviePlayer;
} // namespace platform

namespace game {

class Shell;

// The about screens: the maker of the game (from the clock) and how it was made (from the
// room-number panel), each with the studio's short movie.
class TFAbout : public platform::Form {
    Q_OBJECT
public:
    TFAbout(Shell& shell, int which);

    // Shows the screen modally; a click or a key closes it. The form is freed afterwards.
    void run();

    platform::MoviePanel* PMovie = nullptr;

protected:
    void FormClose() override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Shell& shell_;
    int which_;
    platform::MoviePlayer* player_ = nullptr;
};

// The name of the studio that makes the game.
QString makerName();
// The movie both about screens play.
QString aboutMovieName();

} // namespace game
