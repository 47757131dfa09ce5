// The save and load dialog as a pupil uses it: typing a name and a code, real pupil files in a
// save folder and a mirror folder, the messages, and what the journey does after a fetch.
#include "common/date_time.h"
#include "common/record_files.h"
#include "hostile_files.h"
#include "platform/clock.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "shell/save_dialog.h"
#include "shell_fixture.h"

#include <QDirIterator>
#include <QFileSystemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

using namespace game;
using testsupport::ShellFixture;

namespace {

const char* const kFiles = R"(RTfiles
Name:
Code:
Drive:
Folder:
Room:
*
RTfilknapp
Save
Fetch
Change
Close
*
RTavsluta
Stop now?
Unsaved play is lost.
Yes
No
*
RTsparat
Saved!
xx
*
RTsparatannan
The save folder cannot be written.
Saved in %s instead.
*
RTspegelfel
No copy for the teacher!
xx
*
RThemtat
Fetched!
xx
*
RTbytt
Changed!
xx
*
RTfelkod
Wrong name or code!
xx
*
RTnofile
No such file!
xx
*
RTfelbytt
Only back!
xx
*
RTfelnamn
That name cannot be used.
xx
*
error9
Could not save or read.
Look at drive %s: please.
Look in %s please.
*
error10
No disk.
Put a disk in %s:.
*
)";

// A room in front while the dialog is used.
class Room : public platform::Form {
public:
    Room() { setObjectName(QStringLiteral("FRoom")); }
    int closes = 0;

protected:
    void FormClose() override { ++closes; }
};

QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    files.sort();
    return files;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DialogFixture {
    ShellFixture f;
    QTemporaryDir saveDir;
    QTemporaryDir mirrorDir;
    QString saveFolder;
    QString mirrorFolder;
    QPointer<Room> room;
    QStringList shownMessages;

    DialogFixture() {
        f.withMain();
        f.texts.MFiles = QString::fromLatin1(kFiles).split(QLatin1Char('\n'));
        // A folder of its own inside the temporary one, so that what lies beside it is the
        // test's alone (the system's temporary folder is shared with every other program).
        saveFolder = saveDir.path() + QStringLiteral("/saves/");
        QDir().mkpath(saveFolder);
        mirrorFolder = mirrorDir.path() + QLatin1Char('/');
        f.state.Settings.setSaveToHardDiskAllowed(true);
        f.state.Settings.setChangeFolderAllowed(true);
        f.state.Settings.setSavePath(saveFolder);
        f.state.Settings.setMirrorPath(mirrorFolder);
        registerSaveDialog(*f.shell);
        platform::Clock::setNow(46000.0);
        openRoom();
    }
    ~DialogFixture() {
        if (room) {
            room->close();
        }
        platform::Clock::reset();
    }

    void openRoom() {
        room = new Room;
        f.state.CurrentScreen = room;
        room->showForm();
    }

    TFFil* dialog() const {
        for (platform::Form* form : f.screen.openForms()) {
            if (auto* d = qobject_cast<TFFil*>(form)) {
                return d;
            }
        }
        return nullptr;
    }

    // Opens the dialog and runs `inside` while it shows; false when it never showed.
    bool run(SaveDialogMode mode, const std::function<void(TFFil&)>& inside) {
        bool seen = false;
        // The guard drops the call when the dialog never showed.
        QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            if (TFFil* d = dialog()) {
                seen = true;
                inside(*d);
                if (d->isOpen()) {
                    d->close();
                }
            }
        });
        f.shell->openers().saveDialog(mode);
        return seen;
    }

    // Types a name and a code and presses Enter in both boxes, as a pupil does.
    void typeNameAndCode(TFFil& d, const QString& name, const QString& code) {
        // The dialog keeps the last name; the pupil types over it.
        d.ENamn->clear();
        d.ENamn->setFocus();
        QTest::keyClicks(d.ENamn, name);
        QTest::keyClick(d.ENamn, Qt::Key_Return);
        QTest::keyClicks(d.EKod, code);
        QTest::keyClick(d.EKod, Qt::Key_Return);
    }
    // The message shown, then a key to take it away.
    QString takeMessage(TFFil& d) {
        if (!d.PMess->isVisible()) {
            return QString();
        }
        const QString text = d.MMess->toPlainText().trimmed();
        shownMessages << text;
        QTest::keyClick(d.EMessFing, Qt::Key_Space);
        return text;
    }

    bool save(const QString& name, const QString& code, QString* message = nullptr) {
        return run(SaveDialogMode::Save, [&](TFFil& d) {
            typeNameAndCode(d, name, code);
            const QString text = takeMessage(d);
            if (message != nullptr) {
                *message = text;
            }
        });
    }
};

} // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savingInRoomTenStoresNineAndFetchingResumesThere();
    void theWrongCodeNeverOverwrites();
    void theMirrorCopyFollowsThePupilsOwnFile();
    void aMirrorCopyThatFailsIsToldOnce();
    void aDamagedOrSpecialFileGivesOneMessage_data();
    void aDamagedOrSpecialFileGivesOneMessage();
    void aRefusedNameLeavesNoFileAnywhere_data();
    void aRefusedNameLeavesNoFileAnywhere();
    void aWriteFailingHalfWayKeepsTheEarlierFileAndShowsError9();
    void fetchingWithoutFileOrWithWrongCode();
    void changingRoomOnlyBack();
    void onlyDriveAWithoutDiskShowsError9();
    void onlyDriveAWritesThere();
    void aSaveFolderThatCannotBeWrittenSaysWhereThePositionWent();
    void endQuestionByKeys();
    void itOpensInTheSaveFolderWithTheNameFirst_data();
    void itOpensInTheSaveFolderWithTheNameFirst();
    void theToolShowsAFileSavedByTheGame();
};

