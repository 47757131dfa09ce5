// Renders the game's screens to PNG files for review: each screen as a pupil sees it, in every
// language asked for, from a built installation. Every label and button of every screen is
// measured as it is drawn; a text that does not fit its control is reported, and so is a screen
// that cannot be drawn. Either makes the exit status 1. A contact sheet per language shows all
// the screens at a glance.
//   zorvath-screens [--part rooms|journey] INSTALLATION OUTDIR [--family NAME]... [LANG...]
// With --family only the rooms of the named families are drawn (and no corridors or screens).
#include "app/composition.h"
#include "app/room_families.h"
#include "common/language_codes.h"
#include "common/text_file.h"
#include "contact_sheet.h"
#include "journey/cards.h"
#include "journey/corridor_rules.h"
#include "journey/corridor_screen.h"
#include "journey/final_screen.h"
#include "journey/info_screen.h"
#include "journey/intro_screen.h"
#include "journey/journey.h"
#include "journey/language_dialog.h"
#include "journey/movie_screen.h"
#include "journey/results_screen.h"
#include "journey/rope_ladders.h"
#include "journey/start_screen.h"
#include "platform/media_box.h"
#include "platform/message_box.h"
#include "platform/movie_player.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"
#include "rooms/logic/arithmetic/arithmetic_room.h"
#include "shell/about_screen.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/panels.h"
#include "shell/pathes_dialog.h"
#include "shell/play_clock.h"
#include "shell/play_panels.h"
#include "shell/resource_paths.h"
#include "shell/room_table.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"
#include "shell/text_store.h"
#include "text_contrast.h"
#include "text_fit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <set>

using namespace game;

namespace {

// What a run found, over every language: screens that could not be drawn and texts that do not
// fit, each told once.
struct Report {
    QStringList failures;
    std::set<QString> told;
    int overflows = 0;
    // Texts that read poorly on their ground (under 4.5 : 1), each told once, and the lowest.
    std::set<QString> faint;
    double lowestContrast = 21;
    QString lowestWhere;
};

constexpr double kReadableContrast = 4.5;

// A message box would wait for a click that never comes (a movie that a busy machine could not
// open in time, a missing picture): each is told and answered at once.
class ToldMessages : public platform::MessageBox::Recorder {
public:
    void information(const QString& text) override {
        QTextStream(stderr) << "zorvath-screens: message: " << text << "\n";
    }
    bool question(const QString& text) override {
        QTextStream(stderr) << "zorvath-screens: question answered no: " << text << "\n";
        return false;
    }
};

struct Screens {
    QString root;
    QString out;
    QString language;
    Report& report;
    tool::screens::ContactSheet& sheet;
    GameState state;
    TFUsual texts{state};
    // The screens' waits and animations at fifty times real time.
    platform::Timing timing{50};
    platform::VirtualScreen screen{timing};
    std::unique_ptr<Shell> shell;
    std::unique_ptr<TFMain> main;
    QStringList rules;
    // Sends away, as a pupil's click does, a movie a room or a corridor plays on its way to the
    // state drawn; the movie screen itself is drawn on its own.
    QTimer usher;

