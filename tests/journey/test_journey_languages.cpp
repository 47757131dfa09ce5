// The journey in each installed language: every word checked is the language's own, every typed
// word comes from its answer table or its texts.
#include "app/room_families.h"
#include "common/language_codes.h"
#include "common/language_rules.h"
#include "common/record_files.h"
#include "common/settings_record.h"
#include "common/text_file.h"
#include "foreign_words.h"
#include "journey/answer_tables.h"
#include "journey/cards.h"
#include "journey/corridor_rules.h"
#include "journey/corridor_screen.h"
#include "journey/intro_screen.h"
#include "journey/movie_screen.h"
#include "journey/results_rules.h"
#include "journey/start_screen.h"
#include "journey_fixture.h"
#include "platform/form.h"
#include "room_pupils.h"
#include "rooms/kit/room_family.h"
#include "rooms/logic/units/units_rules.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/panels.h"
#include "shell/play_panels.h"
#include "shell/room_table.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QAbstractButton>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <map>
#include <set>

using testsupport::JourneyPlayer;
using testsupport::PlayedGame;
using testsupport::Steps;
using testsupport::writeSavedPosition;

namespace {

// One room of each kind a family opens (its text key), by room number and way, in the order
// of the journey; `part` of `parts` of them.
std::vector<std::pair<int, int>> roomsOfEveryKind(int part, int parts) {
    std::vector<std::pair<int, int>> rooms;
    std::set<QString> keys;
    for (int room = 1; room <= 70; ++room) {
        for (const int way : {1, 2}) {
            const std::optional<game::RoomEntry> entry = game::roomFor(room, way);
            if (!entry || game::familyOf(entry->kind) == nullptr ||
                !keys.insert(entry->key).second) {
                continue;
            }
            rooms.emplace_back(room, way);
        }
    }
    std::vector<std::pair<int, int>> mine;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (static_cast<int>(i) % parts == part) {
            mine.push_back(rooms[i]);
        }
    }
    return mine;
}

constexpr int kParts = 3;

} // namespace

class TestJourneyLanguages : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    // A short journey in each installed language: ctest runs it language by language
    // (journey_<lang>).
    void shortJourney_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language :
             common::installedLanguages(QStringLiteral(ZORVATH_RESOURCES_DIR "/"))) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void shortJourney() {
        QFETCH(QString, language);
        playAShortJourney(language);
    }

    // A room of every kind of every family in each installed language, in three parts a
    // language (journey_<lang>_rooms<part>).
    void everyRoomKind_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("part");
        for (const QString& language :
             common::installedLanguages(QStringLiteral(ZORVATH_RESOURCES_DIR "/"))) {
            for (int part = 0; part < kParts; ++part) {
                QTest::addRow("%s_rooms%d", qPrintable(language), part + 1) << language << part;
            }
        }
    }
    void everyRoomKind();

private:
    void playAShortJourney(const QString& language);
};

