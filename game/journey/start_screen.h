#pragma once

#include "platform/anim_strip.h"
#include "platform/form.h"
#include "platform/media_box.h"
#include "rooms/kit/key_cursor.h"

#include <QLabel>
#include <QTimer>

namespace game {

class Shell;
class TFUsual;

// The start screen: title, school, and two picture buttons (story first, or straight to room 1).
class TFStart : public platform::Form {
    Q_OBJECT
public:
    explicit TFStart(Shell& shell);

    // Shows the screen until a button or a key chooses how the journey begins.
    void run();
    // One tick of the opening sequence.
    void Timer1Timer();
    int tick() const { return tick_; }
    // The title and hints in the current language.
    void takeTitles();

    QLabel* LTitel = nullptr;
    QLabel* LTitelBack = nullptr;
    platform::MediaBox* MBStory = nullptr;
    platform::MediaBox* MBFast = nullptr;
    QWidget* MBSchool = nullptr;
    QLabel* LVersion1 = nullptr;
    QLabel* LSkola = nullptr;
    QLabel* LStad = nullptr;
    QLabel* LabelPath = nullptr;
    platform::AnimStrip* VLogo = nullptr;
    platform::MediaBox* MBVarnum = nullptr;
    platform::MediaBox* MBlang = nullptr;
    // The gold frame over the two buttons: the arrows move it, Return or space presses the
    // button it frames; any other key starts room 1 as before.
    KeyCursor* keyCursor = nullptr;
    QTimer Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormClose() override;

private:
    void schoolPanel();
    void pressedLook(platform::MediaBox* box, bool pressed);
    void choose(int roomNumber);

    Shell& shell_;
    int tick_ = 0;
    bool keyDown_ = false;
    // The button the key that is down presses (the fast one for any key but Return or space).
    platform::MediaBox* keyButton_ = nullptr;
    platform::MediaBox* pressed_ = nullptr;
};

// The version text of the start and info screens.
// The version line, after the language's word for "version" (English when none is given).
QString versionText(const QString& word = {});

// The info screen's captions and the version line in the game's language, each falling back on
// the English words when the language's texts lack them.
struct InfoCaptions {
    QString versionCaption;
    QString internetCaption;
    QString version;
};
InfoCaptions infoCaptions(const TFUsual& texts);

} // namespace game
