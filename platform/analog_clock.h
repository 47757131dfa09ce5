#pragma once

#include <QColor>
#include <QPixmap>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace platform {

// An analogue clock showing the clock service's time of day: an optional face picture under a
// dial of marks and numerals, and hour, minute and second hands of settable colours and
// lengths. Everything but the picture is drawn as lines and text, so it is crisp at any size.
// While enabled it moves on once a second on the timing service.
class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget* parent = nullptr);

    void setFacePicture(const QPixmap& picture);
    // Sizes the clock to its picture.
    void fitToPicture();
    void setHandColours(const QColor& hours, const QColor& minutes, const QColor& seconds);
    // Hand lengths in pixels at the clock's own size.
    void setHandLengths(int hours, int minutes, int seconds);

    // The time the hands show now.
    QTime shownTime() const { return shown_; }

    // The hands' angles in degrees clockwise from twelve, for a time.
    static double hourAngle(const QTime& t);
    static double minuteAngle(const QTime& t);
    static double secondAngle(const QTime& t);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tick();

    QPixmap face_;
    QColor hourColour_{Qt::black};
    QColor minuteColour_{Qt::black};
    QColor secondColour_{Qt::red};
    int hourLength_ = 60;
    int minuteLength_ = 90;
    int secondLength_ = 90;
    QTime shown_;
    QTimer timer_;
};

} // namespace platform
