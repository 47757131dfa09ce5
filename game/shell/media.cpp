/*
 * Finds, decodes and hands out the game's pictures, sounds and fonts by short name. A picture
 * request is cut to length, looked up in the program folder and then in the resource root, and
 * decoded from the ordinary or the double-size file, depending on how much the screen enlarges.
 * Sounds go through one shared player, past a gate made of the settings and the sound box. Fonts
 * are registered and released by file name, with a list of their faces kept in step. Big mode just
 * changes the logical size of the virtual screen.
 */
#include "media.h"

#include "faces.h"
#include "game_state.h"
#include "platform/display.h"
#include "platform/file_lookup.h"
#include "platform/fonts.h"
#include "platform/jpeg_image.h"
#include "platform/media_box.h"
#include "platform/message_box.h"
#include "platform/sound_player.h"
#include "platform/virtual_screen.h"
#include "resource_paths.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>

namespace game {

namespace {

constexpr qsizetype kNameLimit = 50;

// Above this enlargement the 640 x 480 pictures look soft; their double-size files are loaded.
constexpr double kDoubleSizeFrom = 1.5;

// "pic/zor301.jpg" -> "pic/zor301@2x.jpg": the double-size file lies beside the picture.
QString doubleSizePath(const QString& path) {
    // The stem is the path without its suffix and the dot: "pic/zor301.jpg" has 14 characters,
    // less 3 and 1 leaves "pic/zor301". A path without a suffix just gets "@2x" at its end.
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return stem + QStringLiteral("@2x") +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// The size a picture file declares, read from its header only (by content: the photographic
// bitmaps are JPEG under their .bmp names).
QSize declaredSize(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

bool isSkippedPicture(const QString& name) {
    return name == QLatin1String("helpruleram") || name == QLatin1String("blackPic");
}

// The face names the screens ask for that have a second spelling in some screens.
QStringList aliasesOf(const QString& face) {
    // RegisterFont sets up a substitution for each spelling returned here and ReleaseFont removes
    // the same ones, so both must go through this function.
    if (face == QLatin1String(faces::domCasual)) {
        return {face, faces::domCasualSpaced};
    }
    return {face};
}

} // namespace

Media::Media(GameState& state, platform::VirtualScreen* screen) : state_(state), screen_(screen) {}

Media::~Media() {
    delete player_;
}

QStringList gameFontFiles() {
    return {QStringLiteral("merlinn.ttf"), QStringLiteral("tt0604m_.ttf"),
            QStringLiteral("head.ttf"), QStringLiteral("comic.ttf"), QStringLiteral("comicbd.ttf")};
}

// ---- pictures ----

QString Media::findPicture(const QString& name) const {
    QString found = platform::findFileIgnoringCase(PicturePathInProgram(state_, name));
    if (found.isEmpty()) {
        found = platform::findFileIgnoringCase(PicturePathInRoot(state_, name));
    }
    return found;
}

bool Media::decodeFile(const QString& path, QPixmap& picture, bool reportErrors) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false; // passed over silently
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.size() != file.size()) {
        if (reportErrors) {
            platform::MessageBox::information(
                QStringLiteral("FileStream error in unAPic(code 2), pic:\n") + path);
        }
        return false;
    }
    QImage image;
    if (platform::looksLikeJpeg(data)) {
        image = platform::decodeJpeg(data);
    } else {
        image = QImage::fromData(data);
    }
    if (image.isNull()) {
        if (reportErrors) {
            platform::MessageBox::information(
                QStringLiteral("FileStream load error in unAPic(code 1), pic:\n") + path);
        }
        return false;
    }
    // The caller's pixmap is written here, after the last check, so each failure above leaves it
    // as it was. That is how picture() comes to return a null picture.
    picture = QPixmap::fromImage(std::move(image));
    return true;
}

double Media::pictureEnlargement() const {
    if (enlargement_) {
        return enlargement_();
    }
    return screen_ != nullptr ? screen_->pictureEnlargement() : 1.0;
}

bool Media::decodePicture(const QString& path, QPixmap& picture, bool reportErrors) {
    if (pictureEnlargement() > kDoubleSizeFrom) {
        // Only a file of exactly twice the size stands in for the picture, so every screen
        // that places or cuts it keeps its own numbers; anything else falls back to the picture.
        const QString sharp = platform::findFileIgnoringCase(doubleSizePath(path));
        const QSize size = declaredSize(path);
        QPixmap twice;
        // The cheap header checks come before the full decode: for a 640 x 480 picture the other
        // file must declare 1280 x 960, and the decoded pixmap must bear that out. Errors are not
        // reported for this file because the ordinary one is still to be tried.
        if (!sharp.isEmpty() && size.isValid() && declaredSize(sharp) == size * 2 &&
            decodeFile(sharp, twice, false) && twice.size() == size * 2) {
            twice.setDevicePixelRatio(2.0);
            picture = std::move(twice);
            return true;
        }
    }
    return decodeFile(path, picture, reportErrors);
}

bool Media::LoadPicture(QPixmap& picture, const QString& name) {
    const QString cut = name.left(kNameLimit);
    if (isSkippedPicture(cut)) {
        return false;
    }
    // A JPEG is preferred: for "zor4151" the lookup tries "zor4151.jpg" first and the bare name
    // after it. A name that has neither ends in LoadBitmap, which tells the user.
    if (!findPicture(cut + QStringLiteral(".jpg")).isEmpty()) {
        return LoadPictureFile(picture, cut + QStringLiteral(".jpg"));
    }
    return LoadBitmap(picture, cut);
}

bool Media::HasPicture(const QString& name) const {
    const QString cut = name.left(kNameLimit);
    return !findPicture(cut + QStringLiteral(".jpg")).isEmpty() || !findPicture(cut).isEmpty();
}

// A missing file gives a quiet false here, unlike in LoadBitmap; a file that is found but cannot
// be decoded is reported.
bool Media::LoadPictureFile(QPixmap& picture, const QString& fileName) {
    const QString path = findPicture(fileName.left(kNameLimit));
    if (path.isEmpty()) {
        return false;
    }
    return decodePicture(path, picture, true);
}

bool Media::LoadBitmap(QPixmap& bitmap, const QString& name) {
    const QString cut = name.left(kNameLimit);
    const QString path = findPicture(cut);
    if (path.isEmpty()) {
        // Told once per run: a screen that loads the same missing picture again and again
        // would otherwise bury the pupil in boxes.
        const QString missing = PicturePathInRoot(state_, cut);
        if (!reportedMissing_.contains(missing)) {
            // Entered before the box opens, so the same picture asked for again while the box is
            // up brings no second one.
            reportedMissing_.insert(missing);
            platform::MessageBox::information(QStringLiteral("Missing picturefile: ") + missing);
            if (focusBack_) {
                focusBack_();
            }
        }
        return false;
    }
    return decodePicture(path, bitmap, true);
}

QPixmap Media::picture(const QString& name) {
    QPixmap picture;
    LoadPicture(picture, name);
    return picture;
}

// LoadBitmap adds no ".jpg", so the name must carry its suffix when the file has one. An empty
// name places the label without touching its picture, and after a failed load the old picture
// stays; in each case the label is shown and raised.
void Media::PlaceImage(QLabel* image, const QString& name, int left, int top, int width,
                       int height) {
    if (image == nullptr) {
        return;
    }
    image->setGeometry(left, top, width, height);
    if (!name.isEmpty()) {
        QPixmap bitmap = image->pixmap();
        if (LoadBitmap(bitmap, name)) {
            image->setPixmap(bitmap);
        }
    }
    image->show();
    image->raise();
}

bool Media::MediaBoxShow(platform::MediaBox* box, QChar transition, int speed,
                         const QString& name) {
    if (box == nullptr) {
        return false;
    }
    // The new picture goes to the one of the box's two that is not current: index 1 loads into 2,
    // any other index into 1.
    const int target = box->imageIndex() == 1 ? 2 : 1;
    QPixmap picture;
    if (!LoadPicture(picture, name)) {
        return false;
    }
    box->setPicture(target, picture);
    box->setSpeed(speed);
    platform::MediaBox::Transition kind;
    if (platform::MediaBox::transitionForLetter(transition, &kind)) {
        box->setTransition(kind);
    }
    box->show();
    box->startTransition();
    return true;
}

// ---- sounds ----

platform::SoundPlayer& Media::soundPlayer() {
    if (player_ == nullptr) {
        player_ = new platform::SoundPlayer;
    }
    return *player_;
}

void Media::PlaySound(const QString& name, bool loop) {
    const QString cut = name.left(kNameLimit);
    platform::SoundPlayer& player = soundPlayer();
    // "tyst" is a silent sound that cuts off the current one; it passes every gate.
    const bool silence = cut.compare(QLatin1String("tyst"), Qt::CaseInsensitive) == 0;
    // A sound refused here returns before stop(), so what is playing goes on.
    if (!silence) {
        if (!state_.Settings.soundAllowed() || !soundBoxTicked()) {
            return;
        }
    }
    // Stopping comes before the lookup, so the current sound ends even when the new file is
    // missing. An empty name works the same way: it stops the player and tells nothing.
    player.stop();
    QString file = findSoundFile(SoundPathInProgram(state_, cut));
    if (file.isEmpty()) {
        file = findSoundFile(SoundPathInRoot(state_, cut));
    }
    if (!file.isEmpty() && !cut.isEmpty()) {
        player.play(file, loop);
        return;
    }
    if (!cut.isEmpty() && !cut.contains(QLatin1Char('-')) && state_.Settings.testMode()) {
        platform::MessageBox::information(QStringLiteral("Missing soundfile: ") + cut);
    }
}

// With the box unticked not even "tyst" gets through here, though PlaySound would let it pass.
void Media::PlaySoundIfOn(const QString& name) {
    if (soundBoxTicked()) {
        PlaySound(name, false);
    }
}

// ---- fonts ----

QString Media::faceForFontFile(const QString& file) {
    // Two files share the comic face, so a face can outlast the release of one of its files. A
    // file not in the table stands for itself.
    static const struct {
        const char* file;
        const char* face;
    } table[] = {{"merlinn.ttf", faces::merlin},
                 {"tt0604m_.ttf", faces::domCasual},
                 {"head.ttf", faces::head},
                 {"comic.ttf", faces::comic},
                 {"comicbd.ttf", faces::comic}};
    for (const auto& row : table) {
        if (file.compare(QLatin1String(row.file), Qt::CaseInsensitive) == 0) {
            return QLatin1String(row.face);
        }
    }
    return file;
}

bool Media::RegisterFont(const QString& file) {
    const QString face = faceForFontFile(file);
    const QString family = face.section(QLatin1Char('.'), 0, 0);
    // A face the system has itself is used as it is.
    if (platform::Fonts::isSystemFamily(family)) {
        // No entry is made in this case, so a later ReleaseFont finds nothing to remove and leaves
        // the system's own face alone.
        return false;
    }
    if (fonts_.contains(file.toLower())) {
        return false;
    }
    QStringList families;
    int id = -1;
    for (const QString& candidate :
         {state_.ResourceRoot + QStringLiteral("system/") + file, state_.ResourceRoot + file}) {
        const QString path = platform::findFileIgnoringCase(candidate);
        if (!path.isEmpty()) {
            id = platform::Fonts::addFontFile(path, &families);
            if (id >= 0) {
                break;
            }
        }
    }
    if (id < 0) {
        return false;
    }
    for (const QString& alias : aliasesOf(family)) {
        platform::Fonts::substitute(alias, families);
    }
    fonts_.insert(file.toLower(), RegisteredFont{id, face});
    if (!faces_.contains(face)) {
        faces_.append(face);
    }
    return true;
}

bool Media::ReleaseFont(const QString& file) {
    const auto it = fonts_.find(file.toLower());
    if (it == fonts_.end()) {
        return false;
    }
    // A copy, because the face is still needed after erase() has invalidated the iterator.
    const RegisteredFont font = it.value();
    // A font that cannot be removed keeps its entry, so its release can be tried again.
    if (!platform::Fonts::removeFont(font.id)) {
        return false;
    }
    fonts_.erase(it);
    if (state_.Settings.debugMode()) {
        platform::MessageBox::information(QStringLiteral("Laddade fonter friade!"));
    }
    // Releasing "comicbd.ttf" while "comic.ttf" is still registered finds the same face in another
    // entry, and the face and its substitutions stay until the last file goes.
    bool faceStillUsed = false;
    for (const RegisteredFont& other : fonts_) {
        faceStillUsed = faceStillUsed || other.face == font.face;
    }
    if (!faceStillUsed) {
        faces_.removeAll(font.face);
        for (const QString& alias : aliasesOf(font.face.section(QLatin1Char('.'), 0, 0))) {
            platform::Fonts::removeSubstitution(alias);
        }
    }
    return true;
}

void Media::ReleaseAllFonts() {
    // The keys are copied first because ReleaseFont erases from fonts_ during the loop.
    const QStringList files = fonts_.keys();
    for (const QString& file : files) {
        ReleaseFont(file);
    }
    faces_.clear();
}

// ---- display ----

int Media::ColourDepth() {
    return platform::colourDepth();
}

void Media::EnterBigMode() {
    if (screen_ != nullptr && !screen_->bigMode()) {
        screen_->setLogicalSize(platform::VirtualScreen::kBigSize);
    }
}

void Media::LeaveBigMode() {
    if (screen_ != nullptr) {
        screen_->setLogicalSize(platform::VirtualScreen::kNormalSize);
    }
}

} // namespace game
