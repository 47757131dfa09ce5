// The sequences room as a pupil sees a right answer: the firework plays and, burnt out, goes;
// no firework burns over the words and numbers of a task, in any language.
#include "common/language_codes.h"
#include "common/text_file.h"
#include "dist_game.h"
#include "platform/anim_strip.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "room_fixture.h"
#include "rooms/geometry/prefixes/prefix_room.h"
#include "rooms/kit/answer_box.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;

namespace {

// Where a label draws its text, in its parent's coordinates; empty when it shows none.
QRect textRect(const QLabel* label) {
    if (!label->isVisible() || label->text().isEmpty()) {
        return {};
    }
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect(), flags, label->text())
        .translated(label->pos());
}

// What overlaps: each firework against each text shown, told in words.
QStringList overlaps(const TFPrefix& room, const QString& when) {
    QStringList found;
    for (const QLabel* l :
         {room.LVisa, room.LQuest1, room.LQuest2, room.LQuest3, room.LSvar, room.LRumsNamn}) {
        const QRect text = textRect(l);
        for (const platform::AnimStrip* strip : room.Animates) {
            if (text.intersects(strip->geometry())) {
                found << QStringLiteral("%1: %2 over \"%3\"")
                             .arg(when, strip->objectName(), l->text());
            }
        }
    }
    return found;
}

} // namespace

class TestPrefixRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBurntOutFireworkLeavesNothingBehind() {
        testsupport::RoomFixture f;
        f.texts.MGeom = QStringList{"RTfoljd1", "What comes next?", "4 8 12 16 ?", "*"};
        f.state.RoomNumber = 34;
        // The reward strip: 21 frames of 128 pixels.
        QDir().mkpath(f.inRoot("pic"));
        QImage strip(128 * 21, 128, QImage::Format_RGB32);
        strip.fill(Qt::yellow);
        QVERIFY(strip.save(f.inRoot("pic/zor409.bmp")));
        QPointer<TFPrefix> room =
            TFPrefix::open(f.services(), RoomEntry{RoomKind::PrefixesSequences, "RTfoljd1", {}, false});
        QVERIFY(room);
        room->ESvar->setText(room->round().task().answers[0]);
        Q_EMIT room->ESvar->keyDown(platform::vk::Return, 0);
        platform::AnimStrip* firework = room->Animates[0];
        QVERIFY(firework->isVisibleTo(room));
        QVERIFY(firework->isRunning());
        QTRY_VERIFY(!firework->isVisibleTo(room));
        room->close();
    }

    // Each firework's place, once a right answer has placed them all, against the task's texts:
    // while a task is asked (a firework of the task before may still burn), once it is
    // answered, and in the closing show.
    void fireworksStayClearOfTheTexts_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : common::languageCodes()) {
            QTest::newRow(qPrintable(code)) << code;
        }
    }
    void fireworksStayClearOfTheTexts() {
        ZORVATH_NEEDS_RESOURCES();
        QFETCH(QString, language);
        QStringList found;
        for (const char* key : {"RTfoljd1", "RTfoljd2"}) {
            testsupport::DistGame game(language, true);
            game.timing.setSpeed(1000);
            game.shell->openers().rules = [&game](const QString& roomKey, int) {
                game.state.RoomTitle =
                    common::entryLine(game.texts.lookup(QStringLiteral("rules.txt"), roomKey), 0);
            };
            game.state.RoomNumber = QLatin1String(key) == QLatin1String("RTfoljd1") ? 34 : 69;
            QPointer<TFPrefix> room = TFPrefix::open(
                GameComposition::of(*game.shell)->services(),
                RoomEntry{RoomKind::PrefixesSequences, QString::fromLatin1(key), {}, false});
            QVERIFY(room);
            QVERIFY(!room->LRumsNamn->text().isEmpty());
            for (int task = 1; task <= 6; ++task) {
                const QString at = QStringLiteral("%1 task %2").arg(QLatin1String(key)).arg(task);
                QCOMPARE(room->round().task().number, task);
                QVERIFY(room->LVisa->text().contains(QLatin1Char('?')));
                if (task > 1) {
                    found << overlaps(*room, at + QStringLiteral(" asked"));
                }
                room->ESvar->setText(room->round().task().answers[0]);
                Q_EMIT room->ESvar->keyUp(room->ESvar->text());
                Q_EMIT room->ESvar->keyDown(platform::vk::Return, 0);
                if (task < 6) {
                    QVERIFY(room->Animates[std::size_t(task - 1)]->isVisibleTo(room));
                    found << overlaps(*room, at + QStringLiteral(" answered"));
                    Q_EMIT room->EReturn->proceed();
                }
            }
            // Solved: the closing show brings three fireworks towards the middle.
            QTRY_VERIFY(room.isNull() || !room->isOpen() || room->Animates[2]->isVisibleTo(room));
            if (room && room->isOpen()) {
                found << overlaps(*room, QLatin1String(key) + QStringLiteral(" closing show"));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPrefixRoom)
#include "test_prefix_room.moc"