void TestSaveDialog::savingInRoomTenStoresNineAndFetchingResumesThere() {
    DialogFixture t;
    // The play clock at its real pace, so the play times saved and read back do not depend on
    // how fast this machine runs the dialog.
    t.f.timing.setSpeed(1);
    GameState& s = t.f.state;
    s.RoomNumber = 10;
    s.StartTime = 46000.0 - 1.5 / 24; // 1 h 30 min of play
    s.PupilRecord.setSkipsLeft(3);
    s.PupilRecord.setRoomTitle(4, QStringLiteral("Multiplication"));
    s.PupilRecord.setRoomFailures(4, 2);
    QString message;
    QVERIFY(t.save(QStringLiteral("anna"), QStringLiteral("k1"), &message));
    QCOMPARE(message, QStringLiteral("Saved!"));
    // Names and codes are typed in upper case.
    const QString file = t.saveFolder + QStringLiteral("ANNA.zv3");
    common::PupilRecord saved;
    QVERIFY(common::ReadPupilFile(file, saved));
    QCOMPARE(saved.room(), 9);
    QCOMPARE(saved.pupilCode(), QStringLiteral("K1"));
    QCOMPARE(saved.skipsLeft(), 3);
    QCOMPARE(saved.roomResult(4).failures, 2);
    QCOMPARE(contents(t.mirrorFolder + QStringLiteral("ANNA.zv3")), contents(file));
    // Saving changes nothing of the game: the room goes on.
    QCOMPARE(s.RoomNumber, 10);
    QVERIFY(t.room && t.room->isOpen());

    // A day later, a new game in room 2 fetches the position.
    s.PupilRecord = common::PupilRecord::fresh();
    s.RoomNumber = 2;
    s.CorridorNext = true;
    platform::Clock::setNow(46001.0);
    s.StartTime = 46001.0 - 0.01;
    QVERIFY(t.run(SaveDialogMode::Fetch, [&](TFFil& d) {
        // The name list holds the saved pupil; a click copies the name.
        QCOMPARE(d.ListBox1->count(), 1);
        QCOMPARE(d.ListBox1->item(0)->text(), QStringLiteral("ANNA"));
        QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {},
                          d.ListBox1->visualItemRect(d.ListBox1->item(0)).center());
        QCOMPARE(d.ENamn->text(), QStringLiteral("ANNA"));
        QTest::keyClicks(d.EKod, QStringLiteral("k1"));
        QTest::keyClick(d.EKod, Qt::Key_Return);
        QVERIFY(d.MMess->toPlainText().contains(QStringLiteral("Fetched!\n\nRoom 9")));
        t.takeMessage(d);
        QVERIFY(!d.isOpen());
    }));
    QCOMPARE(s.RoomNumber, 9);
    QCOMPARE(s.ExitDirection, game::Exit::hemtat);
    QVERIFY(!s.CorridorNext);
    QVERIFY(t.room.isNull() || !t.room->isOpen());
    QCOMPARE(s.PupilRecord.skipsLeft(), 3);
    QCOMPARE(s.PupilRecord.roomResult(4).failures, 2);
    // The clock goes on from the saved play time: 1.30.00 at once.
    // (The test's clock runs fast: a few seconds pass while the dialog closes.)
    const double shown = common::daysToSeconds(platform::Clock::now() - s.StartTime);
    QVERIFY2(shown >= 90 * 60 && shown < 90 * 60 + 60, qPrintable(QString::number(shown)));
    QCOMPARE(qRound(common::daysToSeconds(s.ElapsedTime)) / 60, 90);
}

