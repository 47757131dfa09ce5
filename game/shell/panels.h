#pragma once

#include "platform/anim_strip.h"
#include "platform/media_box.h"
#include "platform/picture_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

namespace game {

// The clock at the top left of the play area; it doubles as the hourglass of the timed rooms.
class TFClock : public QWidget {
    Q_OBJECT
public:
    explicit TFClock(QWidget* parent);

    // The clock background picture when there are many colours, else the plain panel.
    void useColours(bool manyColours, const QPixmap& background);
    void setTime(const QString& text);
    // Normal face or hourglass face.
    void showHourglassFace(bool hourglass);

    QLabel* Image1 = nullptr;
    QLabel* LClock = nullptr;
    QLabel* PClock = nullptr;
    platform::AnimStrip* Anim1 = nullptr;
    QTimer MainTimer;
    QTimer TTimglas;
    QTimer TDelay;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool manyColours_ = true;
};

// The room-number panel at the top right of the play area.
class TFRumsNr : public QWidget {
    Q_OBJECT
public:
    explicit TFRumsNr(QWidget* parent);

    void useColours(bool manyColours, const QPixmap& background);
    void setCaption(const QString& caption);
    QString caption() const;

    QLabel* Image1 = nullptr;
    QLabel* LRumsnr = nullptr;
    QLabel* PRumsnr = nullptr;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The panel button at the bottom right of the play area: it opens and closes the button panel.
class TFButt : public QWidget {
    Q_OBJECT
public:
    explicit TFButt(QWidget* parent);

    platform::MediaBox* MB1 = nullptr;

signals:
    void clicked();
    void hovered();
};

// The button panel: ten commands, the sound and big-mode boxes and the language button.
class TFButts : public QWidget {
    Q_OBJECT
public:
    explicit TFButts(QWidget* parent);

    // Captions: entry lines 0..9 of the buttons, 10 the sound box, 11 the big-mode box.
    void setCaptions(const QStringList& lines);
    void setButtonPictures(const QPixmap& down, const QPixmap& hot, const QFont& font);
    // Place and size for a virtual screen of this size.
    void placeOn(QSize screen);

    QWidget* PButts = nullptr;
    std::array<platform::PictureButton*, 10> buttons{};
    QCheckBox* CBLjud = nullptr;
    QCheckBox* CBMode = nullptr;
    platform::RoundButton* BLang = nullptr;

signals:
    void commandClicked(int number); // 1..10
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
};

} // namespace game
