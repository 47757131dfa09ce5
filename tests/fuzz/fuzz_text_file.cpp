// Any bytes as a text file: splitting and every lookup the file's own lines suggest.
#include "common/text_file.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QStringList lines;
    if (common::readTextLines(in, lines) != common::TextFileRead::Ok) {
        return 0;
    }
    // Use a few of the file's own lines as keys, so entries are really found.
    for (qsizetype i = 0; i < lines.size() && i < 8; ++i) {
        const QStringList result = common::lookupEntry(lines, lines[i]);
        if (result.isEmpty() || result.front() != lines[i].left(common::kNameLimit)) {
            // A line equal to a key that is not found can only be "*" or lie past line 2000.
            if (lines[i].left(common::kNameLimit) != QLatin1String("*") &&
                lines[i].size() <= common::kNameLimit) {
                std::abort();
            }
        }
        for (int n = -1; n < 42; ++n) {
            (void)common::entryLine(result, n);
        }
    }
    return 0;
}