void TestSaveDialog::theWrongCodeNeverOverwrites() {
    DialogFixture t;
    t.f.state.RoomNumber = 6;
    QVERIFY(t.save(QStringLiteral("BO"), QStringLiteral("K1")));
    const QByteArray before = contents(t.saveFolder + QStringLiteral("BO.zv3"));
    const QByteArray mirrorBefore = contents(t.mirrorFolder + QStringLiteral("BO.zv3"));
    QVERIFY(!before.isEmpty());
    t.f.state.RoomNumber = 20;
    QString message;
    QVERIFY(t.save(QStringLiteral("BO"), QStringLiteral("K2"), &message));
    QCOMPARE(message, QStringLiteral("Wrong name or code!"));
    QCOMPARE(contents(t.saveFolder + QStringLiteral("BO.zv3")), before);
    QCOMPARE(contents(t.mirrorFolder + QStringLiteral("BO.zv3")), mirrorBefore);
    // The right code replaces it, mirror included.
    QVERIFY(t.save(QStringLiteral("BO"), QStringLiteral("K1"), &message));
    QCOMPARE(message, QStringLiteral("Saved!"));
    common::PupilRecord saved;
    QVERIFY(common::ReadPupilFile(t.saveFolder + QStringLiteral("BO.zv3"), saved));
    QCOMPARE(saved.room(), 19);
    QCOMPARE(contents(t.mirrorFolder + QStringLiteral("BO.zv3")),
             contents(t.saveFolder + QStringLiteral("BO.zv3")));
}

void TestSaveDialog::theMirrorCopyFollowsThePupilsOwnFile() {
    DialogFixture t;
    t.f.state.RoomNumber = 5;
    // The save folder goes away while the dialog is open: the pupil's own file cannot be
    // written, and so the mirror gets no copy of a position the pupil does not have.
    QVERIFY(t.run(SaveDialogMode::Save, [&](TFFil& d) {
        QVERIFY(QDir(t.saveFolder).removeRecursively());
        t.typeNameAndCode(d, QStringLiteral("CID"), QStringLiteral("K"));
        QVERIFY(!d.saved());
    }));
    QVERIFY(!QFileInfo::exists(t.mirrorFolder + QStringLiteral("CID.zv3")));
    QVERIFY(!QFileInfo::exists(t.saveFolder + QStringLiteral("CID.zv3")));
    // The advice names the folder: there is no drive C: to look at.
    QCOMPARE(t.f.messages.texts,
             QStringList{QStringLiteral("Could not save or read.\nLook in %1 please.")
                             .arg(QDir::toNativeSeparators(t.saveFolder))});
}

void TestSaveDialog::aMirrorCopyThatFailsIsToldOnce() {
    DialogFixture t;
    t.f.state.RoomNumber = 5;
    // The teacher's folder is gone (a share not mounted): the pupil's own save still stands.
    t.f.state.Settings.setMirrorPath(t.mirrorFolder + QStringLiteral("unmounted/"));
    QString first;
    QString second;
    QVERIFY(t.save(QStringLiteral("CID"), QStringLiteral("K"), &first));
    QVERIFY(t.save(QStringLiteral("CID"), QStringLiteral("K"), &second));
    QCOMPARE(first, QStringLiteral("Saved!\n\nNo copy for the teacher!"));
    QCOMPARE(second, QStringLiteral("Saved!"));
    QVERIFY(QFileInfo::exists(t.saveFolder + QStringLiteral("CID.zv3")));
    QVERIFY(t.f.messages.texts.isEmpty());
}

