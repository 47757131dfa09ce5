#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace platform {

// A button drawn from pictures: one picture per state (up, pressed, under the mouse), a caption
// with a text colour per state. A state without a picture shows only its caption.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class State { Up, Down, Hot };

    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(State state, const QPixmap& picture);
    QPixmap picture(State state) const;
    void setTextColour(State state, const QColor& colour);
    QColor textColour(State state) const;
    State visualState() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap pictures_[3];
    QColor colours_[3] = {Qt::red, Qt::green, Qt::red};
    bool hot_ = false;
};

// A round, domed button with a caption (number pads and choice buttons of the rooms).
class RoundButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit RoundButton(QWidget* parent = nullptr);

    void setFaceColour(const QColor& colour);
    QColor faceColour() const { return face_; }
    void setCaptionColour(const QColor& colour);

    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QColor face_ = QColor(233, 165, 22);
    QColor caption_ = Qt::black;
};

} // namespace platform
