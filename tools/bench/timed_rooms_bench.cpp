// Frame times of the timed rooms' moving parts on the real display (run under Xvfb at the size to
// measure, full screen): a piece falling and rows clearing in the well, the gauge's needle and
// the clock's second hand, each in a play form at its room's place; then the CPU used while the
// clock ticks and nothing else happens.
//   zorvath-timed-bench [seconds of clock idling]

#include "platform/analog_clock.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "rooms/geometry/inequalities/gauge.h"
#include "rooms/logic/tetris/tetris_well.h"
#include "rooms/logic/tetris/tetris_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>
#include <vector>

namespace {

// Lets every pending update be painted; answers the time it took in milliseconds.
double frame() {
    QElapsedTimer t;
    t.start();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return double(t.nsecsElapsed()) / 1e6;
}

void report(const char* what, std::vector<double> frames) {
    if (frames.empty()) {
        std::printf("%-28s no frames\n", what);
        return;
    }
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / double(frames.size());
    std::sort(frames.begin(), frames.end());
    std::printf("%-28s frames %4zu  mean %6.3f ms  median %6.3f ms  longest %6.3f ms\n", what,
                frames.size(), mean, frames[frames.size() / 2], frames.back());
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    platform::VirtualScreen screen;
    screen.showOnWholeScreen();
    screen.timing().waitMilliseconds(500);

    // The well: pieces falling row by row, moved and turned, dropped, rows cleared.
    {
        auto* room = new platform::Form;
        room->showForm();
        auto* well = new game::tetris::TZuzeTetris(room->PBack);
        well->setColor(QColor(0, 0, 64));
        well->setBlockSize(22);
        well->setRows(19);
        well->setColumns(12);
        well->setDrawGrid(true);
        well->setUseDefaultPieces(false);
        well->setPieces(game::tetris::roomPieceDefinitions());
        well->move(145, 53);
        well->show();
        platform::Random::seed(15);
        well->NewGame();
        frame();
        std::vector<double> falling;
        std::vector<double> clearing;
        int cleared = 0;
        QObject::connect(well, &game::tetris::TZuzeTetris::OnLineFull,
                         [&](int lines) { cleared += lines; });
        // Fill the bottom rows but for one column, so that dropped sticks clear them.
        for (int step = 0; step < 400 && well->running(); ++step) {
            auto& w = well->well();
            if (step % 40 == 0) {
                for (int row = 15; row <= 19; ++row) {
                    for (int c = 1; c <= 12; ++c) {
                        w.setCell(c, row, c == 12 ? 0 : 1);
                    }
                }
                w.bringPiece(0);
                while (w.MoveRight()) {
                }
                frame();
                const int before = cleared;
                w.Drop();
                const double ms = frame();
                (cleared > before ? clearing : falling).push_back(ms);
                continue;
            }
            if (step % 7 == 0) {
                well->Rotate(1);
            } else if (step % 5 == 0) {
                well->MoveLeft();
            } else if (step % 3 == 0) {
                well->MoveRight();
            } else {
                well->StepDown();
            }
            falling.push_back(frame());
            if (!well->running()) {
                well->NewGame();
                frame();
            }
        }
        report("well: piece moving", falling);
        report("well: rows clearing", clearing);
        room->close();
        frame();
    }

    // The gauge: the needle walking the scale up and down.
    {
        auto* room = new platform::Form;
        room->showForm();
        auto* gauge = new game::inequalities::TMotoMetr(room->PBack);
        gauge->setGeometry(350, 273, 217, 195);
        gauge->setFontName(QStringLiteral("Arial"));
        gauge->setColorScale(Qt::black);
        gauge->setColorBack(Qt::black);
        gauge->setColorFont(QColor(0, 128, 64));
        gauge->setColorNeedle(Qt::red);
        gauge->setColorBorder(Qt::red);
        gauge->setColorDangerZ(QColor(0, 128, 64));
        gauge->setMaxValue(12);
        gauge->setMarks(6);
        gauge->setUnits(QStringLiteral("POINTS"));
        gauge->setTitle(QStringLiteral(" "));
        gauge->setDangerZoneMin(10);
        gauge->setDangerZoneMax(12);
        gauge->show();
        frame();
        const int facesBefore = gauge->faceDrawings();
        std::vector<double> needle;
        for (int i = 0; i < 300; ++i) {
            const int v = i % 24 < 12 ? i % 12 + 1 : 12 - i % 12;
            gauge->setPosition(v);
            needle.push_back(frame());
        }
        report("gauge: needle", needle);
        std::printf("%-28s %d\n", "gauge: faces drawn while", gauge->faceDrawings() - facesBefore);
        room->close();
        frame();
    }

    // The clock: the second hand stepping (the clock service advanced a second at a time), then
    // the clock left alone at the real pace while the CPU is measured.
    {
        auto* room = new platform::Form;
        room->showForm();
        auto* clock = new platform::AnalogClock(room->PBack);
        clock->setGeometry(210, 40, 220, 220);
        clock->setHandColours(QColor(233, 165, 22), QColor(233, 165, 22), Qt::red);
        clock->setHandLengths(60, 90, 90);
        clock->show();
        frame();
        std::vector<double> hand;
        for (int i = 0; i < 120; ++i) {
            platform::Clock::advanceSeconds(1);
            clock->update();
            hand.push_back(frame());
        }
        report("clock: second hand", hand);
        platform::Clock::reset();
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        screen.timing().waitSeconds(idleSeconds);
        const double cpu = cpuSeconds() - cpu0;
        std::printf("%-28s %.2f %% over %.1f s\n", "clock: CPU while waiting",
                    100.0 * cpu / (double(wall.elapsed()) / 1000.0),
                    double(wall.elapsed()) / 1000.0);
        room->close();
        frame();
    }
    std::printf("display %dx%d  scale %.3f\n", screen.width(), screen.height(), screen.scale());
    return 0;
}