void TestSaveDialog::aDamagedOrSpecialFileGivesOneMessage_data() {
    QTest::addColumn<QString>("fixture"); // a file of the hostile folder, or "fifo" or "zero"
    QTest::addColumn<QString>("message");
    const QString open = QStringLiteral("Could not open the pupilfile (code Pupil 5)!");
    const QString fetch = QStringLiteral("Could not fetch the pupilfile (code Pupil 6)!");
    QTest::newRow("FIFO") << "fifo" << open;
    QTest::newRow("link to /dev/zero") << "zero" << open;
    QTest::newRow("truncated") << "truncated.zv3" << fetch;
    QTest::newRow("room 73") << "room73.zv3" << fetch;
    QTest::newRow("infinite time") << "infinite-start.zv3" << fetch;
}

void TestSaveDialog::aDamagedOrSpecialFileGivesOneMessage() {
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    DialogFixture t;
    t.f.state.RoomNumber = 12;
    const QString file = t.saveFolder + QStringLiteral("KIM.zv3");
    std::unique_ptr<testsupport::WatchedFifo> fifo;
    if (fixture == QLatin1String("fifo")) {
        fifo = std::make_unique<testsupport::WatchedFifo>(file);
        QVERIFY(fifo->made());
    } else if (fixture == QLatin1String("zero")) {
        QVERIFY(testsupport::linkToDevZero(file));
    } else {
        QVERIFY(QFile::copy(testsupport::hostileFile(QStringLiteral("pupil/") + fixture), file));
    }
    QString panel = QStringLiteral("none");
    QVERIFY(t.run(SaveDialogMode::Fetch, [&](TFFil& d) {
        t.typeNameAndCode(d, QStringLiteral("KIM"), QStringLiteral("KOD"));
        panel = t.takeMessage(d);
        QVERIFY(d.isOpen()); // nothing fetched: the dialog stays for another try
    }));
    QCOMPARE(t.f.messages.texts, QStringList{message});
    QCOMPARE(panel, QString()); // and no "wrong name or code" after it
    QCOMPARE(t.f.state.RoomNumber, 12);
    QVERIFY(t.room && t.room->isOpen());
    QVERIFY(!fifo || !fifo->readerWasStuck());
}

void TestSaveDialog::aRefusedNameLeavesNoFileAnywhere_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../EVIL";
    QTest::newRow("two points") << "..";
    QTest::newRow("separator") << "A/B";
    QTest::newRow("backslash") << "A\\B";
    QTest::newRow("reserved") << "CON";
    QTest::newRow("colon") << "C:X";
}

void TestSaveDialog::aRefusedNameLeavesNoFileAnywhere() {
    QFETCH(QString, name);
    DialogFixture t;
    t.f.state.RoomNumber = 5;
    const QString above = t.saveDir.path();
    const QStringList aboveBefore = QDir(above).entryList(QDir::Files);
    QString message;
    QVERIFY(t.run(SaveDialogMode::Save, [&](TFFil& d) {
        d.ENamn->setText(name); // typed as it stands (the box would upper-case letters only)
        QTest::keyClick(d.ENamn, Qt::Key_Return);
        QTest::keyClicks(d.EKod, QStringLiteral("K"));
        QTest::keyClick(d.EKod, Qt::Key_Return);
        message = t.takeMessage(d);
        QVERIFY(d.isOpen());
    }));
    QCOMPARE(message, QStringLiteral("That name cannot be used."));
    QVERIFY(filesUnder(t.saveFolder).isEmpty());
    QVERIFY(filesUnder(t.mirrorFolder).isEmpty());
    QCOMPARE(QDir(above).entryList(QDir::Files), aboveBefore);
    QVERIFY(filesUnder(t.f.state.ProgramFolder).isEmpty());
}

