// The sequences room as a pupil sees a right answer: the firework plays and, burnt out, goes.
#include "platform/anim_strip.h"
#include "platform/virtual_keys.h"
#include "room_fixture.h"
#include "rooms/geometry/prefixes/prefix_room.h"
#include "rooms/kit/answer_box.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>

using namespace game;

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
};

QTEST_MAIN(TestPrefixRoom)
#include "test_prefix_room.moc"
