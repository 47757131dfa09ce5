// The access-code panel: locked at start, the stored and the master code, choosing a new code.
#include "manager_test_support.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/pupil_files.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

using mtest::Installation;

namespace {

// Starts from the manager's defaults for this installation's folder, so the code is the one
// setting that differs from them. Nothing reaches the disc here: the caller passes the record to
// writeSettings, and may change it further first, as the mirror folder test does.
common::SettingsRecord withCode(const Installation& inst, const QString& code) {
    common::SettingsRecord s = manager::managerDefaults(inst.folder());
    s.setAccessCode(code);
    return s;
}

// The full picture of an open manager: panel gone, first page in front, Save and Print usable, and
// the typed code wiped from its box. A failing QVERIFY returns from this helper only, so the
// calling test goes on with its next line, though the failure is recorded.
void expectUnlocked(manager::TFManager& form) {
    QVERIFY(!form.locked());
    QVERIFY(!form.PCode->isVisible());
    QCOMPARE(form.Book->currentIndex(), 0);
    QVERIFY(form.BSpara->isEnabled() && form.BPrint->isEnabled());
    QVERIFY(form.ECode->text().isEmpty());
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot it is named after. Every test builds its own Installation, a fresh temporary
// folder, so no settings file carries over from one test to the next. The form is declared after
// the Installation and so is destroyed first, while its folder still exists.
class AccessCodeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No settings file is written before the manager opens, so there is no code to ask for. The
    // panel then shows the repetition box and the button that sets a code, in place of OK and
    // Close.
    void noStoredCodeAsksForANewOne() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        QVERIFY(form->locked());
        QVERIFY(form->ERepeat->isVisible() && form->LRepeat->isVisible() &&
                form->BSetCode->isVisible());
        QVERIFY(!form->BOkCode->isVisible() && !form->BCloseCode->isVisible());
        QCOMPARE(form->LRepeat->text(), QStringLiteral("Upprepa koden"));
        // An empty stored code never matches an empty box: Enter just moves on to the repetition.
        QApplication::setActiveWindow(form.get());
        // The code box takes the focus first, so that finding it on the repetition box afterwards
        // shows that Enter moved it.
        form->ECode->setFocus();
        QTest::keyClick(form->ECode, Qt::Key_Return);
        QVERIFY(form->locked());
        QCOMPARE(QApplication::focusWidget(), form->ERepeat);
        mtest::unlockWithMaster(*form);
        expectUnlocked(*form);
        QVERIFY(messages.texts.isEmpty());
    }