void TestSaveDialog::aWriteFailingHalfWayKeepsTheEarlierFileAndShowsError9() {
    DialogFixture t;
    t.f.state.RoomNumber = 8;
    QVERIFY(t.save(QStringLiteral("GUS"), QStringLiteral("K")));
    const QByteArray before = contents(t.saveFolder + QStringLiteral("GUS.zv3"));
    const QByteArray mirrorBefore = contents(t.mirrorFolder + QStringLiteral("GUS.zv3"));
    t.f.messages.texts.clear();
    t.f.state.RoomNumber = 30;
    bool savedFlag = true;
    QVERIFY(t.run(SaveDialogMode::Save, [&](TFFil& d) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = 1000; // every new file breaks off half-way
        setrlimit(RLIMIT_FSIZE, &limit);
        t.typeNameAndCode(d, QStringLiteral("GUS"), QStringLiteral("K"));
        setrlimit(RLIMIT_FSIZE, &old);
        savedFlag = d.saved();
        QVERIFY(!d.PMess->isVisible());
    }));
    QVERIFY(!savedFlag);
    QCOMPARE(contents(t.saveFolder + QStringLiteral("GUS.zv3")), before);
    QCOMPARE(contents(t.mirrorFolder + QStringLiteral("GUS.zv3")), mirrorBefore);
    QVERIFY2(
        t.f.messages.texts.contains(QStringLiteral("Could not save or read.\nLook in %1 please.")
                                        .arg(QDir::toNativeSeparators(t.saveFolder))),
        qPrintable(t.f.messages.texts.join(QLatin1Char('|'))));
    QVERIFY(t.room && t.room->isOpen());
}

void TestSaveDialog::fetchingWithoutFileOrWithWrongCode() {
    DialogFixture t;
    t.f.state.RoomNumber = 12;
    QVERIFY(t.save(QStringLiteral("DAN"), QStringLiteral("K1")));
    const auto fetch = [&](const QString& name, const QString& code) {
        QString message;
        t.run(SaveDialogMode::Fetch, [&](TFFil& d) {
            t.typeNameAndCode(d, name, code);
            message = t.takeMessage(d);
            QVERIFY(d.isOpen()); // nothing done: the dialog stays
        });
        return message;
    };
    QCOMPARE(fetch(QStringLiteral("EVA"), QStringLiteral("K1")), QStringLiteral("No such file!"));
    QCOMPARE(fetch(QStringLiteral("DAN"), QStringLiteral("K2")),
             QStringLiteral("Wrong name or code!"));
    QCOMPARE(t.f.state.RoomNumber, 12);
    QVERIFY(t.room && t.room->isOpen());
}

void TestSaveDialog::changingRoomOnlyBack() {
    DialogFixture t;
    t.f.state.RoomNumber = 10;
    QString message;
    QVERIFY(t.run(SaveDialogMode::ChangeRoom, [&](TFFil& d) {
        QVERIFY(d.PByta->isVisible());
        QTest::keyClicks(d.ERum, QStringLiteral("10"));
        QTest::keyClick(d.ERum, Qt::Key_Return);
        message = t.takeMessage(d);
        QVERIFY(d.isOpen());
    }));
    QCOMPARE(message, QStringLiteral("Only back!"));
    QVERIFY(t.run(SaveDialogMode::ChangeRoom, [&](TFFil& d) {
        QTest::keyClicks(d.ERum, QStringLiteral("4"));
        QTest::keyClick(d.ERum, Qt::Key_Return);
        QVERIFY(d.MMess->toPlainText().contains(QStringLiteral("Changed!\n\nRoom 4")));
        // The close button acts as the key does once the room is changed.
        QTest::mouseClick(d.BSteng, Qt::LeftButton);
    }));
    QCOMPARE(t.f.state.RoomNumber, 4);
    QCOMPARE(t.f.state.ExitDirection, game::Exit::bytt);
    QVERIFY(t.room.isNull() || !t.room->isOpen());
}

void TestSaveDialog::onlyDriveAWithoutDiskShowsError9() {
    DialogFixture t;
    t.f.state.Settings.setSaveToHardDiskAllowed(false);
    const bool shown = t.run(SaveDialogMode::Save, [](TFFil&) {});
    // The dialog is created on the first opening; tell it there is no stick and try again.
    Q_UNUSED(shown);
    TFFil* d = t.f.screen.stage()->findChild<TFFil*>();
    QVERIFY(d != nullptr);
    d->setRemovableVolume([] { return QStringLiteral("/nonexistent-stick/"); });
    t.f.messages.texts.clear();
    QVERIFY(!t.run(SaveDialogMode::Save, [](TFFil&) {}));
    QCOMPARE(t.f.messages.texts,
             QStringList{QStringLiteral("Could not save or read.\nLook at drive A: please.")});
}

