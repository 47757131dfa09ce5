// The settings file between the programs: the game takes what the manager saves, and the
// manager shows what the game wrote back.
#include "manager_test_support.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/pupil_files.h"
#include "shell/startup.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>

using mtest::Installation;

namespace {
// The fixed CPU speed keeps the startup checks from depending on the machine that runs the test.
// With no argument the resource-path question stays an empty function, which suits a start that
// should find its texts without asking.
game::StartupServices gameServices(std::function<void(game::GameState&)> ask = {}) {
    game::StartupServices services;
    services.measureCpuSpeed = [] { return 1000.0; };
    services.askResourcePath = std::move(ask);
    return services;
}
} // namespace

// Each test builds its own folders and message recorder, so the tests share no state and need no
// order. The settings file is the only link between the two programs: one side writes it, and the
// other is then started on the same folder. An empty recorder means that no message was raised.
class SettingsExchangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two pupils called ÅSA, each in her own folder, save in turn into the class's mirror: the
    // manager shows them both, each with her own code and room.
    void twoPupilsOfTheSameNameBothReachTheManager() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        Installation first;
        Installation second;
        common::SettingsRecord s = manager::managerDefaults(inst.folder());
        s.setMirrorPath(mirror.folder());
        inst.writeSettings(s);
        game::GameState pupil;
        // The pupil gets the same record that was written for the manager, so both sides agree on
        // the mirror folder.
        pupil.Settings = s;
        const QString asa = QStringLiteral("\u00c5SA");
        // The first folder saves twice under the same code, with the other pupil's save in
        // between. This shows that a later save finds its own mirror file again even when a
        // namesake has saved since.
        for (const auto& [folder, code, room] :
             {std::tuple{first.folder(), QStringLiteral("4321"), 8},
              std::tuple{second.folder(), QStringLiteral("5085"), 15},
              std::tuple{first.folder(), QStringLiteral("4321"), 10}}) {
            pupil.RoomNumber = room;
            pupil.StartTime = 46000.0;
            // Times count in days, so room / 1440.0 puts the save that many minutes after the
            // start: room 8 is saved 8 minutes in.
            QCOMPARE(game::savePosition(pupil, folder, asa, code, 46000.0 + room / 1440.0),
                     game::SaveResult::Saved);
        }
        // Three saves leave two files, because the third replaces the first pupil's earlier one.
        QCOMPARE(QDir(mirror.folder()).entryList(QDir::Files).size(), 2);
        auto form = mtest::openUnlocked(inst);
        QCOMPARE(form->statisticsFolder(), mirror.folder());
        QCOMPARE(form->SGStat->rowCount(), 2);
        QStringList rows;
        for (int row = 0; row < 2; ++row) {
            rows << form->SGStat->item(row, 1)->text() + QLatin1Char(' ') +
                        form->SGStat->item(row, 2)->text() + QLatin1Char(' ') +
                        form->SGStat->item(row, 3)->text();
        }
        // The order of the table rows is not part of the check. After sorting, "(2)" comes before
        // "4321" because the bracket has the lower character code.
        rows.sort();
        // The table shows one less than the saved RoomNumber: 15 gives 14, and the first pupil's
        // last save, 10, gives 9. Her earlier room 8 must not appear.
        QCOMPARE(rows, (QStringList{asa + QStringLiteral(" (2) 5085 14"),
                                    asa + QStringLiteral(" 4321 9")}));
        QVERIFY(messages.texts.isEmpty());
    }

    void theGameReadsWhatTheManagerSaved() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe", "eng"});
        Installation mirror;
        auto form = mtest::openManager(inst);
        mtest::typeCode(form->ECode, QStringLiteral("lärare1"));
        mtest::typeCode(form->ERepeat, QStringLiteral("lärare1"));
        QTest::mouseClick(form->BSetCode, Qt::LeftButton);
        QVERIFY(!form->locked());
        form->EMaxTime->setText(QStringLiteral("3"));
        form->CBLjud->setChecked(false);
        form->CBMode->setChecked(false);
        form->CBBledder->setChecked(false);
        form->RBeng->setChecked(true);
        form->EMirrorPath->setText(mirror.folder());
        mtest::pressSave(*form);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('|')));
        // The bytes are kept before the game starts, so that the end of the test can tell whether
        // the game altered the file.
        const QByteArray saved = mtest::readFile(inst.settingsPath());
        QCOMPARE(saved.size(), common::SettingsRecord::kSize);

        game::GameState state;
        QVERIFY(game::runStartupChecks(state, inst.folder(), gameServices()));
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(state.Settings.maximumTime(), 3);
        QVERIFY(!state.Settings.soundAllowed());
        QVERIFY(!state.Settings.bigModeAllowed());
        QVERIFY(!state.Settings.changeFolderAllowed());
        // These two were not touched in the form, so switching off the other permissions must
        // leave them on.
        QVERIFY(state.Settings.saveToHardDiskAllowed() && state.Settings.printerAllowed());
        QCOMPARE(state.Settings.languageCode(), QStringLiteral("eng"));
        QCOMPARE(state.Settings.mirrorPath(), mirror.folder());
        QCOMPARE(state.Settings.schoolName(), form->settings().schoolName());
        QCOMPARE(state.ResourceRoot, inst.folder());
        // The game took the whole record as the manager holds it, and had nothing to correct.
        QCOMPARE(state.Settings, form->settings());
        QCOMPARE(mtest::readFile(inst.settingsPath()), saved);
    }

    void theManagerShowsTheResourcePathTheGameCorrected() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation share;
        share.addTexts({"swe"});
        // The instructor saved a resource folder that has since moved.
        {
            // The inner block destroys this form before the game runs, so the manager opened later
            // has to take the path from the file.
            auto form = mtest::openManager(inst);
            mtest::unlockWithMaster(*form);
            form->EResPath->setText(QStringLiteral("/moved/away/"));
            mtest::pressSave(*form);
            QCOMPARE(inst.readSettings().resourcePath(), QStringLiteral("/moved/away/"));
        }
        // The game starts, finds no texts there and beside itself; the resource-path dialog
        // is answered with the share, which the game writes back.
        QDir(inst.folder() + QStringLiteral("text")).removeRecursively();
        game::GameState state;
        bool asked = false;
        // A QVERIFY that fails inside the lambda leaves only the lambda, though the test is still
        // marked as failed. The asked flag separately proves that the question was put.
        QVERIFY(game::runStartupChecks(state, inst.folder(), gameServices([&](game::GameState& s) {
                                           asked = true;
                                           QVERIFY(
                                               game::tryResourcePath(s, share.folder(), nullptr));
                                       })));
        QVERIFY(asked);
        QCOMPARE(inst.readSettings().resourcePath(), share.folder());

        // Messages raised while the game started are dropped here, so the next check covers only
        // the reopened manager.
        messages.texts.clear();
        auto again = mtest::openManager(inst);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('|')));
        QCOMPARE(again->EResPath->text(), share.folder());
        // The installation's own text folder is gone by now, so the manager's text path has to
        // lead to the share.
        QCOMPARE(again->managerTextPath(), share.folder() + QStringLiteral("text/swe/manager.txt"));
    }
};

// The forms are widgets and need the QApplication that this macro creates.
QTEST_MAIN(SettingsExchangeTest)
#include "test_settings_exchange.moc"
