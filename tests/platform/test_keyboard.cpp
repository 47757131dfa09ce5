// The keyboard of a virtual screen: only the screen in front gets keys and the focus, its
// global keys are asked once for every key, and when it closes the keyboard goes back to the
// control of the screen behind.
#include "platform/form.h"
#include "platform/keyboard.h"
#include "platform/virtual_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// A screen with two edit boxes and a label; F1 is its command, every key it is asked about is
// counted, and the keys that reach the form itself are kept.
class Screen : public platform::Form {
public:
    explicit Screen(const QString& name, bool tabMoves = true) : tabMoves_(tabMoves) {
        setObjectName(name);
        first = new QLineEdit(PBack);
        first->setObjectName(name + QStringLiteral(".first"));
        first->setGeometry(10, 10, 100, 30);
        second = new QLineEdit(PBack);
        second->setObjectName(name + QStringLiteral(".second"));
        second->setGeometry(10, 60, 100, 30);
        label = new QLabel(QStringLiteral("12 + 3 ="), PBack);
        label->setGeometry(200, 10, 100, 30);
    }
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QLabel* label = nullptr;
    QList<int> asked;    // keys the keyboard asked the global keys about
    QList<int> formKeys; // keys that reached the form

    bool globalKey(const QKeyEvent& event) override {
        asked.append(event.key());
        return event.key() == Qt::Key_F1;
    }
    bool tabMovesFocus() const override { return tabMoves_; }

protected:
    void keyPressEvent(QKeyEvent* event) override { formKeys.append(event->key()); }

private:
    bool tabMoves_;
};

