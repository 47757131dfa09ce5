// The table of language rules against what each language's screens must do, for all ten codes
// and every rule; the build's voices against the table's.
#include "common/language_codes.h"
#include "common/language_rules.h"
#include "common/windows1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using common::LanguageRules;
using common::TitleSpot;

namespace {

// One language's expected rules, written out by hand so that the table is checked against a second
// source and not against itself. The rows of kExpected fill the fields by position, so a new or
// moved field needs the same change in all ten rows.
struct Expected {
    const char* code;
    const char* ownName;
    const char* control;
    const char* englishName;
    const char* voice;
    const char* locale;
    // Spaces are part of the expected value, here and in the other words: " Rum " has one on each
    // side, "Room " only one after it.
    const char* roomWord;
    const char* rulesPrefix;
    const char* cinema;
    const char* percentOf;
    // True only for Finnish, whose percentOf is empty: there the number itself takes an ending,
    // which finnishElativeByTheLastWordRead checks.
    bool baseElative;
    const char* percentWhat;
    const char* division;
    bool dot;
    // Not the same as dot: Swedish has dot true but this one false, so its timesSign() is still
    // "x". Danish and Norwegian have both true.
    bool dotInEveryRoom;
    const char* rightMark;
    int prefixTasks;
    bool forkSpeaks;
    int greetingMs;
    bool bullet;
    bool miles;
    bool lineChartSmallest;
    bool guessingLeadIn;
    // Empty in every row but the Danish one.
    const char* startLogo;
    const char* scroll;
    bool smallCardTitle;
    // start, map room line, corridor, arithmetic, areas, units, coordinates, guessing,
    // prefixes, diagrams, flash numbers line height
    std::array<int, common::kTitleSpots> titles;
};

// clang-format off
const Expected kExpected[] = {
    {"dan", "Dansk", "RBDan", "Danish", "da", "da", " Rum ", "REGLER: ", "BIOGRAFEN", "af ", false, " af ", "/",
     true, true, "R", 6, true, 18000, false, false, true, false, "dan/logodan", "zor001eng", false, {}},
    {"eng", "English", "RBeng", "English", "en-gb", "en", "Room ", "RULES: ", "THE CINEMA", "of ", false, " of ", "/",
     false, false, "R", 6, true, 25000, false, false, false, false, "", "zor001eng", false, {}},
    {"fin", "Suomi", "RBFin", "Finnish", "fi", "fi", "Huone ", "SÄÄNNÖT: ", "ELOKUVATEATTERI", "", true, " / ", "/",
     false, false, "OK", 6, true, 18000, false, false, false, false, "", "zor001eng", false, {}},
    {"fre", "Français", "RBfre", "French", "fr-fr", "fr", "Salle ", "RÈGLES\u00a0: ", "LA SALLE DE CINÉMA", "de ", false, " de ", "/",
     false, false, "R", 6, true, 18000, false, false, false, false, "", "zor001eng", false,
     {23, 16, 17, 24, 24, 20, 21, 16, 16, 17, 68}},
    {"ger", "Deutsch", "RBger", "German", "de", "de", "Raum ", "REGELN: ", "DAS KINO", "von ", false, "von ", ":",
     false, false, "R", 6, true, 20000, false, false, false, false, "", "zor001eng", false, {}},
    {"isl", "Íslenska", "RBisl", "Icelandic", "is", "is", "Salur ", "REGLUR: ", "BÍÓIÐ", "af ", false, "af ", "/",
     false, false, "R", 6, true, 18000, false, false, false, false, "", "zor001eng", false, {}},
    {"ita", "Italiano", "RBita", "Italian", "it", "it", "Stanza ", "REGOLE: ", "IL CINEMA", "di ", false, " di ", "/",
     false, false, "Ok", 6, true, 18000, false, false, false, true, "", "zor001eng", true,
     {0, 16, 0, 21, 23, 21, 0, 0, 16, 0, 0}},
    {"nor", "Norsk", "RBnor", "Norwegian", "nb", "nb", " Rom ", "REGLER: ", "KINOEN", "av ", false, " av ", "/",
     true, true, "R", 5, false, 18000, false, true, false, false, "", "zor001eng", false, {}},
    {"swe", "Svenska", "RBswe", "Swedish", "sv", "sv", " Rum ", "REGLER: ", "BIOGRAFEN", "av ", false, " av ", "/",
     true, false, "R", 6, true, 18000, true, true, false, false, "", "zor001", false, {}},
    {"dut", "Nederlands", "RBdut", "Dutch", "nl", "nl", "Kamer ", "REGELS: ", "DE BIOSCOOP", "van ", false, " van ", "/",
     false, false, "G", 6, true, 18000, false, false, false, false, "", "zor001eng", false, {}},
};
// clang-format on

QString u(const char* text) {
    // The expected texts hold letters such as Ä, È and Ð, so they are decoded as UTF-8 and not as
    // Latin-1.
    return QString::fromUtf8(text);
}

// ZORVATH_VOICE_<code> of the build's speech list.
QHash<QString, QString> buildVoices() {
    // Maps a language code to its voice: a line set(ZORVATH_VOICE_eng en-gb) gives "eng" the value
    // "en-gb". If a code is set twice, the later line wins, because insert replaces the earlier
    // value.
    QHash<QString, QString> voices;
    QFile file(QStringLiteral(ZORVATH_SPEECH_LIST));
    // A list that can't be opened gives an empty map, which the size comparison in
    // theBuildSpeaksInTheTablesVoices then reports as a failure.
    if (!file.open(QIODevice::ReadOnly)) {
        return voices;
    }
    // MultilineOption lets ^ match at the start of each line and not just of the file. The voice
    // may hold only letters and hyphens, so a quoted value or one with digits is not picked up and
    // the map comes out one entry short.
    static const QRegularExpression voice(
        QStringLiteral(R"(^\s*set\(ZORVATH_VOICE_([a-z]+)\s+([A-Za-z-]+)\s*\))"),
        QRegularExpression::MultilineOption);
    auto it = voice.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        voices.insert(m.captured(1), m.captured(2));
    }
    return voices;
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. Except for the README and the speech list, which are read from the paths
// the build defines, the expected values stand in this source.
class TestLanguageRules : public QObject {
    Q_OBJECT

private slots:
    void everyRuleOfEveryLanguage_data() {
        QTest::addColumn<int>("row");
        // Only the index travels through the data column; the test looks the struct up again. A
        // row added to kExpected is therefore tested without a change here, under its language
        // code as the row's name.
        for (int i = 0; i < int(std::size(kExpected)); ++i) {
            QTest::newRow(kExpected[i].code) << i;
        }
    }
    // QCOMPARE leaves the function at the first difference, so one run shows at most one wrong
    // rule per language; the other languages still run.
    void everyRuleOfEveryLanguage() {
        QFETCH(int, row);
        const Expected& e = kExpected[row];
        const LanguageRules& r = common::languageRules(u(e.code));
        // Compared first because an unknown code also gets an answer, the defaults with an empty
        // code. Without this line a missing language would show up as a puzzling difference in
        // some later rule.
        QCOMPARE(r.code, u(e.code));
        QCOMPARE(r.ownName, u(e.ownName));
        QCOMPARE(r.dialogControl, u(e.control));
        QCOMPARE(r.englishName, u(e.englishName));
        QCOMPARE(r.voice, u(e.voice));
        QCOMPARE(r.locale, u(e.locale));
        QCOMPARE(r.roomWord, u(e.roomWord));
        QCOMPARE(r.rulesPrefix, u(e.rulesPrefix));
        QCOMPARE(r.cinemaSign, u(e.cinema));
        QCOMPARE(r.percentOfWord, u(e.percentOf));
        QCOMPARE(r.percentBaseElative, e.baseElative);
        QCOMPARE(r.percentWhatWord, u(e.percentWhat));
        QCOMPARE(r.divisionSign, u(e.division));
        QCOMPARE(r.multiplicationDot, e.dot);
        QCOMPARE(r.dotInEveryRoom, e.dotInEveryRoom);
        // The expected sign is derived from dotInEveryRoom and not from dot, so Swedish must give
        // "x" here although its dot is true.
        QCOMPARE(r.timesSign(), e.dotInEveryRoom ? QString(QChar(common::kMultiplicationDot))
                                                 : QStringLiteral("x"));
        QCOMPARE(r.rightMark, u(e.rightMark));
        QCOMPARE(r.prefixTasks, e.prefixTasks);
        QCOMPARE(r.forkSpeaks, e.forkSpeaks);
        QCOMPARE(r.victoryGreetingMs, e.greetingMs);
        QCOMPARE(r.helpShowsBullet, e.bullet);
        QCOMPARE(r.milesInUnits, e.miles);
        QCOMPARE(r.lineChartSmallest, e.lineChartSmallest);
        QCOMPARE(r.guessingLeadIn, e.guessingLeadIn);
        QCOMPARE(r.startLogo, u(e.startLogo));
        QCOMPARE(r.scrollPicture, u(e.scroll));
        QCOMPARE(r.smallCardTitle, e.smallCardTitle);
        // Rows that end in {} expect 0 for every spot, since the array is then filled with zeros.
        // Only French and Italian list their own numbers, and Italian still has 0 in six of its
        // eleven spots.
        for (int spot = 0; spot < common::kTitleSpots; ++spot) {
            QCOMPARE(r.title(static_cast<TitleSpot>(spot)), e.titles[std::size_t(spot)]);
        }
        // What a screen shows must be writable in the installation's code page.
        for (const QString& shown : {r.ownName, r.roomWord, r.rulesPrefix, r.cinemaSign,
                                     r.percentOfWord, r.percentWhatWord, r.rightMark,
                                     r.timesSign()}) {
            // encode gives no value when the text has a character the code page lacks, and the
            // message then names the text that failed.
            QVERIFY2(common::windows1252::encode(shown).has_value(), qPrintable(shown));
        }
    }

