// The shapes-and-solids rooms' rules: each task's question lines, pictures and accepted answers
// against the answer tables of Swedish and English, the cleaning of typed answers, and the
// outcome with the set-back of the room number.
#include "journey/answer_tables.h"
#include "rooms/geometry/shapes/shapes_rules.h"

#include <QFile>
#include <QTest>

using namespace game;
using namespace game::shapes;

namespace {

// The built-in tables with the room's own lines, as the build appends them.
const AnswerTables& tables() {
    // The tables are built on the first call and kept for the whole run, so the files are read
    // once and every lookup in this program sees the same entries.
    static const AnswerTables t = [] {
        AnswerTables all = AnswerTables::builtIn();
        for (const char* lang : {"swe", "eng"}) {
            // An entry for type 504, sub 1 is the sign that the room's lines are already part of
            // the built-in tables. That language is then left alone, so its lines are not added a
            // second time.
            if (all.hasEntry(QString::fromLatin1(lang), 504, 1)) {
                continue;
            }
            // The path is resolved when the test runs. If the file is not found, the open below
            // fails and the language keeps just its built-in entries, which shows later as rows
            // without accepted answers.
            QFile f(QFINDTESTDATA(QStringLiteral("../../../../../data/answers/rooms/shapes/%1.txt")
                                      .arg(QLatin1String(lang))));
            if (f.open(QIODevice::ReadOnly)) {
                QStringList errors;
                all.addLanguage(QString::fromLatin1(lang), QString::fromUtf8(f.readAll()), &errors);
                // Faulty lines give a warning and no failure here, because this runs inside
                // whichever test asks first. The rows that need the missing entry fail on their
                // own.
                if (!errors.isEmpty()) {
                    qWarning() << errors;
                }
            }
        }
        return all;
    }();
    return t;
}

// The language is captured by value, so the returned lookup stays usable after the caller's string
// is gone. The tables it reads are static and outlive every round.
SlotLookup lookupIn(const QString& lang) {
    return [lang](int type, int sub) { return tables().lookup(lang, type, sub); };
}

} // namespace

// Qt Test runs the private slots in order. Before a slot that has a partner ending in _data it
// calls that partner, then runs the slot once for each row.
class TestShapesRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keys();
    void everyTaskAgainstItsAnswers_data();
    void everyTaskAgainstItsAnswers();
    void questionLinesAndPictures();
    void typedAnswersAreCleaned_data();
    void typedAnswersAreCleaned();
    void outcomeAndSetBack_data();
    void outcomeAndSetBack();
};

void TestShapesRules::keys() {
    QCOMPARE(kindOfKey(QStringLiteral("RTtwodim")), Kind::PlaneShapes);
    QCOMPARE(kindOfKey(QStringLiteral("RTkub")), Kind::Cube);
    QCOMPARE(kindOfKey(QStringLiteral("RTthreedim")), Kind::Solids);
    QCOMPARE(kindOfKey(QStringLiteral("RTguld")), Kind::Gold);
    // This is the key of the angles room, which has its own form and rules, so it must map to no
    // kind here.
    QVERIFY(!kindOfKey(QStringLiteral("RTvink")).has_value());
    QCOMPARE(info(Kind::PlaneShapes).tasks, 5);
    QCOMPARE(info(Kind::Gold).tasks, 6);
}

