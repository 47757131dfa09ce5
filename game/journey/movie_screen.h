#pragma once

#include "platform/form.h"

#include <QLabel>

namespace platform {
class MoviePanel;
class MoviePlayer;
} // namespace platform

namespace game {

class Shell;

// The movie screen: one short movie with its title, which a click sends away.
class TFCinema : public platform::Form {
    Q_OBJECT
public:
    explicit TFCinema(Shell& shell);

    // Plays the movie and returns when the screen has closed.
    void play(const QString& name, const QString& title, const QString& sound, int size);
    bool playing() const { return playing_; }
    QString moviePath() const { return moviePath_; }
    int closeCount() const { return closes_; }

    QLabel* LNamn = nullptr;
    platform::MoviePanel* PDuk = nullptr;
    QLabel* LTitle = nullptr;
    platform::MoviePlayer* MediaPlayer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return or space ends the movie as a click on it does.
    void keyPressEvent(QKeyEvent* event) override;
    void FormClose() override;

private:
    // A click or a key sends the movie away.
    void endByPupil();

    Shell& shell_;
    QString moviePath_;
    bool playing_ = false;
    int closes_ = 0;
};

// The message when the movie player cannot play a movie.
QString movieCodecMessage();

} // namespace game
