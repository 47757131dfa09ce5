#pragma once

#include <QList>
#include <QString>
#include <array>

namespace common {

// Where a screen sets its title in a size of the language's own (the longer words of some
// languages need a smaller one).
enum class TitleSpot {
    StartScreen,      // the start screen's title and its shadow (pixels)
    MapRoomLine,      // the map screen's room line (pixels)
    Corridor,         // a corridor's name (pixels)
    Arithmetic,       // the arithmetic rooms' names (pixels)
    Areas,            // the areas room's name (pixels)
    Units,            // the units room's name (pixels)
    Coordinates,      // the coordinates room's name (pixels)
    Guessing,         // the number guessing room's name (pixels)
    Prefixes,         // the prefixes and sequences rooms' names (pixels)
    Diagrams,         // the diagrams room's name (pixels)
    FlashNumbersLine, // the flash numbers room's name: the label's height, not its font
};
inline constexpr int kTitleSpots = 11;

// Everything the programs decide by language, one row a language. Screens and rooms ask this
// table; nothing else compares a language code.
struct LanguageRules {
    QString code;           // "swe": the text folder, the settings' language code
    QString ownName;        // the language dialog's caption ("Svenska")
    QString dialogControl;  // the language dialog's radio button ("RBswe")
    QString englishName;    // the resource-path dialog's and the manager's name ("Swedish")
    QString voice;          // the espeak-ng voice its speech is made with
    QString locale;         // the language of Qt's locale ("sv"): dates and numbers of the manager
    QString roomWord;       // the room-number label's word before the number (" Rum ")
    QString rulesPrefix;    // before a rules card's title ("REGLER: ")
    QString cinemaSign;     // the camel cinema's sign ("BIOGRAFEN")
    QString percentOfWord;  // "20 % <word>50 =": p percent of a base
    QString percentWhatWord; // "20<word>50 =": what percent one number is of another
    // Finnish puts the elative ending on the base of the percent-of problem (":sta", ":stä").
    bool percentBaseElative = false;
    QString divisionSign;   // of the division and mixed rows (":" or "/")
    bool multiplicationDot = false; // the multiplication rows show the dot in place of "x"
    // The other rooms' multiplications (flash numbers, memory cards, the guessing room's hints)
    // show the dot too, as the language's schools write it everywhere.
    bool dotInEveryRoom = false;
    QString rightMark;      // the arithmetic rooms' mark of a right answer ("R")
    int prefixTasks = 6;    // tasks of the second prefix room
    bool forkSpeaks = true; // the results screen's fork says "veljveg"
    int victoryGreetingMs = 18000; // the victory final's second step, the greeting spoken
    bool helpShowsBullet = false;  // help lines show the bullet where the text has the currency sign
    bool milesInUnits = false;     // the units room's sixth length row is miles to metres
    bool lineChartSmallest = false; // the fourth line-chart task asks the smallest value
    bool guessingLeadIn = false;    // the guessing room's sums get the lead-in line 15
    QString startLogo;       // a picture of its own on the start screen ("dan/logodan"), or none
    QString scrollPicture;   // the scroll of the intro and the finals
    int managerTakeRank = 0; // the manager takes the last ticked language in this order
    bool smallCardTitle = false; // the rules card's title in the smaller size holder
    std::array<int, kTitleSpots> titles{}; // 0: the screen's own size
    QString punctuationSpace;    // before ":" and "?" of fixed strings (French: a no-break space)
    QString piWord = QStringLiteral("pi"); // the guessing room's "pi x 195"
    QChar decimalSeparator = QLatin1Char(','); // how its pupils write a decimal ("0,007")

    int title(TitleSpot spot) const { return titles[static_cast<std::size_t>(spot)]; }
    // The sign between the factors of a multiplication outside the arithmetic rows: the dot
    // where the language writes it everywhere, else "x".
    QString timesSign() const;
    // Written after the base of a percent problem ("50" + ":stä").
    QString percentBaseEnd(int base) const;
};

// The multiplication dot: character 149 of the Windows Western code page.
inline constexpr char16_t kMultiplicationDot = u'\u2022';

// The elative ending of a whole number written in digits, by vowel harmony with the last word
// the number is read with: ":sta" (100, sata; 2, kaksi) or ":stä" (50, viisikymmentä; 1, yksi).
QString finnishElativeEnding(long long number);

// The ten languages, in the order of the language dialog and the manager's language page.
const QList<LanguageRules>& languageTable();
// The row of a code (trimmed, any case); for a code that is none of the ten, a row of the
// defaults the screens fall back on (no room word, the English rules prefix without its blank).
const LanguageRules& languageRules(const QString& code);
bool isKnownLanguage(const QString& code);

} // namespace common