void TestShapesRules::everyTaskAgainstItsAnswers_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("right"); // what a pupil who knows types
    QTest::addColumn<QString>("wrong"); // a plausible wrong answer
    struct Row {
        const char* lang;
        Kind kind;
        int task;
        const char* right;
        const char* wrong;
    };
    // Numbers may be typed as digits or as words, so both forms occur: Swedish TVÅ and English 2
    // answer the same task. Gold task 3 has two rows because 15 and 16 both count, while their
    // neighbours 14 and 17 do not.
    const Row rows[] = {
        {"swe", Kind::PlaneShapes, 1, "REKTANGEL", "KVADRAT"},
        {"swe", Kind::PlaneShapes, 2, "ELLIPS", "CIRKEL"},
        {"swe", Kind::PlaneShapes, 3, "CIRKELSEKTOR", "CIRKEL"},
        {"swe", Kind::PlaneShapes, 4, "SJUHÖRNING", "SEXHÖRNING"},
        {"swe", Kind::PlaneShapes, 5, "TVÅ", "4"},
        {"eng", Kind::PlaneShapes, 1, "RECTANGLE", "SQUARE"},
        {"eng", Kind::PlaneShapes, 2, "ELLIPSE", "CIRCLE"},
        {"eng", Kind::PlaneShapes, 3, "SECTOR", "CIRCLE"},
        {"eng", Kind::PlaneShapes, 4, "HEPTAGON", "HEXAGON"},
        {"eng", Kind::PlaneShapes, 5, "2", "4"},
        {"swe", Kind::Cube, 1, "KUB", "KVADRAT"},
        {"swe", Kind::Cube, 2, "6", "8"},
        {"swe", Kind::Cube, 3, "27", "26"},
        {"swe", Kind::Cube, 4, "54", "9"},
        {"swe", Kind::Cube, 5, "27", "9"},
        {"swe", Kind::Cube, 6, "UNGERN", "SVERIGE"},
        {"eng", Kind::Cube, 1, "CUBE", "SQUARE"},
        {"eng", Kind::Cube, 6, "HUNGARY", "JAPAN"},
        {"swe", Kind::Solids, 1, "CYLINDER", "KON"},
        {"swe", Kind::Solids, 2, "KLOT", "CIRKEL"},
        {"swe", Kind::Solids, 3, "KON", "PYRAMID"},
        {"swe", Kind::Solids, 4, "PYRAMID", "KUB"},
        {"swe", Kind::Solids, 5, "RÄTBLOCK", "KUB"},
        {"swe", Kind::Solids, 6, "5", "6"},
        {"eng", Kind::Solids, 1, "CYLINDER", "CONE"},
        {"eng", Kind::Solids, 2, "SPHERE", "CIRCLE"},
        {"eng", Kind::Solids, 3, "CONE", "PYRAMID"},
        {"eng", Kind::Solids, 4, "PYRAMID", "CUBE"},
        {"eng", Kind::Solids, 5, "CUBOID", "CUBE"},
        {"eng", Kind::Solids, 6, "FIVE", "SIX"},
        {"swe", Kind::Gold, 1, "600", "50"},
        {"swe", Kind::Gold, 2, "800", "600"},
        {"swe", Kind::Gold, 3, "16", "17"},
        {"swe", Kind::Gold, 3, "15", "14"},
        {"swe", Kind::Gold, 4, "24", "18"},
        {"swe", Kind::Gold, 5, "18", "24"},
        {"eng", Kind::Gold, 4, "24", "22"},
        {"eng", Kind::Gold, 5, "9", "10"},
        {"eng", Kind::Gold, 5, "14", "24"},
    };
    for (const Row& r : rows) {
        // The right answer is part of the row name because language, kind and task do not tell all
        // rows apart: Swedish gold task 3 and English gold task 5 stand here twice. Words go
        // through UTF-8 for letters such as Å and Ö.
        QTest::addRow("%s %d/%d %s", r.lang, static_cast<int>(r.kind), r.task, r.right)
            << QString::fromLatin1(r.lang) << static_cast<int>(r.kind) << r.task
            << QString::fromUtf8(r.right) << QString::fromUtf8(r.wrong);
    }
}

void TestShapesRules::everyTaskAgainstItsAnswers() {
    QFETCH(QString, lang);
    QFETCH(int, kind);
    QFETCH(int, task);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    // Each answer gets a round of its own, since judging changes the round and a second verdict on
    // the same task would not be a clean test.
    for (const bool typeRight : {true, false}) {
        ShapesRound round(static_cast<Kind>(kind), lookupIn(lang), QString());
        // Tasks come in a fixed order and cannot be picked, so the earlier ones are played through
        // with a wrong answer. For task 4 the loop takes tasks 1 to 3 and the call after it brings
        // up the fourth.
        for (int i = 1; i < task; ++i) {
            round.nextTask();
            round.judge(QStringLiteral("?"));
        }
        const ShapesTask& t = round.nextTask();
        QCOMPARE(t.number, task);
        QVERIFY(!round.accepted().isEmpty());
        // An x marks an unused slot in the answer tables. If it got through to the accepted
        // answers, a pupil could type x and be right.
        QVERIFY(!round.accepted().contains(QStringLiteral("x")));
        QCOMPARE(round.judge(typeRight ? right : wrong), typeRight);
    }
}

void TestShapesRules::questionLinesAndPictures() {
    ShapesRound solids(Kind::Solids, lookupIn(QStringLiteral("eng")), QString());
    QStringList pictures;
    for (int i = 1; i <= 6; ++i) {
        pictures << solids.nextTask().picture;
        QCOMPARE(solids.task().lowerLine, i == 6 ? 2 : 0);
        QCOMPARE(solids.task().upperLine, i == 6 ? 1 : ShapesTask::Hidden);
    }
    QCOMPARE(pictures, QStringList({"zor206", "zor201", "zor205", "zor204", "zor202", "zor203"}));

    ShapesRound cube(Kind::Cube, lookupIn(QStringLiteral("eng")), QString());
    const int lower[] = {0, 1, 3, 5, 6, 7};
    const int upper[] = {ShapesTask::Hidden, ShapesTask::Keep,  2, 4,
                         ShapesTask::Keep,   ShapesTask::Hidden};
    for (int i = 0; i < 6; ++i) {
        cube.nextTask();
        QCOMPARE(cube.task().lowerLine, lower[i]);
        QCOMPARE(cube.task().upperLine, upper[i]);
    }

    ShapesRound gold(Kind::Gold, lookupIn(QStringLiteral("swe")), QString());
    // The letter setting has three states: false for the first gold task, no value for tasks 2 to
    // 5, and true for the sixth, whose free answer may be words.
    QCOMPARE(gold.nextTask().letters, std::optional<bool>(false));
    QCOMPARE(gold.task().picture, QStringLiteral("zor421"));
    for (int i = 2; i <= 5; ++i) {
        QVERIFY(!gold.nextTask().letters.has_value());
    }
    QCOMPARE(gold.nextTask().letters, std::optional<bool>(true));
    QCOMPARE(gold.task().upperLine, 6);
    QCOMPARE(gold.task().lowerLine, 7);
}

