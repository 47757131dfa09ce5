#pragma once

// The game's one look, shared by the shell's screens, the journey and the rooms: its gold, its
// faces and its labels.

#include "faces.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class QPlainTextEdit;

namespace game::kit {

// The gold of room names and titles.
inline const QColor kGold(233, 165, 22);
// The silver of the words the screens and rooms tell the pupil.
inline const QColor kSilver(192, 192, 192);

QFont face(const QString& family, int pixels, bool bold = false);
// A transparent label that lets clicks through to the form unless told otherwise.
QLabel* label(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
              Qt::Alignment alignment = Qt::AlignCenter, bool transparentForMouse = true);
void setColour(QWidget* widget, const QColor& colour);
// A label whose words have a dark rim, so they stay readable over bright pictures. The rim is
// painted with the words (a graphics effect would be lost when the screen is scaled).
QLabel* haloLabel(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignCenter, bool transparentForMouse = true);

// Gives a plain label's words a black rim, so that they read on any ground: red, gold and light
// words over the bricks and the pictures. The label's words stay one plain text.
void giveRim(QLabel* label);

// A text for a label that wraps, whose last word is short ("peg 3!", "hög A"): the blank before
// that word becomes a no-break space, so the word never stands alone on a line of its own.
QString keepLastWordWithPrevious(QString text);

// The title across the top of a room's play area, showing `title` in gold.
QLabel* roomTitle(QWidget* pBack, const QString& title);
// A read-only line of instructions on a dark band, hidden until the room fills it.
QPlainTextEdit* instructionLine(QWidget* parent, const char* name);

} // namespace game::kit
