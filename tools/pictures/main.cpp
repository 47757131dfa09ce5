// zorvath-pictures: draws the game's pictures from code and the sign sheet, and makes a contact
// sheet of the pictures built.
//   zorvath-pictures list
//   zorvath-pictures render NAME FILE --glyphs SIGNS.svg [--texts TEXT_FOLDER] [--jpeg QUALITY]
//                           [--scale 1|2] [--png]
//   zorvath-pictures sheet OUT.png PICTURE_FOLDER [--glyphs SIGNS.svg]
//   zorvath-pictures icon SOURCE.svg SIZE OUT.png
#include "catalogue.h"
#include "contact_sheet.h"
#include "glyphs.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

using namespace tool::pictures;

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int usage() {
    err() << "usage: zorvath-pictures list\n"
             "       zorvath-pictures render NAME FILE --glyphs SIGNS.svg [--texts TEXT_FOLDER]\n"
             "                                [--jpeg QUALITY] [--scale 1|2] [--png]\n"
             "       zorvath-pictures sheet OUT.png PICTURE_FOLDER\n"
             "       zorvath-pictures icon SOURCE.svg SIZE OUT.png\n";
    err().flush();
    return 2;
}

// The sixteen colours of a classic low-colour display.
QList<QRgb> sixteenColours() {
    return {qRgb(0, 0, 0),     qRgb(170, 0, 0),    qRgb(0, 170, 0),    qRgb(170, 110, 0),
            qRgb(0, 0, 170),   qRgb(170, 0, 170),  qRgb(0, 170, 170),  qRgb(170, 170, 170),
            qRgb(85, 85, 85),  qRgb(255, 85, 85),  qRgb(85, 255, 85),  qRgb(255, 200, 0),
            qRgb(85, 85, 255), qRgb(255, 85, 255), qRgb(85, 255, 255), qRgb(255, 255, 255)};
}

// jpegQuality > 0: a photographic bitmap written as JPEG under its own (.bmp) name, which the game
// reads by its content; a sixth of the size at a look nobody tells apart on the screen.
// scale 2: the picture drawn with twice the pixels each way, for screens that enlarge it.
// png: an exact-colour bitmap written as PNG under its own name (read by content too), a fraction
// of the size of a bitmap file and every pixel the same.
int render(const QString& name, const QString& file, int jpegQuality, int scale, bool png) {
    const PictureSpec* spec = findPicture(name);
    if (!spec) {
        err() << "zorvath-pictures: no picture named " << name << '\n';
        return 1;
    }
    setPictureScale(scale);
    QImage img = spec->paint();
    if (img.size() != spec->size() * scale) {
        err() << "zorvath-pictures: " << name << " came out " << img.width() << 'x' << img.height()
              << ", not " << spec->size().width() * scale << 'x' << spec->size().height() * scale
              << '\n';
        return 1;
    }
    if (png && (jpegQuality > 0 || spec->format != QLatin1String("bmp"))) {
        err() << "zorvath-pictures: --png is for exact-colour bitmaps only\n";
        return 1;
    }
    if (jpegQuality > 0 && spec->colours == 16) {
        err() << "zorvath-pictures: " << name
              << " has sixteen exact colours; it is never written as JPEG\n";
        return 1;
    }
    if (spec->colours == 16)
        img = img.convertToFormat(QImage::Format_Indexed8, sixteenColours(),
                                  Qt::ThresholdDither | Qt::AvoidDither);
    else
        img = img.convertToFormat(QImage::Format_RGB888);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Written beside the target first, so an interrupted build never leaves half a picture.
    const QString temp = file + QStringLiteral(".part");
    const bool jpeg = jpegQuality > 0 || spec->format == QLatin1String("jpg");
    QImageWriter writer(temp, jpeg  ? QByteArray("jpg")
                              : png ? QByteArray("png")
                                    : spec->format.toLatin1());
    if (jpeg) {
        // 85 looks the same as 92 at the size the game shows its pictures, at two thirds of the
        // size; optimised Huffman tables take some more off without touching a pixel.
        writer.setQuality(jpegQuality > 0 ? jpegQuality : 85);
        writer.setOptimizedWrite(true);
    }
    if (png)
        writer.setCompression(9);
    if (!writer.write(img)) {
        err() << "zorvath-pictures: cannot write " << file << ": " << writer.errorString() << '\n';
        QFile::remove(temp);
        return 1;
    }
    QFile::remove(file);
    if (!QFile::rename(temp, file)) {
        err() << "zorvath-pictures: cannot write " << file << '\n';
        return 1;
    }
    return 0;
}

