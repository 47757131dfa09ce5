// Memory over a whole game: the journey test's pupil plays the real game, on an installation of
// its own, from the start screen through every room, results screen, fork and corridor to the
// victory final, with keys and clicks only and the timing service sped up. It plays as the
// whole-journey test does (a few rooms and a corridor failed first, a rope ladder on the first
// way), without the saves and restarts. As each room opens it prints the resident memory and the
// live widgets, timers and objects outside that room (so a screen that leaves something behind
// shows as a count that grows), and the longest painted frame of the slides since the room before.
// Run it under a display of the size to measure (tools/bench/run_journey_bench.sh).
//   zorvath-journey-bench INSTALLATION [--language swe|eng] [--way 1|2] [--speed n] [--trim]
//   [--trace]

#include "platform/memory.h"
#include "platform/message_box.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/room_form.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "whole_journey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <mutex>
#include <optional>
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

// Where the resident memory is, from /proc/self/smaps, in kilobytes.
struct MemoryMap {
    long heapKb = 0;        // the allocator's main heap
    long otherAnonKb = 0;   // other anonymous mappings: the threads' arena, stacks, large blocks
    long libraryDataKb = 0; // pages of libraries written since they were loaded (relocations, data)
    long fileKb = 0;        // pages as the files hold them: code, read-only data, fonts
    long sharedKb = 0;      // shared memory: the window's image shared with the display
    // The program's own pages, whatever their mapping.
    long ownKb() const { return heapKb + otherAnonKb + libraryDataKb; }
};

MemoryMap memoryMap() {
    MemoryMap m;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        return m;
    }
    QByteArray name;
    long rss = 0;
    const auto fields = [](const QByteArray& line) { return line.simplified().split(' '); };
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> f = fields(line);
        if (f.size() >= 5 && f[0].contains('-') && !f[0].endsWith(':')) {
            name = f.size() >= 6 ? f[5] : QByteArray();
        } else if (line.startsWith("Rss:")) {
            rss = f.value(1).toLong();
        } else if (line.startsWith("Anonymous:")) {
            const long anon = f.value(1).toLong();
            if (name == "[heap]") {
                m.heapKb += rss;
            } else if (name.startsWith("/memfd:") || name.startsWith("/SYSV") ||
                       name.startsWith("/dev/shm")) {
                m.sharedKb += rss;
            } else if (name.isEmpty() || name.startsWith('[')) {
                m.otherAnonKb += rss;
            } else {
                m.libraryDataKb += anon;
                m.fileKb += rss - anon;
            }
        }
    }
    return m;
}

// What lives in the game's object trees, leaving out one subtree (the room in front).
struct Census {
    MemoryMap map;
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

// The process's memory as it stands.
void readMemory(Census& c) {
    c.map = memoryMap();
    c.rssKb = statusKb("VmRSS");
    const struct mallinfo2 heap = mallinfo2();
    c.heapKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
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
    readMemory(c);
    return c;
}

struct Options {
    QString installation;
    QString language = QStringLiteral("eng");
    int way = 1;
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
    return !o.installation.isEmpty() && (o.way == 1 || o.way == 2) && o.speed >= 1;
}

// The plan of the whole-journey test's run on the same way, without its saves.
testsupport::Journey::Plan planFor(int way) {
    testsupport::Journey::Plan plan;
    plan.way = way;
    if (way == 1) {
        plan.failFirst = {9, 15, 22, 35};
        plan.wrongFirst = {QStringLiteral("RTland")};
        plan.ladderRoom = 10;
    } else {
        plan.failFirst = {8, 11, 24, 26};
        plan.wrongFirst = {QStringLiteral("RTpil45"), QStringLiteral("RTrom")};
    }
    return plan;
}

// Watches the journey: a row as each room opens, the slides' frames as they run, the start
// screen and the final once.
class Meter : public QObject {
public:
    Meter(testsupport::Journey& journey, const Options& options)
        : journey_(journey), options_(options) {
        tick_.setInterval(5);
        connect(&tick_, &QTimer::timeout, this, [this] { watch(); });
    }
    void start() {
        wall_.start();
        tick_.start();
    }

    // A room has opened and is in front. What lives outside it is counted now; its memory is
    // read once the game has settled in it: the screens before it have gone and the game has
    // given back what they freed (a fraction of a second after the last closed), or at the
    // room's end if that comes sooner.
    void roomOpened(int room) {
        watch(); // the frames of the slide that brought it, if that has not been seen yet
        measurePending();
        platform::Form* f = journey_.pupil().front();
        Row r;
        r.room = room;
        r.form = f != nullptr ? f->objectName() : QString();
        r.c = census(f);
        r.slideMs = slideSinceLast_;
        slideSinceLast_ = 0;
        pending_ = Pending{r, f, {}};
        pending_->since.start();
    }

