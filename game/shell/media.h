#pragma once

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;

namespace platform {
class MediaBox;
class SoundPlayer;
class VirtualScreen;
} // namespace platform

namespace game {

struct GameState;

// Pictures, sounds and fonts by their short names; big mode and colour depth.
class Media {
public:
    // `screen` (may be none) is the virtual screen big mode switches.
    explicit Media(GameState& state, platform::VirtualScreen* screen = nullptr);
    ~Media();
    Media(const Media&) = delete;
    Media& operator=(const Media&) = delete;

    // Pictures: program folder first, then resource root. True when the picture was loaded.
    bool LoadPicture(QPixmap& picture, const QString& name);
    bool LoadPictureFile(QPixmap& picture, const QString& fileName);
    bool LoadBitmap(QPixmap& bitmap, const QString& name);
    // How many display pixels one pixel of a 640 x 480 picture becomes on the screen. Above 1.5
    // a picture is loaded from its twice-as-large file ("name@2x.ext" beside "name.ext") where
    // there is one; it then carries a device pixel ratio of 2, so its size stays in the same
    // logical pixels. Tests may set their own.
    double pictureEnlargement() const;
    void setPictureEnlargement(std::function<double()> enlargement) {
        enlargement_ = std::move(enlargement);
    }
    // Whether LoadPicture would find a file for the name (nothing is told when not).
    bool HasPicture(const QString& name) const;
    // The picture of a name, or a null picture (with the messages of a failed load).
    QPixmap picture(const QString& name);
    void PlaceImage(QLabel* image, const QString& name, int left, int top, int width, int height);
    // Loads the picture into the box's other picture and starts the transition to it; a picture
    // that cannot be loaded leaves the box as it was. False then.
    bool MediaBoxShow(platform::MediaBox* box, QChar transition, int speed, const QString& name);

    // Sounds: one asynchronous player; see the gate in the implementation.
    void PlaySound(const QString& name, bool loop);
    void PlaySoundIfOn(const QString& name);
    // The sound box of the button panel; ticked when no panel is attached.
    void setSoundBox(std::function<bool()> ticked) { soundBoxTicked_ = std::move(ticked); }
    bool soundBoxTicked() const { return soundBoxTicked_ ? soundBoxTicked_() : true; }
    platform::SoundPlayer& soundPlayer();

    // Fonts brought along in "system/" under the resource root.
    bool RegisterFont(const QString& file);
    bool ReleaseFont(const QString& file);
    void ReleaseAllFonts();
    // Face names registered and not yet released.
    QStringList registeredFaces() const { return faces_; }
    // The face a font file stands for ("Comic Sans MS" for "comic.ttf"); the file name otherwise.
    static QString faceForFontFile(const QString& file);

    static int ColourDepth();
    void EnterBigMode();
    void LeaveBigMode();

    // Where focus goes back after a message (the screen in front).
    void setFocusBack(std::function<void()> focusBack) { focusBack_ = std::move(focusBack); }

private:
    QString findPicture(const QString& name) const;
    bool decodeFile(const QString& path, QPixmap& picture, bool reportErrors);
    // The picture of a found file: its double-size file when the screen wants it and it fits.
    bool decodePicture(const QString& path, QPixmap& picture, bool reportErrors);

    GameState& state_;
    platform::VirtualScreen* screen_;
    platform::SoundPlayer* player_ = nullptr;
    std::function<bool()> soundBoxTicked_;
    std::function<double()> enlargement_;
    std::function<void()> focusBack_;
    struct RegisteredFont {
        int id = -1;
        QString face;
    };
    QHash<QString, RegisteredFont> fonts_; // by file name, lower case
    QStringList faces_;
    QSet<QString> reportedMissing_; // missing pictures already told, by path under the root
};

// The five fonts of the game, in the order they are registered at start.
QStringList gameFontFiles();

} // namespace game
