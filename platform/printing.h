#pragma once

#include <QRect>
#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// Printing a screen: the print dialog, then the image of the widget's area scaled onto the page.
class Printing {
public:
    // Shows the print dialog; true when the user confirmed it.
    using Dialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    // Prints `area` of `widget`, scaled to fit the page. False when the dialog was cancelled or
    // the printer could not be started.
    static bool printWidgetArea(QWidget* widget, const QRect& area, QWidget* dialogParent);

    // Replaces the dialog (tests set up a PDF printer and confirm); an empty function restores it.
    static void installDialog(Dialog dialog);
};

} // namespace platform
