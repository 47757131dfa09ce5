// Every picture the tool can draw: its resource name, file format, frame size and painter.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace tool::pictures {

struct PictureSpec {
    QString name;    // resource name, without extension
    QString format;  // "bmp" or "jpg"
    QSize frame;     // size of one frame
    int frames = 1;  // frames of a strip, laid out left to right
    int colours = 0; // 0: true colour; 16: written with a 16-colour palette
    QString shows;   // one line for the contact sheet
    std::function<QImage()> paint;

    QSize size() const { return {frame.width() * frames, frame.height()}; }
    QString fileName() const { return name + QLatin1Char('.') + format; }
};

const std::vector<PictureSpec>& catalogue();
const PictureSpec* findPicture(const QString& name);

// One group of pictures per area of the game.
void addShellPictures(std::vector<PictureSpec>& out);
void addJourneyPictures(std::vector<PictureSpec>& out);
void addCorridorPictures(std::vector<PictureSpec>& out); // corridors and their riddles
void addStoryPictures(std::vector<PictureSpec>& out);    // slides of the pyramid builders, intro
// Every room family's pictures (tools/pictures/rooms/<family>.cpp).
void addRoomPictures(std::vector<PictureSpec>& out);
// Where the pictures that carry a language's words read them (data/text).
void setPictureTextFolder(const QString& folder);
// Entry lines of `key` in a language's UTF-8 text source, by the game's own lookup rule; with
// an empty key, every line of the file. Empty (and told on stderr) when there is none.
QStringList pictureTextLines(const QString& language, const QString& file, const QString& key);

// Lays frames painted by `frame(i)` side by side into one strip.
QImage strip(QSize frameSize, int frames, const std::function<QImage(int)>& frame);

} // namespace tool::pictures
