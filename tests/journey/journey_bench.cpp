// Memory over a whole game: the real game, on an installation of its own with the instructor's
// test mode on, is driven by keys through every room of the journey (start screen, rules
// cards, rooms, results screens, forks, corridors) to the victory final, with the timing
// service sped up. Each room opens, starts and runs for a while, then the test key passes it;
// a room that no family opens yet is stepped past as a change of room would. Once per room,
// while the room is in front, it prints the resident memory and the live widgets, timers and
// objects outside that room (so a room that leaves something behind shows as a count that
// grows), and the longest painted frame of the slide that took the room before it away.
// Run it under a display of the size to measure (tools/bench/run_journey_bench.sh).
//   zorvath-journey-bench INSTALLATION [--language swe] [--way 1|2] [--dwell ms] [--speed n]
//   [--trace]

#include "app/game_app.h"
#include "common/record_files.h"
#include "common/settings_record.h"
#include "journey/results_rules.h"
#include "platform/form.h"
#include "platform/memory.h"
#include "platform/message_box.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/room_form.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/resource_paths.h"
#include "shell/room_table.h"
#include "shell/shell.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <mutex>
#include <unordered_set>

// QtCore's table of hooks for debugging tools; its entries 3 and 4 are called as each QObject is
// made and destroyed.
extern quintptr qtHookData[];

namespace {

// Messages (a missing picture, a full disk) must not stop the run; they are counted.
class Quiet : public platform::MessageBox::Recorder {
public:
    int told = 0;
    void information(const QString& text) override {
        ++told;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool question(const QString&) override { return true; }
};

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM"); 0 where there is none.
long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

// What lives in the game's object trees, leaving out one subtree (the room in front).
struct Census {
    long rssKb = 0;
    long heapKb = 0; // what the program holds of its heap (not what the allocator keeps)
    int widgets = 0;
    int timers = 0;
    int activeTimers = 0;
    int objects = 0;
    int roomForms = 0;
    std::map<QByteArray, int> kinds; // objects by class
};

// Every QObject alive, whatever owns it (a timer held as a member has no parent), through the
// object hooks QtCore offers debugging tools (qtHookData, declared above).
namespace objects {

constexpr int kHookDataSize = 1;
constexpr int kAddObject = 3;
constexpr int kRemoveObject = 4;

std::mutex lock;
std::unordered_set<QObject*>& live() {
    static std::unordered_set<QObject*> all;
    return all;
}
void added(QObject* o) {
    const std::lock_guard<std::mutex> guard(lock);
    live().insert(o);
}
void removed(QObject* o) {
    const std::lock_guard<std::mutex> guard(lock);
    live().erase(o);
}
// False where this QtCore has no such hooks; the counts are then those of widgets alone.
bool install() {
    if (qtHookData[kHookDataSize] <= quintptr(kRemoveObject) || qtHookData[kAddObject] != 0 ||
        qtHookData[kRemoveObject] != 0) {
        return false;
    }
    qtHookData[kAddObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(&removed);
    return true;
}

} // namespace objects

bool inside(const QObject* o, const QObject* root) {
    for (; o != nullptr; o = o->parent()) {
        if (o == root) {
            return true;
        }
    }
    return false;
}

// What lives in the game's thread outside `leaveOut` (the room in front).
Census census(const QWidget* leaveOut) {
    Census c;
    for (const QWidget* w : QApplication::allWidgets()) {
        if (!inside(w, leaveOut)) {
            ++c.widgets;
            c.roomForms += qobject_cast<const game::RoomForm*>(w) != nullptr ? 1 : 0;
        }
    }
    {
        const std::lock_guard<std::mutex> guard(objects::lock);
        QThread* const main = QCoreApplication::instance()->thread();
        for (QObject* o : objects::live()) {
            if (o->thread() != main || inside(o, leaveOut)) {
                continue;
            }
            ++c.objects;
            ++c.kinds[QByteArray(o->metaObject()->className())];
            if (const auto* timer = qobject_cast<const QTimer*>(o)) {
                ++c.timers;
                c.activeTimers += timer->isActive() ? 1 : 0;
            }
        }
    }
    c.rssKb = statusKb("VmRSS");
    const struct mallinfo2 heap = mallinfo2();
    c.heapKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    return c;
}

struct Options {
    QString installation;
    QString language = QStringLiteral("eng");
    int way = 1;
    int dwellMs = 400;
    int speed = 20;
    bool trace = false;
    // Hands the allocator's free memory back before each measurement, which tells memory the
    // game still holds from memory the allocator merely keeps.
    bool trim = false;
};

bool parse(const QStringList& args, Options& o) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--language") && hasValue) {
            o.language = args[++i];
        } else if (a == QLatin1String("--way") && hasValue) {
            o.way = args[++i].toInt();
        } else if (a == QLatin1String("--dwell") && hasValue) {
            o.dwellMs = args[++i].toInt();
        } else if (a == QLatin1String("--speed") && hasValue) {
            o.speed = args[++i].toInt();
        } else if (a == QLatin1String("--trim")) {
            o.trim = true;
        } else if (a == QLatin1String("--trace")) {
            o.trace = true;
        } else if (!a.startsWith(QLatin1String("--")) && o.installation.isEmpty()) {
            o.installation = a;
        } else {
            return false;
        }
    }
    return !o.installation.isEmpty() && (o.way == 1 || o.way == 2) && o.dwellMs >= 0 &&
           o.speed >= 1;
}