    Screens(const QString& installation, const QString& outDir, const QString& lang, Report& into,
            tool::screens::ContactSheet& contacts)
        : root(asFolder(installation)), out(outDir), language(lang), report(into), sheet(contacts) {
        state.ProgramFolder = root;
        state.ResourceRoot = root;
        state.Settings = common::SettingsRecord::gameDefaults(root);
        state.Settings.setLanguageCode(language);
        state.TestAnswer = testAnswerFor(state.Settings);
        shell = std::make_unique<Shell>(state, texts, screen);
        shell->finishStartup();
        main = std::make_unique<TFMain>(*shell);
        texts.LoadTextStore();
        common::readTextLines(
            chooseResourceFile(state, ResourceKind::Text, QStringLiteral("rules.txt")), rules);
        texts.setRulesList(&rules);
        screen.resize(1024, 768);
        screen.show();
        GameComposition::install(*shell);
        // The rules card's part here: the room title is entry line 0 of the room's rules.
        shell->openers().rules = [this](const QString& key, int) {
            state.RoomTitle = common::entryLine(common::lookupEntry(rules, key), 0);
        };
        registerSaveDialog(*shell);
        usher.setInterval(20);
        QObject::connect(&usher, &QTimer::timeout, [this] {
            for (platform::Form* form : screen.openForms()) {
                if (auto* cinema = qobject_cast<TFCinema*>(form); cinema && cinema->isOpen()) {
                    QTest::mouseClick(cinema->PDuk, Qt::LeftButton);
                }
            }
        });
        usher.start();
    }

    Journey& journey() { return GameComposition::of(*shell)->journey(); }

    void fail(const QString& what) {
        report.failures << language + QStringLiteral(": ") + what;
        QTextStream(stderr) << "zorvath-screens: " << language << ": " << what << "\n";
    }

    // Measures every text on the screen; true when one does not fit or reads poorly on its
    // ground. Each is told once.
    bool check(const QString& name) {
        // A slide or a picture's transition still under way (a busy machine) would have the
        // texts measured against a ground the screen only passes through. One still moving after
        // a while is measured as it stands.
        (void)QTest::qWaitFor(
            [this] {
                if (screen.sliding()) {
                    return false;
                }
                const auto boxes = screen.stage()->findChildren<platform::MediaBox*>();
                return std::none_of(boxes.begin(), boxes.end(), [](const platform::MediaBox* b) {
                    return b->isVisible() && b->isRunning();
                });
            },
            3000);
        bool flagged = false;
        for (const tool::screens::TextOverflow& o :
             tool::screens::findTextOverflows(*screen.stage())) {
            flagged = true;
            if (report.told.insert(language + o.control + QChar(0x1f) + o.text).second) {
                ++report.overflows;
                QTextStream(stderr) << "overflow " << language << " " << name << ": "
                                    << tool::screens::describe(o) << "\n";
            }
        }
        for (const tool::screens::TextContrast& c :
             tool::screens::measureTextContrast(*screen.stage())) {
            QString text = c.text;
            text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            if (c.ratio < report.lowestContrast) {
                report.lowestContrast = c.ratio;
                report.lowestWhere = QStringLiteral("%1 %2 %3 \"%4\"").arg(language, name, c.control, text);
            }
            if (c.ratio < kReadableContrast) {
                flagged = true;
            }
            if (c.ratio < kReadableContrast &&
                report.faint.insert(language + c.control + QChar(0x1f) + c.text).second) {
                QTextStream(stderr) << "contrast " << language << " " << name << ": " << c.control
                                    << ": " << QString::number(c.ratio, 'f', 2) << " : 1: \""
                                    << text << "\"\n";
            }
        }
        return flagged;
    }

    void keep(const QString& name, const QImage& image, bool flagged) {
        const QString file =
            QDir(out).filePath(name + QLatin1Char('-') + language + QStringLiteral(".png"));
        if (image.isNull() || !image.save(file)) {
            fail(QStringLiteral("%1 could not be drawn to %2").arg(name, file));
            return;
        }
        sheet.add(name, image, flagged);
        QTextStream(stdout) << file << "\n";
    }

    void save(const QString& name) {
        QTest::qWait(50);
        const bool flagged = check(name);
        keep(name, screen.stage()->grab().toImage(), flagged);
    }

    // A screen measured without a picture of its own, unless a text does not fit or read.
    void checkOnly(const QString& name) {
        if (check(name)) {
            keep(name, screen.stage()->grab().toImage(), true);
        }
    }

    void hidePanels() {
        shell->panels().clock()->hide();
        shell->panels().roomNumber()->hide();
        shell->panels().panelButton()->hide();
    }

