// Any bytes given to the pupil reader: never a crash, and what it takes writes back unchanged.
#include "common/record_files.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    common::PupilRecord pupil;
    if (common::readPupilRecord(in, pupil) != common::RecordRead::Ok) {
        return 0;
    }
    // What the reader takes is a position the game could have saved.
    if (pupil.room() < 1 || pupil.room() > 71 || !common::isRecordDate(pupil.startTime()) ||
        !common::isRecordDate(pupil.savingTime())) {
        std::abort();
    }
    (void)pupil.pupilCode();
    for (int room = 0; room <= 71; ++room) {
        (void)pupil.roomResult(room);
    }
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!common::writePupilRecord(out, pupil) || written != bytes) {
        std::abort();
    }
    return 0;
}
