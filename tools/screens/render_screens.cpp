// Renders the game's screens to PNG files for review: each screen as a pupil sees it, in every
// language asked for, from a built installation.
//   zorvath-screens INSTALLATION OUTDIR [LANG...]
#include "common/text_file.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "rooms/logic/arithmetic/arithmetic_room.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "shell/text_store.h"
#include "problem_solver.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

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
        common::readTextLines(chooseResourceFile(state, ResourceKind::Text, QStringLiteral("rules.txt")), rules);
        texts.setRulesList(&rules);
        screen.resize(1024, 768);
        screen.show();
        // The rules card's part here: the room title is entry line 0 of the room's rules.
        shell->openers().rules = [this](const QString& key, int) {
            state.RoomTitle = common::entryLine(common::lookupEntry(rules, key), 0);
        };
        registerArithmeticRoom(*shell);
    }

    void save(const QString& name) {
        QTest::qWait(50);
        const QString file = QDir(out).filePath(name + QLatin1Char('-') + language + QStringLiteral(".png"));
        screen.stage()->grab().save(file);
        QTextStream(stdout) << file << "\n";
    }

    void arithmetic(const QString& name, int room, const QString& key, std::vector<int> numbers, int answered) {
        state.RoomNumber = room;
        platform::Random::seed(7);
        TFHead* head = TFHead::open(*shell, RoomEntry{RoomKind::Arithmetic, key, std::move(numbers), false});
        for (int row = 1; row <= answered; ++row) {
            QLineEdit* field = head->Edits[static_cast<std::size_t>(head->round().currentRow() - 1)];
            const QString right = solve(head->ProblemLabels[static_cast<std::size_t>(row - 1)]->text());
            QTest::keyClicks(field, row == 3 ? right + QStringLiteral("1") : right);
            QTest::keyClick(field, Qt::Key_Return);
        }
        save(name);
        shell->StopHourglass();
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
        s.arithmetic(QStringLiteral("room01-addition"), 1, QStringLiteral("RTadd"), {12, 12, 1, 0}, 4);
        s.arithmetic(QStringLiteral("room24-estimate-hourglass"), 24, QStringLiteral("RTover"), {200, 20, 1, 1}, 3);
        s.arithmetic(QStringLiteral("room32-equations"), 32, QStringLiteral("RTekva"), {1, 8, 1, 0}, 2);
        s.arithmetic(QStringLiteral("room35-single-pass"), 35, QStringLiteral("RTadd"), {200, 100, 0, 0}, 5);
        s.arithmetic(QStringLiteral("room51-mixed"), 51, QStringLiteral("RTbland"), {100, 100, 1, 0}, 2);
        s.arithmetic(QStringLiteral("room59-percent"), 59, QStringLiteral("RTproc"), {500, 10, 1, 0}, 2);
    }
    return 0;
}
