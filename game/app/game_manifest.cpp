/*
 * Merges the resource lists of the shell and of every room family into one manifest for the whole
 * game. Each kind of resource has its own list and, where families contribute, a set of keys
 * already seen, so something needed by several families is listed once. The merge runs once, on
 * the first request, and later requests get the same object.
 */
#include "game_manifest.h"

#include "rooms/kit/family_resources.h"

#include <QSet>
#include <vector>

namespace game {

// Every room family's resources, in the order the families are built (made by CMake from the
// families' build lines: all_family_resources.cpp).
std::vector<const FamilyResources*> allFamilyResources();

namespace {

// Keeps the first item for a key and drops later ones, even if their other fields differ. The
// order of arrival is preserved in the list; the set only answers whether a key was seen.
template <class T, class Key>
void addOnce(std::vector<T>& out, QSet<QString>& seen, const T& item, Key key) {
    if (!seen.contains(key(item))) {
        seen.insert(key(item));
        out.push_back(item);
    }
}

// Owns the merged lists together with the view made from them, so they live equally long. The view
// is filled last, when the lists are complete.
struct WholeManifest {
    std::vector<NamedResource> pictures, sounds, spokenSounds, movies, languagePictures;
    std::vector<FontResource> fonts;
    std::vector<const char*> textFiles;
    std::vector<TextEntryNeed> textEntries;
    std::vector<AnswerNeed> answers;
    ResourceManifest view;

    WholeManifest() {
        const ResourceManifest& base = shellManifest();
        const auto byName = [](const NamedResource& r) { return QString::fromLatin1(r.name); };
        const auto byEntry = [](const TextEntryNeed& e) {
            return QStringLiteral("%1 %2 %3 %4")
                .arg(QLatin1String(e.file), QLatin1String(e.key))
                .arg(e.firstLine)
                .arg(e.lastLine);
        };
        // The space keeps the numbers apart: type 1 with index 23 gives "1 23", type 12 with index
        // 3 gives "12 3".
        const auto byAnswer = [](const AnswerNeed& a) {
            return QStringLiteral("%1 %2").arg(a.type).arg(a.subIndex);
        };
        // One set for each kind, so a picture and a sound may share a name without one pushing out
        // the other.
        QSet<QString> seenPictures, seenSounds, seenSpoken, seenMovies, seenEntries, seenAnswers;
        const auto addAll = [&](auto& out, QSet<QString>& seen, const auto& items, auto key) {
            for (const auto& item : items) {
                addOnce(out, seen, item, key);
            }
        };
        // The shell goes first, so its item wins when a family names the same one.
        addAll(pictures, seenPictures, base.pictures, byName);
        addAll(sounds, seenSounds, base.sounds, byName);
        addAll(spokenSounds, seenSpoken, base.spokenSounds, byName);
        addAll(movies, seenMovies, base.movies, byName);
        addAll(textEntries, seenEntries, base.textEntries, byEntry);
        addAll(answers, seenAnswers, base.answers, byAnswer);
        for (const FamilyResources* family : allFamilyResources()) {
            addAll(pictures, seenPictures, family->pictures, byName);
            addAll(sounds, seenSounds, family->sounds, byName);
            addAll(spokenSounds, seenSpoken, family->spokenSounds, byName);
            addAll(movies, seenMovies, family->movies, byName);
            addAll(textEntries, seenEntries, family->textEntries, byEntry);
            addAll(answers, seenAnswers, family->answers, byAnswer);
        }
        // Families add nothing to these three lists, so they are copied from the shell as they
        // are, without a duplicate check.
        languagePictures.assign(base.languagePictures.begin(), base.languagePictures.end());
        fonts.assign(base.fonts.begin(), base.fonts.end());
        textFiles.assign(base.textFiles.begin(), base.textFiles.end());
        // The values are matched by position. Several lists have the same type, so swapping two of
        // them would still compile and put resources under the wrong kind.
        view = ResourceManifest{pictures,  sounds,      spokenSounds,     movies, fonts,
                                textFiles, textEntries, languagePictures, answers};
    }
};

} // namespace

const ResourceManifest& resourceManifest() {
    static const WholeManifest whole;
    return whole.view;
}

} // namespace game
