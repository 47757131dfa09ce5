#pragma once

#include "platform/form.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

class QLineEdit;
class QPushButton;

namespace platform {
class AnimStrip;
class MediaBox;
} // namespace platform

namespace game {

class Shell;

// The intro story before room 1: a jingle, a picture scrolling up the screen, three pictures,
// the title, then ten pages turned by a key or a click.
class TFIntro : public platform::Form {
    Q_OBJECT
public:
    explicit TFIntro(Shell& shell);
    ~TFIntro() override;

    // The intro's entry: the form in front and the automatic opening started.
    static TFIntro* open(Shell& shell);

    platform::MediaBox* MB1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    platform::AnimStrip* Animated1 = nullptr;
    QLineEdit* MTryck = nullptr;
    QTimer TimerSlideShow;
    QTimer TimerScroll;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    int step() const { return step_; }
    int scrollPosition() const { return scrollPosition_; }
    const QPixmap& scrollPicture() const { return scrollPicture_; }

    // The scroll timer's interval (ms) for a measured processor speed.
    static int scrollIntervalFor(double cpuSpeed);

    void TimerSlideShowTimer();
    void TimerScrollTimer();
    // A key or a click: the next page, once the automatic part is over.
    void nextPage();

    bool globalKey(const QKeyEvent& event) override;

protected:
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void start();
    void showStep();
    void showPicture(const QString& name, QChar transition = QLatin1Char('f'), int speed = 200);
    void setLines(int a, int b, int c);
    void placeLabels(int top);
    void showFigure(int left);
    QString languagePicture(const QString& stem) const;
    void playStory(const QString& name);

    Shell& shell_;
    QStringList entry_;
    int step_ = 0;
    QPixmap scrollPicture_;
    int scrollPosition_ = 0;
    int scrollEnd_ = 0;
    // The picture travels from `scrollFrom_` to `scrollEnd_` in the time of its step.
    int scrollFrom_ = 0;
    double scrollDuration_ = 1;
    QElapsedTimer scrollClock_;
    void scrollTo(int end, double nominalMilliseconds);
    QWidget* scrollLayer_ = nullptr;
};

// Puts the intro into the shell's table of screens.
void registerIntro(Shell& shell);

} // namespace game
