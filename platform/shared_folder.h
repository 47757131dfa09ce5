#pragma once

#include <QString>

namespace platform {

// A folder several users write into, each keeping her own files (a class folder): on this
// system one with the sticky bit, so that nobody may remove or rename another's file.
bool isSharedFolder(const QString& folder);

// Leaves a file readable by its owner and the folder's group only (the teachers of a class
// folder), so that another pupil cannot read it. False when the permissions cannot be set.
bool keepForOwnerAndGroup(const QString& file);

} // namespace platform