    void measurePending() {
        if (!pending_) {
            return;
        }
        Row r = pending_->row;
        pending_.reset();
        if (options_.trim) {
            QElapsedTimer took;
            took.start();
            malloc_trim(0);
            longestTrimMs_ = std::max(longestTrimMs_, double(took.nsecsElapsed()) / 1e6);
        }
        readMemory(r.c);
        std::printf("room %2d %-8s resident %6.1f MB (own %5.1f, files %5.1f)  heap %5.1f MB  "
                    "widgets %4d  timers %3d (active %2d)  objects %5d  other rooms %d  "
                    "slide frame %6.2f ms\n",
                    r.room, qPrintable(r.form), double(r.c.rssKb) / 1024.0,
                    double(r.c.map.ownKb()) / 1024.0, double(r.c.map.fileKb) / 1024.0,
                    double(r.c.heapKb) / 1024.0, r.c.widgets, r.c.timers, r.c.activeTimers,
                    r.c.objects, r.c.roomForms, r.slideMs);
        rows_.push_back(r);
    }

    void printSummary() const {
        if (rows_.empty()) {
            std::printf("no room was measured\n");
            return;
        }
        const Row& first = rows_.front();
        const Row& last = rows_.back();
        const auto highest =
            std::max_element(rows_.begin(), rows_.end(),
                             [](const Row& a, const Row& b) { return a.c.rssKb < b.c.rssKb; });
        double slide = 0;
        int slideRoom = 0;
        int widgetsAbove = 0;
        for (const Row& r : rows_) {
            if (r.slideMs > slide) {
                slide = r.slideMs;
                slideRoom = r.room;
            }
            widgetsAbove += r.c.widgets > first.c.widgets ? 1 : 0;
        }
        std::printf("\nrooms opened %zu, wall time %.1f s\n", rows_.size(),
                    double(wall_.elapsed()) / 1000.0);
        std::printf(
            "resident at the start screen %.1f MB, at the first room %.1f MB, at the last "
            "%.1f MB (room %d): growth %.1f MB; highest %.1f MB (room %d), peak %.1f MB\n",
            double(startRss_) / 1024.0, double(first.c.rssKb) / 1024.0,
            double(last.c.rssKb) / 1024.0, last.room, double(last.c.rssKb - first.c.rssKb) / 1024.0,
            double(highest->c.rssKb) / 1024.0, highest->room, double(statusKb("VmHWM")) / 1024.0);
        const auto mb = [](long kb) { return double(kb) / 1024.0; };
        std::printf("where it is, first room -> last: heap %.1f -> %.1f MB, other own mappings "
                    "(arena of the threads, stacks) %.1f -> %.1f MB, libraries' written pages "
                    "%.1f -> %.1f MB, file pages %.1f -> %.1f MB, shared with the display %.1f -> "
                    "%.1f MB\n",
                    mb(first.c.map.heapKb), mb(last.c.map.heapKb), mb(first.c.map.otherAnonKb),
                    mb(last.c.map.otherAnonKb), mb(first.c.map.libraryDataKb),
                    mb(last.c.map.libraryDataKb), mb(first.c.map.fileKb), mb(last.c.map.fileKb),
                    mb(first.c.map.sharedKb), mb(last.c.map.sharedKb));
        std::printf("outside the room in front, first -> last: widgets %d -> %d (above the first "
                    "at %d rooms), timers %d -> %d, objects %d -> %d\n",
                    first.c.widgets, last.c.widgets, widgetsAbove, first.c.timers, last.c.timers,
                    first.c.objects, last.c.objects);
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
        std::printf("longest slide-out frame %.2f ms (before room %d)\n", slide, slideRoom);
        if (options_.trim) {
            std::printf("longest hand-back of freed memory %.2f ms\n", longestTrimMs_);
        }
    }

private:
    struct Row {
        int room = 0;
        QString form;
        Census c;
        double slideMs = 0;
    };

    double longestSlideFrame() const {
        const std::vector<double>& frames = journey_.session().shell().lastSlideFrameTimes();
        return frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
    }

