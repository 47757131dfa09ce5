#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

namespace game::kit {

inline const QColor kGold(233, 165, 22);

QFont face(const QString& family, int pixels, bool bold = false);
// A transparent label that lets clicks through to the form unless told otherwise.
QLabel* label(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
              Qt::Alignment alignment = Qt::AlignCenter, bool transparentForMouse = true);
void setColour(QLabel* label, const QColor& colour);
// A label whose words have a dark rim, so they stay readable over bright pictures. The rim is
// painted with the words (a graphics effect would be lost when the screen is scaled).
QLabel* haloLabel(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignCenter, bool transparentForMouse = true);

} // namespace game::kit
