#pragma once

#include "common/pupil_record.h"
#include "common/settings_record.h"

#include <QJsonObject>

namespace tool {

// Every field of a record as JSON: texts decoded, the school name and pupil code in plain
// text, carried and reserved fields included.
QJsonObject settingsToJson(const common::SettingsRecord& fileBytes);
QJsonObject pupilToJson(const common::PupilRecord& record);

} // namespace tool
