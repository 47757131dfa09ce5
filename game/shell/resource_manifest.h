#pragma once

#include <span>

namespace game {

// The manifest: every picture, sound, movie, font and text entry the program loads by name,
// with what it is for. `zorvath-tool texts check` compares an installation against it, so a
// missing file or entry line shows up as a failing check rather than an empty label in class.
// Each screen that loads a resource by name adds it here.

// A resource found by name under a resource folder.
struct NamedResource {
    const char* name;
    const char* usedFor;
};

// A font file of system/ and the face name it must make known.
struct FontResource {
    const char* file;
    const char* face;   // the name the screens ask for
    const char* family; // the font's own family, onto which the face is mapped
};

// Entry lines firstLine..lastLine (entry line 0 is the first line after the key line) of `key`
// in the text file `file`, as the screen reads them. Lines marked required must not be empty.
struct TextEntryNeed {
    const char* file;
    const char* key;
    int firstLine;
    int lastLine;
    const char* usedFor;
    bool mayBeEmpty = false;
};

// An answer-table entry (type, sub-index) a screen looks up; every language's table holds it.
struct AnswerNeed {
    int type;
    int subIndex;
    const char* usedFor;
};

struct ResourceManifest {
    std::span<const NamedResource> pictures;     // pic/<name>.jpg or pic/<name>.bmp
    std::span<const NamedResource> sounds;       // sound/<name>.wav
    std::span<const NamedResource> spokenSounds; // sound/<language>/<name>.opus, one per language
    std::span<const NamedResource> movies;       // movie/<name>.avi
    std::span<const FontResource> fonts;         // system/<file>
    std::span<const char* const> textFiles;      // text/<language>/<file>
    std::span<const TextEntryNeed> textEntries;
    std::span<const NamedResource> languagePictures; // pic/<language>/<name><language>.jpg or .bmp
    std::span<const AnswerNeed> answers;
};

// The shell's and the journey's own resources; the game's whole manifest adds the rooms'
// (app/game_manifest.h).
const ResourceManifest& shellManifest();

} // namespace game
