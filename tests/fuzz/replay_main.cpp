// Replays the fuzzers' saved inputs (the seeds and every input that once crashed) as a plain test.
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdint>
#include <cstdio>

// The body comes from the fuzzer linked with this main, so each replay program runs the inputs of
// one reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Arguments are directories. A failed check aborts inside the fuzzer, so the closing line with its
// fixed "0 failed" is reached only when no input broke anything. A directory that does not exist
// lists no files and adds nothing to the count.
int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir dir(QString::fromLocal8Bit(argv[i]));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
                return 1;
            }
            const QByteArray bytes = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                   static_cast<size_t>(bytes.size()));
            ++count;
        }
    }
    std::printf("%d passed, 0 failed\n", count);
    return 0;
}
