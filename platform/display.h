#pragma once

#include <QPoint>
#include <QRect>
#include <memory>

class QImage;
class QWindow;

namespace platform {

// Bits per pixel of the primary screen (24 when there is no screen to ask).
int colourDepth();

// Returns once the display has drawn everything asked of it so far (a round trip to the X
// server); at once where there is no server to ask. A slide waits for each step, so the pupil
// sees every step and a step's time is the time until it is on the screen.
void waitForDisplay();

// A picture the display itself keeps (an X server pixmap) for one window, copied onto the window
// there: a copy costs the game one request, however many pixels it moves. Made only where the
// display can keep it for that window; `make` gives none elsewhere.
class DisplayPicture {
public:
    // Hands `image` (device pixels) to the display for `window`.
    static std::unique_ptr<DisplayPicture> make(QWindow* window, const QImage& image);
    ~DisplayPicture();
    DisplayPicture(const DisplayPicture&) = delete;
    DisplayPicture& operator=(const DisplayPicture&) = delete;

    // Copies the part `source` of the picture to `at` in the window, in device pixels; what falls
    // outside the window is left out by the display.
    void copyTo(const QRect& source, QPoint at) const;

private:
    struct Handles;
    explicit DisplayPicture(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
};

} // namespace platform