    // Runs `inside` once the form `name` is open, while `trigger` shows it modally, then closes
    // it. A form that never opens is a failure.
    void during(const QString& name, const std::function<void(platform::Form&)>& inside,
                const std::function<void()>& trigger) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (platform::Form* form : screen.openForms()) {
                if (form != nullptr && form->objectName() == name && form->isOpen()) {
                    poll.stop();
                    seen = true;
                    QPointer<platform::Form> alive(form);
                    inside(*form);
                    // Nothing the screen closes into may move the journey on.
                    state.ExitDirection = Exit::none;
                    if (alive && alive->isOpen()) {
                        alive->close();
                    }
                    return;
                }
            }
        });
        poll.start();
        trigger();
        poll.stop();
        state.ExitDirection = Exit::none;
        if (!seen) {
            fail(name + QStringLiteral(" did not open"));
        }
        QTest::qWait(20);
    }

    // A room of a family in one of its states, opened as the journey opens its row.
    void room(const RoomFamily& family, const RoomSample& sample) {
        state.RoomNumber = sample.room;
        state.SubChoice = static_cast<std::uint8_t>(sample.way);
        shell->panels().roomNumber()->setCaption(roomCaption(language, sample.room));
        const std::optional<RoomEntry> entry = roomFor(sample.room, sample.way);
        if (!entry) {
            fail(QStringLiteral("no room %1 way %2 for %3")
                     .arg(sample.room)
                     .arg(sample.way)
                     .arg(sample.name));
            return;
        }
        platform::Random::seed(7);
        // The clock, the room number and the panel button stand over every room, as the main
        // form places them before it opens one: a text they hide is found.
        shell->placePanels();
        QPointer<platform::Form> form =
            family.open(GameComposition::of(*shell)->services(), *entry);
        if (!form) {
            fail(sample.name + QStringLiteral(": the room did not open"));
            return;
        }
        if (sample.pose) {
            sample.pose(form);
        }
        save(sample.name);
        shell->playClock().StopHourglass();
        if (form) {
            form->close();
        }
        // One room at a time: the main form, activated by the close, must not open the room of
        // this row again (a room with a clock of its own would play on, and the falling blocks'
        // game-over message would wait for a click that never comes).
        state.ExitDirection = Exit::none;
        QTest::qWait(20);
    }

    // Every row of the room table opened as the journey opens it and measured (drawn only
    // when a text does not fit): each row has its own title, rules and numbers. Rows whose kind
    // no family opens yet are listed.
    void rows(const QStringList& only) {
        QStringList unbuilt;
        for (int number = 1; number <= 72; ++number) {
            for (int way = 0; way <= 2; ++way) {
                const std::optional<RoomEntry> entry = roomFor(number, way);
                if (!entry ||
                    (way > 0 && roomFor(number, 0) && roomFor(number, 0)->key == entry->key)) {
                    continue;
                }
                const RoomFamily* family = nullptr;
                for (const RoomFamily* f : roomFamilies()) {
                    if (std::find(f->kinds.begin(), f->kinds.end(), entry->kind) !=
                        f->kinds.end()) {
                        family = f;
                    }
                }
                if (family == nullptr) {
                    if (entry->kind != RoomKind::VictoryFinal && entry->kind != RoomKind::GameEnd) {
                        unbuilt << QStringLiteral("%1/%2").arg(number).arg(way);
                    }
                    continue;
                }
                if (!only.isEmpty() && !only.contains(family->name)) {
                    continue;
                }
                state.RoomNumber = number;
                state.SubChoice = static_cast<std::uint8_t>(way);
                shell->panels().roomNumber()->setCaption(roomCaption(language, number));
                platform::Random::seed(7);
                const QString name = QStringLiteral("row%1-way%2-%3")
                                         .arg(number, 2, 10, QLatin1Char('0'))
                                         .arg(way)
                                         .arg(family->name);
                QPointer<platform::Form> form =
                    family->open(GameComposition::of(*shell)->services(), *entry);
                if (!form) {
                    fail(name + QStringLiteral(": the room did not open"));
                    continue;
                }
                QTest::qWait(100);
                checkOnly(name);
                shell->playClock().StopHourglass();
                if (form) {
                    form->close();
                }
                state.ExitDirection = Exit::none;
                QTest::qWait(20);
            }
        }
        if (!unbuilt.isEmpty()) {
            QTextStream(stdout) << "rows of the room table no family opens yet (room/way): "
                                << unbuilt.join(QLatin1Char(' ')) << "\n";
        }
    }

    // A corridor as the pupil first sees it, with an answer being typed (or a hint, or darts).
    void corridor(const CorridorRow& row) {
        state.RoomNumber = row.afterRoom;
        platform::Random::seed(3);
        // Between two rooms the panels have slid away with the room.
        shell->panels().clock()->hide();
        shell->panels().roomNumber()->hide();
        shell->panels().panelButton()->hide();
        TFKorr* korr = TFKorr::open(*shell, QString::fromLatin1(row.key));
        QTest::qWait(500);
        const QString name = QStringLiteral("corridor%1-%2")
                                 .arg(row.afterRoom, 2, 10, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(row.key));
        switch (row.kind) {
        case CorridorKind::Darts:
            for (const QPoint at : {QPoint(312, 226), QPoint(340, 210), QPoint(260, 280)}) {
                QTest::mouseClick(korr->Image1, Qt::LeftButton, {}, at);
            }
            break;
        case CorridorKind::Chest:
            QTest::mouseClick(korr->MB1, Qt::LeftButton, {}, QPoint(300, 180) - korr->MB1->pos());
            break;
        case CorridorKind::PictureClick:
            break;
        default:
            QTest::keyClicks(korr->ESvar, korr->accepted()[0].left(2));
            break;
        }
        save(name);
        if (row.kind == CorridorKind::Stars) {
            korr->rett();
            QTest::qWait(600);
            save(name + QStringLiteral("-revealed"));
        }
        korr->Timer1.stop();
        korr->close();
        QTest::qWait(20);
    }

    // The intro: the rising scroll, the title, and the ten pages.
    void intro() {
        state.RoomNumber = 0;
        TFIntro* story = TFIntro::open(*shell);
        if (!QTest::qWaitFor([story] { return story->step() >= 3; }, 20000)) {
            fail(QStringLiteral("the intro's scroll did not rise"));
        }
        save(QStringLiteral("intro-scroll"));
        if (!QTest::qWaitFor([story] { return story->step() >= 8; }, 20000)) {
            fail(QStringLiteral("the intro's title did not come"));
        }
        QTest::qWait(500);
        save(QStringLiteral("intro-title"));
        for (int page = 9; page <= 17; ++page) {
            story->nextPage();
            QTest::qWait(500);
            save(QStringLiteral("intro-page%1").arg(page, 2, 10, QLatin1Char('0')));
        }
        story->close();
        QTest::qWait(20);
    }

    // The save and load dialog in its modes, over a room.
    void dialog() {
        QTemporaryDir folder;
        state.Settings.setSavePath(folder.path() + QLatin1Char('/'));
        state.Settings.setSaveToHardDiskAllowed(true);
        state.Settings.setChangeFolderAllowed(true);
        state.RoomNumber = 10;
        platform::Random::seed(7);
        TFHead* head = TFHead::open(
            GameComposition::of(*shell)->services(),
            RoomEntry{RoomKind::Arithmetic, QStringLiteral("RTdiv"), {100, 11, 1, 0}, false});
        const auto inDialog = [this](SaveDialogMode mode,
                                     const std::function<void(TFFil&)>& inside) {
            QTimer::singleShot(300, [this, inside] {
                TFFil* d = screen.stage()->findChild<TFFil*>();
                if (d != nullptr && d->isOpen()) {
                    inside(*d);
                    if (d->isOpen()) {
                        d->close();
                    }
                }
            });
            shell->openers().saveDialog(mode);
        };
        inDialog(SaveDialogMode::Save, [this](TFFil& d) {
            d.ENamn->clear();
            QTest::keyClicks(d.ENamn, QStringLiteral("ANNA"));
            QTest::keyClick(d.ENamn, Qt::Key_Return);
            QTest::keyClicks(d.EKod, QStringLiteral("K7"));
            save(QStringLiteral("dialog-save"));
            QTest::keyClick(d.EKod, Qt::Key_Return);
            save(QStringLiteral("dialog-saved"));
            QTest::keyClick(d.EMessFing, Qt::Key_Space);
        });
        inDialog(SaveDialogMode::Fetch, [this](TFFil&) { save(QStringLiteral("dialog-fetch")); });
        inDialog(SaveDialogMode::ChangeRoom, [this](TFFil& d) {
            QTest::keyClicks(d.ERum, QStringLiteral("12"));
            save(QStringLiteral("dialog-change"));
            QTest::keyClick(d.ERum, Qt::Key_Return);
            save(QStringLiteral("dialog-change-refused"));
        });
        inDialog(SaveDialogMode::End, [this](TFFil&) { save(QStringLiteral("dialog-end")); });
        // The button panel, opened over the room with the clock and the room number in place.
        shell->placePanels();
        shell->panels().roomNumber()->setCaption(roomCaption(language, state.RoomNumber));
        shell->panels().clock()->show();
        shell->panels().roomNumber()->show();
        shell->panels().panelButton()->show();
        shell->panels().OpenPanel();
        QTest::qWait(200);
        save(QStringLiteral("panel-buttons"));
        shell->panels().ClosePanel();
        head->close();
        QTest::qWait(20);
    }

    // The start screen once its opening sequence has shown the title, the school and the buttons.
    void startScreen() {
        state.RoomNumber = -1;
        hidePanels();
        during(
            QStringLiteral("FStart"),
            [this](platform::Form& form) {
                auto& start = static_cast<TFStart&>(form);
                if (!QTest::qWaitFor([&start] { return start.tick() > 6; }, 20000)) {
                    fail(QStringLiteral("the start screen's opening did not end"));
                }
                QTest::qWait(300);
                save(QStringLiteral("start"));
                state.RoomNumber = 1;
            },
            [this] {
                auto* start = new TFStart(*shell);
                start->run();
            });
        // Leaving the start screen begins the journey: nothing of it stays behind.
        QTest::qWait(50);
        for (platform::Form* form : screen.openForms()) {
            if (form != nullptr) {
                form->close();
            }
        }
        state.ExitDirection = Exit::none;
        QTest::qWait(20);
    }

    // The rules and the help card of every room in the table, measured; one of each drawn.
    void cards() {
        std::set<QString> keys;
        for (int room = 1; room <= 72; ++room) {
            for (int way = 0; way <= 2; ++way) {
                if (const std::optional<RoomEntry> entry = roomFor(room, way)) {
                    if (!entry->key.isEmpty()) {
                        keys.insert(entry->key);
                    }
                }
            }
        }
        if (keys.empty()) {
            fail(QStringLiteral("the room table names no room"));
            return;
        }
        state.RoomNumber = 1;
        for (const bool help : {false, true}) {
            TFCard* card = help ? static_cast<TFCard*>(journey().FHelp)
                                : static_cast<TFCard*>(journey().FRules);
            const QString kind = help ? QStringLiteral("help") : QStringLiteral("rules");
            // The first through the journey's own way in, with its picture; the rest as filled.
            during(
                card->objectName(),
                [&](platform::Form&) { save(kind + QLatin1Char('-') + *keys.begin()); },
                [&] {
                    help ? journey().ShowHelp(*keys.begin()) : journey().ShowRules(*keys.begin());
                });
            for (auto key = std::next(keys.begin()); key != keys.end(); ++key) {
                card->fill(*key);
                card->showForm();
                checkOnly(kind + QLatin1Char('-') + *key);
                card->close();
            }
            QTest::qWait(20);
        }
        shell->openers().rules = [this](const QString& key, int) {
            state.RoomTitle = common::entryLine(common::lookupEntry(rules, key), 0);
        };
    }

    void infoAndLanguage() {
        state.RoomNumber = 3;
        during(
            QStringLiteral("FInfo"),
            [this](platform::Form&) {
                QTest::qWait(200);
                save(QStringLiteral("info"));
            },
            [this] { journey().ShowInfo(); });
        during(
            QStringLiteral("FLang"), [this](platform::Form&) { save(QStringLiteral("language")); },
            [this] { journey().ShowLanguageChoice(); });
        for (const int which : {1, 2}) {
            during(
                QStringLiteral("FAbout%1").arg(which),
                [this, which](platform::Form&) {
                    QTest::qWait(300);
                    save(QStringLiteral("about%1").arg(which));
                },
                [this, which] { shell->showAbout(which); });
        }
    }

    // The results screen after each way out of a room, the fork, and the map.
    void resultsAndMap() {
        shell->playClock().StartClock();
        const struct {
            int room;
            Exit exit;
            const char* name;
        } cases[] = {{5, Exit::up, "results-up"},
                     {15, Exit::up, "results-up-fork"},
                     {16, Exit::down, "results-down"},
                     {15, Exit::left, "results-left"}};
        for (const auto& c : cases) {
            state.RoomNumber = c.room;
            state.RoomTitle = QStringLiteral("RTadd");
            state.ExitDirection = c.exit;
            state.SubChoice = 0;
            during(
                QStringLiteral("FResult"),
                [&](platform::Form& form) {
                    QTest::qWait(300);
                    save(QLatin1String(c.name));
                    auto& results = static_cast<TFResult&>(form);
                    if (c.room == 15 && c.exit == Exit::up) {
                        QTest::keyClick(&results, Qt::Key_Space);
                        if (!results.forkShown()) {
                            fail(QStringLiteral("the fork after room 15 did not show"));
                        }
                        save(QStringLiteral("results-fork"));
                    }
                },
                [this] { journey().FResult->run(); });
        }
        state.RoomNumber = 30;
        during(
            QStringLiteral("FKarta"),
            [this](platform::Form&) {
                QTest::qWait(200);
                save(QStringLiteral("map"));
            },
            [this] { journey().ShowMap(); });
        state.ClockRunning = false;
    }

    // The rope-ladder screen: waiting, the ladder let down, a ladder given, and four carried.
    void ladders() {
        state.RoomNumber = 5;
        auto* room = new platform::Form;
        room->setObjectName(QStringLiteral("FRoom"));
        room->showForm();
        state.CurrentScreen = room;
        state.PupilRecord.setSkipsLeft(2);
        during(
            QStringLiteral("FRep"),
            [this](platform::Form& form) {
                auto& rep = static_cast<TFRep&>(form);
                QTest::qWait(200);
                save(QStringLiteral("ladders"));
                QTest::mouseClick(rep.Animate1, Qt::LeftButton);
                if (!QTest::qWaitFor([&rep] { return !rep.moving(); }, 20000)) {
                    fail(QStringLiteral("the rope ladder did not come down"));
                }
                save(QStringLiteral("ladders-down"));
            },
            [this] { journey().ShowRopeLadders(); });
        for (const int before : {3, 4}) {
            state.PupilRecord.setSkipsLeft(before);
            during(
                QStringLiteral("FRep"),
                [this, before](platform::Form& form) {
                    auto& rep = static_cast<TFRep&>(form);
                    if (before < 4 &&
                        !QTest::qWaitFor(
                            [&rep] { return rep.isEnabled() && rep.Label1->isVisible(); }, 30000)) {
                        fail(QStringLiteral("the rope-ladder award did not end"));
                    }
                    QTest::qWait(200);
                    save(before < 4 ? QStringLiteral("ladders-award")
                                    : QStringLiteral("ladders-full"));
                },
                [this] { journey().LadderAward(); });
        }
        if (state.CurrentScreen == room) {
            room->close();
        }
        QTest::qWait(20);
    }

    // The movie screen in its two sizes.
    void movies() {
        usher.stop();
        const struct {
            const char* movie;
            const char* title;
            int size;
        } cases[] = {{"pyrams", "The Giza Pyramids", 1}, {"camels", "Camel Ride", 2}};
        for (const auto& c : cases) {
            during(
                QStringLiteral("FCinema"),
                [&](platform::Form&) {
                    QTest::qWait(400);
                    save(QStringLiteral("movie-%1").arg(QLatin1String(c.movie)));
                },
                [&] {
                    journey().PlayMovie(QLatin1String(c.movie), QLatin1String(c.title), QString(),
                                        c.size);
                });
        }
        usher.start();
    }

    // A final, step by step: each step of its timer taken by hand and drawn.
    void final(TFFinal::Kind kind) {
        shell->setTerminate([] {});
        hidePanels();
        const bool victory = kind == TFFinal::Kind::Victory;
        state.RoomNumber = victory ? 71 : 5;
        victory ? journey().VictoryFinal() : journey().MummyFinal();
        QPointer<TFFinal> f = journey().FFinal;
        if (!f) {
            fail(QStringLiteral("the final did not open"));
            return;
        }
        const QString name =
            victory ? QStringLiteral("final-victory") : QStringLiteral("final-mummy");
        // The last step hands over to the game end.
        const int last = victory ? 10 : 11;
        while (f && f->step() < last) {
            f->stopTimers();
            victory ? f->TimerFinalTimer() : f->TimerMumieTimer();
            if (!f) {
                break;
            }
            // The steps are taken here; the scroll runs on a while, as the pupil sees it.
            f->TimerFinal.stop();
            f->TimerMumie.stop();
            QTest::qWait(400);
            save(QStringLiteral("%1-%2").arg(name).arg(f->step(), 2, 10, QLatin1Char('0')));
        }
        if (!f || f->step() < last) {
            fail(name + QStringLiteral(" ended early"));
        }
        if (f) {
            f->stopTimers();
            f->close();
        }
        QTest::qWait(20);
    }

    // The resource-path dialog of the start, in a window of its own.
    void pathes() {
        TFPathes dialog(state);
        dialog.show();
        QTest::qWait(100);
        bool flagged = false;
        for (const tool::screens::TextOverflow& o : tool::screens::findTextOverflows(dialog)) {
            flagged = true;
            if (report.told.insert(language + o.control + QChar(0x1f) + o.text).second) {
                ++report.overflows;
                QTextStream(stderr)
                    << "overflow " << language << " pathes: " << tool::screens::describe(o) << "\n";
            }
        }
        keep(QStringLiteral("pathes"), dialog.grab().toImage(), flagged);
        dialog.BExitClick();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // --part rooms | journey: only the rooms (their states and every row of the table), or only
    // the rest, so that the two can be drawn side by side.
    QString part;
    if (const qsizetype at = args.indexOf(QStringLiteral("--part")); at >= 0) {
        part = args.value(at + 1);
        args.remove(at, std::min<qsizetype>(2, args.size() - at));
        if (part != QLatin1String("rooms") && part != QLatin1String("journey")) {
            QTextStream(stderr) << "zorvath-screens: --part takes rooms or journey\n";
            return 2;
        }
    }
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: zorvath-screens [--part rooms|journey] INSTALLATION OUTDIR "
                               "[--family NAME]... [LANG...]\n"
                               "(no LANG: every language of the installation)\n";
        return 2;
    }
    const bool rooms = part != QLatin1String("journey");
    QDir().mkpath(args[1]);
    QStringList languages = args.mid(2);
    QStringList families;
    for (qsizetype i = languages.indexOf(QStringLiteral("--family")); i >= 0;
         i = languages.indexOf(QStringLiteral("--family"))) {
        if (i + 1 >= languages.size()) {
            QTextStream(stderr) << "zorvath-screens: --family needs a name\n";
            return 2;
        }
        families << languages[i + 1];
        languages.remove(i, 2);
    }
    if (languages.isEmpty()) {
        // Every language the installation holds texts for.
        languages = common::installedLanguages(QDir(args[0]).absolutePath() + QLatin1Char('/'));
        if (languages.isEmpty()) {
            QTextStream(stderr) << "zorvath-screens: " << args[0] << " holds no text/<language>/\n";
            return 2;
        }
    }
    const bool journey = part != QLatin1String("rooms") && families.isEmpty();
    ToldMessages told;
    platform::MessageBox::installRecorder(&told);
    Report report;
    for (const QString& language : languages) {
        tool::screens::ContactSheet sheet;
        // The rooms and the journey each in a game of their own: a room drawn leaves the state
        // of its game where the journey's screens do not expect it (the main form would open a
        // results screen behind a corridor, which waits for a click).
        if (rooms) {
            Screens s(args[0], args[1], language, report, sheet);
            std::set<const RoomFamily*> seen;
            for (const RoomFamily* family : roomFamilies()) {
                if (!families.isEmpty() && !families.contains(family->name)) {
                    continue;
                }
                if (!seen.insert(family).second) {
                    s.fail(family->name + QStringLiteral(": the registry lists it twice"));
                    continue;
                }
                if (family->samples.empty()) {
                    s.fail(family->name + QStringLiteral(": the family names no state to draw"));
                }
                for (const RoomSample& sample : family->samples) {
                    s.room(*family, sample);
                }
            }
            s.rows(families);
        }
        if (journey) {
            Screens s(args[0], args[1], language, report, sheet);
            for (const CorridorRow& row : corridorTable()) {
                s.corridor(row);
            }
            s.intro();
            s.dialog();
            s.startScreen();
            s.cards();
            s.infoAndLanguage();
            s.resultsAndMap();
            s.ladders();
            s.movies();
            s.pathes();
        }
        // A final releases the game's fonts and ends its journey: each has a game of its own.
        for (const TFFinal::Kind kind : {TFFinal::Kind::Victory, TFFinal::Kind::Mummy}) {
            if (journey) {
                Screens s(args[0], args[1], language, report, sheet);
                s.final(kind);
            }
        }
        const QString file = QDir(args[1]).filePath(
            (part.isEmpty() ? QStringLiteral("contact-sheet-%1.png")
                            : QStringLiteral("contact-sheet-%2-%1.png").arg(part))
                .arg(language));
        if (!sheet.render(QStringLiteral("%1: %2 screens").arg(language).arg(sheet.count()))
                 .save(file)) {
            report.failures << file;
        }
        QTextStream(stdout) << file << "\n";
    }
    QTextStream(stdout) << report.failures.size() << " screens not drawn, " << report.overflows
                        << " texts that do not fit\n";
    QTextStream(stdout) << report.faint.size() << " texts under "
                        << QString::number(kReadableContrast, 'f', 1)
                        << " : 1 contrast; lowest " << QString::number(report.lowestContrast, 'f', 2)
                        << " : 1 (" << report.lowestWhere << ")\n";
    // A text a pupil cannot read on its ground fails the run, as one that does not fit does.
    return report.failures.isEmpty() && report.overflows == 0 && report.faint.empty() ? 0 : 1;
}