void TestShapesRules::typedAnswersAreCleaned_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("testAnswer");
    QTest::addColumn<bool>("right");
    const int cube = static_cast<int>(Kind::Cube);
    const int gold = static_cast<int>(Kind::Gold);
    const int plane = static_cast<int>(Kind::PlaneShapes);
    // Task 4 of the cube accepts 54. Blanks and quotation marks around or between the digits are
    // dropped before comparing, while 55 in the third row shows that a wrong digit is still wrong.
    QTest::newRow("5 4 is 54") << cube << 4 << "5 4"
                               << "" << true;
    QTest::newRow("' 54 '") << cube << 4 << "'54'"
                            << "" << true;
    QTest::newRow("55") << cube << 4 << "55"
                        << "" << false;
    QTest::newRow("circle sector in two words") << plane << 3 << "CIRCLE SECTOR"
                                                << "" << true;
    QTest::newRow("gold 6 takes anything") << gold << 6 << "A BOAT"
                                           << "" << true;
    QTest::newRow("gold 6 takes a digit") << gold << 6 << "7"
                                          << "" << true;
    QTest::newRow("test answer") << cube << 2 << "Q"
                                 << "Q" << true;
    QTest::newRow("test answer with blanks") << cube << 2 << " Q "
                                             << "Q" << true;
    // The typed Q is the same as in the two rows above. Only the test answer differs, so it alone
    // made those rows right.
    QTest::newRow("no test answer") << cube << 2 << "Q"
                                    << "" << false;
    QTest::newRow("x never matches") << plane << 1 << "x"
                                     << "" << false;
}

void TestShapesRules::typedAnswersAreCleaned() {
    QFETCH(int, kind);
    QFETCH(int, task);
    QFETCH(QString, typed);
    QFETCH(QString, testAnswer);
    QFETCH(bool, right);
    ShapesRound round(static_cast<Kind>(kind), lookupIn(QStringLiteral("eng")), testAnswer);
    // Here the skipped tasks are not judged at all, so this also shows that a round moves on
    // without a verdict. The loop runs up to and including the wanted task, which is then the
    // current one.
    for (int i = 1; i <= task; ++i) {
        round.nextTask();
    }
    QCOMPARE(round.judge(typed), right);
}

void TestShapesRules::outcomeAndSetBack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<int>("setBack");
    const int plane = static_cast<int>(Kind::PlaneShapes);
    const int solids = static_cast<int>(Kind::Solids);
    const int cube = static_cast<int>(Kind::Cube);
    const int gold = static_cast<int>(Kind::Gold);
    QTest::newRow("plane shapes all") << plane << 5 << "up" << 0;
    QTest::newRow("plane shapes 4") << plane << 4 << "left" << 0;
    QTest::newRow("plane shapes 1") << plane << 1 << "down" << 0;
    // Only a round with no right answer sends the pupil back, and only in some kinds: plane shapes
    // to room 2 and solids to room 14, while the cube gives 0, meaning that the number stays.
    QTest::newRow("plane shapes none: room 2") << plane << 0 << "down" << 2;
    QTest::newRow("solids all") << solids << 6 << "up" << 0;
    QTest::newRow("solids 5") << solids << 5 << "left" << 0;
    QTest::newRow("solids none: room 14") << solids << 0 << "down" << 14;
    QTest::newRow("cube none: no set-back") << cube << 0 << "down" << 0;
    QTest::newRow("gold 5 (the last always right)") << gold << 5 << "left" << 0;
}

void TestShapesRules::outcomeAndSetBack() {
    QFETCH(int, kind);
    QFETCH(int, right);
    QFETCH(QString, exit);
    QFETCH(int, setBack);
    ShapesRound round(static_cast<Kind>(kind), lookupIn(QStringLiteral("swe")), QString());
    for (int task = 1; task <= round.taskCount(); ++task) {
        QVERIFY(!round.done());
        round.nextTask();
        // The first answers right (the gold room's last task takes anything).
        const bool wantRight = task <= right;
        // A task that takes anything would judge even the question mark as right, so it is left
        // unjudged when a wrong answer is wanted. With 5 right in the gold room the sixth is
        // skipped, and 5 of 6 leads left.
        if (!(round.task().anyAnswer && !wantRight)) {
            QCOMPARE(round.judge(wantRight ? round.accepted().value(0) : QStringLiteral("?")),
                     wantRight);
        }
    }
    // The outcome is settled by leave(), so the exit and the finished state are read after it. Its
    // result is the room number to go back to, or 0 for no set-back.
    QCOMPARE(round.leave(), setBack);
    QCOMPARE(game::exitWord(round.exitDirection()), exit);
    QVERIFY(round.finished());
}

// The rules need no window, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestShapesRules)
#include "test_shapes_rules.moc"
