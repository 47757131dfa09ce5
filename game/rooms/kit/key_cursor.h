#pragma once

// The key cursor: a gold frame over one of a screen's targets (pegs, cards, cells, tickets,
// doors, points). The arrow keys move it to the nearest target in their direction and Return or
// space picks the target under it, through the same function a click calls, so a pupil without
// a mouse plays the screen with the same sounds and outcomes. The screen hands it the keys its
// own key handler gets (after the global keys), so the shell's commands are never taken.

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

namespace game {

class KeyCursor : public QWidget {
    Q_OBJECT
public:
    // The targets' places on `parent` (an empty rectangle: a target not usable now), asked
    // anew at every key, and what picking target i does.
    using Targets = std::function<std::vector<QRect>()>;
    using Pick = std::function<void(int)>;
    KeyCursor(QWidget* parent, Targets targets, Pick pick);

    // An arrow moves the frame, Return or space picks; true when the key was taken. A hidden
    // cursor shows itself first. The screen passes keys only while it plays.
    bool keyDown(int virtualKey);
    // Whether the key is one keyDown would take (an arrow, Return or space).
    static bool takes(int virtualKey);
    // The places of widgets on `on`, for targets that are widgets; a hidden one is no target.
    template <class Widgets>
    static std::vector<QRect> placesOf(const QWidget* on, const Widgets& widgets) {
        std::vector<QRect> places;
        for (const QWidget* w : widgets) {
            places.push_back(placeOf(on, w));
        }
        return places;
    }
    static QRect placeOf(const QWidget* on, const QWidget* widget);

    int current() const { return current_; }
    // Puts the frame on target i (when usable, else the nearest usable one) and shows it.
    void setCurrent(int i);
    // The targets moved or went: the frame follows its own or goes to the nearest usable one.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeOn(const QRect& target);

    Targets targets_;
    Pick pick_;
    int current_ = 0;
    QRect last_;
};

} // namespace game