// An application icon: an SVG source drawn at SIZE x SIZE into a PNG file.
int renderIcon(const QString& svg, const QString& sizeText, const QString& file) {
    bool ok = false;
    const int size = sizeText.toInt(&ok);
    QSvgRenderer renderer(svg);
    if (!ok || size < 16 || size > 1024 || !renderer.isValid()) {
        err() << "zorvath-pictures: cannot draw the icon " << svg << " at " << sizeText << '\n';
        return 1;
    }
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size, size));
    p.end();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!img.save(file, "PNG")) {
        err() << "zorvath-pictures: cannot write " << file << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Pictures are drawn off screen; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The off-screen platform wants a private runtime folder; give it one instead of a warning.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    QString glyphFile;
    const qsizetype g = args.indexOf(QStringLiteral("--glyphs"));
    if (g >= 0) {
        if (g + 1 >= args.size())
            return usage();
        glyphFile = args.at(g + 1);
        args.remove(g, 2);
    }
    const qsizetype t = args.indexOf(QStringLiteral("--texts"));
    if (t >= 0) {
        if (t + 1 >= args.size())
            return usage();
        setPictureTextFolder(args.at(t + 1));
        args.remove(t, 2);
    }
    int jpegQuality = 0;
    const qsizetype j = args.indexOf(QStringLiteral("--jpeg"));
    if (j >= 0) {
        bool ok = false;
        jpegQuality = j + 1 < args.size() ? args.at(j + 1).toInt(&ok) : 0;
        if (!ok || jpegQuality < 1 || jpegQuality > 100)
            return usage();
        args.remove(j, 2);
    }
    int scale = 1;
    const qsizetype sc = args.indexOf(QStringLiteral("--scale"));
    if (sc >= 0) {
        bool ok = false;
        scale = sc + 1 < args.size() ? args.at(sc + 1).toInt(&ok) : 0;
        if (!ok || (scale != 1 && scale != 2))
            return usage();
        args.remove(sc, 2);
    }
    const bool png = args.removeAll(QStringLiteral("--png")) > 0;
    if (args.isEmpty())
        return usage();

    const QString command = args.takeFirst();
    if (command == QLatin1String("list") && args.isEmpty()) {
        QTextStream out(stdout);
        for (const PictureSpec& p : catalogue())
            out << p.fileName() << ' ' << p.size().width() << 'x' << p.size().height() << ' '
                << p.frames << '\n';
        return 0;
    }
    if (command == QLatin1String("render") && args.size() == 2) {
        QString error;
        if (glyphFile.isEmpty() || !Glyphs::load(glyphFile, &error)) {
            err() << "zorvath-pictures: "
                  << (glyphFile.isEmpty() ? QStringLiteral("--glyphs is needed") : error) << '\n';
            return 1;
        }
        return render(args.at(0), args.at(1), jpegQuality, scale, png);
    }
    if (command == QLatin1String("icon") && args.size() == 3) {
        return renderIcon(args.at(0), args.at(1), args.at(2));
    }
    if (command == QLatin1String("sheet") && args.size() == 2) {
        QString error;
        if (!writeContactSheet(args.at(1), args.at(0), &error)) {
            err() << "zorvath-pictures: " << error << '\n';
            return 1;
        }
        QTextStream(stdout) << "contact sheet written to " << args.at(0) << '\n';
        return 0;
    }
    return usage();
}
