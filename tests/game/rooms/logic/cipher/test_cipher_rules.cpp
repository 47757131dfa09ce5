// The cipher room's rules: the number of every Swedish and English letter at both levels, the
// puzzle's tries and reveals, and drawing the word only among those a language's table holds.
#include "journey/answer_tables.h"
#include "platform/random.h"
#include "rooms/logic/cipher/cipher_rules.h"

#include <QSet>
#include <QTest>

using namespace game::cipher;

class TestCipherRules : public QObject {
    Q_OBJECT

private slots:
    void letterNumbers_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("level1");
        QTest::addColumn<int>("level2");
        // A..Z are 65..90 in the Western code page; Å 197, Ä 196, Ö 214.
        for (int i = 0; i < 26; ++i) {
            const QString l(QChar(u'A' + i));
            QTest::newRow(qPrintable(l)) << l << i + 1 << i + 101;
        }
        QTest::newRow("Å") << QStringLiteral("Å") << 133 << 233;
        QTest::newRow("Ä") << QStringLiteral("Ä") << 132 << 232;
        QTest::newRow("Ö") << QStringLiteral("Ö") << 150 << 250;
    }
    void letterNumbers() {
        QFETCH(QString, letter);
        QFETCH(int, level1);
        QFETCH(int, level2);
        QCOMPARE(letterNumber(letter[0], 1), std::optional<int>(level1));
        QCOMPARE(letterNumber(letter[0], 2), std::optional<int>(level2));
    }

    void codedWords_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("coded");
        QTest::newRow("KATT level 1") << "KATT" << 1 << "11 1 20 20 ";
        QTest::newRow("KATT level 2") << "KATT" << 2 << "111 101 120 120 ";
        QTest::newRow("BÅT level 1") << "BÅT" << 1 << "2 133 20 ";
        QTest::newRow("ÖGA level 2") << "ÖGA" << 2 << "250 107 101 ";
    }
    void codedWords() {
        QFETCH(QString, word);
        QFETCH(int, level);
        QFETCH(QString, coded);
        QCOMPARE(codedWord(word, level), coded);
    }

    void puzzle() {
        CipherPuzzle p;
        p.start(QStringLiteral("KATT"));
        QCOMPARE(p.shown(), QStringLiteral("X X X X "));
        QCOMPARE(p.triesLeft(), 9);
        QCOMPARE(p.keyUp('T', "T"), Guess::Revealed); // both T at once, one try
        QCOMPARE(p.shown(), QStringLiteral("X X T T "));
        QCOMPARE(p.triesLeft(), 8);
        QCOMPARE(p.keyUp('T', "T"), Guess::Revealed); // again: a try, nothing new
        QCOMPARE(p.shown(), QStringLiteral("X X T T "));
        QCOMPARE(p.triesLeft(), 7);
        QCOMPARE(p.keyUp('Q', "Q"), Guess::Missed);
        QCOMPARE(p.keyUp(0x70, ""), Guess::Missed); // F1 types nothing and costs a try
        QCOMPARE(p.triesLeft(), 5);
        QCOMPARE(p.keyUp(16, ""), Guess::Ignored); // Shift: a code of 40 or below
        QCOMPARE(p.keyUp(' ', " "), Guess::Ignored);
        QCOMPARE(p.triesLeft(), 5);
        QCOMPARE(p.keyUp('A', "A"), Guess::Revealed);
        QVERIFY(!p.finished());
        QCOMPARE(p.keyUp('K', "K"), Guess::Revealed);
        QVERIFY(p.finished());
        QCOMPARE(p.exitDirection(), QStringLiteral("up"));
        QCOMPARE(p.keyUp('K', "K"), Guess::Ignored);
    }

    void endings_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("left");
        // KO has 5 tries: four misses, then the last try on the last letter.
        QTest::newRow("last try on the last letter") << "KO"
                                                     << "KQQQO"
                                                     << "up" << 0;
        QTest::newRow("tries used up") << "KO"
                                       << "QQQQQ"
                                       << "down" << 0;
        QTest::newRow("a word with X") << "TAXI"
                                       << "TAXI"
                                       << "up" << 5;
        QTest::newRow("Swedish letters") << "ÄPPLE"
                                         << "ÄPLE"
                                         << "up" << 7;
    }
    void endings() {
        QFETCH(QString, word);
        QFETCH(QString, keys);
        QFETCH(QString, direction);
        QFETCH(int, left);
        CipherPuzzle p;
        p.start(word);
        for (const QChar k : keys)
            p.keyUp(k.unicode() < 128 ? k.unicode() : 0xDE, QString(k));
        QVERIFY(p.finished());
        QCOMPARE(p.exitDirection(), direction);
        QCOMPARE(p.triesLeft(), left);
    }

    // A table with seven words where the room draws from eight: the eighth is never drawn, so
    // the untypable "x" of an empty slot is never the hidden word.
    void drawsOnlyAmongTheWordsTheTableHolds() {
        game::AnswerTables tables;
        tables.addLanguage(QStringLiteral("fre"),
                           QStringLiteral("515 1: CHAT\n515 2: LUNE\n515 3: MER\n515 4: SOLEIL\n"
                                          "515 5: ARBRE\n515 6: PAIN\n515 7: LAIT\n"));
        tables.addLanguage(QStringLiteral("eng"), QStringLiteral("515 1: SUN\n516 1: MOON\n"));
        const auto wordsOf = [&](const char* language, int level) {
            return [&tables, language, level](int item) {
                return tables.lookup(QLatin1String(language), tableFor(level), item)[0];
            };
        };
        QSet<QString> drawn;
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            platform::Random::seed(seed);
            drawn.insert(drawWord(wordsOf("fre", 1)));
        }
        QCOMPARE(drawn, (QSet<QString>{"CHAT", "LUNE", "MER", "SOLEIL", "ARBRE", "PAIN", "LAIT"}));
        QCOMPARE(drawWord(wordsOf("fre", 2)), QString()); // none held
        QCOMPARE(drawWord(wordsOf("eng", 2)), QStringLiteral("MOON"));
    }

    // The words shipped in Swedish and English: eight a level, each typable and short enough
    // for the number line.
    void shippedWords_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letters");
        QTest::newRow("swe") << "swe"
                             << "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ";
        QTest::newRow("eng") << "eng"
                             << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
    void shippedWords() {
        QFETCH(QString, language);
        QFETCH(QString, letters);
        const auto& tables = game::AnswerTables::builtIn();
        for (int level = 1; level <= 2; ++level) {
            QSet<QString> words;
            for (int item = 1; item <= MaxItem; ++item) {
                QVERIFY2(tables.hasEntry(language, tableFor(level), item),
                         qPrintable(QStringLiteral("%1 %2").arg(tableFor(level)).arg(item)));
                const QString w = tables.lookup(language, tableFor(level), item)[0];
                QVERIFY(w.size() >= 3 && w.size() <= 8);
                for (const QChar c : w)
                    QVERIFY2(letters.contains(c), qPrintable(w));
                words.insert(w);
            }
            QCOMPARE(words.size(), MaxItem);
        }
    }
};

QTEST_GUILESS_MAIN(TestCipherRules)
#include "test_cipher_rules.moc"