    void watch() {
        game::GameSession& session = journey_.session();
        // The frames of the last slide are kept until the next begins.
        const std::vector<double>& frames = session.shell().lastSlideFrameTimes();
        if (frames.size() != slideFramesSeen_ || longestSlideFrame() != slideLongestSeen_) {
            slideFramesSeen_ = frames.size();
            slideLongestSeen_ = longestSlideFrame();
            slideSinceLast_ = std::max(slideSinceLast_, slideLongestSeen_);
        }
        platform::Form* f = journey_.pupil().front();
        const QString name = f != nullptr ? f->objectName() : QString();
        if (pending_ && (pending_->since.elapsed() >= kSettleMs || f != pending_->form.data())) {
            measurePending();
        }
        if (options_.trace && name != traced_) {
            traced_ = name;
            std::fprintf(stderr, "%7.2f s  resident %6.1f MB  room %2d  in front: %s\n",
                         double(wall_.elapsed()) / 1000.0, double(statusKb("VmRSS")) / 1024.0,
                         journey_.state().RoomNumber, qPrintable(name));
        }
        if (startRss_ == 0 && name == QLatin1String("FStart")) {
            startRss_ = statusKb("VmRSS");
            std::printf("start screen: resident %.1f MB\n", double(startRss_) / 1024.0);
        }
        if (!finalMeasured_ && qobject_cast<game::TFFinal*>(f) != nullptr) {
            if (!finalSeen_.isValid()) {
                finalSeen_.start();
            }
            if (finalSeen_.elapsed() < kSettleMs) {
                return;
            }
            finalMeasured_ = true;
            const Census c = census(f);
            std::printf("final: resident %.1f MB  widgets %4d  timers %3d  objects %5d\n",
                        double(c.rssKb) / 1024.0, c.widgets, c.timers, c.objects);
        }
    }

    // Long enough for the game's release of freed memory, which follows a screen's close.
    static constexpr int kSettleMs = 400;
    struct Pending {
        Row row;
        QPointer<platform::Form> form;
        QElapsedTimer since;
    };
    std::optional<Pending> pending_;
    testsupport::Journey& journey_;
    const Options& options_;
    QTimer tick_;
    QElapsedTimer wall_;
    QString traced_;
    std::vector<Row> rows_;
    long startRss_ = 0;
    bool finalMeasured_ = false;
    QElapsedTimer finalSeen_;
    double longestTrimMs_ = 0;
    std::size_t slideFramesSeen_ = 0;
    double slideLongestSeen_ = 0;
    double slideSinceLast_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    // Before the first object, so that every one is counted.
    const bool counting = objects::install();
    // As the game does at its start.
    platform::setUpAllocator();
    QApplication app(argc, argv);
    // Line by line, so that a run watched or cut short shows how far it came.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (!parse(QCoreApplication::arguments().mid(1), options)) {
        std::fprintf(stderr, "usage: zorvath-journey-bench INSTALLATION [--language CODE] "
                             "[--way 1|2] [--speed n] [--trim] [--trace]\n");
        return 2;
    }
    Quiet quiet;
    platform::MessageBox::installRecorder(&quiet);

    // An installation of the run's own: the resources linked, a settings file in the language.
    testsupport::Installation installation(QFileInfo(options.installation).absoluteFilePath());
    if (!installation.speak(options.language)) {
        std::fprintf(stderr, "cannot write the settings file\n");
        return 2;
    }

    const testsupport::Journey::Plan plan = planFor(options.way);
    testsupport::Journey::Record record;
    testsupport::Journey journey(installation, plan, record, options.speed);
    if (!journey.start()) {
        std::fprintf(stderr, "the game did not start on %s\n", qPrintable(options.installation));
        return 2;
    }
    Meter meter(journey, options);
    journey.atRoom = [&meter](int room) {
        meter.roomOpened(room);
        return false; // the pupil plays it
    };
    journey.fromTheStart();
    journey.drive();
    meter.start();
    const bool finished = testsupport::runScript(journey, 30 * 60 * 1000);
    const platform::VirtualScreen& screen = journey.session().screen();
    std::printf("display %dx%d, scale %.3f, language %s, way %d, speed %d, messages %d%s%s\n",
                screen.width(), screen.height(), screen.scale(), qPrintable(options.language),
                options.way, options.speed, quiet.told,
                options.trim ? ", trimmed before each measurement" : "",
                counting ? "" : " (objects and timers not counted: no object hooks)");
    meter.printSummary();
    const bool victory = std::find(record.finals.begin(), record.finals.end(),
                                   game::TFFinal::Kind::Victory) != record.finals.end();
    if (!finished || !journey.pupil().error().isEmpty() || !record.standIns.empty() || !victory) {
        std::printf("the journey did not reach the victory final: %s\n",
                    qPrintable(!journey.pupil().error().isEmpty()
                                   ? journey.pupil().error()
                                   : (finished ? QStringLiteral("rooms passed on unplayed")
                                               : QStringLiteral("out of time"))));
        return 1;
    }
    std::printf("end: the victory final\n");
    return 0;
}
