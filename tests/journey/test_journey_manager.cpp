// What the teacher sets in the manager's window, as the game then shows it to the pupil.
#include "common/record_files.h"
#include "common/settings_record.h"
#include "journey/corridor_screen.h"
#include "journey/movie_screen.h"
#include "journey_fixture.h"
#include "manager/manager_form.h"
#include "platform/form.h"
#include "room_pupils.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/room_table.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

using testsupport::JourneyPlayer;
using testsupport::PlayedGame;
using testsupport::Steps;
using testsupport::writeSavedPosition;

namespace {

// Keys go where the manager's window has put the keyboard, as a teacher's do.
void typeInManager(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClicks(focus, text);
}
void pressInManager(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key);
}
// The notebook's tab of the page that holds the control, clicked.
void clickTabOf(QTabWidget* book, QWidget* control) {
    int page = -1;
    for (int i = 0; i < book->count(); ++i) {
        if (book->widget(i)->isAncestorOf(control)) {
            page = i;
        }
    }
    QVERIFY(page >= 0);
    QTabBar* bar = book->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    QCOMPARE(book->currentIndex(), page);
    QVERIFY(control->isVisible());
}

} // namespace

class TestJourneyManager : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void whatTheManagersWindowSavesTheGameShows();
};

// The teacher sets up a new installation in the manager's window with the keyboard and the
// mouse: a first access code, two hours of play less, English. The game started afterwards on
// that installation speaks English, shows the school the installer wrote, and counts the time
// left from the new maximum.
void TestJourneyManager::whatTheManagersWindowSavesTheGameShows() {
    PlayedGame played;
    const QString root = played.installation.root;
    // As the package's installer leaves it: the school named, no access code yet.
    common::SettingsRecord installed = common::SettingsRecord::gameDefaults(root);
    QCOMPARE(installed.setSchoolName(QStringLiteral("Solskolan")), common::TextFit::Fits);
    QCOMPARE(installed.setTownName(QStringLiteral("Lund")), common::TextFit::Fits);
    QVERIFY(common::WriteSettingsFile(root + common::settingsFileName(), installed));
    QCOMPARE(installed.languageCode(), QStringLiteral("swe"));
    QCOMPARE(installed.maximumTime(), 6);
    writeSavedPosition(played.file("EMMA"), 5, 30);

    {
        manager::ManagerServices services;
        services.firstCdRom = [] { return QString(); };
        services.currentFolder = [root] { return root; };
        manager::TFManager form(root, services);
        form.resize(1024, 740);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // No code stored: the panel asks for a new one, typed twice.
        QVERIFY(form.locked());
        QTRY_COMPARE(QApplication::focusWidget(), form.ECode);
        typeInManager(QStringLiteral("sfinx42"));
        pressInManager(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.ERepeat);
        typeInManager(QStringLiteral("sfinx42"));
        pressInManager(Qt::Key_Return);
        QTest::mouseClick(form.BSetCode, Qt::LeftButton);
        QVERIFY(!form.locked());

        clickTabOf(form.Book, form.EMaxTime);
        QTest::mouseClick(form.EMaxTime, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form.EMaxTime);
        pressInManager(Qt::Key_End);
        pressInManager(Qt::Key_Backspace);
        pressInManager(Qt::Key_Backspace);
        typeInManager(QStringLiteral("4"));
        QCOMPARE(form.EMaxTime->text(), QStringLiteral("4"));

        clickTabOf(form.Book, form.RBeng);
        // On its round indicator: the button is as wide as its column, its middle is blank.
        QStyleOptionButton indicator;
        indicator.initFrom(form.RBeng);
        QTest::mouseClick(
            form.RBeng, Qt::LeftButton, {},
            form.RBeng->style()
                ->subElementRect(QStyle::SE_RadioButtonIndicator, &indicator, form.RBeng)
                .center());
        QVERIFY(form.RBeng->isChecked());
        QTest::mouseClick(form.BSpara, Qt::LeftButton);
        QTest::mouseClick(form.BStop, Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
    QVERIFY2(played.messages.texts.isEmpty(),
             qPrintable(played.messages.texts.join(QLatin1Char('|'))));

    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    QString message;
    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.then(QStringLiteral("the start screen in English, with the school"), [&pupil] {
        return pupil.screenShows(QStringLiteral("The Pyramid of Zorvath")) &&
               pupil.screenShows(QStringLiteral("Solskolan")) &&
               pupil.screenShows(QStringLiteral("Lund"));
    });
    pupil.thenCheck(QStringLiteral("no Swedish title"),
                    [&pupil] { return !pupil.screenShows(QStringLiteral("Zorvaths pyramid")); });
    pupil.thenPress(Qt::Key_Space);
    steps.intoRoom(1);
    steps.fetch(QStringLiteral("EMMA"), &message);
    pupil.thenWaitFor(QStringLiteral("FResult"));
    // Thirty minutes played of four hours: 3 h 29 or 30 min left as the results screen shows it
    // (5 h 29 or 30 under the installer's six).
    pupil.then(QStringLiteral("the time left of four hours"), [&pupil] {
        static const QRegularExpression left(QStringLiteral("^0?3\\.(29|30)\\.\\d\\d$"));
        for (QLabel* l : pupil.visibleLabels()) {
            if (left.match(l->text()).hasMatch()) {
                return true;
            }
        }
        return false;
    });
    pupil.thenPress(Qt::Key_Space);
    pupil.then(QStringLiteral("results closed"),
               [&pupil] { return pupil.frontName() != QLatin1String("FResult"); });
    steps.settle();

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 120000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(played.session.state().Settings.languageCode(), QStringLiteral("eng"));
}

QTEST_MAIN(TestJourneyManager)
#include "test_journey_manager.moc"
