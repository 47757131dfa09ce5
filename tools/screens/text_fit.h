#pragma once

// Finds the texts of a screen that do not fit their controls: every visible label and button
// under a widget, measured at the control's own font the way the control lays its text out
// (line breaks, word wrap, rich text), against the room the control gives it and against the
// parts of the screen its parents let it show, and that the panel button ("FButt"), which stays
// above every screen, does not hide.

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace tool::screens {

struct TextOverflow {
    QString control; // the path of object names (or class names) from the screen down
    QString text;
    QString problem; // what does not fit, in pixels or lines
};

std::vector<TextOverflow> findTextOverflows(const QWidget& screen);

// A control's path from the screen down: object names, or the class name and the index among
// siblings of that class where a widget has no name ("FHead/PBack/QLabel#3").
QString controlPath(const QWidget& widget, const QWidget& screen);

// One line for a report: control, problem, text.
QString describe(const TextOverflow& overflow);

} // namespace tool::screens