    void theTenInTheDialogsOrder() {
        QCOMPARE(common::languageCodes(),
                 (QStringList{"dan", "eng", "fin", "fre", "ger", "isl", "ita", "nor", "swe", "dut"}));
        // The sizes are compared before the loop, as it indexes kExpected by the table's
        // positions: a longer table stops the test here instead of reading past the array. The
        // loop also ties the order of the rows in kExpected to that of the table.
        QCOMPARE(common::languageTable().size(), qsizetype(std::size(kExpected)));
        for (qsizetype i = 0; i < common::languageTable().size(); ++i) {
            QCOMPARE(common::languageTable()[i].code, u(kExpected[i].code));
        }
    }

    // The manager takes the last ticked language in an order of its own.
    void theManagersTakeOrder() {
        // Pointers are sorted instead of the rows, so the table keeps the dialogs' order.
        QList<const LanguageRules*> rows;
        for (const LanguageRules& r : common::languageTable()) {
            rows << &r;
        }
        // std::sort does not keep the order of equal elements, so the ranks must all differ for
        // the result to be certain.
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->managerTakeRank < b->managerTakeRank; });
        QStringList order;
        for (const LanguageRules* r : rows) {
            order << r->code;
        }
        // This differs from the dialogs' order in one place: "ger" stands after "ita" and not
        // between "fre" and "isl".
        QCOMPARE(order,
                 (QStringList{"dan", "eng", "fin", "fre", "isl", "ita", "ger", "nor", "swe", "dut"}));
    }

    void aCodeIsFoundTrimmedInAnyCase() {
        // Norwegian is the one language with 5 prefix tasks; the defaults have 6. A lookup that
        // missed " NOR" and fell back to the defaults would therefore fail here, which a rule with
        // a common value would not show.
        QCOMPARE(common::languageRules(QStringLiteral(" NOR")).prefixTasks, 5);
        QVERIFY(common::isKnownLanguage(QStringLiteral("Ita")));
    }

    // "Swedish" is in the rows because a language's English name must not pass for its code. Qt
    // Test pairs this slot with its test by name, so it does not matter that the Finnish test
    // stands between them.
    void aCodeOutsideTheTenGetsTheDefaults_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("unknown") << "xyz";
        QTest::newRow("empty") << "";
        QTest::newRow("a name") << "Swedish";
    }
    // The Finnish elative after a number follows the vowels of the last word it is read with.
    void finnishElativeByTheLastWordRead_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("front"); // ":stä"; else ":sta"
        // The last word read decides: 100 takes ":sta", but 105 ends in five and takes ":stä", as
        // 5 does. The numbers from 11 to 19 go by their unit, so 11 follows 1 and 12 follows 2.
        // The round tens take ":stä" like 10, while full hundreds, thousands and the million take
        // ":sta". A minus sign changes nothing: -50 goes like 50.
        const struct {
            int number;
            bool front;
        } cases[] = {
            {0, false},   {1, true},     {2, false},    {3, false},    {4, true},    {5, true},
            {6, false},   {7, true},     {8, false},    {9, true},     {10, true},   {11, true},
            {12, false},  {16, false},   {19, true},    {20, true},    {40, true},   {50, true},
            {60, true},   {70, true},    {99, true},    {100, false},  {105, true},  {110, true},
            {150, true},  {200, false},  {250, true},   {300, false},  {1000, false}, {2001, true},
            {3000, false}, {1000000, false}, {-50, true}};
        for (const auto& c : cases) {
            QTest::newRow(qPrintable(QString::number(c.number))) << c.number << c.front;
        }
    }
    void finnishElativeByTheLastWordRead() {
        QFETCH(int, number);
        QFETCH(bool, front);
        const QString ending = front ? QStringLiteral(":st\u00e4") : QStringLiteral(":sta");
        QCOMPARE(common::finnishElativeEnding(number), ending);
        // The same ending must also come through the rule a screen asks. Swedish, whose
        // percentBaseElative is false, must add nothing for any of these numbers.
        QCOMPARE(common::languageRules(QStringLiteral("fin")).percentBaseEnd(number), ending);
        QCOMPARE(common::languageRules(QStringLiteral("swe")).percentBaseEnd(number), QString());
    }

    void aCodeOutsideTheTenGetsTheDefaults() {
        QFETCH(QString, code);
        const LanguageRules& r = common::languageRules(code);
        QVERIFY(!common::isKnownLanguage(code));
        // The empty code is how a caller holding only the rules can tell the defaults from a real
        // language.
        QVERIFY(r.code.isEmpty());
        QVERIFY(r.roomWord.isEmpty());
        // No space after the colon here, unlike the English row's "RULES: "; the defaults are not
        // simply the English rules, as "av " below shows too.
        QCOMPARE(r.rulesPrefix, QStringLiteral("RULES:"));
        QCOMPARE(r.cinemaSign, QStringLiteral("THE CINEMA"));
        QCOMPARE(r.percentOfWord, QStringLiteral("av "));
        QCOMPARE(r.percentWhatWord, QStringLiteral(" av "));
        QCOMPARE(r.divisionSign, QStringLiteral("/"));
        QCOMPARE(r.rightMark, QStringLiteral("R"));
        QCOMPARE(r.prefixTasks, 6);
        QVERIFY(r.forkSpeaks);
        QCOMPARE(r.victoryGreetingMs, 18000);
        QCOMPARE(r.scrollPicture, QStringLiteral("zor001eng"));
        for (int spot = 0; spot < common::kTitleSpots; ++spot) {
            QCOMPARE(r.title(static_cast<TitleSpot>(spot)), 0);
        }
    }

    // The README tells which languages are installed: exactly the text folders of the sources,
    // by their English names.
    void theReadmeNamesTheInstalledLanguages() {
        QFile readme(QStringLiteral(ZORVATH_README));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        static const QRegularExpression line(QStringLiteral("^Languages installed: (.*)\\.$"),
                                             QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = line.match(text);
        QVERIFY2(m.hasMatch(), "README.md has no line \"Languages installed: ...\"");
        QStringList named;
        // Each part must look like "English (eng)", with one word for the name. An empty list
        // still yields one empty part, which fails the match below instead of passing unseen.
        for (const QString& part : m.captured(1).split(QStringLiteral(", "))) {
            const QRegularExpressionMatch name =
                QRegularExpression(QStringLiteral("^(\\w+) \\((\\w+)\\)$")).match(part);
            QVERIFY2(name.hasMatch(), qPrintable(part));
            // Ties the name in the README to the code beside it, so that a right code with another
            // language's name fails.
            QCOMPARE(common::languageRules(name.captured(2)).englishName, name.captured(1));
            named << name.captured(2);
        }
        QStringList installed = common::installedLanguages(QStringLiteral(ZORVATH_SOURCE_DATA "/"));
        // Both lists are sorted, so the README may name the languages in any order. Duplicates
        // stay in, so a language named twice makes the lists differ.
        installed.sort();
        named.sort();
        QVERIFY2(named == installed,
                 qPrintable(QStringLiteral("README.md names %1; data/text/ holds %2")
                                .arg(named.join(u' '), installed.join(u' '))));
    }

    // The build speaks each language in the voice the table names.
    void theBuildSpeaksInTheTablesVoices() {
        const QHash<QString, QString> voices = buildVoices();
        // The loop below only looks up codes the table has; the equal size is what catches a voice
        // set for a language outside the table. A code missing from the list gives an empty string
        // there and fails the comparison.
        QCOMPARE(voices.size(), common::languageTable().size());
        for (const LanguageRules& r : common::languageTable()) {
            QCOMPARE(voices.value(r.code), r.voice);
        }
    }
};

// No application object is made: these tests only read tables and files and need no event loop.
QTEST_APPLESS_MAIN(TestLanguageRules)
#include "test_language_rules.moc"
