/*
 * Prints part of a widget on one page. The printer is prepared first, then confirmed through the
 * installed dialog or Qt's own, and only then is a painter opened on it, scaled and centred, for
 * the widget to render into.
 */
#include "printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace platform {

namespace {
Printing::Dialog& installed() {
    // Empty until installDialog() fills it, and empty selects Qt's print dialog.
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
    // Set before the dialog runs, so it is the preset there; a square area gets portrait.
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
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smaller ratio fits both directions. An 800 by 600 area on a 4000 by 2000 page gives 5
    // and 3.33; 3.33 wins and leaves about 667 pixels on either side.
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    painter.translate((page.width() - area.width() * scale) / 2,
                      (page.height() - area.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    widget->render(&painter, QPoint(0, 0), QRegion(area),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return true;
}

} // namespace platform
