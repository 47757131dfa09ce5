// The memory room's cards as a pupil reads them: each calculation with her language's sign for
// times, the same values whatever the sign.
#include "common/language_rules.h"
#include "room_fixture.h"
#include "rooms/logic/memory/memory_room.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;

// Opens the room once per language and compares each card's label with the text the game logic
// holds for it. That text writes times as "x" in every language, so only the label may differ.
class TestMemoryRoom : public QObject {
    Q_OBJECT
private slots:
    void cardsShowTheLanguagesTimesSign_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("times");
        QTest::newRow("English") << "eng" << "x";
        QTest::newRow("Swedish") << "swe" << "x";
        QTest::newRow("Danish") << "dan" << QString(QChar(common::kMultiplicationDot));
        QTest::newRow("Norwegian") << "nor" << QString(QChar(common::kMultiplicationDot));
    }
    void cardsShowTheLanguagesTimesSign() {
        QFETCH(QString, language);
        QFETCH(QString, times);
        testsupport::RoomFixture f;
        f.state.Settings.setLanguageCode(language);
        f.state.RoomNumber = 47;
        // The language is set before the room opens, and the QPointer turns null if the form is
        // deleted.
        QPointer<TFMem> room = RoomForm::open<TFMem>(
            f.services(), RoomEntry{RoomKind::Memory, QStringLiteral("RTmem"), {32}, false});
        QVERIFY(room);
        int multiplications = 0;
        for (int k = 0; k < memory::CardCount; ++k) {
            const QString logic = room->game().card(k).text;
            const QString shown = room->Labels[std::size_t(k)]->text();
            // Replacing works in place, so it runs on a copy: the search for "x" below still needs
            // the unchanged text.
            QCOMPARE(shown, QString(logic).replace(QLatin1Char('x'), times));
            if (logic.contains(QLatin1Char('x'))) {
                ++multiplications;
                QVERIFY2(shown.contains(times), qPrintable(shown));
            }
        }
        // Counted from the logic's text, so 13 holds for all four rows; it also stops the loop
        // passing with no multiplication dealt.
        QCOMPARE(multiplications, 13);
        room->close();
    }
};

QTEST_MAIN(TestMemoryRoom)
#include "test_memory_room.moc"
