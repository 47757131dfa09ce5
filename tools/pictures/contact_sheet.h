// One PNG showing every picture of a picture folder, for review.
#pragma once

#include <QString>

namespace tool::pictures {

// Lays out every .bmp and .jpg of `folder` with its name and size; strips known to the catalogue
// are wrapped frame by frame. Small pictures are shown a second time at twice their size.
bool writeContactSheet(const QString& folder, const QString& outFile, QString* error);

} // namespace tool::pictures
