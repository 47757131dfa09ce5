// The game's registry of room families: each family once, each kind of the room table opened by
// one family at most, each renderer state named once and played in a room of its family, and
// what each family loads in the manifest that zorvath-tool checks installations against.
#include "app/game_manifest.h"
#include "app/room_families.h"
#include "rooms/kit/room_family.h"
#include "shell/room_table.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <map>

using namespace game;

class TestRoomFamilies : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
            QVERIFY2(family->resources != nullptr, qPrintable(family->name));
            for (const RoomKind kind : family->kinds) {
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

    // The manifest is made from the families' build lines, the registry by hand: a family
    // registered but built without its resources would go unchecked in an installation.
    void everyFamilysResourcesInTheManifest() {
        const ResourceManifest& manifest = resourceManifest();
        const auto has = [](const auto& list, const char* name) {
            return std::any_of(list.begin(), list.end(),
                               [name](const auto& r) { return qstrcmp(r.name, name) == 0; });
        };
        const auto hasEntry = [&](const TextEntryNeed& need) {
            return std::any_of(manifest.textEntries.begin(), manifest.textEntries.end(),
                               [&](const TextEntryNeed& e) {
                                   return qstrcmp(e.file, need.file) == 0 &&
                                          qstrcmp(e.key, need.key) == 0 &&
                                          e.firstLine == need.firstLine &&
                                          e.lastLine == need.lastLine;
                               });
        };
        for (const RoomFamily* family : roomFamilies()) {
            const FamilyResources& own = *family->resources;
            for (const NamedResource& picture : own.pictures) {
                QVERIFY2(has(manifest.pictures, picture.name), picture.name);
            }
            for (const NamedResource& sound : own.sounds) {
                QVERIFY2(has(manifest.sounds, sound.name), sound.name);
            }
            for (const NamedResource& sound : own.spokenSounds) {
                QVERIFY2(has(manifest.spokenSounds, sound.name), sound.name);
            }
            for (const NamedResource& movie : own.movies) {
                QVERIFY2(has(manifest.movies, movie.name), movie.name);
            }
            for (const TextEntryNeed& need : own.textEntries) {
                QVERIFY2(hasEntry(need), need.key);
            }
        }
    }
};

QTEST_MAIN(TestRoomFamilies)
#include "test_room_families.moc"
