// Renders the game's screens to PNG files for review: each screen as a pupil sees it, in every
// language asked for, from a built installation.
//   zorvath-screens INSTALLATION OUTDIR [--family NAME]... [LANG...]
// With --family only the rooms of the named families are drawn (and no corridors or screens).
#include "app/composition.h"
#include "app/room_families.h"
#include "common/text_file.h"
#include "journey/corridor_rules.h"
#include "journey/corridor_screen.h"
#include "journey/intro_screen.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"
#include "rooms/logic/arithmetic/arithmetic_room.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/panels.h"
#include "shell/resource_paths.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <functional>

using namespace game;

namespace {

struct Screens {
    QString root;
    QString out;
    QString language;
    GameState state;
    TFUsual texts{state};
    platform::VirtualScreen screen;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<TFMain> main;
    QStringList rules;

    Screens(const QString& installation, const QString& outDir, const QString& lang)
        : root(asFolder(installation)), out(outDir), language(lang) {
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
    }

    void save(const QString& name) {
        QTest::qWait(50);
        const QString file =
            QDir(out).filePath(name + QLatin1Char('-') + language + QStringLiteral(".png"));
        screen.stage()->grab().save(file);
        QTextStream(stdout) << file << "\n";
    }

    // A room of a family in one of its states, opened as the journey opens its row.
    void room(const RoomFamily& family, const RoomSample& sample) {
        state.RoomNumber = sample.room;
        state.SubChoice = static_cast<std::uint8_t>(sample.way);
        const std::optional<RoomEntry> entry = roomFor(sample.room, sample.way);
        if (!entry) {
            QTextStream(stderr) << "zorvath-screens: no room " << sample.room << " way "
                                << sample.way << " for " << sample.name << "\n";
            return;
        }
        platform::Random::seed(7);
        QPointer<platform::Form> form =
            family.open(GameComposition::of(*shell)->services(), *entry);
        if (form && sample.pose) {
            sample.pose(form);
        }
        save(sample.name);
        shell->StopHourglass();
        if (form) {
            form->close();
        }
        // One room at a time: the main form, activated by the close, must not open the room of
        // this row again (a room with a clock of its own would play on, and the falling blocks'
        // game-over message would wait for a click that never comes).
        state.ExitDirection = Exit::none;
        QTest::qWait(20);
    }

    // A corridor as the pupil first sees it, with an answer being typed (or a hint, or darts).
    void corridor(const CorridorRow& row) {
        state.RoomNumber = row.afterRoom;
        platform::Random::seed(3);
        // Between two rooms the panels have slid away with the room.
        shell->FClock->hide();
        shell->FRumsNr->hide();
        shell->FButt->hide();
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
        (void)QTest::qWaitFor([story] { return story->step() >= 3; }, 20000);
        save(QStringLiteral("intro-scroll"));
        (void)QTest::qWaitFor([story] { return story->step() >= 8; }, 20000);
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
        const auto during = [this](SaveDialogMode mode, const std::function<void(TFFil&)>& inside) {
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
        during(SaveDialogMode::Save, [this](TFFil& d) {
            d.ENamn->clear();
            QTest::keyClicks(d.ENamn, QStringLiteral("ANNA"));
            QTest::keyClick(d.ENamn, Qt::Key_Return);
            QTest::keyClicks(d.EKod, QStringLiteral("K7"));
            save(QStringLiteral("dialog-save"));
            QTest::keyClick(d.EKod, Qt::Key_Return);
            save(QStringLiteral("dialog-saved"));
            QTest::keyClick(d.EMessFing, Qt::Key_Space);
        });
        during(SaveDialogMode::Fetch, [this](TFFil&) { save(QStringLiteral("dialog-fetch")); });
        during(SaveDialogMode::ChangeRoom, [this](TFFil& d) {
            QTest::keyClicks(d.ERum, QStringLiteral("12"));
            save(QStringLiteral("dialog-change"));
            QTest::keyClick(d.ERum, Qt::Key_Return);
            save(QStringLiteral("dialog-change-refused"));
        });
        during(SaveDialogMode::End, [this](TFFil&) { save(QStringLiteral("dialog-end")); });
        head->close();
        QTest::qWait(20);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: zorvath-screens INSTALLATION OUTDIR [LANG...]\n";
        return 2;
    }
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
        languages = {QStringLiteral("swe"), QStringLiteral("eng")};
    }
    platform::Timing::setSpeed(50);
    for (const QString& language : languages) {
        Screens s(args[0], args[1], language);
        for (const RoomFamily* family : roomFamilies()) {
            if (!families.isEmpty() && !families.contains(family->name)) {
                continue;
            }
            for (const RoomSample& sample : family->samples) {
                s.room(*family, sample);
            }
        }
        if (!families.isEmpty()) {
            continue;
        }
        for (const CorridorRow& row : corridorTable()) {
            s.corridor(row);
        }
        s.intro();
        s.dialog();
    }
    return 0;
}