// Each room from a position fetched at it, played by its family's pupil to its success in the
// language: the pupil reads the language's questions and types the language's answers, and
// every word that shows on any screen meanwhile is the language's own.
void TestJourneyLanguages::everyRoomKind() {
    QFETCH(QString, language);
    QFETCH(int, part);
    PlayedGame played;
    QVERIFY(played.installation.speak(language));
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QCOMPARE(s.languageCode(), language);
    testsupport::ForeignWordWatch watch(pupil, QStringLiteral(ZORVATH_RESOURCES_DIR), language);
    QVERIFY(watch.ownWords() > 500);
    QString message;

    steps.intoTheFirstRoom();
    int file = 0;
    const std::vector<std::pair<int, int>> rooms = roomsOfEveryKind(part, kParts);
    QVERIFY(!rooms.empty());
    for (const auto& [room, way] : rooms) {
        const QString name = QStringLiteral("P%1").arg(++file);
        writeSavedPosition(played.file(qPrintable(name)), room, 10);
        steps.toFetch();
        steps.dialog(name, QStringLiteral("ZV"), &message);
        pupil.thenWaitFor(QStringLiteral("FResult"));
        pupil.thenPress(Qt::Key_Space);
        if (game::isForkRoom(room)) {
            pupil.thenPress(way == 2 ? Qt::Key_2 : Qt::Key_1);
        }
        pupil.then(QStringLiteral("results closed"),
                   [&pupil] { return pupil.frontName() != QLatin1String("FResult"); });
        steps.intoRoom(room, way);
        const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way);
        QVERIFY(own != nullptr);
        qInfo("room %d (way %d): %s, %s", room, way, qPrintable(own->family),
              qPrintable(game::roomFor(room, way)->key));
        own->play(pupil, true);
        // Solved: the corridor after it, or the results screen one room up (after a movie, a
        // rope ladder handed over); either is left without opening the next room.
        pupil.then(
            QStringLiteral("room %1 (way %2, %3) solved in the language")
                .arg(room)
                .arg(way)
                .arg(own->family),
            [&pupil, &s, room] {
                platform::Form* f = pupil.front();
                const QString front = pupil.frontName();
                if (auto* cinema = qobject_cast<game::TFCinema*>(f)) {
                    QTimer::singleShot(0, [c = QPointer<game::TFCinema>(cinema)] {
                        if (c) {
                            QTest::mouseClick(reinterpret_cast<QWidget*>(c->PDuk), Qt::LeftButton);
                        }
                    });
                    return false;
                }
                if (front == QLatin1String("FRep")) {
                    if (f->isEnabled()) {
                        QTimer::singleShot(0, [&pupil] { pupil.press(Qt::Key_Space); });
                    }
                    return false;
                }
                if (front != QLatin1String("FKorr") && front != QLatin1String("FResult")) {
                    return false;
                }
                // The corridor comes only after a room left upwards (and starts a way out of
                // its own); the results screen shows the room's.
                const bool corridor = front == QLatin1String("FKorr");
                if ((!corridor && s.ExitDirection != game::Exit::up) ||
                    s.RoomNumber != (corridor ? room : room + 1)) {
                    pupil.stop(QStringLiteral("room %1 left %2 into room %3")
                                   .arg(room)
                                   .arg(game::exitWord(s.ExitDirection))
                                   .arg(s.RoomNumber));
                    return true;
                }
                // A room number that opens nothing.
                s.CorridorNext = false;
                s.RoomNumber = 99;
                if (front == QLatin1String("FKorr")) {
                    f->close();
                } else {
                    pupil.press(Qt::Key_Space);
                }
                return true;
            },
            120000);
        pupil.then(QStringLiteral("nothing opens after room %1").arg(room), [&pupil] {
            const QString front = pupil.frontName();
            return front != QLatin1String("FKorr") && front != QLatin1String("FResult");
        });
    }

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 270000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QVERIFY2(watch.seen().isEmpty(), qPrintable(watch.report()));
    QVERIFY2(played.messages.texts.isEmpty(),
             qPrintable(played.messages.texts.join(QLatin1Char('\n'))));
}

