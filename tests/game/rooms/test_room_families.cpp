// The game's registry of room families: each family once, each kind of the room table opened by
// one family at most, and each renderer state named once and played in a room of its family.
#include "app/room_families.h"
#include "rooms/kit/room_family.h"
#include "shell/room_table.h"

#include <QSet>
#include <QTest>
#include <map>

using namespace game;

// Walks the real registry rather than a made-up one, so a newly added family, kind or sample is
// checked without a change here.
class TestRoomFamilies : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pointers and names are checked separately, since two different families could still share a
    // name.
    void eachFamilyOnceAndEachKindOnce() {
        QSet<const RoomFamily*> seen;
        QSet<QString> names;
        std::map<RoomKind, QString> opener;
        for (const RoomFamily* family : roomFamilies()) {
            QVERIFY2(!seen.contains(family), qPrintable(family->name + " is listed twice"));
            seen.insert(family);
            QVERIFY2(!names.contains(family->name), qPrintable(family->name));
            names.insert(family->name);
            QVERIFY(family->open);
            for (const RoomKind kind : family->kinds) {
                // emplace leaves an existing entry alone, so on a clash the message can name the
                // family that came first as well as the second. A kind repeated within one family
                // fails too.
                const auto [at, added] = opener.emplace(kind, family->name);
                QVERIFY2(added, qPrintable(QStringLiteral("%1 opened by %2 and %3")
                                               .arg(QLatin1String(roomKindName(kind)), at->second,
                                                    family->name)));
                QCOMPARE(familyOf(kind), family);
            }
        }
    }

    void samplesNamedOnceInRoomsOfTheirFamily() {
        // Kept outside the family loop, so a sample name must be unique across all families.
        QSet<QString> names;
        for (const RoomFamily* family : roomFamilies()) {
            for (const RoomSample& sample : family->samples) {
                QVERIFY2(!names.contains(sample.name), qPrintable(sample.name));
                names.insert(sample.name);
                const std::optional<RoomEntry> entry = roomFor(sample.room, sample.way);
                // Must come before the next line: a failed check leaves the test, so an empty
                // entry is not dereferenced.
                QVERIFY2(entry.has_value(), qPrintable(sample.name));
                QVERIFY2(familyOf(entry->kind) == family, qPrintable(sample.name));
            }
        }
    }
};

QTEST_MAIN(TestRoomFamilies)
#include "test_room_families.moc"
