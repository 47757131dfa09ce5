// The cipher room as a pupil types: a capital typed with Shift is one try, whatever keys go
// down and up around it.
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/cipher/cipher_room.h"

#include <QPointer>
#include <QTest>

using namespace game;

class TestCipherRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCapitalTypedWithShiftIsOneTry_data() {
        QTest::addColumn<bool>("inWord");
        QTest::newRow("a letter of the word") << true;
        QTest::newRow("a letter it lacks") << false;
    }
    void aCapitalTypedWithShiftIsOneTry() {
        QFETCH(bool, inWord);
        testsupport::RoomFixture f;
        testsupport::RecordingServices services{f.services()};
        f.texts.MGeom = QStringList{"RTchiffer", "Tries:", "*"};
        f.state.RoomNumber = 49;
        QPointer<TFChiff> room = qobject_cast<TFChiff*>(
            RoomForm::open<TFChiff>(services, RoomEntry{RoomKind::Cipher, "RTchiffer", {1}, false}));
        QVERIFY(room);
        const QString word = room->puzzle().word();
        QVERIFY(!word.isEmpty());
        QChar letter = word.front();
        if (!inWord) {
            for (const QChar c : QStringLiteral("QJZWXY")) {
                if (!word.contains(c)) {
                    letter = c;
                    break;
                }
            }
        }
        const int before = room->puzzle().triesLeft();
        AnswerBox* box = room->ESvar;
        const auto key = Qt::Key(Qt::Key_A + (letter.unicode() - u'A'));
        // Shift held, the letter pressed and let go, Shift let go.
        QTest::keyPress(box, Qt::Key_Shift);
        QTest::keyPress(box, key, Qt::ShiftModifier);
        QTest::keyRelease(box, key, Qt::ShiftModifier);
        QTest::keyRelease(box, Qt::Key_Shift);
        QCOMPARE(room->puzzle().triesLeft(), before - 1);
        QCOMPARE(room->puzzle().shown().contains(letter), inWord);
        // Caps Lock alone costs nothing either.
        QTest::keyClick(box, Qt::Key_CapsLock);
        QCOMPARE(room->puzzle().triesLeft(), before - 1);
        room->close();
    }
};

QTEST_MAIN(TestCipherRoom)
#include "test_cipher_room.moc"
