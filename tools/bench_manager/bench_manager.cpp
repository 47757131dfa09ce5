// Measures the statistics of a folder of pupil files (10,000 unless told), every tenth damaged:
// the reading of the readable ones alone, of all of them, and the whole table of the manager
// window, and how long the window went without answering meanwhile.
//   bench-manager [FILES]
#include "manager/manager_form.h"
#include "manager/statistics.h"
#include "platform/message_box.h"
#include "sample_class.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Counts the messages for damaged files instead of showing them.
class CountingMessages : public platform::MessageBox::Recorder {
public:
    void information(const QString&) override { ++count; }
    bool question(const QString&) override { return true; }
    int count = 0;
};

template <typename F> std::vector<double> timeRuns(int runs, F&& work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-46s best %8.2f ms   median %8.2f ms   worst %8.2f ms\n", what, ms.front(),
                ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int brokenEvery = 10;
    const int runs = 7;

    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/mirror/");
    const int readable = sample::writeClassFolder(folder, files, brokenEvery);
    CountingMessages messages;
    platform::MessageBox::installRecorder(&messages);

    const QStringList all = manager::pupilFilesIn(folder);
    QStringList good;
    for (const QString& path : all) {
        if (QFileInfo(path).size() == common::PupilRecord::kSize) {
            good << path;
        }
    }
    std::printf("%d pupil files, %d readable, %d damaged; %d runs each\n",
                static_cast<int>(all.size()), readable, static_cast<int>(all.size()) - readable,
                runs);
    const QLocale locale;
    report("read the readable files into rows",
           timeRuns(runs, [&] { manager::readStatistics(good, locale); }));
    report("read every file (damaged ones reported)",
           timeRuns(runs, [&] { manager::readStatistics(all, locale); }));

    manager::ManagerServices services;
    services.firstCdRom = [] { return QString(); };
    services.currentFolder = [&] { return dir.path() + QStringLiteral("/none/"); };
    manager::TFManager form(dir.path(), services);
    form.setStatisticsFolder(folder);
    messages.count = 0;
    report("read and show every file (goal: under 1 s)",
           timeRuns(runs, [&] { form.showStatistik(); }));
    // A timer that should fire every 5 ms: the longest gap between its firings while the table
    // is built is the longest the window did not answer.
    QElapsedTimer since;
    qint64 longestGap = 0;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, since.restart()); });
    beat.start();
    since.start();
    QElapsedTimer whole;
    whole.start();
    form.showStatistik();
    const qint64 wholeMs = whole.elapsed();
    longestGap = std::max(longestGap, since.elapsed());
    beat.stop();
    std::printf("one more reading: %lld ms; the longest the window went without answering: %lld "
                "ms\n",
                static_cast<long long>(wholeMs), static_cast<long long>(longestGap));
    // The folder was read once: its damaged files are told in one message, not once a rebuild.
    std::printf("table rows %d, messages in %d rebuilds after one reading of the folder: %d\n",
                form.SGStat->rowCount(), runs + 1, messages.count);
    platform::MessageBox::installRecorder(nullptr);
    return form.SGStat->rowCount() == readable ? 0 : 1;
}