void TestSaveDialog::onlyDriveAWritesThere() {
    DialogFixture t;
    QTemporaryDir stick;
    t.run(SaveDialogMode::Save, [](TFFil&) {});
    TFFil* d = t.f.screen.stage()->findChild<TFFil*>();
    QVERIFY(d != nullptr);
    const QString stickRoot = stick.path() + QLatin1Char('/');
    d->setRemovableVolume([stickRoot] { return stickRoot; });
    t.f.state.Settings.setSaveToHardDiskAllowed(false);
    t.f.state.RoomNumber = 3;
    QVERIFY(t.run(SaveDialogMode::Save, [&](TFFil& dialog) {
        QVERIFY(!dialog.DirBox1->isVisible());
        QCOMPARE(dialog.folder(), stickRoot);
        t.typeNameAndCode(dialog, QStringLiteral("EVA"), QStringLiteral("K"));
        t.takeMessage(dialog);
    }));
    QVERIFY(QFileInfo::exists(stickRoot + QStringLiteral("EVA.zv3")));
    QVERIFY(!QFileInfo::exists(t.saveFolder + QStringLiteral("EVA.zv3")));
}

void TestSaveDialog::aSaveFolderThatCannotBeWrittenSaysWhereThePositionWent() {
    DialogFixture t;
    // A folder nobody may write to (a missing one fails for every user, root too).
    t.f.state.Settings.setSavePath(t.saveFolder + QStringLiteral("gone/"));
    t.f.state.RoomNumber = 4;
    QString message;
    QVERIFY(t.save(QStringLiteral("DAN"), QStringLiteral("K"), &message));
    const QString used = t.f.state.ProgramFolder;
    QVERIFY(QFileInfo::exists(used + QStringLiteral("DAN.zv3")));
    QCOMPARE(message, QStringLiteral("The save folder cannot be written.\nSaved in ") +
                          QDir::toNativeSeparators(used) + QStringLiteral(" instead.\n\nSaved!"));

    // Said once a game.
    QVERIFY(t.save(QStringLiteral("DAN"), QStringLiteral("K"), &message));
    QCOMPARE(message, QStringLiteral("Saved!"));
    // Where the save folder can be written, the saved message is all.
    t.f.state.Settings.setSavePath(t.saveFolder);
    QVERIFY(t.save(QStringLiteral("DAN"), QStringLiteral("K"), &message));
    QCOMPARE(message, QStringLiteral("Saved!"));
}

void TestSaveDialog::itOpensInTheSaveFolderWithTheNameFirst_data() {
    QTest::addColumn<bool>("withStick");
    QTest::newRow("the save folder alone") << false;
    QTest::newRow("and a memory stick") << true;
}

