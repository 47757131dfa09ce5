/*
 * Reads a folder of pictures and paints them on one tall PNG, each with a caption. The files are
 * sorted and turned into tiles first, then every tile gets its place on a shelf, and only then is
 * the sheet's height known and the sheet painted. The catalogue is asked only whether a picture is
 * a strip; files it does not know are shown as they are. The first unreadable file stops the work
 * with a message in `error`, which must not be null.
 */
#include "contact_sheet.h"

#include "catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace tool::pictures {

namespace {

constexpr int kSheetWidth = 1440;
constexpr int kMargin = 16;
// Height kept free under each shelf for the captions.
constexpr int kLabel = 30;

struct Tile {
    QString caption;
    QImage image; // already laid out (strips wrapped, small pictures doubled)
};

// Compares names with their digit runs as numbers.
bool naturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ie = i, je = j;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            // Whole digit runs are compared, so 4152 comes before 41510. Equal values such as 01
            // and 1 count as the same and the comparison goes on behind them.
            const qulonglong x = a.mid(i, ie - i).toULongLong(), y = b.mid(j, je - j).toULongLong();
            if (x != y)
                return x < y;
            i = ie;
            j = je;
            continue;
        }
        // Case is ignored, so BBlack.jpg and bBlack.jpg tie, and std::sort() may put either first.
        const QChar p = a[i].toLower(), q = b[j].toLower();
        if (p != q)
            return p < q;
        ++i;
        ++j;
    }
    // One name has run out: the one with less left comes first.
    return a.size() - i < b.size() - j;
}

QImage wrapStrip(const QImage& img, int frameWidth) {
    const int frames = img.width() / frameWidth;
    // Frames of 100 pixels with a gap of 4 give 1408 / 104 = 13 in a row, so 30 frames take three
    // rows. At least one is placed even if it is wider than the sheet.
    const int perRow =
        std::max(1, std::min(frames, (kSheetWidth - 2 * kMargin) / (frameWidth + 4)));
    const int rows = (frames + perRow - 1) / perRow;
    QImage out(perRow * (frameWidth + 4) - 4, rows * (img.height() + 4) - 4, QImage::Format_RGB32);
    out.fill(QColor(58, 46, 36));
    QPainter p(&out);
    for (int f = 0; f < frames; ++f)
        p.drawImage(QPoint((f % perRow) * (frameWidth + 4), (f / perRow) * (img.height() + 4)), img,
                    QRect(f * frameWidth, 0, frameWidth, img.height()));
    return out;
}

QImage withDouble(const QImage& img) {
    // The fast transformation repeats pixels without blending, so single pixels can be judged in
    // the enlarged copy.
    const QImage big = img.scaled(img.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage out(img.width() + 8 + big.width(), big.height(), QImage::Format_RGB32);
    out.fill(QColor(58, 46, 36));
    QPainter p(&out);
    p.drawImage(0, 0, img);
    p.drawImage(img.width() + 8, 0, big);
    return out;
}

} // namespace

bool writeContactSheet(const QString& folder, const QString& outFile, QString* error) {
    const QDir dir(folder);
    QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QDir::Files);
    // Natural order, so the hourglass stages follow one another (zor4152 before zor41510).
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return naturalLess(a.fileName(), b.fileName());
    });
    if (files.isEmpty()) {
        *error = QStringLiteral("no pictures in %1").arg(folder);
        return false;
    }
    std::vector<Tile> tiles;
    for (const QFileInfo& f : files) {
        QImageReader reader(f.filePath());
        const QImage img = reader.read().convertToFormat(QImage::Format_RGB32);
        if (img.isNull()) {
            *error = QStringLiteral("cannot read %1: %2").arg(f.filePath(), reader.errorString());
            return false;
        }
        const PictureSpec* spec = findPicture(f.completeBaseName());
        QString caption =
            QStringLiteral("%1  %2 x %3").arg(f.fileName()).arg(img.width()).arg(img.height());
        QImage shown = img;
        // Wrapped only if the file is as wide as the catalogue says; otherwise the cuts would fall
        // inside the frames.
        if (spec && spec->frames > 1 && img.width() == spec->size().width()) {
            caption += QStringLiteral("  (%1 frames of %2 x %3)")
                           .arg(spec->frames)
                           .arg(spec->frame.width())
                           .arg(spec->frame.height());
            shown = wrapStrip(img, spec->frame.width());
        }
        if (shown.width() <= 120 && shown.height() <= 120) {
            shown = withDouble(shown);
            caption += QStringLiteral("  (and x2)");
        }
        tiles.push_back({caption, shown});
    }

    // Shelf packing: tiles left to right, a new shelf when the row is full.
    struct Placed {
        // Holds pointers into `tiles`, which must not grow or be moved from here on.
        QPoint at;
        const Tile* tile;
    };
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin + 40, shelf = 0;
    for (const Tile& t : tiles) {
        // Small tiles still take 230 pixels, to leave room for the caption. Five of them fit on a
        // shelf; a sixth would end at 1476, beyond 1424.
        const int w = std::max(t.image.width(), 230);
        // The second condition lets a tile wider than the sheet stay on a fresh shelf instead of
        // leaving an empty one.
        if (x + w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += shelf + kLabel + kMargin;
            shelf = 0;
        }
        placed.push_back({QPoint(x, y), &t});
        x += w + kMargin;
        shelf = std::max(shelf, t.image.height());
    }
    const int height = y + shelf + kLabel + kMargin;

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(34, 26, 20));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont title(QStringLiteral("DejaVu Sans"), 16, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(233, 165, 22));
    p.drawText(QRect(kMargin, 8, kSheetWidth - 2 * kMargin, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Zorvath pictures: %1 files in %2")
                   .arg(files.size())
                   .arg(QDir(folder).dirName()));
    QFont label(QStringLiteral("DejaVu Sans"), 9);
    p.setFont(label);
    for (const Placed& pl : placed) {
        p.fillRect(QRect(pl.at - QPoint(2, 2), pl.tile->image.size() + QSize(4, 4)),
                   QColor(90, 70, 50));
        p.drawImage(pl.at, pl.tile->image);
        p.setPen(QColor(236, 214, 170));
        p.drawText(
            QRect(pl.at.x(), pl.at.y() + pl.tile->image.height() + 4, kSheetWidth, kLabel - 6),
            Qt::AlignLeft | Qt::AlignTop, pl.tile->caption);
    }
    // The painter has to let go of the sheet before it is saved.
    p.end();
    QDir().mkpath(QFileInfo(outFile).absolutePath());
    if (!sheet.save(outFile, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(outFile);
        return false;
    }
    return true;
}

} // namespace tool::pictures
