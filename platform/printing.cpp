/*
 * Prints part of a widget in three steps: a dialog sets up the printer, the area is rendered into
 * an in-memory image, and that image is scaled and centred on the page. The dialog step can be
 * swapped for a function kept for the whole run.
 */
#include "printing.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace platform {

namespace {
Printing::Dialog& installed() {
    static Printing::Dialog dialog;
    return dialog;
}
} // namespace

void Printing::installDialog(Dialog dialog) {
    installed() = std::move(dialog);
}

bool Printing::printWidgetArea(QWidget* widget, const QRect& area, QWidget* dialogParent) {
    if (widget == nullptr || area.isEmpty()) {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, which receives this printer and so starts from the orientation that
    // suits the area; a square area gets portrait.
    printer.setPageOrientation(area.width() > area.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
    bool confirmed = false;
    if (installed()) {
        confirmed = installed()(printer, dialogParent);
    } else {
        QPrintDialog dialog(&printer, dialogParent);
        dialog.setWindowTitle(QStringLiteral("Print"));
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (!confirmed) {
        return false;
    }
    // The form's image, drawn at twice its size so that text stays clear on paper. Rendering the
    // widgets at the printer's resolution took over a gigabyte for one page.
    constexpr qreal kSharpness = 2;
    QImage image((QSizeF(area.size()) * kSharpness).toSize(), QImage::Format_RGB32);
    // With the ratio set, painting uses widget coordinates: an 800 by 600 area fills 1600 by 1200
    // pixels.
    image.setDevicePixelRatio(kSharpness);
    image.fill(Qt::white);
    {
        // The inner scope ends this painter before the image is read for the page.
        QPainter onImage(&image);
        onImage.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        widget->render(&onImage, QPoint(0, 0), QRegion(area),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smaller ratio keeps the whole area on the page. For 800 by 600 on 4000 by 3200, min(5,
    // 5.33) gives 4000 by 3000, with 100 pixels left above and below.
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    const QSizeF printed = QSizeF(area.size()) * scale;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF((page.width() - printed.width()) / 2,
                                     (page.height() - printed.height()) / 2),
                             printed),
                      image);
    painter.end();
    return true;
}

} // namespace platform