void TestSaveDialog::itOpensInTheSaveFolderWithTheNameFirst() {
    // Two pupils one after the other: each time the dialog shows the save folder (not the
    // disk's root) and the name box, the last name selected so that typing replaces it.
    QFETCH(bool, withStick);
    DialogFixture t;
    QTemporaryDir stick;
    QDir(t.saveFolder).mkdir(QStringLiteral("class4a"));
    t.run(SaveDialogMode::Save, [](TFFil&) {});
    TFFil* d = t.f.screen.stage()->findChild<TFFil*>();
    QVERIFY(d != nullptr);
    const QString stickRoot = stick.path() + QLatin1Char('/');
    d->setRemovableVolume([withStick, stickRoot] { return withStick ? stickRoot : QString(); });
    QVERIFY(t.save(QStringLiteral("anna"), QStringLiteral("k1")));
    const QStringList expectedPlaces =
        withStick ? QStringList{t.saveFolder, stickRoot} : QStringList{t.saveFolder};
    for (const QString& pupil : {QStringLiteral("BO"), QStringLiteral("CILLA")}) {
        QVERIFY(t.run(SaveDialogMode::Save, [&](TFFil& dialog) {
            QTRY_COMPARE(dialog.focusWidget(), dialog.ENamn);
            QCOMPARE(dialog.ENamn->selectedText(), dialog.ENamn->text());
            QVERIFY(!dialog.ENamn->text().isEmpty());
            QCOMPARE(dialog.folder(), t.saveFolder);
            QStringList places;
            for (int i = 0; i < dialog.DriveComboBox1->count(); ++i) {
                places << dialog.DriveComboBox1->itemData(i).toString();
            }
            QCOMPARE(places, expectedPlaces);
            QCOMPARE(dialog.DriveComboBox1->currentData().toString(), t.saveFolder);
            // The folder list shows what lies in the save folder, nothing of the disk beside it.
            QTRY_COMPARE(dialog.DirBox1->folder(), t.saveFolder);
            const QModelIndex root = dialog.DirBox1->rootIndex();
            QCOMPARE(QDir::cleanPath(root.data(QFileSystemModel::FilePathRole).toString()),
                     QDir::cleanPath(t.saveFolder));
            QTRY_COMPARE(dialog.DirBox1->model()->rowCount(root), 1);
            QCOMPARE(dialog.DirBox1->model()->index(0, 0, root).data().toString(),
                     QStringLiteral("class4a"));
            // Her own name, typed straight away, replaces the last one.
            QTest::keyClicks(dialog.ENamn, pupil);
            QCOMPARE(dialog.ENamn->text(), pupil);
            QTest::keyClick(dialog.ENamn, Qt::Key_Return);
            QTest::keyClicks(dialog.EKod, QStringLiteral("K2"));
            QTest::keyClick(dialog.EKod, Qt::Key_Return);
            t.takeMessage(dialog);
        }));
        QVERIFY(QFileInfo::exists(t.saveFolder + pupil + QStringLiteral(".zv3")));
    }
}

void TestSaveDialog::endQuestionByKeys() {
    DialogFixture t;
    int ended = 0;
    t.f.shell->openers().rooms[RoomKind::GameEnd] = [&](const RoomEntry&) { ++ended; };
    QVERIFY(t.run(SaveDialogMode::End, [&](TFFil& d) {
        QVERIFY(d.PAvsluta->isVisible());
        QCOMPARE(d.LAv1->text(), QStringLiteral("Stop now?"));
        QTest::keyClick(d.EKeySensor, Qt::Key_N);
        QVERIFY(!d.isOpen());
    }));
    QCOMPARE(ended, 0);
    QVERIFY(
        t.run(SaveDialogMode::End, [&](TFFil& d) { QTest::keyClick(d.EKeySensor, Qt::Key_Y); }));
    QCOMPARE(ended, 1);
}

void TestSaveDialog::theToolShowsAFileSavedByTheGame() {
    DialogFixture t;
    GameState& s = t.f.state;
    s.RoomNumber = 13;
    s.StartTime = 46000.0 - (2.0 + 5.0 / 60) / 24; // 2 h 5 min of play
    s.PupilRecord.setSkipsLeft(2);
    s.PupilRecord.setRoomTitle(7, QStringLiteral("Addition"));
    s.PupilRecord.setRoomFailures(7, 1);
    QVERIFY(t.save(QStringLiteral("FIA"), QStringLiteral("K")));
    QProcess tool;
    tool.start(QStringLiteral(ZORVATH_TOOL_EXE), {QStringLiteral("records"), QStringLiteral("show"),
                                                  t.saveFolder + QStringLiteral("FIA.zv3")});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitCode(), 0);
    const QJsonObject shown = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
    QCOMPARE(shown.value(QStringLiteral("room")).toInt(), 12);
    QCOMPARE(shown.value(QStringLiteral("playedSeconds")).toInt() / 60, 2 * 60 + 5);
    QCOMPARE(shown.value(QStringLiteral("skipsLeft")).toInt(), 2);
    QVERIFY(!shown.value(QStringLiteral("savingTimeText")).toString().isEmpty());
    const QJsonObject room7 = shown.value(QStringLiteral("roomResults")).toArray().at(6).toObject();
    QCOMPARE(room7.value(QStringLiteral("title")).toString(), QStringLiteral("Addition"));
    QCOMPARE(room7.value(QStringLiteral("failures")).toInt(), 1);
}

QTEST_MAIN(TestSaveDialog)
#include "test_save_dialog.moc"