    // The column names and types must match the QFETCH lines of the test. The last row types the
    // master code although "Sesam7" is the stored one, so either code has to open the panel.
    void theStoredCodeUnlocks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("enter") << "Sesam7" << false;
        QTest::newRow("ok button") << "Sesam7" << true;
        QTest::newRow("master code") << QStringLiteral(ZORVATH_MASTER_CODE) << false;
    }
    void theStoredCodeUnlocks() {
        QFETCH(QString, typed);
        QFETCH(bool, viaButton);
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        // The code has to be in the file before the manager opens: that is what makes the panel
        // come up with OK and without the repetition box.
        inst.writeSettings(withCode(inst, QStringLiteral("Sesam7")));
        auto form = mtest::openManager(inst);
        QVERIFY(form->locked());
        QVERIFY(form->BOkCode->isVisible());
        QVERIFY(!form->ERepeat->isVisible());
        mtest::typeCode(form->ECode, typed);
        if (viaButton) {
            QTest::mouseClick(form->BOkCode, Qt::LeftButton);
        } else {
            QTest::keyClick(form->ECode, Qt::Key_Return);
        }
        expectUnlocked(*form);
        QVERIFY(messages.texts.isEmpty());
    }

    // Near misses of the stored "Sesam7": the first differs only in the case of one letter, the
    // last has one character too many. The comparison must therefore be exact, and a match on the
    // beginning is not enough.
    void aWrongCodeLeavesItLocked_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("wrong") << "sesam7";
        QTest::newRow("empty") << "";
        QTest::newRow("longer") << "Sesam77";
    }
    void aWrongCodeLeavesItLocked() {
        QFETCH(QString, typed);
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        inst.writeSettings(withCode(inst, QStringLiteral("Sesam7")));
        auto form = mtest::openManager(inst);
        mtest::typeCode(form->ECode, typed);
        // Checked before the first attempt, so that the notice found below is known to come from
        // the refusal and not from the opening of the panel.
        QVERIFY(!form->LCodeWrong->isVisible());
        // Enter and the OK button are both tried with the same text before the state is looked at,
        // so neither way in may accept it.
        QTest::keyClick(form->ECode, Qt::Key_Return);
        QTest::mouseClick(form->BOkCode, Qt::LeftButton);
        QVERIFY(form->locked());
        QVERIFY(form->PCode->isVisible());
        QVERIFY(!form->BSpara->isEnabled());
        // Said on the panel, in the manager's language; typing again takes it away.
        QVERIFY(form->LCodeWrong->isVisible());
        QCOMPARE(form->LCodeWrong->text(), QStringLiteral("Koden är inte rätt."));
        QTest::keyClicks(form->ECode, QStringLiteral("S"));
        QVERIFY(!form->LCodeWrong->isVisible());
        QVERIFY(messages.texts.isEmpty());
    }

    // Nothing of the pupils shows behind the code panel: neither their files' rows nor the
    // message about a damaged one.
    void thePupilsAreReadOnlyOnceTheCodeIsRight() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        common::SettingsRecord s = withCode(inst, QStringLiteral("Sesam7"));
        // The pupils' files lie in a second temporary folder, and the manager finds them through
        // this setting. Without it the row and the message expected at the end would not come.
        s.setMirrorPath(mirror.folder());
        inst.writeSettings(s);
        game::GameState pupil;
        pupil.RoomNumber = 3;
        pupil.StartTime = 46000.0 - 0.01; // a quarter of an hour of play
        QCOMPARE(game::savePosition(pupil, mirror.folder(), QStringLiteral("ADA"),
                                    QStringLiteral("k1"), 46000.0),
                 game::SaveResult::Saved);
        // Five bytes are no pupil record, but the file bears the extension of one, so the manager
        // tries to read it and reports it.
        mtest::writeFile(mirror.folder() + QStringLiteral("BROKEN.zv3"), "short");
        auto form = mtest::openManager(inst);
        // Both files are already on the disc at this point. Had the manager read them on opening,
        // the damaged one would have left a message here and ADA a row below.
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(form->SGStat->rowCount(), 0);
        QCOMPARE(form->FileListBox1->count(), 0);
        mtest::typeCode(form->ECode, QStringLiteral("Sesam7"));
        QTest::keyClick(form->ECode, Qt::Key_Return);
        QVERIFY(!form->locked());
        // Two files give one row: ADA's is listed, while the damaged one gets a message instead.
        QCOMPARE(form->SGStat->rowCount(), 1);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].contains(QStringLiteral("BROKEN.zv3")));
    }

    // A new code counts only once it is in the file: otherwise the teacher would be locked out
    // next time (or the manager left open) without knowing.
    void aNewCodeThatCannotBeSavedIsNotTaken() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        // A folder under the settings file's own name makes the write fail. It is made after the
        // manager has opened, so the form has started in the ordinary state without a stored code.
        QVERIFY(QDir().mkpath(inst.settingsPath())); // the file cannot be written
        mtest::typeCode(form->ECode, QStringLiteral("fresh"));
        mtest::typeCode(form->ERepeat, QStringLiteral("fresh"));
        QTest::mouseClick(form->BSetCode, Qt::LeftButton);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith(QStringLiteral("Inställningarna sparades INTE")));
        QVERIFY(form->locked());
        QVERIFY(form->PCode->isVisible());
        // The code in memory must stay empty too, not only the file.
        QVERIFY(form->settings().accessCode().isEmpty());
        // Once the file can be written, the same code is taken.
        QVERIFY(QDir().rmdir(inst.settingsPath()));
        // The boxes are not filled in again: the failed attempt must have left both texts standing
        // for this click to succeed.
        QTest::mouseClick(form->BSetCode, Qt::LeftButton);
        QVERIFY(!form->locked());
        QCOMPARE(inst.readSettings().accessCode(), QStringLiteral("fresh"));
    }

    void codeBoxesAreMasked() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        inst.writeSettings(withCode(inst, QStringLiteral("Sesam7")));
        auto form = mtest::openManager(inst);
        QCOMPARE(form->ECode->echoMode(), QLineEdit::Password);
        mtest::typeCode(form->ECode, QStringLiteral("Sesam7"));
        QTest::keyClick(form->ECode, Qt::Key_Return);
        form->Book->setCurrentIndex(3);
        QTest::mouseClick(form->BCode, Qt::LeftButton);
        // Choosing a new code never puts the stored one on screen.
        QVERIFY(form->PCode->isVisible());
        QCOMPARE(form->ECode->echoMode(), QLineEdit::Password);
        QCOMPARE(form->ERepeat->echoMode(), QLineEdit::Password);
        QVERIFY(form->ECode->text().isEmpty());
    }

    void aNewCodeIsSavedCutTo20() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        const QString code = QStringLiteral("abcdefghijklmnopqrstuvwxy"); // 25 characters
        mtest::typeCode(form->ECode, code);
        mtest::typeCode(form->ERepeat, code);
        form->EMaxTime->setText(QStringLiteral("5"));
        QTest::mouseClick(form->BSetCode, Qt::LeftButton);
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(!form->locked());
        QVERIFY(!form->PCode->isVisible());
        QVERIFY(form->BSpara->isEnabled());
        const common::SettingsRecord saved = inst.readSettings();
        // Of the 25 characters typed, the file keeps the first 20, "abcdefghijklmnopqrst".
        QCOMPARE(saved.accessCode(), code.left(20));
        // The panel's Save takes every setting from the controls, too.
        QCOMPARE(saved.maximumTime(), 5);
        // The new code opens the manager next time.
        auto again = mtest::openManager(inst);
        // This second manager has only the file to learn the code from. It is opened with the 20
        // characters kept there, not the 25 that were typed.
        QVERIFY(again->locked());
        mtest::typeCode(again->ECode, code.left(20));
        QTest::keyClick(again->ECode, Qt::Key_Return);
        QVERIFY(!again->locked());
    }

    void differingCodesAreRefused() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::typeCode(form->ECode, QStringLiteral("pyramid"));
        mtest::typeCode(form->ERepeat, QStringLiteral("pyramld"));
        QTest::mouseClick(form->BSetCode, Qt::LeftButton);
        // Comparing the whole list checks the wording and also that there was just one message.
        QCOMPARE(messages.texts, QStringList{QStringLiteral(
                                     "Koderna är inte lika! Skriv samma kod i båda rutorna.")});
        QVERIFY(form->locked());
        // No settings file existed at the start, so its absence proves that the refused code was
        // not written.
        QVERIFY(!QFileInfo::exists(inst.settingsPath()));
        // An empty code is no code either.
        form->ECode->clear();
        form->ERepeat->clear();
        QTest::mouseClick(form->BSetCode, Qt::LeftButton);
        // The recorder keeps the earlier message, so two means that the empty pair brought one
        // more.
        QCOMPARE(messages.texts.size(), 2);
        QVERIFY(!QFileInfo::exists(inst.settingsPath()));
    }

    // Enter in the repetition takes the new code into memory only when both boxes agree, so
    // that a mistyped code never reaches the file.
    void enterInTheRepetitionChangesOnlyTheMemory_data() {
        // "kept" is the code expected in memory after Enter, and "messages" how many messages
        // Enter brings. In the "mistyped" row "fresh" and "fersh" differ, so "old" stays and one
        // message comes.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("messages");
        QTest::newRow("the same twice") << "fresh"
                                        << "fresh"
                                        << "fresh" << 0;
        QTest::newRow("mistyped") << "fresh"
                                  << "fersh"
                                  << "old" << 1;
        QTest::newRow("only the repetition") << ""
                                             << "fresh"
                                             << "old" << 1;
    }
    // Opens the manager with "old", asks for a new code and presses Enter in the repetition box.
    // The file's bytes are compared after Enter and again after the panel is closed, and only the
    // final Save may change what is stored.
    void enterInTheRepetitionChangesOnlyTheMemory() {
        QFETCH(QString, first);
        QFETCH(QString, repeated);
        QFETCH(QString, kept);
        QFETCH(int, messages);
        testsupport::RecordedMessages recorded;
        Installation inst;
        inst.addTexts({"swe"});
        inst.writeSettings(withCode(inst, QStringLiteral("old")));
        const QByteArray before = mtest::readFile(inst.settingsPath());
        auto form = mtest::openManager(inst);
        mtest::typeCode(form->ECode, QStringLiteral("old"));
        QTest::keyClick(form->ECode, Qt::Key_Return);
        // Asking for a new code locks the manager again, this time with a Close button in place of
        // OK, since the user has already shown the right code.
        QTest::mouseClick(form->BCode, Qt::LeftButton);
        QVERIFY(form->locked());
        QVERIFY(form->BCloseCode->isVisible() && !form->BOkCode->isVisible());
        mtest::typeCode(form->ECode, first);
        mtest::typeCode(form->ERepeat, repeated);
        // QApplication::focusWidget() reports a widget only while its window is active, so the
        // focus checks below depend on this.
        QApplication::setActiveWindow(form.get());
        form->ERepeat->setFocus();
        QTest::keyClick(form->ERepeat, Qt::Key_Return);
        QCOMPARE(form->settings().accessCode(), kept);
        QCOMPARE(recorded.texts.size(), messages);
        if (messages > 0) {
            QCOMPARE(QApplication::focusWidget(), form->ECode);
        }
        QCOMPARE(mtest::readFile(inst.settingsPath()), before);
        // An empty repetition sends the focus back to the code box.
        form->ERepeat->clear();
        form->ERepeat->setFocus();
        QTest::keyClick(form->ERepeat, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->ECode);
        // Neither outcome is undone by the empty repetition: the first row still has "fresh" in
        // memory, the other two "old".
        QCOMPARE(form->settings().accessCode(), kept);
        // Closing the panel unlocks again and still writes nothing.
        QTest::mouseClick(form->BCloseCode, Qt::LeftButton);
        QVERIFY(!form->locked());
        QVERIFY(form->BSpara->isEnabled());
        QCOMPARE(mtest::readFile(inst.settingsPath()), before);
        // The manager's Save is what writes it.
        mtest::pressSave(*form);
        // Only in the first row does the file's code change, from "old" to "fresh". In the others
        // Save writes "old" back.
        QCOMPARE(inst.readSettings().accessCode(), kept);
    }

    void newCodeLocksTheNotebookAgain() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        QTest::mouseClick(form->BCode, Qt::LeftButton);
        QVERIFY(form->locked());
        QVERIFY(!form->BSpara->isEnabled());
        mtest::unlockWithMaster(*form); // the master code works in this state as well
        expectUnlocked(*form);
    }

    // No code is typed, so the shortcut has to work while the panel is still locked. A settings
    // file is written first to give the comparison at the end real content, as readFile returns
    // empty bytes for a missing file.
    void altQEndsTheManager() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        inst.writeSettings(withCode(inst, QStringLiteral("x1")));
        const QByteArray before = mtest::readFile(inst.settingsPath());
        auto form = mtest::openManager(inst);
        QTest::keyClick(form->ECode, Qt::Key_Q, Qt::AltModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(mtest::readFile(inst.settingsPath()), before);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AccessCodeTest)
#include "test_access_code.moc"
