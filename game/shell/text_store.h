#pragma once

#include <QStringList>

namespace game {

struct GameState;

// Reads a text file's lines for the game, showing the reader's message when it fails (the lines
// are then left as they were).
void ReadTextFile(const QString& path, QStringList& lines);

// The text store: the line lists of the four text files of the chosen language and the two
// result lists that lookups fill. Never shown; a plain object rather than a hidden form.
class TFUsual {
public:
    explicit TFUsual(const GameState& state);

    // Loads geom.txt, korr.txt, files.txt and games.txt of the current language (program folder
    // before resource root). Runs at creation and after a change of language.
    void LoadTextStore();

    // Lookups by file name ("GEOM.TXT", "KORR.TXT", "FILES.TXT", "GAMES.TXT", "RULES.TXT", any
    // case) and key; the result goes to MFing and to MText respectively.
    void LookupText(const QString& file, const QString& key);
    void LookupText2(const QString& file, const QString& key);
    // The same lookup, returning the result instead.
    QStringList lookup(const QString& file, const QString& key) const;

    // The rules screen owns the list of rules.txt; the store searches it.
    void setRulesList(const QStringList* rules) { MRules = rules; }

    QStringList MGeom;
    QStringList MKorr;
    QStringList MFiles;
    QStringList MGames;
    const QStringList* MRules = nullptr;
    QStringList MFing;
    QStringList MText;

private:
    const QStringList* listFor(const QString& file) const;
    const GameState& state_;
};

} // namespace game
