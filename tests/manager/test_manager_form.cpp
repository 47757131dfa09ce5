// The manager window: start, the settings shown and taken, saving, texts, folder boxes, printing.
#include "hostile_files.h"
#include "manager_test_support.h"
#include "platform/folder_list.h"
#include "recorded_messages.h"
#include "shell/game_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <memory>

using mtest::Installation;

namespace {
// The whole message expected when no manager text is found. missingTextsKeepTheBuiltInCaptions
// compares it word for word, so a changed blank or exclamation mark fails there. It is English
// although the default language is Swedish, since no text file could be read to translate it.
const QString kNoTexts = QStringLiteral("Something is wrong! Can not find Zorvath at this path! "
                                        "Zorvath Manager must be in the same folder as "
                                        "Zorvath!");
}

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. A test builds its own Installation, so the tests share no settings file.
// RecordedMessages and Installation are declared before the window because locals die in reverse
// order: the window must go first, while the folder and the message recorder still exist.
class ManagerFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No settings file is written before the window opens, so the values checked here come from
    // the manager's defaults, with the folder paths taken from the installation.
    void startsWithTheDefaultsAndLocked() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        QVERIFY(messages.texts.isEmpty());
        const common::SettingsRecord& s = form->settings();
        QCOMPARE(s.languageCode(), QStringLiteral("swe"));
        QCOMPARE(s.maximumTime(), 6);
        // Byte 522 is the one setCarried522 writes. The cast-like std::uint8_t{1} is needed
        // because QCOMPARE wants the same type on both sides.
        QCOMPARE(s.bytes[522], std::uint8_t{1});
        QCOMPARE(s.carried5(), 1);
        QCOMPARE(s.resourcePath(), inst.folder());
        QCOMPARE(s.savePath(), inst.folder());
        QCOMPARE(form->EMaxTime->text(), QStringLiteral("6"));
        for (QCheckBox* box :
             {form->CBLjud, form->CBMode, form->CBhd, form->CBPrinter, form->CBBledder}) {
            QVERIFY(box->isChecked());
        }
        QVERIFY(form->RBswe->isChecked());
        QCOMPARE(form->EResPath->text(), inst.folder());
        QCOMPARE(form->EMirrorPath->text(), QString());
        // The Swedish texts are on the controls.
        QCOMPARE(form->Book->count(), 8);
        QCOMPARE(form->Book->tabText(1), QStringLiteral("Skola"));
        QCOMPARE(form->Book->tabText(6), QStringLiteral("Statistik"));
        QCOMPARE(form->BSpara->text(), QStringLiteral("Spara"));
        QVERIFY(form->MInstell->toPlainText().contains(QStringLiteral("mumien")));
        QCOMPARE(form->managerTextPath(), inst.folder() + QStringLiteral("text/swe/manager.txt"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Zorvath Manager version 1.16   20031006"));
        // Locked behind the code panel; nothing written.
        QVERIFY(form->locked());
        // While locked, Save and Print are disabled, so neither can write the settings. The file
        // check that follows shows that opening the window alone does not create one either.
        QVERIFY(form->PCode->isVisible());
        QVERIFY(!form->BSpara->isEnabled() && !form->BPrint->isEnabled());
        QVERIFY(!QFileInfo::exists(inst.settingsPath()));
    }

    // The settings file is read beside the program and again in the current folder; when that
    // is the same damaged or special file, it is told once.
    void aBadSettingsFileReadTwiceIsToldOnce_data() {
        QTest::addColumn<QString>("fixture"); // a hostile settings file, or "fifo"
        QTest::newRow("truncated") << "truncated.sys";
        QTest::newRow("oversized") << "oversized.sys";
        QTest::newRow("FIFO") << "fifo";
    }
    void aBadSettingsFileReadTwiceIsToldOnce() {
        QFETCH(QString, fixture);
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        // Set for the FIFO row alone and null for the two file rows. It has to be made before the
        // window opens, because the settings are read during opening.
        std::unique_ptr<testsupport::WatchedFifo> fifo;
        if (fixture == QLatin1String("fifo")) {
            fifo = std::make_unique<testsupport::WatchedFifo>(inst.settingsPath());
            QVERIFY(fifo->made());
        } else {
            QVERIFY(QFile::copy(testsupport::hostileFile(QStringLiteral("settings/") + fixture),
                                inst.settingsPath()));
        }
        auto form = mtest::openManager(inst);
        // In the manager's language, naming the file.
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("Kunde inte läsa inställningsfilen %1. Programmet "
                                            "börjar med spelets standardinställningar.")
                                 .arg(QDir::toNativeSeparators(inst.settingsPath()))});
        // A file that could not be read leaves the defaults in force, hence Swedish, and the
        // window still starts with its code panel.
        QCOMPARE(form->settings().languageCode(), QStringLiteral("swe"));
        QVERIFY(form->PCode->isVisible());
        // Opening a FIFO for reading can block until a writer appears, so this checks that the
        // reader did not hang. The null test comes first because the file rows have no FIFO to
        // ask.
        QVERIFY(!fifo || !fifo->readerWasStuck());
    }

    void showsTheStoredSettings() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"eng"});
        // Starting from the defaults keeps the fields not set below valid. CBMode is such a field:
        // it is still ticked further down, while the sound and printer boxes follow the stored
        // false.
        common::SettingsRecord stored = manager::managerDefaults(inst.folder());
        stored.setSchoolName(QStringLiteral("Björkskolan"));
        stored.setTownName(QStringLiteral("Umeå"));
        stored.setLanguageCode(QStringLiteral("eng"));
        stored.setMaximumTime(3);
        stored.setSoundAllowed(false);
        stored.setPrinterAllowed(false);
        stored.setSavePath(QStringLiteral("/home/pupils/"));
        inst.writeSettings(stored);
        auto form = mtest::openManager(inst);
        QCOMPARE(form->ESkolNamn->text(), QStringLiteral("Björkskolan"));
        QCOMPARE(form->LSkola->text(), QStringLiteral("Björkskolan"));
        QCOMPARE(form->EStadsNamn->text(), QStringLiteral("Umeå"));
        QCOMPARE(form->EMaxTime->text(), QStringLiteral("3"));
        QVERIFY(!form->CBLjud->isChecked());
        QVERIFY(!form->CBPrinter->isChecked());
        QVERIFY(form->CBMode->isChecked());
        QVERIFY(form->RBeng->isChecked() && !form->RBswe->isChecked());
        QCOMPARE(form->ESavePath->text(), QStringLiteral("/home/pupils/"));
        // The tab text comes from the English manager text, so the stored language decides the
        // captions as well as which radio button is ticked.
        QCOMPARE(form->Book->tabText(1), QStringLiteral("School"));
    }

    void maxTimeWhileTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("inMemory");
        QTest::addColumn<int>("saved");
        // The columns are the keys typed, the text left in the box, the value in memory and the
        // value in the file. Typing 1 and then 2 must end with 9 in all three places, so the limit
        // acts during typing and does not wait for Save.
        QTest::newRow("12 becomes 9") << "12"
                                      << "9" << 9 << 9;
        // Text that is no number stays in the box, and memory and file differ: 6 while typing, 4
        // once saved. Since 6 is also the starting value, this row cannot tell a kept value from a
        // fallback.
        QTest::newRow("x is 6 while typing, 4 when saved") << "x"
                                                           << "x" << 6 << 4;
        QTest::newRow("5") << "5"
                           << "5" << 5 << 5;
    }
    void maxTimeWhileTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(int, inMemory);
        QFETCH(int, saved);
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        form->Book->setCurrentIndex(3);
        // The box starts with 6, so it is emptied first; otherwise the typed 5 would join the 6
        // instead of replacing it. Real key clicks are used because setText would skip the steps
        // between the characters.
        form->EMaxTime->selectAll();
        form->EMaxTime->del();
        QTest::keyClicks(form->EMaxTime, typed);
        QCOMPARE(form->EMaxTime->text(), box);
        QCOMPARE(form->settings().maximumTime(), inMemory);
        mtest::pressSave(*form);
        // The value is read back from the file and not from the window, because for the x row the
        // two differ before saving.
        QCOMPARE(inst.readSettings().maximumTime(), saved);
    }

    void noLanguageTickedSavesSwedish() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"eng"});
        common::SettingsRecord stored = manager::managerDefaults(inst.folder());
        // A code that matches none of the radio buttons, so the window opens with no language
        // ticked.
        stored.setLanguageCode(QStringLiteral("xyz"));
        inst.writeSettings(stored);
        auto form = mtest::openManager(inst);
        for (QRadioButton* b : form->findChildren<QRadioButton*>()) {
            QVERIFY(!b->isChecked());
        }
        // The English texts stood in for the missing language.
        QCOMPARE(form->managerTextPath(), inst.folder() + QStringLiteral("text/eng/manager.txt"));
        mtest::unlockWithMaster(*form);
        mtest::pressSave(*form);
        // The fallback is Swedish even though only the English texts are installed here. The texts
        // shown and the code saved are therefore chosen separately.
        QCOMPARE(inst.readSettings().languageCode(), QStringLiteral("swe"));
    }

    // The carried fields get values unlike the defaults (77 where the default is 1, 9 where it is
    // 1), so a save that rebuilt the record from defaults instead of changing the loaded one would
    // be caught.
    void savingWritesTheControlsAndKeepsEverythingElse() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        common::SettingsRecord stored = manager::managerDefaults(inst.folder());
        stored.setSchoolName(QStringLiteral("Ekskolan"));
        stored.setTestMode(true);
        stored.setDebugMode(true);
        stored.setCarried5(77);
        stored.setCarried544(-3);
        stored.setCarried522(9);
        // These bytes have no control in the test and are set directly in the record. They must
        // come back unchanged, which shows that the whole record is carried through a save.
        stored.bytes[170] = 0xAB; // inside the carried text field
        stored.bytes[560] = 0x5A; // reserved
        stored.setAccessCode(QStringLiteral("secret"));
        inst.writeSettings(stored);
        auto form = mtest::openManager(inst);
        // The stored record has its own access code, so that code is typed here in place of the
        // master code, and Return submits it. The code itself must also survive the save, as
        // checked below.
        mtest::typeCode(form->ECode, QStringLiteral("secret"));
        QTest::keyClick(form->ECode, Qt::Key_Return);
        QVERIFY(!form->locked());
        form->CBLjud->setChecked(false);
        form->CBhd->setChecked(false);
        form->RBfin->setChecked(true);
        form->ESavePath->setText(QStringLiteral("/srv/pupils/"));
        form->EMirrorPath->setText(QStringLiteral("/srv/mirror/"));
        mtest::pressSave(*form);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('|')));
        const common::SettingsRecord saved = inst.readSettings();
        QVERIFY(!saved.soundAllowed());
        QVERIFY(!saved.saveToHardDiskAllowed());
        QVERIFY(saved.bigModeAllowed());
        QCOMPARE(saved.languageCode(), QStringLiteral("fin"));
        QCOMPARE(saved.savePath(), QStringLiteral("/srv/pupils/"));
        QCOMPARE(saved.mirrorPath(), QStringLiteral("/srv/mirror/"));
        QCOMPARE(saved.resourcePath(), inst.folder());
        // The short field takes the first 50 characters of the same folder. A folder of 50
        // characters or fewer is stored whole, since left() then returns all of it.
        QCOMPARE(saved.shortResourcePath(), inst.folder().left(50));
        QCOMPARE(saved.schoolName(), QStringLiteral("Ekskolan"));
        QVERIFY(saved.testMode() && saved.debugMode());
        QCOMPARE(saved.carried5(), 77);
        QCOMPARE(saved.carried544(), -3);
        QCOMPARE(saved.bytes[522], std::uint8_t{9});
        QCOMPARE(saved.bytes[170], std::uint8_t{0xAB});
        QCOMPARE(saved.bytes[560], std::uint8_t{0x5A});
        QCOMPARE(saved.accessCode(), QStringLiteral("secret"));
        // What the window goes on with is what the file holds.
        QCOMPARE(form->settings(), saved);
        // The school name is scrambled in the file.
        QVERIFY(!mtest::readFile(inst.settingsPath()).contains("Ekskolan"));
    }

    void aFirstSaveIsTakenByTheReader() {
        // With no settings file yet, the saved file must still be one the programs take.
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        form->EMaxTime->setText(QStringLiteral("2"));
        mtest::pressSave(*form);
        common::SettingsRecord read;
        // The outcome is checked before the fields, because the values in the record mean
        // something only when the file was accepted.
        QCOMPARE(common::ReadSettingsFile(inst.settingsPath(), read).outcome,
                 common::SettingsFileRead::Read);
        QCOMPARE(read.maximumTime(), 2);
        QCOMPARE(read.bytes[522], std::uint8_t{1});
    }

    // Only languages whose texts are installed can be chosen, as in the game's language dialog.
    void onlyInstalledLanguagesCanBeChosen_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("choosable");
        QTest::newRow("Swedish alone") << QStringList{"swe"} << "swe";
        // The expected string follows the order of the button list in the test, not the order of
        // installation: swe and ger installed gives "ger swe".
        QTest::newRow("two") << QStringList{"swe", "ger"} << "ger swe";
        QTest::newRow("all ten") << QStringList{"dan", "eng", "fin", "fre", "ger",
                                                "isl", "ita", "nor", "swe", "dut"}
                                 << "dan eng fin fre ger isl ita nor swe dut";
    }
    void onlyInstalledLanguagesCanBeChosen() {
        QFETCH(QStringList, installed);
        QFETCH(QString, choosable);
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        for (const QString& code : installed) {
            // Only empty folders are made for the extra languages. A folder under text/ is thus
            // enough for a language to be choosable, with no manager text inside it; Swedish gets
            // real texts above so that the window has something to show.
            QDir().mkpath(inst.folder() + QStringLiteral("text/") + code);
        }
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        QStringList enabled;
        for (QRadioButton* b : {form->RBDan, form->RBeng, form->RBfin, form->RBfre, form->RBger,
                                form->RBisl, form->RBita, form->RBnor, form->RBswe, form->RBDut}) {
            if (b->isEnabled()) {
                // Each button carries its language code as a dynamic property. Reading it here
                // checks the link between button and code along with the enabled state.
                enabled << b->property("languageCode").toString();
            }
        }
        QCOMPARE(enabled.join(QLatin1Char(' ')), choosable);
    }

    void labelsSwitchLanguageAtOnceAfterSaving() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe", "eng"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        QCOMPARE(form->Book->tabText(2), QStringLiteral("Mappar"));
        // Ticking the button only makes the choice; the captions change as part of the save. The
        // caption of the Swedish button itself is checked too, since the language names are also
        // translated.
        form->RBeng->setChecked(true);
        mtest::pressSave(*form);
        QCOMPARE(form->Book->tabText(2), QStringLiteral("Folders"));
        QCOMPARE(form->BStop->text(), QStringLiteral("Close"));
        QCOMPARE(form->RBswe->text(), QStringLiteral("Swedish"));
        QVERIFY(form->MLang->toPlainText().startsWith(QStringLiteral("Here you choose")));
        QCOMPARE(inst.readSettings().languageCode(), QStringLiteral("eng"));
    }

    void missingTextsKeepTheBuiltInCaptions() {
        testsupport::RecordedMessages messages;
        Installation inst;
        // The language folder exists but holds no manager.txt, and none lies beside the program,
        // so the search ends without a text file.
        QDir().mkpath(inst.folder() + QStringLiteral("text/swe"));
        auto form = mtest::openManager(inst);
        // The comparison is with a list of one, so a second warning about the same missing texts
        // would fail as well.
        QCOMPARE(messages.texts, QStringList{kNoTexts});
        QCOMPARE(form->BSetCode->text(), QStringLiteral("Save"));
        QCOMPARE(form->BUpdate->text(), QStringLiteral("Uppdatera"));
        QCOMPARE(form->BCode->text(), QStringLiteral("New Code"));
        QVERIFY(form->managerTextPath().isEmpty());
    }

    void managerTextBesideTheProgramIsFound() {
        testsupport::RecordedMessages messages;
        Installation inst;
        QDir().mkpath(inst.folder() + QStringLiteral("text/swe"));
        // The English text is put beside the program while the language stays Swedish. The tab
        // reading "School" then proves that this very file was loaded, whatever language was asked
        // for.
        mtest::writeFile(inst.folder() + QStringLiteral("manager.txt"),
                         mtest::installedManagerText("eng"));
        auto form = mtest::openManager(inst);
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(form->managerTextPath(), inst.folder() + QStringLiteral("manager.txt"));
        QCOMPARE(form->Book->tabText(1), QStringLiteral("School"));
    }

    void blankResourcePathMeansTheProgramFolder() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        common::SettingsRecord stored = manager::managerDefaults(inst.folder());
        // A single blank stands for a path with no content. It must count as empty and not as a
        // folder with a blank for its name.
        stored.setResourcePath(QStringLiteral(" "));
        inst.writeSettings(stored);
        // The settings of the current folder are read again after the root is found, so a
        // current folder without a settings file keeps the root in memory.
        QTemporaryDir elsewhere;
        // The window is built directly and not with openManager, because the current folder given
        // to the services has to differ from the program folder. The temporary folder is declared
        // first so that it outlives the window.
        manager::TFManager form(inst.folder(),
                                mtest::servicesFor(manager::asFolder(elsewhere.path())));
        form.show();
        QCOMPARE(form.resourceRoot(), inst.folder());
        QCOMPARE(form.EResPath->text(), inst.folder());
        QCOMPARE(form.managerTextPath(), inst.folder() + QStringLiteral("text/swe/manager.txt"));
    }

    void rootOnTheDiscWhenTheStoredFolderHasNoTexts() {
        testsupport::RecordedMessages messages;
        Installation inst;
        Installation disc;
        disc.addTexts({"swe"});
        common::SettingsRecord stored = manager::managerDefaults(inst.folder());
        stored.setResourcePath(QStringLiteral("/nowhere/zorvath/"));
        inst.writeSettings(stored);
        QTemporaryDir elsewhere;
        // Three places are in play: the program folder without texts, a stored path that does not
        // lead to texts, and the disc folder with Swedish texts. The search has to end at the
        // disc.
        manager::TFManager form(
            inst.folder(), mtest::servicesFor(manager::asFolder(elsewhere.path()), disc.folder()));
        form.show();
        QCOMPARE(form.resourceRoot(), disc.folder());
        // The folder found also replaces the stored one in memory, so a later save would write the
        // disc folder and not /nowhere/zorvath/.
        QCOMPARE(form.settings().resourcePath(), disc.folder());
        QCOMPARE(form.managerTextPath(), disc.folder() + QStringLiteral("text/swe/manager.txt"));
    }

    void folderBoxesAndTheFolderList() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        form->Book->setCurrentIndex(2);
        // Qt gives a widget keyboard focus only in the active window. Without this line setFocus
        // might send no focus events, and the colours and the target box would not change.
        QApplication::setActiveWindow(form.get());
        form->ESavePath->setFocus();
        // The grey 192, 192, 192 marks the box that the folder list fills in. Exactly this colour
        // is checked, and the other boxes must not have it.
        QCOMPARE(form->ESavePath->palette().color(QPalette::Base), QColor(192, 192, 192));
        QVERIFY(form->EResPath->palette().color(QPalette::Base) != QColor(192, 192, 192));
        QTemporaryDir chosen;
        // The signal is emitted by the test, so no real folder has to be clicked. The path comes
        // without a final slash here and with one further down; both must end with exactly one
        // slash in the box.
        Q_EMIT form->DirectoryListBox2->folderChosen(chosen.path());
        QCOMPARE(form->ESavePath->text(), chosen.path() + QStringLiteral("/"));
        // Entering another box moves the colour and the target.
        form->EMirrorPath->setFocus();
        QVERIFY(form->ESavePath->palette().color(QPalette::Base) != QColor(192, 192, 192));
        Q_EMIT form->DirectoryListBox2->folderChosen(chosen.path() + QStringLiteral("/"));
        QCOMPARE(form->EMirrorPath->text(), chosen.path() + QStringLiteral("/"));
        QCOMPARE(form->settings().mirrorPath(), chosen.path() + QStringLiteral("/"));
        // Leaving a box appends the slash; leaving the mirror box also stores it.
        form->EMirrorPath->setText(QStringLiteral("/srv/mirror"));
        // Moving the focus to another box is what triggers the leaving step. setText alone would
        // leave "/srv/mirror" without its slash and the settings unchanged.
        form->EResPath->setFocus();
        QCOMPARE(form->EMirrorPath->text(), QStringLiteral("/srv/mirror/"));
        QCOMPARE(form->settings().mirrorPath(), QStringLiteral("/srv/mirror/"));
        // An emptied mirror box means no mirror folder, not the root folder.
        form->EMirrorPath->setFocus();
        // Appending a slash to an empty text would give "/", which is the root folder, so the
        // empty case has to be kept apart.
        form->EMirrorPath->clear();
        form->ESavePath->setFocus();
        QCOMPARE(form->EMirrorPath->text(), QString());
        QCOMPARE(form->settings().mirrorPath(), QString());
        // Changing the page paints the boxes in the normal colour.
        form->Book->setCurrentIndex(3);
        QVERIFY(form->ESavePath->palette().color(QPalette::Base) != QColor(192, 192, 192));
    }

    void aFolderTooLongIsReported() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        // QLineEdit cuts text at its maximum length, so the box is widened first. Otherwise the
        // long path could be shortened before the save ever sees it, and there would be nothing to
        // report.
        form->ESavePath->setMaxLength(200);
        // The path has 122 characters: a slash, 120 times p and a slash. The file keeps the first
        // 100, that is the slash and 99 times p, so the final slash is lost and the user must be
        // told.
        const QString longPath =
            QStringLiteral("/") + QString(120, QLatin1Char('p')) + QStringLiteral("/");
        form->ESavePath->setText(longPath);
        mtest::pressSave(*form);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].contains(QStringLiteral("kortades")));
        QCOMPARE(inst.readSettings().savePath(), longPath.left(100));
    }

    void printsTheReportInLandscapeAndSaves() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        form->EMaxTime->setText(QStringLiteral("8"));
        const QString pdf = inst.folder() + QStringLiteral("statistik.pdf");
        // Printing goes to a PDF file in the installation's folder, so no printer is needed and
        // the result can be examined.
        form->printer().setOutputFormat(QPrinter::PdfFormat);
        form->printer().setOutputFileName(pdf);
        bool dialogSeen = false;
        // The timer is set before the click because the print dialog runs its own event loop and
        // the click does not return until the dialog is closed. The timer fires inside that loop
        // and accepts the dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                dialogSeen = true;
                dialog->accept();
            }
        });
        QTest::mouseClick(form->BPrint, Qt::LeftButton);
        // Without this check a print that skipped the dialog would pass unnoticed, since the PDF
        // could still be made.
        QVERIFY(dialogSeen);
        const QByteArray bytes = mtest::readFile(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // MediaBox gives the page as width and height in points. An A4 page lying down is about
        // 842 by 595, so the first number must be the larger; upright it would be 595 by 842 and
        // fail.
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                .match(QString::fromLatin1(bytes));
        QVERIFY(box.hasMatch());
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
        // The Print button shares Save's press: the settings were written too.
        QCOMPARE(inst.readSettings().maximumTime(), 8);
    }

    void cancelledPrintDialogPrintsNothing() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        const QString pdf = inst.folder() + QStringLiteral("none.pdf");
        form->printer().setOutputFormat(QPrinter::PdfFormat);
        form->printer().setOutputFileName(pdf);
        // As in the printing test, the answer has to be queued before the dialog opens. Here it is
        // rejected, and no output file may be left behind.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        form->BPrintClick();
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // The settings file cannot be written (a folder stands in its place, as good as a file the
    // teacher may not write): one message in the manager's language names it and says what to
    // do, the controls keep what was typed, and leaving asks before it is lost.
    void settingsThatCannotBeWrittenAreNotShownAsSaved() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        inst.writeSettings(manager::managerDefaults(inst.folder()));
        auto form = mtest::openUnlocked(inst);
        // The file has to be readable when the window opens, so it is swapped for a folder only
        // afterwards. A folder cannot be opened for writing even by root, whereas a file without
        // write permission would not stop root.
        QVERIFY(QFile::remove(inst.settingsPath()));
        QVERIFY(QDir().mkpath(inst.settingsPath()));
        form->Book->setCurrentIndex(3);
        form->EMaxTime->setText(QStringLiteral("3"));
        mtest::pressSave(*form);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith(
            QStringLiteral("Inställningarna sparades INTE: filen %1 kan inte skrivas.")
                .arg(QDir::toNativeSeparators(inst.settingsPath()))));
        QVERIFY(messages.texts[0].contains(QStringLiteral("zorvath-teachers")));
        QCOMPARE(form->EMaxTime->text(), QStringLiteral("3"));
        QVERIFY(form->unsavedChanges());
        // The answer is no, so the window closes without trying to save again. The message count
        // goes from one, the failed save, to two, the question on leaving.
        messages.answer = false;
        form->close();
        QCOMPARE(messages.texts.size(), 2);
        QVERIFY(!form->isVisible());
    }

    void leavingWithUnsavedChangesAsks_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("savedTime");
        // The expected time is 6, the default written beforehand, unless the change to 2 is saved.
        // In this row the answer is yes but must have no effect, as no question is asked.
        QTest::newRow("nothing changed, nothing asked") << false << true << 6;
        QTest::newRow("changed, saved on leaving") << true << true << 2;
        QTest::newRow("changed, left without saving") << true << false << 6;
    }
    void leavingWithUnsavedChangesAsks() {
        QFETCH(bool, change);
        QFETCH(bool, answer);
        QFETCH(int, savedTime);
        testsupport::RecordedMessages messages;
        messages.answer = answer;
        Installation inst;
        inst.addTexts({"swe"});
        inst.writeSettings(manager::managerDefaults(inst.folder()));
        auto form = mtest::openUnlocked(inst);
        if (change) {
            form->EMaxTime->setText(QStringLiteral("2"));
        }
        QTest::mouseClick(form->BStop, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(messages.texts,
                 change ? QStringList{QStringLiteral(
                              "Inställningarna har ändrats men inte sparats. Vill du spara dem nu?")}
                        : QStringList{});
        QCOMPARE(inst.readSettings().maximumTime(), savedTime);
    }

    void theSchoolIsSetInTheManager_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a name") << QStringLiteral("Norrskolan") << QStringLiteral("Norrskolan")
                                << false;
        // Blanks at both ends are removed before the name is stored, while the letters, including
        // Å, stay as typed.
        QTest::newRow("blanks around it") << QStringLiteral("  Åsskolan ")
                                          << QStringLiteral("Åsskolan") << false;
        QTest::newRow("one character") << QStringLiteral("N") << QStringLiteral("Pyramid School")
                                       << true;
        // Three blanks are long enough as typed but empty once trimmed, so the length has to be
        // judged after trimming.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("Pyramid School")
                                     << true;
    }
    void theSchoolIsSetInTheManager() {
        QFETCH(QString, school);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        common::SettingsRecord before = manager::managerDefaults(inst.folder());
        // The earlier name is what a refused one must leave in place, in the file and on the
        // label.
        before.setSchoolName(QStringLiteral("Pyramid School"));
        inst.writeSettings(before);
        auto form = mtest::openUnlocked(inst);
        form->Book->setCurrentIndex(1);
        QVERIFY(!form->ESkolNamn->isReadOnly() && !form->EStadsNamn->isReadOnly());
        form->ESkolNamn->setText(school);
        form->EStadsNamn->setText(QStringLiteral("Kiruna"));
        mtest::pressSave(*form);
        QCOMPARE(messages.texts,
                 refused ? QStringList{QStringLiteral("Skolans namn måste ha minst två tecken.")}
                         : QStringList{});
        // The game takes the file (a name under two characters would make it ignore it all).
        game::GameState game;
        QCOMPARE(common::ReadSettingsFile(inst.settingsPath(), game.Settings).outcome,
                 common::SettingsFileRead::Read);
        QCOMPARE(game.Settings.schoolName(), stored);
        // The town is saved in the refused rows too: a school name that is too short holds back
        // that one field and not the whole save.
        QCOMPARE(game.Settings.townName(), QStringLiteral("Kiruna"));
        QCOMPARE(form->LSkola->text(), stored);
    }

    void theStatisticsTakeTheWindowsWidth() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openUnlocked(inst);
        form->resize(1400, 800);
        // On this page the panel keeps its fixed width of 780 even in a window 1400 wide. Pages 6
        // and 7 stretch it to at least 1400 - 24 = 1376, and going back to page 3 must undo that.
        QCOMPARE(form->PBack->width(), 780);
        form->Book->setCurrentIndex(6);
        QVERIFY(form->PBack->width() >= 1400 - 24);
        form->Book->setCurrentIndex(7);
        QVERIFY(form->PBack->width() >= 1400 - 24);
        form->Book->setCurrentIndex(3);
        QCOMPARE(form->PBack->width(), 780);
    }

    // Qt's own dialogs (print, file, the buttons of questions) speak the manager's language where
    // the system has Qt's translations.
    void qtsDialogsSpeakTheManagersLanguage() {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The Swedish catalogue may be installed under either name, so the test is skipped only
        // when both are absent.
        if (!QFileInfo::exists(folder + QStringLiteral("/qt_sv.qm")) &&
            !QFileInfo::exists(folder + QStringLiteral("/qtbase_sv.qm"))) {
            QSKIP("Qt's Swedish translations are not installed (qt6-translations-l10n)");
        }
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe", "eng"});
        auto form = mtest::openUnlocked(inst);
        // translate() returns the source text when no loaded translator knows it. A result other
        // than "Print" therefore proves that the Swedish catalogue is in use, and getting "Print"
        // back after the switch proves that it no longer applies.
        const QString swedish = QCoreApplication::translate("QPrintDialog", "Print");
        QVERIFY2(swedish != QStringLiteral("Print"), qPrintable(swedish));
        form->Book->setCurrentIndex(4);
        form->RBeng->setChecked(true);
        mtest::pressSave(*form);
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
    }

    void stopClosesTheWindow() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        // The window is still locked here, yet it can be left without a code, and leaving it
        // writes no settings file.
        QVERIFY(form->BStop->isEnabled());
        QTest::mouseClick(form->BStop, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(!QFileInfo::exists(inst.settingsPath()));
    }
};

QTEST_MAIN(ManagerFormTest)
#include "test_manager_form.moc"