// The driver: looks at the screen in front every few milliseconds and does what a pupil with
// the instructor's test key would.
class Driver : public QObject {
public:
    Driver(game::GameSession& session, const Options& options)
        : session_(session), options_(options) {
        tick_.setInterval(5);
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
    }

    void start() {
        wall_.start();
        tick_.start();
    }
    void end(const QString& why) {
        if (!ended_) {
            ended_ = true;
            endReason_ = why;
            tick_.stop();
            // Every loop ends, the waits of the last screens too.
            QCoreApplication::exit(0);
        }
    }
    bool reachedFinal() const { return finalReached_; }
    QString endReason() const { return endReason_; }
    int exitCode() const { return finalReached_ ? 0 : 1; }

    void printSummary() const {
        if (rows_.empty()) {
            std::printf("no room was measured\n");
            return;
        }
        const Row& first = rows_.front();
        const Row& last = rows_.back();
        long highest = 0;
        double slide = 0;
        for (const Row& r : rows_) {
            highest = std::max(highest, r.c.rssKb);
            slide = std::max(slide, r.slideMs);
        }
        std::printf("\nrooms measured %zu, stepped past (no family yet) %d, corridors %d, "
                    "wall time %.1f s\n",
                    rows_.size(), steppedPast_, corridors_, double(wall_.elapsed()) / 1000.0);
        std::printf("resident at the start %.1f MB, at the first room %.1f MB, at the last "
                    "%.1f MB (room %d), highest %.1f MB, peak %.1f MB\n",
                    double(startRss_) / 1024.0, double(first.c.rssKb) / 1024.0,
                    double(last.c.rssKb) / 1024.0, last.room, double(highest) / 1024.0,
                    double(statusKb("VmHWM")) / 1024.0);
        std::printf("outside the room in front, first -> last: widgets %d -> %d, timers %d -> "
                    "%d, objects %d -> %d\n",
                    first.c.widgets, last.c.widgets, first.c.timers, last.c.timers, first.c.objects,
                    last.c.objects);
        // The same kind of room at its first and its last visit: what grew outside it.
        const Row* again = nullptr;
        for (const Row& r : rows_) {
            if (r.form == first.form) {
                again = &r;
            }
        }
        if (again != nullptr && again != &first) {
            QStringList grew;
            std::map<QByteArray, int> all = first.c.kinds;
            for (const auto& [kind, n] : again->c.kinds) {
                all.emplace(kind, 0);
            }
            for (const auto& [kind, n] : all) {
                const auto before = first.c.kinds.find(kind);
                const auto after = again->c.kinds.find(kind);
                const int d = (after != again->c.kinds.end() ? after->second : 0) -
                              (before != first.c.kinds.end() ? before->second : 0);
                if (d != 0) {
                    grew << QStringLiteral("%1 %2%3")
                                .arg(QString::fromLatin1(kind), d > 0 ? QStringLiteral("+") : "")
                                .arg(d);
                }
            }
            std::printf("objects outside %s, room %d -> room %d: %s\n", qPrintable(first.form),
                        first.room, again->room,
                        grew.isEmpty() ? "the same" : qPrintable(grew.join(QStringLiteral(", "))));
        }
        std::printf("longest slide-out frame %.2f ms\n", slide);
        std::printf("end: %s\n", qPrintable(endReason_));
    }

private:
    struct Row {
        int room = 0;
        QString form;
        Census c;
        double slideMs = 0;
    };

