#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace game {

// ---- rules and help cards ----

constexpr int kCardLabels = 16;

// What a rules or help card shows: the text of each of its 16 labels (label 0 holds the key
// line and is never shown) and which of them are shown.
struct CardContent {
    std::array<QString, kCardLabels> text;
    std::array<bool, kCardLabels> shown{};
    bool found = false;      // the key stood in the list (below line 0 for the help card)
    bool smallTitle = false; // the title takes the smaller size (the "no help" card)
};

// "REGLER: " for Swedish, "RULES: " for English, ...; "RULES:" for a code of no language.
QString rulesPrefix(const QString& languageCode);

// Lines of `lines` from every occurrence of `key` (lines 0..1500), at most 16 of them and
// stopping before a line "xx"; a later occurrence overwrites. False when the key is not there.
bool copyCardLines(const QStringList& lines, const QString& key,
                   std::array<QString, kCardLabels>& labels, int* firstFoundAt = nullptr);

// The rules card for a room key. `roomTitle` receives entry line 0 of the key (cut to 50);
// label 1 then reads the prefix followed by that title.
CardContent rulesCard(const QStringList& rules, const QString& key, const QString& languageCode,
                      QString* roomTitle);

// The help card for a room key. When the key has help, label 1 reads its text, ": " and the room
// title; otherwise the help of "RTno" is shown (key line and entry line 0 only). The room title
// is kept either way. In Swedish the currency sign is shown as a bullet.
CardContent helpCard(const QStringList& helps, const QString& key, const QString& languageCode,
                     const QString& roomTitle);

// Top of label i (1..15) on both cards.
int cardLabelTop(int i);

// ---- movie screen ----

// The cinema's name in a language ("BIOGRAFEN", "THE CINEMA", ...).
QString cinemaName(const QString& languageCode);
// Where the movie plays: size 2 is the reduced screen, any other the normal one.
QRect movieScreenRect(int size);
// Whether the movie screen hides the cinema's name for the title it shows: the telescope's
// title in the pupil's language (line 1 of RTfilmer, a lookup result), or "The Telescope" where
// the language's entry has no such line.
bool titleHidesCinemaName(const QString& shownTitle, const QStringList& filmEntry);
// The title a movie shows in the language: its line of the entry RTfilmer of files.txt (a lookup
// result), by the movie's name; the caller's title for a movie the entry has no line for.
QString movieTitle(const QStringList& filmEntry, const QString& movie, const QString& title);

// ---- rope ladders ----

constexpr int kMaxLadders = 4;

// The count line: entry line 0 of "RToldrep", the count, then entry line 1 (count 1) or 2.
QString ladderCountLine(const QStringList& oldRep, int count);
// The count after an award: one more, but never above four.
int ladderCountAfterAward(int count);
// The count after a climb: one less, but never below zero.
int ladderCountAfterClimb(int count);

// ---- finals ----

// The interval (ms) after a step of the victory final (1..11) in a language; 0 after the last.
int victoryStepInterval(int step, const QString& languageCode);
// The interval (ms) after a step of the mummy final (1..12); 0 after the last.
int mummyStepInterval(int step);
// The scroll timer's interval by processor speed.
int scrollInterval(double cpuSpeed);
// Pixels the scroll picture moves each tick by processor speed.
int scrollStep(double cpuSpeed);
// The scroll picture of a language: its own ("dan/zor001_dan") when `exists` finds it, else the
// shared one of its row (Swedish or English).
QString scrollPictureName(const QString& languageCode,
                          const std::function<bool(const QString&)>& exists);
// A language's own picture or sound ("eng/zor_eng", "swe/gottord").
QString languageResource(const QString& languageCode, const QString& name);
// The language's title picture of the finals.
QString titlePictureName(const QString& languageCode);

// ---- start screen ----

// What a tick of the start screen's opening sequence does.
enum class StartTick {
    LoadLogo,
    StoryButton,
    FastButton,
    Titles,
    SchoolPanel,
    MakerName,
    StartLogo,
    Jingle,
    Nothing
};
StartTick startTickWork(int tick);
// The interval (ms) set after a tick; 0 keeps the one there is.
int startTickInterval(int tick);

} // namespace game
