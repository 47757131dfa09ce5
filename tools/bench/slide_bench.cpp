// Times every painted step of the slide that carries a screen and the panels away, on the real
// display (run under Xvfb at the size to measure). Prints one line per direction and the worst.
//   zorvath-slide-bench [installation folder]
// With --server-pid it also tells the processor time the X server (that process) spent on each
// slide, since the server copies the pixels the game hands it.
//   zorvath-slide-bench folder --server-pid PID
// With --print it prints a sample room (F5) to a PDF file and tells the resident memory before
// and at the peak of the print.
//   zorvath-slide-bench folder --print out.pdf
// With --show it instead holds a sample room with the panels and the open button panel on the
// screen for a number of seconds, for screenshots (normal or big mode), or the about screens.
//   zorvath-slide-bench folder --show normal|big|hourglass|about1|about2 seconds

#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/printing.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/panels.h"
#include "shell/play_clock.h"
#include "shell/play_panels.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/text_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <numeric>
#include <unistd.h>

namespace {

// Messages of missing pictures must not stop the measurement.
class Quiet : public platform::MessageBox::Recorder {
public:
    void information(const QString&) override {}
    bool question(const QString&) override { return true; }
};

// A room as the rooms are built: a full play-area picture, a title, question lines, an answer box.
platform::Form* makeRoom(game::Shell& shell) {
    auto* room = new platform::Form;
    room->setObjectName(QStringLiteral("FBench"));
    auto* picture = new QLabel(room->PBack);
    picture->setGeometry(0, 0, 640, 480);
    QPixmap background = shell.media().picture(QStringLiteral("zor402"));
    if (background.isNull()) {
        background = QPixmap(640, 480);
        QPainter p(&background);
        QLinearGradient sand(0, 0, 0, 480);
        sand.setColorAt(0, QColor(120, 80, 30));
        sand.setColorAt(1, QColor(40, 25, 10));
        p.fillRect(background.rect(), sand);
    }
    picture->setPixmap(background);
    const QFont title = shell.mainForm()->BFont18;
    for (int i = 0; i < 8; ++i) {
        auto* line =
            new QLabel(QStringLiteral("%1 + %2 = ?").arg(17 * i + 3).arg(29 * i + 5), room->PBack);
        line->setFont(title);
        line->setStyleSheet(QStringLiteral("color: rgb(233,165,22);"));
        line->setGeometry(60 + (i % 2) * 280, 90 + (i / 2) * 60, 240, 40);
    }
    auto* answer = new QLineEdit(room->PBack);
    answer->setGeometry(220, 380, 200, 36);
    answer->setFont(title);
    return room;
}

// A line of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:"), -1 when it cannot be read.
long statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// From here on the peak is measured anew (writing 5 to clear_refs resets VmHWM).
void resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) {
        refs.write("5");
    }
}

