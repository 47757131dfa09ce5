#pragma once

#include "platform/anim_strip.h"
#include "platform/form.h"
#include "platform/media_box.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <array>

namespace game {

class Shell;

// The final: the victory sequence, the mummy sequence when the time is up, and the goodbye.
class TFFinal : public platform::Form {
    Q_OBJECT
public:
    enum class Kind { Victory, Mummy, End };
    TFFinal(Shell& shell, Kind kind);

    // Starts the victory or mummy sequence (without waiting).
    void start();
    int step() const { return step_; }
    Kind kind() const { return kind_; }
    bool scrolling() const { return TimerScroll.isActive(); }
    int scrollPosition() const { return scrollPos_; }

    // The steps, one per timer tick.
    void TimerFinalTimer();
    void TimerMumieTimer();
    void scrollIt();
    // The torch figure on or off.
    void facklan(bool on);
    void stopTimers();

    platform::MediaBox* MB1 = nullptr;
    std::array<QLabel*, 6> labels{};
    platform::AnimStrip* Animated1 = nullptr;
    QTimer TimerFinal;
    QTimer TimerMumie;
    QTimer TimerScroll;

signals:
    // The sequence ran to its last step: the game end is due.
    void sequenceDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void FormClose() override;

private:
    void showPicture(const QString& picture);
    void line(int label, int entryLine);
    void next(int milliseconds, QTimer& timer);
    void startScroll();

    Shell& shell_;
    Kind kind_;
    int step_ = 0;
    int speed_ = 200;
    QChar transition_ = QLatin1Char('f');
    QPixmap scroll_;
    int scrollPos_ = 0;
    int scrollEnd_ = 0;
    bool drawScroll_ = false;
    QStringList entry_;
};

} // namespace game
