#include "language_rules.h"

namespace common {

namespace {

using S = TitleSpot;

// Title sizes of a row: (spot, pixels) pairs, every other spot the screen's own.
std::array<int, kTitleSpots> titleSizes(std::initializer_list<std::pair<TitleSpot, int>> sizes) {
    std::array<int, kTitleSpots> out{};
    for (const auto& [spot, pixels] : sizes) {
        out[static_cast<std::size_t>(spot)] = pixels;
    }
    return out;
}

LanguageRules row(const char* code, const char* ownName, const char* control,
                  const char* englishName, const char* voice, const char* locale,
                  const char* roomWord,
                  const char* rulesPrefix, const char* cinemaSign, const char* percentOf,
                  const char* percentWhat) {
    LanguageRules r;
    r.code = QString::fromLatin1(code);
    r.ownName = QString::fromUtf8(ownName);
    r.dialogControl = QString::fromLatin1(control);
    r.englishName = QString::fromLatin1(englishName);
    r.voice = QString::fromLatin1(voice);
    r.locale = QString::fromLatin1(locale);
    r.roomWord = QString::fromLatin1(roomWord);
    r.rulesPrefix = QString::fromUtf8(rulesPrefix);
    r.cinemaSign = QString::fromUtf8(cinemaSign);
    r.percentOfWord = QString::fromLatin1(percentOf);
    r.percentWhatWord = QString::fromLatin1(percentWhat);
    r.divisionSign = QStringLiteral("/");
    r.rightMark = QStringLiteral("R");
    r.scrollPicture = QStringLiteral("zor001eng");
    return r;
}

QList<LanguageRules> makeTable() {
    QList<LanguageRules> t;

    LanguageRules dan = row("dan", "Dansk", "RBDan", "Danish", "da", "da", " Rum ", "REGLER: ",
                            "BIOGRAFEN", "af ", " af ");
    dan.multiplicationDot = true;
    dan.dotInEveryRoom = true;
    dan.lineChartSmallest = true;
    dan.startLogo = QStringLiteral("dan/logodan");
    dan.managerTakeRank = 0;
    t << dan;

    LanguageRules eng = row("eng", "English", "RBeng", "English", "en-gb", "en", "Room ", "RULES: ",
                            "THE CINEMA", "of ", " of ");
    eng.victoryGreetingMs = 25000;
    eng.decimalSeparator = QLatin1Char('.');
    eng.managerTakeRank = 1;
    t << eng;

    // Finnish puts the case ending on the base in place of a word before it.
    // Finnish puts the case ending on the base in place of a word before it ("20 % 50:stä");
    // what percent 20 is of 50 reads as the fraction "20 / 50" ("20 on 50:stä" does not fit
    // its label with three-digit numbers). The Scandinavian mile is no Finnish unit.
    LanguageRules fin = row("fin", "Suomi", "RBFin", "Finnish", "fi", "fi", "Huone ",
                            "SÄÄNNÖT: ", "ELOKUVATEATTERI", "", " / ");
    fin.percentBaseElative = true;
    // "R" is no Finnish word; every Finnish pupil reads "OK" as right.
    fin.rightMark = QStringLiteral("OK");
    fin.piWord = QStringLiteral("pii");
    fin.managerTakeRank = 2;
    t << fin;

    LanguageRules fre = row("fre", "Français", "RBfre", "French", "fr-fr", "fr", "Salle ", "RÈGLES\u00a0: ",
                            "LA SALLE DE CINÉMA", "de ", " de ");
    fre.punctuationSpace = QString(QChar(0x00A0));
    fre.managerTakeRank = 3;
    fre.titles = titleSizes({{S::StartScreen, 23},
                             {S::MapRoomLine, 16},
                             {S::Corridor, 17},
                             {S::Arithmetic, 24},
                             {S::Areas, 24},
                             {S::Units, 20},
                             {S::Coordinates, 21},
                             {S::Guessing, 16},
                             {S::Prefixes, 16},
                             {S::Diagrams, 17},
                             {S::FlashNumbersLine, 68}});
    t << fre;

    LanguageRules ger = row("ger", "Deutsch", "RBger", "German", "de", "de", "Raum ", "REGELN: ",
                            "DAS KINO", "von ", "von ");
    ger.divisionSign = QStringLiteral(":");
    ger.piWord = QStringLiteral("Pi");
    ger.victoryGreetingMs = 20000;
    ger.managerTakeRank = 6;
    t << ger;

    LanguageRules isl = row("isl", "Íslenska", "RBisl", "Icelandic", "is", "is", "Salur ",
                            "REGLUR: ", "BÍÓIÐ", "af ", "af ");
    isl.piWord = QStringLiteral("pí");
    isl.managerTakeRank = 4;
    t << isl;

    LanguageRules ita = row("ita", "Italiano", "RBita", "Italian", "it", "it", "Stanza ", "REGOLE: ",
                            "IL CINEMA", "di ", " di ");
    ita.rightMark = QStringLiteral("Ok");
    ita.guessingLeadIn = true;
    ita.piWord = QStringLiteral("pi greco");
    ita.smallCardTitle = true;
    ita.managerTakeRank = 5;
    ita.titles = titleSizes({{S::MapRoomLine, 16},
                             {S::Arithmetic, 21},
                             {S::Areas, 23},
                             {S::Units, 21},
                             {S::Prefixes, 16}});
    t << ita;

    LanguageRules nor = row("nor", "Norsk", "RBnor", "Norwegian", "nb", "nb", " Rom ", "REGLER: ",
                            "KINOEN", "av ", " av ");
    // Norwegian schools write the dot for multiplication, in every room.
    nor.multiplicationDot = true;
    nor.dotInEveryRoom = true;
    nor.prefixTasks = 5;
    nor.forkSpeaks = false;
    nor.milesInUnits = true;
    nor.managerTakeRank = 7;
    t << nor;

    LanguageRules swe = row("swe", "Svenska", "RBswe", "Swedish", "sv", "sv", " Rum ", "REGLER: ",
                            "BIOGRAFEN", "av ", " av ");
    swe.multiplicationDot = true;
    swe.helpShowsBullet = true;
    swe.milesInUnits = true;
    // The point the Swedish screens have always shown; a typed comma counts the same.
    swe.decimalSeparator = QLatin1Char('.');
    swe.scrollPicture = QStringLiteral("zor001");
    swe.managerTakeRank = 8;
    t << swe;

    // A Dutch pupil reads "van" (of), not the Swedish "av", in both percent problems, and knows
    // no Scandinavian mile. A right answer is marked "G" (goed), as in Dutch school reports.
    LanguageRules dut = row("dut", "Nederlands", "RBdut", "Dutch", "nl", "nl", "Kamer ", "REGELS: ",
                            "DE BIOSCOOP", "van ", " van ");
    dut.rightMark = QStringLiteral("G");
    dut.managerTakeRank = 9;
    t << dut;

    return t;
}

LanguageRules makeUnknown() {
    LanguageRules r = row("", "", "", "", "", "", "", "RULES:", "THE CINEMA", "av ", " av ");
    r.managerTakeRank = -1;
    return r;
}

} // namespace

QString finnishElativeEnding(long long number) {
    static const QString back = QStringLiteral(":sta");
    static const QString front = QStringLiteral(":st\u00e4");
    long long n = number < 0 ? -number : number;
    if (n == 0) {
        return back; // nolla
    }
    // The last word read is the one of the lowest group that is not zero: miljoona and tuhat
    // (back vowels) when the number ends in thousands.
    if (n % 1000 == 0) {
        return back;
    }
    n %= 1000;
    if (n % 100 == 0) {
        return back; // sata
    }
    n %= 100;
    if (n % 10 == 0) {
        return front; // kymmenen, -kymmentä
    }
    // 11..19 are read "<unit>toista" with the ending on the unit: 12:sta, 11:stä.
    // Units: yksi, kaksi, kolme, neljä, viisi, kuusi, seitsemän, kahdeksan, yhdeksän.
    static constexpr bool frontUnit[10] = {false, true, false, false, true,
                                           true,  false, true, false, true};
    return frontUnit[n % 10] ? front : back;
}

QString LanguageRules::timesSign() const {
    return dotInEveryRoom ? QString(QChar(kMultiplicationDot)) : QStringLiteral("x");
}

QString LanguageRules::percentBaseEnd(int base) const {
    return percentBaseElative ? finnishElativeEnding(base) : QString();
}

const QList<LanguageRules>& languageTable() {
    static const QList<LanguageRules> table = makeTable();
    return table;
}

const LanguageRules& languageRules(const QString& code) {
    static const LanguageRules unknown = makeUnknown();
    const QString wanted = code.trimmed().toLower();
    for (const LanguageRules& r : languageTable()) {
        if (r.code == wanted) {
            return r;
        }
    }
    return unknown;
}

bool isKnownLanguage(const QString& code) {
    return !languageRules(code).code.isEmpty();
}

} // namespace common