// Processor seconds of this process so far.
double ownCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Processor seconds of another process so far (user and system time of /proc/PID/stat), or -1.
double cpuSecondsOf(long pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) {
        return -1;
    }
    const double ticks = double(fields[11].toLong() + fields[12].toLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Quiet quiet;
    platform::MessageBox::installRecorder(&quiet);
    const QString dist = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString show =
        argc > 3 && QByteArray(argv[2]) == "--show" ? QString::fromLocal8Bit(argv[3]) : QString();
    const int holdSeconds = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 5;
    const long serverPid =
        argc > 3 && QByteArray(argv[2]) == "--server-pid" ? QByteArray(argv[3]).toLong() : 0;

    game::GameState state;
    state.ProgramFolder = game::asFolder(QDir(dist).absolutePath());
    state.ResourceRoot = state.ProgramFolder;
    state.Settings = common::SettingsRecord::gameDefaults(state.ProgramFolder);
    state.Settings.setLanguageCode(QStringLiteral("eng"));
    game::finishStartupBasics(state, 24);
    // The most steps: a fast processor slides in 240 steps of 5 pixels.
    state.CpuSpeed = 3000;

    platform::VirtualScreen screen;
    game::TFUsual texts(state);
    game::Shell shell(state, texts, screen);
    shell.finishStartup();
    game::TFMain main(shell);
    // Past the logo and the start screen: activations of the window find nothing to do.
    state.RoomNumber = 5;
    state.ExitDirection = game::Exit::none;
    texts.LoadTextStore();
    screen.showOnWholeScreen();
    screen.timing().waitMilliseconds(800);

    const QString pdf =
        argc > 3 && QByteArray(argv[2]) == "--print" ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!pdf.isEmpty()) {
        platform::Form* room = makeRoom(shell);
        state.CurrentScreen = room;
        room->showForm();
        screen.timing().waitMilliseconds(300);
        platform::Printing::installDialog([&pdf](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        const long before = statusKilobytes("VmRSS:");
        resetPeakMemory();
        shell.PrintScreen();
        const long peak = statusKilobytes("VmHWM:");
        std::printf("resident before the print: %.1f MB\n", double(before) / 1024.0);
        std::printf("peak during the print:     %.1f MB\n", double(peak) / 1024.0);
        std::printf("PDF: %.1f KB\n", double(QFileInfo(pdf).size()) / 1024.0);
        return 0;
    }
    if (!show.isEmpty()) {
        QTimer::singleShot(holdSeconds * 1000, &app, &QCoreApplication::quit);
        if (show.startsWith(QLatin1String("about"))) {
            shell.showAbout(show.endsWith(QLatin1Char('2')) ? 2 : 1);
            return 0;
        }
        if (show == QLatin1String("big")) {
            shell.media().EnterBigMode();
        }
        platform::Form* room = makeRoom(shell);
        state.CurrentScreen = room;
        state.RoomNumber = 5;
        room->showForm();
        main.rummen();
        if (show == QLatin1String("hourglass")) {
            shell.playClock().StartHourglass();
        } else {
            shell.panels().OpenPanel();
        }
        return QApplication::exec();
    }

    double worst = 0;
    for (const char* direction : {"up", "left", "down"}) {
        platform::Form* room = makeRoom(shell);
        state.CurrentScreen = room;
        state.RoomNumber = 5;
        room->showForm();
        shell.placePanels();
        shell.panels().roomNumber()->setCaption(QStringLiteral("Room 5"));
        screen.timing().waitMilliseconds(300);
        const double ownBefore = ownCpuSeconds();
        const double serverBefore = cpuSecondsOf(serverPid);
        QElapsedTimer whole;
        whole.start();
        shell.SlideOut(room, *game::exitFromWord(QString::fromLatin1(direction)));
        const double wholeMs = double(whole.nsecsElapsed()) / 1e6;
        const double own = ownCpuSeconds() - ownBefore;
        const double server = cpuSecondsOf(serverPid) - serverBefore;
        std::vector<double> frames = shell.lastSlideFrameTimes();
        const auto slowest = std::max_element(frames.begin(), frames.end());
        const long slowestStep = slowest != frames.end() ? long(slowest - frames.begin()) : -1;
        room->close();
        screen.timing().waitMilliseconds(100);
        if (frames.empty()) {
            std::printf("slide %-4s no frames\n", direction);
            continue;
        }
        std::sort(frames.begin(), frames.end());
        const double mean =
            std::accumulate(frames.begin(), frames.end(), 0.0) / double(frames.size());
        std::printf("slide %-4s frames %3zu  mean %6.2f ms  median %6.2f ms  longest %6.2f ms"
                    "  cpu %4.0f ms",
                    direction, frames.size(), mean, frames[frames.size() / 2], frames.back(),
                    own * 1000);
        if (serverBefore >= 0) {
            std::printf("  X server cpu %4.0f ms", server * 1000);
        }
        std::printf("  whole slide %4.0f ms  slowest step %ld\n", wholeMs, slowestStep);
        worst = std::max(worst, frames.back());
    }
    std::printf("display %dx%d  scale %.3f\n", screen.width(), screen.height(), screen.scale());
    std::printf("longest slide frame: %.2f ms\n", worst);
    return 0;
}
