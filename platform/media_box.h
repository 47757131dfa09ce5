#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

namespace platform {

// A picture box with two pictures and an animated transition from the one shown to the other.
class MediaBox : public QWidget {
    Q_OBJECT
public:
    enum class Transition {
        Flash,
        DropIn,
        Fade,
        HorizontalFromCentre,
        RoundIn,
        VerticalFromCentre,
        WipeDown,
        ZoomIn,
        ZoomOut
    };

    explicit MediaBox(QWidget* parent = nullptr);

    // Pictures 1 and 2.
    void setPicture(int index, const QPixmap& picture);
    const QPixmap& picture(int index) const;
    // The picture shown (1 or 2); during a transition, the one being shown.
    int imageIndex() const { return imageIndex_; }

    void setTransition(Transition transition) { transition_ = transition; }
    Transition transition() const { return transition_; }
    // Milliseconds a transition takes; 0 shows the new picture at once.
    void setSpeed(int speed) { speed_ = speed < 0 ? 0 : speed; }
    int speed() const { return speed_; }

    // Starts the transition from the picture shown to the other one.
    void startTransition();
    // Shows a picture at once, without a transition.
    void showPicture(int index);
    bool isRunning() const;

    // The transition for a transition letter; false for a letter that names none.
    static bool transitionForLetter(QChar letter, Transition* transition);

signals:
    void transitionFinished();
    void clicked();
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void paintStep(QPainter& painter, const QPixmap& from, const QPixmap& to, double t);

    QPixmap pictures_[2];
    int imageIndex_ = 1;
    int fromIndex_ = 1;
    Transition transition_ = Transition::Fade;
    int speed_ = 200;
    double progress_ = 1.0;
    QVariantAnimation* animation_ = nullptr;
};

} // namespace platform