struct Game {
    platform::VirtualScreen screen;
    Game() {
        screen.resize(1024, 768);
        screen.show();
        QApplication::setActiveWindow(&screen);
        screen.setFocus();
    }
    QWidget* focus() const { return screen.stage()->focusWidget(); }
    platform::Keyboard& keyboard() { return screen.keyboard(); }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Wherever a key is sent (the control in front, a control of the screen behind, a label in
    // front that lets it go up to its form, the bare stage), the front screen's global keys see
    // it once, a command goes no further, and what is typed lands in front.
    void keysGoOnlyToTheScreenInFront_data() {
        QTest::addColumn<QString>("sentTo");
        QTest::addColumn<QString>("typedInFront");
        QTest::addColumn<QList<int>>("formKeys");
        QTest::newRow("the control in front") << "front" << "7" << QList<int>{};
        QTest::newRow("a control behind") << "behind" << "7" << QList<int>{};
        QTest::newRow("the bare stage") << "stage" << "7" << QList<int>{};
        QTest::newRow("a label in front") << "label" << "" << QList<int>{Qt::Key_7};
    }
    void keysGoOnlyToTheScreenInFront() {
        QFETCH(QString, sentTo);
        QFETCH(QString, typedInFront);
        QFETCH(QList<int>, formKeys);
        Game g;
        auto* behind = new Screen(QStringLiteral("behind"));
        behind->showForm();
        behind->first->setFocus();
        auto* front = new Screen(QStringLiteral("front"));
        front->showForm();
        front->first->setFocus();
        QCOMPARE(g.keyboard().front(), front);
        QWidget* receiver = sentTo == QLatin1String("front")    ? front->first
                            : sentTo == QLatin1String("behind") ? behind->first
                            : sentTo == QLatin1String("label")  ? front->label
                                                                : g.screen.stage();
        QTest::keyClick(receiver, Qt::Key_F1);
        QTest::keyClick(receiver, Qt::Key_7);
        QCOMPARE(front->asked, (QList<int>{Qt::Key_F1, Qt::Key_7}));
        QVERIFY(behind->asked.isEmpty());
        QCOMPARE(front->first->text(), typedInFront);
        QVERIFY(behind->first->text().isEmpty());
        QCOMPARE(front->formKeys, formKeys);
        QVERIFY(behind->formKeys.isEmpty());
        front->close();
        behind->close();
    }

    // A control behind the screen in front given the focus (as a room's timer does while a
    // dialog shows) leaves it in front, where the edit box keeps its selection; it gets it when
    // the screens in front of it have closed, whichever closes first.
    void theKeyboardGoesBackAsTheScreensInFrontClose() {
        Game g;
        auto* room = new Screen(QStringLiteral("room"));
        room->showForm();
        room->first->setFocus();
        auto* dialog = new Screen(QStringLiteral("dialog"));
        dialog->showForm();
        dialog->first->setText(QStringLiteral("ANNA"));
        dialog->first->setFocus();
        dialog->first->selectAll();
        room->second->setFocus();
        QCOMPARE(g.focus(), dialog->first);
        QCOMPARE(dialog->first->selectedText(), QStringLiteral("ANNA"));
        QTest::keyClicks(&g.screen, QStringLiteral("12"));
        QCOMPARE(dialog->first->text(), QStringLiteral("12"));
        QVERIFY(room->second->text().isEmpty());

        auto* message = new Screen(QStringLiteral("message"));
        message->showForm();
        QCOMPARE(g.focus(), message);
        // The dialog closes under the message: the message keeps the keyboard.
        dialog->close();
        QCOMPARE(g.focus(), message);
        message->close();
        QCOMPARE(g.focus(), room->second);
        QCOMPARE(g.keyboard().front(), room);
        room->close();
        QVERIFY(g.keyboard().front() == nullptr);
    }

    // Tab goes round the controls of the screen in front, never to one behind; a screen that
    // keeps its keyboard keeps it. A control hidden while it holds the keyboard leaves it in
    // front.
    void tabAndHidingMoveTheKeyboardOnlyInFront_data() {
        QTest::addColumn<bool>("tabMoves");
        QTest::addColumn<QString>("afterTab");
        QTest::addColumn<QString>("afterSecondTab");
        QTest::newRow("Tab moves") << true << "front.second"
                                   << "front.first";
        QTest::newRow("Tab stays") << false << "front.first"
                                   << "front.first";
    }
    void tabAndHidingMoveTheKeyboardOnlyInFront() {
        QFETCH(bool, tabMoves);
        QFETCH(QString, afterTab);
        QFETCH(QString, afterSecondTab);
        Game g;
        auto* behind = new Screen(QStringLiteral("behind"));
        behind->showForm();
        auto* front = new Screen(QStringLiteral("front"), tabMoves);
        front->showForm();
        front->first->setFocus();
        QTest::keyClick(&g.screen, Qt::Key_Tab);
        QCOMPARE(g.focus()->objectName(), afterTab);
        QTest::keyClick(&g.screen, Qt::Key_Tab);
        QCOMPARE(g.focus()->objectName(), afterSecondTab);

        front->first->setFocus();
        front->first->hide();
        QVERIFY(g.focus() == front || front->isAncestorOf(g.focus()));
        QTest::keyClick(&g.screen, Qt::Key_A);
        QCOMPARE(front->asked.last(), int(Qt::Key_A));
        QVERIFY(behind->first->text().isEmpty() && behind->second->text().isEmpty());
        front->close();
        behind->close();
    }

    // A click on the black bars beside the stage (a display wider than the game) leaves the
    // keyboard where it was.
    void aClickBesideTheStageKeepsTheKeyboard() {
        Game g;
        g.screen.resize(2048, 768);
        auto* front = new Screen(QStringLiteral("front"));
        front->showForm();
        front->first->setFocus();
        QTest::keyClick(&g.screen, Qt::Key_1);
        QTest::mouseClick(g.screen.viewport(), Qt::LeftButton, {}, QPoint(20, 300));
        QTest::keyClick(&g.screen, Qt::Key_2);
        QCOMPARE(front->first->text(), QStringLiteral("12"));
        front->close();
    }

    // With no screen open the keys are the game's: its global keys see each once.
    void withNoScreenOpenTheGameKeysAreAsked() {
        Game g;
        QList<int> asked;
        g.keyboard().setGlobalKeys([&asked](const QKeyEvent& e) {
            asked.append(e.key());
            return e.key() == Qt::Key_F12;
        });
        QWidget main(g.screen.stage());
        main.setGeometry(0, 0, 1024, 768);
        main.show();
        g.keyboard().setBase(&main);
        g.keyboard().focusFront();
        QCOMPARE(g.focus(), &main);
        QTest::keyClick(&g.screen, Qt::Key_F12);
        QTest::keyClick(&main, Qt::Key_A);
        QCOMPARE(asked, (QList<int>{Qt::Key_F12, Qt::Key_A}));
        g.keyboard().setGlobalKeys(nullptr);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