    platform::Form* front() const {
        const QList<platform::Form*> open = session_.screen().openForms();
        return open.isEmpty() ? nullptr : open.last();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&session_.screen(), key, modifiers);
    }
    // A key whose screen runs a loop of its own is pressed from the event loop, so that the
    // driver goes on ticking inside that loop.
    void pressLater(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTimer::singleShot(0, this, [this, key, modifiers] { press(key, modifiers); });
    }
    // True once `what` has stayed the same for `ms` (screens settle before they are acted on).
    bool heldFor(const QString& what, int ms) {
        if (what != held_) {
            held_ = what;
            heldSince_.start();
            return false;
        }
        return heldSince_.elapsed() >= ms;
    }

    double longestSlideFrame() const {
        const std::vector<double>& frames = session_.shell().lastSlideFrameTimes();
        return frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
    }

    void measureRoom(platform::Form* room) {
        Row r;
        r.room = session_.state().RoomNumber;
        r.form = room->objectName();
        if (options_.trim) {
            malloc_trim(0);
        }
        r.c = census(room);
        r.slideMs = slideSinceLast_;
        slideSinceLast_ = 0;
        std::printf("room %2d %-8s resident %6.1f MB  heap %6.1f MB  widgets %4d  timers %3d "
                    "(active %2d)  objects %5d  other rooms %d  slide frame %6.2f ms\n",
                    r.room, qPrintable(r.form), double(r.c.rssKb) / 1024.0,
                    double(r.c.heapKb) / 1024.0, r.c.widgets, r.c.timers, r.c.activeTimers,
                    r.c.objects, r.c.roomForms, r.slideMs);

        rows_.push_back(r);
    }

    void step() {
        if (busy_ || ended_) {
            return;
        }
        busy_ = true;
        act();
        busy_ = false;
    }

    void act() {
        game::GameState& s = session_.state();
        if (wall_.elapsed() > 30 * 60 * 1000) {
            end(QStringLiteral("gave up after 30 minutes in room %1").arg(s.RoomNumber));
            return;
        }
        // Every slide is caught when it has run: the frames of the last one are kept until the
        // next begins.
        if (session_.shell().lastSlideFrameTimes().size() != slideFramesSeen_ ||
            longestSlideFrame() != slideLongestSeen_) {
            slideFramesSeen_ = session_.shell().lastSlideFrameTimes().size();
            slideLongestSeen_ = longestSlideFrame();
            slideSinceLast_ = std::max(slideSinceLast_, slideLongestSeen_);
        }
        platform::Form* f = front();
        const QString name = f != nullptr ? f->objectName() : QString();
        const QString here = QStringLiteral("%1 %2").arg(name).arg(s.RoomNumber);
        if (options_.trace && here != traced_) {
            traced_ = here;
            std::fprintf(stderr, "%7.2f s  resident %6.1f MB  in front: %s\n",
                         double(wall_.elapsed()) / 1000.0, double(statusKb("VmRSS")) / 1024.0,
                         qPrintable(here));
        }
        if (name == QLatin1String("FStart")) {
            if (heldFor(here, 300)) {
                startRss_ = statusKb("VmRSS");
                std::printf("start screen: resident %.1f MB\n", double(startRss_) / 1024.0);
                pressLater(Qt::Key_Space);
                held_.clear();
            }
            return;
        }
        if (name == QLatin1String("FRules") || name == QLatin1String("FResult")) {
            if (heldFor(here, 60)) {
                if (name == QLatin1String("FResult") && game::isForkRoom(s.RoomNumber)) {
                    chosenWay_ = options_.way;
                    press(options_.way == 1 ? Qt::Key_1 : Qt::Key_2);
                }
                press(Qt::Key_Space);
                held_.clear();
            }
            return;
        }
        if (name == QLatin1String("FCinema")) {
            if (heldFor(here, 100)) {
                if (QWidget* duk = f->findChild<QWidget*>(QStringLiteral("PDuk"))) {
                    QTest::mouseClick(duk, Qt::LeftButton);
                } else {
                    f->close();
                }
                held_.clear();
            }
            return;
        }
        if (name == QLatin1String("FKorr")) {
            if (heldFor(here, 100)) {
                ++corridors_;
                pressLater(Qt::Key_W, Qt::AltModifier);
                held_.clear();
            }
            return;
        }
        if (name == QLatin1String("FFinal")) {
            finalReached_ = true;
            if (!finalMeasured_) {
                finalMeasured_ = true;
                const Census c = census(f);
                std::printf("final: resident %.1f MB  widgets %4d  timers %3d  objects %5d\n",
                            double(c.rssKb) / 1024.0, c.widgets, c.timers, c.objects);
            }
            return;
        }
        if (qobject_cast<game::RoomForm*>(f) != nullptr ||
            (f != nullptr && f == s.CurrentScreen && s.RoomNumber >= 1)) {
            if (heldFor(here, options_.dwellMs)) {
                // Once a room, however many presses it takes to pass it.
                if (measured_ != f) {
                    measured_ = f;
                    measureRoom(f);
                }
                pressLater(Qt::Key_W, Qt::AltModifier);
                held_.clear();
            }
            return;
        }
        if (f == nullptr && s.RoomNumber >= 1 && s.RoomNumber <= 70) {
            // Nothing in front: a room no family opens yet. Stepped past as a change of room
            // would, so the journey goes on with the rooms that are built.
            if (heldFor(here, 300)) {
                const int way = game::isForkRoom(s.RoomNumber) ? chosenWay_ : 0;
                const std::optional<game::RoomEntry> entry = game::roomFor(s.RoomNumber, way);
                ++steppedPast_;
                std::printf("room %2d          no family opens it yet: stepped past\n",
                            s.RoomNumber);
                s.ExitDirection = game::Exit::up;
                s.CorridorNext = entry && entry->corridorAfter;
                session_.main().requestActivation();
                held_.clear();
            }
            return;
        }
        // Anything else (a rope-ladder screen, a message) gets a key after a while.
        if (heldFor(here, 3000)) {
            std::fprintf(stderr, "a key for the screen in front: %s in room %d\n", qPrintable(name),
                         s.RoomNumber);
            pressLater(Qt::Key_Space);
            held_.clear();
        }
    }

    game::GameSession& session_;
    const Options& options_;
    QTimer tick_;
    QElapsedTimer wall_;
    QElapsedTimer heldSince_;
    QString held_;
    QString traced_;
    QPointer<platform::Form> measured_;
    bool busy_ = false;
    bool ended_ = false;
    bool finalReached_ = false;
    bool finalMeasured_ = false;
    QString endReason_;
    std::vector<Row> rows_;
    long startRss_ = 0;
    int chosenWay_ = 1;
    int steppedPast_ = 0;
    int corridors_ = 0;
    std::size_t slideFramesSeen_ = 0;
    double slideLongestSeen_ = 0;
    double slideSinceLast_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    // Before the first object, so that every one is counted.
    const bool counting = objects::install();
    // As the game does at its start.
    platform::limitAllocatorArenas();
    QApplication app(argc, argv);
    // Line by line, so that a run watched or cut short shows how far it came.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (!parse(QCoreApplication::arguments().mid(1), options)) {
        std::fprintf(stderr, "usage: zorvath-journey-bench INSTALLATION [--language CODE] "
                             "[--way 1|2] [--dwell ms] [--speed n] [--trim] [--trace]\n");
        return 2;
    }
    Quiet quiet;
    platform::MessageBox::installRecorder(&quiet);

    // An installation of the run's own: the resources linked, a settings file in test mode.
    QTemporaryDir dir;
    const QString root = game::asFolder(dir.path());
    const QDir from(QFileInfo(options.installation).absoluteFilePath());
    for (const char* folder : {"text", "pic", "sound", "movie", "system"}) {
        if (!QFile::link(from.filePath(QLatin1String(folder)), root + QLatin1String(folder))) {
            std::fprintf(stderr, "cannot link %s of %s\n", folder,
                         qPrintable(options.installation));
            return 2;
        }
    }
    common::SettingsRecord settings = common::SettingsRecord::gameDefaults(root);
    settings.setLanguageCode(options.language);
    settings.setTestMode(true);
    settings.setMaximumTime(9);
    if (!common::WriteSettingsFile(root + common::settingsFileName(), settings)) {
        std::fprintf(stderr, "cannot write the settings file\n");
        return 2;
    }

    platform::Timing::setSpeed(options.speed);
    game::GameSession session;
    game::StartupServices services = game::realStartupServices();
    services.askResourcePath = [](game::GameState& state) { state.StartAborted = true; };
    if (!session.checkStartup(root, services)) {
        std::fprintf(stderr, "the game did not start on %s\n", qPrintable(options.installation));
        return 2;
    }
    session.begin();
    Driver driver(session, options);
    session.shell().setTerminate([&driver] { driver.end(QStringLiteral("the game ended")); });
    const platform::VirtualScreen& screen = session.screen();
    driver.start();
    QApplication::exec();
    std::printf("display %dx%d, scale %.3f, language %s, way %d, dwell %d ms, speed %d, "
                "messages %d%s%s\n",
                screen.width(), screen.height(), screen.scale(), qPrintable(options.language),
                options.way, options.dwellMs, options.speed, quiet.told,
                options.trim ? ", trimmed before each measurement" : "",
                counting ? "" : " (objects and timers not counted: no object hooks)");
    driver.printSummary();
    if (!driver.reachedFinal()) {
        std::printf("the victory final was not reached\n");
    }
    return driver.exitCode();
}