// The start screen, the intro's first page, the rules card of room 1, a room of each family
// fetched, room 4 and its corridor, and the results screens between them, in one language:
// every word checked is the language's own, every typed word comes from its answer table.
void TestJourneyLanguages::playAShortJourney(const QString& language) {
    PlayedGame played;
    common::SettingsRecord settings =
        common::SettingsRecord::gameDefaults(played.installation.root);
    settings.setLanguageCode(language);
    QVERIFY(
        common::WriteSettingsFile(played.installation.root + common::settingsFileName(), settings));
    // The first room of each family.
    std::map<QString, int> firstRooms;
    for (int room = 1; room <= 70; ++room) {
        const std::optional<game::RoomEntry> entry = game::roomFor(room, 1);
        const game::RoomFamily* family = entry ? game::familyOf(entry->kind) : nullptr;
        if (family != nullptr && !firstRooms.contains(family->name)) {
            firstRooms.emplace(family->name, room);
        }
    }
    QCOMPARE(firstRooms.size(), game::roomFamilies().size());
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QCOMPARE(s.languageCode(), language);
    const common::LanguageRules& rules = common::languageRules(language);
    const auto entry = [&played](const char* file, const char* key, int line) {
        return common::entryLine(
            played.session.shell().texts().lookup(QLatin1String(file), QLatin1String(key)), line);
    };
    // The start screen, the intro, the rules cards, the results screens and the corridor read
    // in the language's own words.
    testsupport::ForeignWordWatch watch(pupil, QStringLiteral(ZORVATH_RESOURCES_DIR), language);
    QString message;

    // The start screen's title in the language; the story button starts the intro.
    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.then(QStringLiteral("the start screen's title"), [&] {
        auto* start = qobject_cast<game::TFStart*>(pupil.front());
        if (start == nullptr || !start->LTitel->isVisible()) {
            return false;
        }
        if (start->LTitel->text() != entry("files.txt", "RTtitel", 0) ||
            start->LTitel->text().isEmpty()) {
            pupil.stop(QStringLiteral("the start screen shows ") + start->LTitel->text());
            return true;
        }
        QTimer::singleShot(0, [&pupil, button = QPointer<QWidget>(start->MBStory)] {
            if (button) {
                pupil.clickOn(button);
            }
        });
        return true;
    });
    // After the story's opening, the title picture waits for a key; the intro's first page
    // then shows its first line, and keys turn the pages on to room 1.
    pupil.thenWaitFor(QStringLiteral("FIntro"));
    pupil.then(
        QStringLiteral("the intro's title picture"),
        [&] {
            auto* intro = qobject_cast<game::TFIntro*>(pupil.front());
            if (intro == nullptr || intro->step() < 8) {
                return false;
            }
            pupil.press(Qt::Key_Space);
            return true;
        },
        30000);
    pupil.then(
        QStringLiteral("the intro's first page"),
        [&] {
            auto* intro = qobject_cast<game::TFIntro*>(pupil.front());
            if (intro == nullptr || intro->step() < 9) {
                return false;
            }
            if (intro->Label1->text() != entry("files.txt", "RTintro", 1) ||
                intro->Label1->text().isEmpty()) {
                pupil.stop(QStringLiteral("the intro's first page shows ") + intro->Label1->text());
            }
            return true;
        },
        30000);
    pupil.then(QStringLiteral("the pages turned"), [&] {
        if (pupil.frontName() != QLatin1String("FIntro")) {
            return true;
        }
        pupil.press(Qt::Key_Space);
        return false;
    });
    // Room 1's rules card: the language's rules word before the room's title.
    pupil.thenWaitFor(QStringLiteral("FRules"));
    pupil.thenCheck(QStringLiteral("the rules card of room 1"), [&] {
        auto* card = qobject_cast<game::TFRules*>(pupil.front());
        return card != nullptr && s.RoomNumber == 1 && !s.RoomTitle.isEmpty() &&
               card->labels[1]->text() == rules.rulesPrefix + s.RoomTitle;
    });
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FHead"));

    // A room of each family, from a position fetched there: the results screen says so, the
    // rules card names the room, the room opens with its number after the language's word.
    int file = 0;
    for (const auto& [family, room] : firstRooms) {
        const QString name = QStringLiteral("P%1").arg(++file);
        writeSavedPosition(played.file(qPrintable(name)), room, 10);
        steps.toFetch();
        steps.dialog(name, QStringLiteral("ZV"), &message);
        pupil.thenWaitFor(QStringLiteral("FResult"));
        pupil.thenCheck(QStringLiteral("the results screen after the fetch into room %1").arg(room),
                        [&] { return pupil.screenShows(entry("korr.txt", "RTnyttrum", 4)); });
        pupil.thenPress(Qt::Key_Space);
        steps.intoRoom(room);
        pupil.thenCheck(QStringLiteral("the %1 room %2 in the language").arg(family).arg(room),
                        [&s, &played, &rules, room] {
                            return !s.RoomTitle.isEmpty() &&
                                   played.session.shell().panels().roomNumber()->caption() ==
                                       rules.roomWord + QString::number(room);
                        });
    }

    // Room 4 solved, and its corridor answered with the first answer of its table.
    writeSavedPosition(played.file("CORRIDOR"), 4, 10);
    steps.toFetch();
    steps.dialog(QStringLiteral("CORRIDOR"), QStringLiteral("ZV"), &message);
    steps.results();
    steps.solveRoom(4);
    const std::optional<game::CorridorRow> corridor = game::corridorAfter(4);
    QVERIFY(corridor.has_value());
    const game::AnswerSlots accepted =
        game::AnswerTables::builtIn().lookup(language, corridor->answerType, 1);
    QVERIFY2(accepted[0] != QLatin1String("x"), "the corridor after room 4 has no answer");
    steps.corridor(corridor->key, 4, accepted[0]);
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenCheck(QStringLiteral("the results screen: the corridor passed"),
                    [&] { return pupil.screenShows(entry("korr.txt", "RTnyttrum", 1)); });
    pupil.thenPress(Qt::Key_Space);
    pupil.then(QStringLiteral("room 5 after the corridor"),
               [&] { return pupil.frontName() != QLatin1String("FResult") && s.RoomNumber == 5; });
    steps.settle();

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 240000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QVERIFY2(watch.seen().isEmpty(), qPrintable(watch.report()));
    QVERIFY2(played.messages.texts.isEmpty(),
             qPrintable(played.messages.texts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestJourneyLanguages)
#include "test_journey_languages.moc"
