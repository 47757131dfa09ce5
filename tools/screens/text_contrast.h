#pragma once

// Measures how well the texts of a screen stand out from what they are drawn on: for every
// visible label, the contrast ratio (as accessibility guidelines define it, 1 to 21) between the
// colour of its glyphs and the pixels under each of them, as the screen is painted now.

#include <QColor>
#include <QString>
#include <vector>

class QWidget;

namespace tool::screens {

struct TextContrast {
    QString control; // the path of object names (or class names) from the screen down
    QString text;
    double ratio = 21; // the contrast that all but the faintest tenth of the glyph pixels reach
};

// Every visible label with text, with its contrast.
std::vector<TextContrast> measureTextContrast(QWidget& screen);

// The contrast ratio of two colours (relative luminance, sRGB).
double contrastRatio(QRgb a, QRgb b);

} // namespace tool::screens
