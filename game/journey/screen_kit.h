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

} // namespace game::kit
