// Any bytes given to the settings reader: never a crash, and what it takes writes back unchanged.
#include "common/record_files.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    common::SettingsRecord settings;
    if (common::readSettingsRecord(in, settings) != common::RecordRead::Ok) {
        return 0;
    }
    (void)settings.schoolName();
    (void)settings.resourcePath();
    (void)settings.accessCode();
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!common::writeSettingsRecord(out, settings) || written != bytes) {
        std::abort();
    }
    return 0;
}
