// Renders the game's screens to PNG files for review: each screen as a pupil sees it, in every
// language asked for, from a built installation.
//   zorvath-screens INSTALLATION OUTDIR [LANG...]
#include "common/text_file.h"
#include "journey/corridor_rules.h"
#include "journey/corridor_screen.h"
#include "journey/intro_screen.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "problem_solver.h"
#include "rooms/logic/arithmetic/arithmetic_room.h"
#include "rooms/logic/room_protocol.h"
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

QString solve(const QString& shown) {
    const QString answer = testsupport::solveProblem(shown);
    return answer.isEmpty() ? QStringLiteral("7") : answer;
}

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
        // The rules card's part here: the room title is entry line 0 of the room's rules.
        shell->openers().rules = [this](const QString& key, int) {
            state.RoomTitle = common::entryLine(common::lookupEntry(rules, key), 0);
        };
        registerArithmeticRoom(*shell);
        registerSaveDialog(*shell);
    }

    void save(const QString& name) {
        QTest::qWait(50);
        const QString file =
            QDir(out).filePath(name + QLatin1Char('-') + language + QStringLiteral(".png"));
        screen.stage()->grab().save(file);
        QTextStream(stdout) << file << "\n";
    }

    void arithmetic(const QString& name, int room, const QString& key, std::vector<int> numbers,
                    int answered) {
        state.RoomNumber = room;
        platform::Random::seed(7);
        TFHead* head =
            TFHead::open(*shell, RoomEntry{RoomKind::Arithmetic, key, std::move(numbers), false});
        for (int row = 1; row <= answered; ++row) {
            QLineEdit* field =
                head->Edits[static_cast<std::size_t>(head->round().currentRow() - 1)];
            const QString right =
                solve(head->ProblemLabels[static_cast<std::size_t>(row - 1)]->text());
            QTest::keyClicks(field, row == 3 ? right + QStringLiteral("1") : right);
            QTest::keyClick(field, Qt::Key_Return);
        }
        save(name);
        shell->StopHourglass();
        head->close();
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
            *shell,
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
    if (languages.isEmpty()) {
        languages = {QStringLiteral("swe"), QStringLiteral("eng")};
    }
    platform::Timing::setSpeed(50);
    for (const QString& language : languages) {
        Screens s(args[0], args[1], language);
        s.arithmetic(QStringLiteral("room01-addition"), 1, QStringLiteral("RTadd"), {12, 12, 1, 0},
                     4);
        s.arithmetic(QStringLiteral("room24-estimate-hourglass"), 24, QStringLiteral("RTover"),
                     {200, 20, 1, 1}, 3);
        s.arithmetic(QStringLiteral("room32-equations"), 32, QStringLiteral("RTekva"), {1, 8, 1, 0},
                     2);
        s.arithmetic(QStringLiteral("room35-single-pass"), 35, QStringLiteral("RTadd"),
                     {200, 100, 0, 0}, 5);
        s.arithmetic(QStringLiteral("room51-mixed"), 51, QStringLiteral("RTbland"),
                     {100, 100, 1, 0}, 2);
        s.arithmetic(QStringLiteral("room59-percent"), 59, QStringLiteral("RTproc"),
                     {500, 10, 1, 0}, 2);
        for (const CorridorRow& row : corridorTable()) {
            s.corridor(row);
        }
        s.intro();
        s.dialog();
    }
    return 0;
}
