/*
 * Scales each screen down as it is added and later paints the kept thumbnails into one captioned
 * grid image, with red frames round the flagged ones. The full-size picture is not stored, so
 * memory grows by one thumbnail per screen. Rendering leaves the list as it is, so more screens
 * can be added and the sheet rendered again.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace tool::screens {

namespace {
constexpr int kGap = 8;
constexpr int kCaption = 18;
constexpr int kTitle = 34;
} // namespace

void ContactSheet::add(const QString& name, const QImage& screen, bool flagged) {
    thumbs_.push_back(
        {name,
         screen.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation),
         flagged});
}

QImage ContactSheet::render(const QString& title) const {
    // Rounds up to whole rows: 9 screens give (9 + 7) / 8 = 2. With no screens it gives 0, and the
    // max below still leaves one blank row.
    const int rows = (count() + kColumns - 1) / kColumns;
    const int cellW = kThumbWidth + kGap;
    const int cellH = kThumbHeight + kCaption + kGap;
    QImage sheet(kGap + kColumns * cellW, kTitle + std::max(1, rows) * cellH + kGap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(40, 34, 28));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(QColor(240, 200, 90));
    p.drawText(QRect(kGap, 0, sheet.width() - 2 * kGap, kTitle), Qt::AlignVCenter | Qt::AlignLeft,
               title);
    QFont nameFont(QStringLiteral("DejaVu Sans"));
    nameFont.setPixelSize(11);
    p.setFont(nameFont);
    const QFontMetrics fm(nameFont);
    for (int i = 0; i < count(); ++i) {
        const Thumb& t = thumbs_[static_cast<size_t>(i)];
        const int x = kGap + (i % kColumns) * cellW;
        const int y = kTitle + (i / kColumns) * cellH;
        const QRect frame(x, y, kThumbWidth, kThumbHeight);
        p.fillRect(frame, Qt::black);
        // A screen of another shape than 4:3 is centred on the black: a square one becomes 180 x
        // 180, 30 pixels in.
        p.drawImage(QPoint(x + (kThumbWidth - t.image.width()) / 2,
                           y + (kThumbHeight - t.image.height()) / 2),
                    t.image);
        if (t.flagged) {
            p.setPen(QPen(QColor(230, 30, 30), 3));
            // The 3 pixel pen is centred on the outline, so the rectangle is pulled in to keep the
            // frame within the thumbnail's area.
            p.drawRect(frame.adjusted(1, 1, -2, -2));
        }
        p.setPen(t.flagged ? QColor(255, 110, 110) : QColor(230, 220, 200));
        p.drawText(QRect(x, y + kThumbHeight, kThumbWidth, kCaption),
                   Qt::AlignCenter | Qt::TextSingleLine,
                   fm.elidedText(t.name, Qt::ElideMiddle, kThumbWidth));
    }
    return sheet;
}

} // namespace tool::screens
