/*
 * Checks the journey's rules that need no screen: how rules and help cards are put together from
 * the text files, what the cinema shows, how rope ladders are counted, and the timing and picture
 * names of the story scenes. Texts go in as plain string lists and results come back as values, so
 * no window is opened. Rows from the "_data" slots feed the slot of the same name. The slots share
 * nothing but the small list helper, and none depends on another having run.
 */
#include "journey/journey_rules.h"

#include <QTest>

using namespace game;

namespace {

// Reads the literals as UTF-8, which the entries with "ä", "¤" and "•" rely on.
QStringList lines(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) {
        out << QString::fromUtf8(t);
    }
    return out;
}

} // namespace

class TestJourneyRules : public QObject {
    Q_OBJECT
private slots:
    void rulesPrefixByLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("swe") << "swe"
                             << "REGLER: ";
        QTest::newRow("dan") << "dan"
                             << "REGLER: ";
        QTest::newRow("eng") << "eng"
                             << "RULES: ";
        QTest::newRow("fin") << "fin" << QString::fromUtf8("SÄÄNNÖT: ");
        QTest::newRow("isl") << "isl"
                             << "REGLUR: ";
        // An unknown code gets the English word but ends at the colon, so simply falling back on
        // the English prefix would fail this row.
        QTest::newRow("unknown has no blank") << "xyz"
                                              << "RULES:";
    }
    void rulesPrefixByLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, prefix);
        QCOMPARE(rulesPrefix(code), prefix);
    }

    // After the key line, entry line n goes to text[n + 1]: "Nim" to text[1] behind the prefix,
    // "Take pieces." to text[2]. Place 0 stays unused. The title starts as "old" to show that it
    // is really replaced.
    void rulesCardTitleAndRoomTitle() {
        const QStringList rules = lines({"# comment", "RTnim", "Nim", "Take pieces.", "*",
                                         "Whoever takes the last wins.", "xx", "RTother", "Other"});
        QString title = QStringLiteral("old");
        const CardContent card =
            rulesCard(rules, QStringLiteral("RTnim"), QStringLiteral("eng"), &title);
        QCOMPARE(title, QStringLiteral("Nim"));
        QCOMPARE(card.text[1], QStringLiteral("RULES: Nim"));
        QCOMPARE(card.text[2], QStringLiteral("Take pieces."));
        // "*" keeps its place hidden; the next line stays where it is.
        QVERIFY(!card.shown[3]);
        QCOMPARE(card.text[4], QStringLiteral("Whoever takes the last wins."));
        QVERIFY(card.shown[4]);
        // "xx" ends the card: nothing of the next entry.
        QVERIFY(card.text[5].isEmpty());
        QVERIFY(!card.shown[0]);
    }

    void rulesCardWithoutEndShowsFifteenLines() {
        QStringList rules{QStringLiteral("RTlong")};
        for (int i = 0; i < 20; ++i) {
            rules << QStringLiteral("line %1").arg(i);
        }
        QString title;
        const CardContent card =
            rulesCard(rules, QStringLiteral("RTlong"), QStringLiteral("swe"), &title);
        QCOMPARE(card.text[15], QStringLiteral("line 14"));
        QCOMPARE(card.text[1], QStringLiteral("REGLER: line 0"));
    }

    // The search does not stop at the first match. The second entry has only a title, so it
    // replaces text[1] and the room title, while "a" and "b" of the first stay in places 2 and 3.
    void laterOccurrenceOverwrites() {
        const QStringList rules = lines({"RTk", "First", "a", "b", "xx", "RTk", "Second", "xx"});
        QString title;
        const CardContent card =
            rulesCard(rules, QStringLiteral("RTk"), QStringLiteral("eng"), &title);
        QCOMPARE(title, QStringLiteral("Second"));
        // Only the lines the later occurrence has are replaced.
        QCOMPARE(card.text[3], QStringLiteral("b"));
    }

    // A missing key clears the old title instead of leaving the previous room's name standing. The
    // prefix is still written, so found is what tells an empty card from a real one.
    void rulesOfAMissingKeyAreEmpty() {
        QString title = QStringLiteral("old");
        const CardContent card = rulesCard(lines({"RTa", "A", "xx"}), QStringLiteral("RTnone"),
                                           QStringLiteral("eng"), &title);
        QVERIFY(title.isEmpty());
        QVERIFY(!card.found);
        QCOMPARE(card.text[1], QStringLiteral("RULES: "));
    }

    // The heading joins the entry's first line with the room's title: "Help" and "Addition" give
    // "Help: Addition". The title is only read here, unlike in rulesCard, which sets it.
    void helpCardAddsTheRoomTitle() {
        const QStringList helps =
            lines({"RTno", "No help here.", "xx", "RTadd", "Help", "one", "xx"});
        QString title = QStringLiteral("Addition");
        const CardContent card =
            helpCard(helps, QStringLiteral("RTadd"), QStringLiteral("eng"), title);
        QCOMPARE(card.text[1], QStringLiteral("Help: Addition"));
        QCOMPARE(title, QStringLiteral("Addition"));
        QVERIFY(!card.smallTitle);
        // French sets a space before the colon.
        QCOMPARE(helpCard(helps, QStringLiteral("RTadd"), QStringLiteral("fre"), title).text[1],
                 QStringLiteral("Help\u00a0: Addition"));
    }

    // Without an entry for the room, the help falls back on "RTno". The second row shows that a
    // key on the very first line of the list does not count as found, whereas "RTno" itself is
    // found there in the first row.
    void helpWithoutKeyFallsBack_data() {
        QTest::addColumn<QStringList>("helps");
        QTest::addColumn<QString>("key");
        QTest::newRow("missing key")
            << lines({"RTno", "No help here.", "second", "xx", "RTadd", "Help", "xx"}) << "RTsub";
        QTest::newRow("key only on line 0")
            << lines({"RTsub", "Sub", "xx", "RTno", "No help here.", "second", "xx"}) << "RTsub";
    }
    void helpWithoutKeyFallsBack() {
        QFETCH(QStringList, helps);
        QFETCH(QString, key);
        const CardContent card =
            helpCard(helps, key, QStringLiteral("eng"), QStringLiteral("Subtraction"));
        // The small title marks the fallback, which has no room title added to its text.
        QVERIFY(card.smallTitle);
        QCOMPARE(card.text[1], QStringLiteral("No help here."));
        // Only the key line and entry line 0 of "RTno".
        QVERIFY(card.text[2].isEmpty());
    }

    // The list has blank lines at its start, middle and end, each of which would equal an empty
    // key in a plain comparison.
    void anEmptyKeyHasNoHelp() {
        // The blank lines between entries never count as the entry of an empty key.
        const QStringList helps = lines(
            {"# help", "", "RTno", "No help here.", "xx", "", "RTadd", "Help", "one", "xx", ""});
        QString title = QStringLiteral("Addition");
        const CardContent card = helpCard(helps, QString(), QStringLiteral("eng"), title);
        QVERIFY(card.smallTitle);
        QCOMPARE(card.text[1], QStringLiteral("No help here."));
        // The same holds for rules, where nothing is found and there is no fallback entry.
        QVERIFY(!rulesCard(helps, QString(), QStringLiteral("eng"), &title).found);
    }

    // The same entry is read under two codes: Swedish turns the sign into a bullet, Danish leaves
    // it as it stands.
    void currencySignIsABulletInSwedishOnly() {
        const QStringList helps =
            lines({"# help", "RTadd", "Hjälp", "¤ Räkna tiotalen först.", "xx"});
        QString title;
        QCOMPARE(helpCard(helps, QStringLiteral("RTadd"), QStringLiteral("swe"), title).text[2],
                 QString::fromUtf8("• Räkna tiotalen först."));
        QCOMPARE(helpCard(helps, QStringLiteral("RTadd"), QStringLiteral("dan"), title).text[2],
                 QString::fromUtf8("¤ Räkna tiotalen först."));
    }

    // Labels stand 24 pixels apart, with 4 more after the title: 57 + 24 + 4 = 85 for the second,
    // and 85 + 13 * 24 = 397 for the fifteenth.
    void cardLabelsSitFourPixelsLowerAfterTheTitle() {
        QCOMPARE(cardLabelTop(1), 57);
        QCOMPARE(cardLabelTop(2), 85);
        QCOMPARE(cardLabelTop(15), 397);
    }

    // An unknown language gets the English name. The smaller screen of size 2 keeps the centre of
    // the larger, (322, 219): 202 + 120 and 162 + 160 across, 129 + 90 and 99 + 120 down. Size 0
    // is treated like size 1.
    void cinema() {
        QCOMPARE(cinemaName(QStringLiteral("swe")), QStringLiteral("BIOGRAFEN"));
        QCOMPARE(cinemaName(QStringLiteral("fre")), QString::fromUtf8("LA SALLE DE CINÉMA"));
        QCOMPARE(cinemaName(QStringLiteral("isl")), QString::fromUtf8("BÍÓIÐ"));
        QCOMPARE(cinemaName(QStringLiteral("xyz")), QStringLiteral("THE CINEMA"));
        QCOMPARE(movieScreenRect(2), QRect(202, 129, 240, 180));
        QCOMPARE(movieScreenRect(1), QRect(162, 99, 320, 240));
        QCOMPARE(movieScreenRect(0), QRect(162, 99, 320, 240));
    }

    // The telescope's movie hides the cinema's sign by the title the pupil reads in her
    // language; the English title decides only where the language has no title of its own.
    void theTelescopeHidesTheSignInEveryLanguage_data() {
        QTest::addColumn<QStringList>("films");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hidden");
        const QStringList danish{"RTfilmer", "Kamelturen", "Teleskopet", "Pyramiderne i Giza"};
        const QStringList english{"RTfilmer", "Camel Ride", "The Telescope"};
        QTest::newRow("Danish telescope") << danish << "Teleskopet" << true;
        QTest::newRow("Danish camels") << danish << "Kamelturen" << false;
        // Danish has its own title for this film, so the English one no longer hides the sign.
        QTest::newRow("English title in Danish") << danish << "The Telescope" << false;
        QTest::newRow("English telescope") << english << "The Telescope" << true;
        QTest::newRow("case counts") << english << "the telescope" << false;
        // With no entry at all there is nothing to compare with but the English title.
        QTest::newRow("no entry") << QStringList{} << "The Telescope" << true;
        QTest::newRow("no entry, other title") << QStringList{} << "Camel Ride" << false;
    }
    void theTelescopeHidesTheSignInEveryLanguage() {
        QFETCH(QStringList, films);
        QFETCH(QString, shown);
        QFETCH(bool, hidden);
        QCOMPARE(titleHidesCinemaName(shown, films), hidden);
    }

    // The film's name picks the line of the entry, whatever its case: "Observa" finds the second
    // title. Where the entry offers no text for the film, the title handed in is shown unchanged.
    void movieTitles_data() {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first line") << "camels" << "Camel Ride" << "Kamelturen";
        QTest::newRow("last line") << "fires" << "The Fire" << "Ilden";
        QTest::newRow("any case") << "Observa" << "The Telescope" << "Teleskopet";
        QTest::newRow("line missing") << "market" << "The Market" << "The Market";
        QTest::newRow("no line for it") << "kubrub" << "Kuben" << "Kuben";
    }

    void movieTitles() {
        QFETCH(QString, movie);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        // A lookup result: the key line, then lines 0 to 6 and an empty line 8.
        const QStringList entry{QStringLiteral("RTfilmer"),
                                QStringLiteral("Kamelturen"),
                                QStringLiteral("Teleskopet"),
                                QStringLiteral("Pyramiderne i Giza"),
                                QStringLiteral("Maren"),
                                QStringLiteral("Floden"),
                                QStringLiteral("Munkene i Hanoi"),
                                QStringLiteral("Hemmelig skrift"),
                                QString(),
                                QStringLiteral("Ilden")};
        QCOMPARE(movieTitle(entry, movie, title), shown);
        // An empty entry, as for a language without these texts, must give back the given title
        // for every film.
        QCOMPARE(movieTitle({}, movie, title), title);
    }

    // The number goes between the first line and one of two endings. Only 1 takes the singular; 0
    // takes the plural like 2 and 4.
    void ladderCountLine_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("0") << 0 << "You have 0 rope ladders.";
        QTest::newRow("1") << 1 << "You have 1 rope ladder.";
        QTest::newRow("2") << 2 << "You have 2 rope ladders.";
        QTest::newRow("4") << 4 << "You have 4 rope ladders.";
    }
    void ladderCountLine() {
        QFETCH(int, count);
        QFETCH(QString, line);
        // The call needs "game::", as this slot has the same name and would hide the function.
        const QStringList entry = lines({"RToldrep", "You have", "rope ladder.", "rope ladders."});
        QCOMPARE(game::ladderCountLine(entry, count), line);
    }

    // The tables are indexed by the count before the change. Even a count of 5, above the limit,
    // comes back into range: an award gives 4, and a climb gives 3, as if it had started from 4.
    // Climbing with none left stays at 0.
    void ladderCountStaysWithinZeroAndFour() {
        const int expectedAward[] = {1, 2, 3, 4, 4, 4};
        const int expectedClimb[] = {0, 0, 1, 2, 3, 3};
        for (int count = 0; count <= 5; ++count) {
            QCOMPARE(ladderCountAfterAward(count), expectedAward[count]);
            QCOMPARE(ladderCountAfterClimb(count), expectedClimb[count]);
        }
    }

    // Compares whole running times and not single steps, so the extra 7 seconds in English and 2
    // in German may be spread over the steps in any way. Step 12 adds nothing, as its interval is
    // 0.
    void victoryLastsLongerInEnglishAndGerman() {
        int swedish = 0;
        int english = 0;
        int german = 0;
        for (int step = 1; step <= 12; ++step) {
            swedish += victoryStepInterval(step, QStringLiteral("swe"));
            english += victoryStepInterval(step, QStringLiteral("eng"));
            german += victoryStepInterval(step, QStringLiteral("ger"));
        }
        QCOMPARE(english - swedish, 7000);
        QCOMPARE(german - swedish, 2000);
        QCOMPARE(victoryStepInterval(2, QStringLiteral("swe")), 18000);
        QCOMPARE(victoryStepInterval(12, QStringLiteral("swe")), 0);
        QCOMPARE(mummyStepInterval(9), 12000);
        QCOMPARE(mummyStepInterval(13), 0);
    }

    // Slower machines tick more often and also move further at each tick. The limits lie just
    // above 599, 379 and 329; between 329 and 200 the interval can shrink no more, so only the
    // step grows, from 6 to 8.
    void scrollPace_data() {
        QTest::addColumn<double>("cpu");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("step");
        QTest::newRow("fast") << 2000.0 << 10 << 2;
        QTest::newRow("600") << 600.0 << 10 << 2;
        QTest::newRow("599") << 599.0 << 6 << 2;
        QTest::newRow("450") << 450.0 << 4 << 2;
        QTest::newRow("379") << 379.0 << 3 << 4;
        QTest::newRow("329") << 329.0 << 1 << 6;
        QTest::newRow("200") << 200.0 << 1 << 8;
    }
    void scrollPace() {
        QFETCH(double, cpu);
        QFETCH(int, interval);
        QFETCH(int, step);
        QCOMPARE(scrollInterval(cpu), interval);
        QCOMPARE(scrollStep(cpu), step);
    }

    // Looks for the language's own picture through the predicate handed in. French and the unknown
    // code are not installed and get the English scroll.
    void languageResources() {
        // The language's own scroll where the installation has it, else the shared one.
        const QStringList installed{QStringLiteral("dan/zor001_dan"),
                                    QStringLiteral("swe/zor001_swe")};
        const auto has = [&installed](const QString& name) { return installed.contains(name); };
        QCOMPARE(scrollPictureName(QStringLiteral("dan"), has), QStringLiteral("dan/zor001_dan"));
        QCOMPARE(scrollPictureName(QStringLiteral("swe"), has), QStringLiteral("swe/zor001_swe"));
        QCOMPARE(scrollPictureName(QStringLiteral("fre"), has), QStringLiteral("zor001eng"));
        // An empty predicate counts as nothing installed. Swedish then gets the plain picture, not
        // the English one.
        QCOMPARE(scrollPictureName(QStringLiteral("swe"), {}), QStringLiteral("zor001"));
        QCOMPARE(scrollPictureName(QStringLiteral("xyz"), has), QStringLiteral("zor001eng"));
        QCOMPARE(titlePictureName(QStringLiteral("eng")), QStringLiteral("eng/zor_eng"));
    }

    // Counts over 200 ticks, well past tick 99, where nothing is left to do, so a jingle that
    // never ended would give more than 92.
    void startSequence() {
        // The first jingle comes 37 s after the sequence, then every 45 s, 92 times in all.
        int jingles = 0;
        for (int tick = 0; tick < 200; ++tick) {
            jingles += startTickWork(tick) == StartTick::Jingle ? 1 : 0;
        }
        QCOMPARE(jingles, 92);
        QCOMPARE(startTickInterval(0), 1100);
        QCOMPARE(startTickInterval(6), 37000);
        QCOMPARE(startTickInterval(7), 45000);
        // The 0 cannot mean a stop, because most of the 92 jingles are still to come: the 45
        // seconds set before simply stay in force.
        QCOMPARE(startTickInterval(8), 0);
        QCOMPARE(startTickWork(99), StartTick::Nothing);
    }
};

// No application object is created, which is enough for plain functions; a test with widgets would
// need QTEST_MAIN.
QTEST_APPLESS_MAIN(TestJourneyRules)
#include "test_journey_rules.moc"
