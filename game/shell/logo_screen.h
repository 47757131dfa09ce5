#pragma once

#include "platform/form.h"

namespace platform {
class MoviePanel;
class MoviePlayer;
} // namespace platform

namespace game {

class Shell;

// The logo screen: the studio's short logo movie on black, before the start screen.
class TFVlogo : public platform::Form {
    Q_OBJECT
public:
    explicit TFVlogo(Shell& shell);

    // The movie's first frame at once; sound, pause, then the movie until it ends or is clicked.
    // The form is freed afterwards.
    void run();

    platform::MoviePanel* PMovie = nullptr;

protected:
    void FormClose() override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Shell& shell_;
    platform::MoviePlayer* player_ = nullptr;
    bool started_ = false;
    bool painted_ = false;
};

// The lines of the message shown when a movie cannot be played.
QString movieDriverMessage();

} // namespace game
