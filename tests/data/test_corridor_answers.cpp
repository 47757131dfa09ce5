// The corridor riddles against the answer tables they are judged by: the solution a pupil
// reaches, typed in full as a pupil types it, is right in each language, and the tempting wrong
// answers each riddle sets up are wrong.
#include "journey/answer_tables.h"
#include "journey/corridor_rules.h"

#include <QTest>

using game::AnswerTables;
using game::TypedAnswer;

class TestCorridorAnswers : public QObject {
    Q_OBJECT

private slots:
    void solutionsAreRightAndTrapsWrong_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QStringList>("wrong");
        const auto row = [](const char* name, const char* language, int type, QStringList right,
                            QStringList wrong) {
            QTest::newRow(name) << QString::fromLatin1(language) << type << right << wrong;
        };
        // The land of the pyramids and the Nile.
        row("swe land", "swe", 601, {QStringLiteral("EGYPTEN"), QStringLiteral("EGYPT")},
            {QStringLiteral("NILEN")});
        row("eng land", "eng", 601, {QStringLiteral("EGYPT"), QStringLiteral("EGIPT")},
            {QStringLiteral("EGY")});
        row("swe mummy", "swe", 602, {QStringLiteral("MUMIE"), QStringLiteral("MUMIEN")},
            {QStringLiteral("FARAO")});
        row("eng mummy", "eng", 602, {QStringLiteral("MUMMY"), QStringLiteral("MUMMIES")},
            {QStringLiteral("PHARAOH")});
        // Cheops's is B (146 m); C only looks tallest from its hill, A is the small one.
        for (const char* language : {"swe", "eng"}) {
            row(qPrintable(QStringLiteral("%1 pyramids").arg(QLatin1String(language))), language,
                603, {QStringLiteral("B"), QStringLiteral("146"), QStringLiteral("CHEOPS")},
                {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("144"),
                 QStringLiteral("65")});
            // Two coils, three arches, four strokes.
            row(qPrintable(QStringLiteral("%1 years").arg(QLatin1String(language))), language, 604,
                {QStringLiteral("234")}, {QStringLiteral("9"), QStringLiteral("432")});
            // Five rows of 5, 4, 3, 2 and 1 blocks.
            row(qPrintable(QStringLiteral("%1 blocks").arg(QLatin1String(language))), language, 605,
                {QStringLiteral("15")}, {QStringLiteral("5"), QStringLiteral("25")});
            // Four sides of 230 m.
            row(qPrintable(QStringLiteral("%1 around").arg(QLatin1String(language))), language, 608,
                {QStringLiteral("920"), QStringLiteral("920M")},
                {QStringLiteral("230"), QStringLiteral("460")});
            row(qPrintable(QStringLiteral("%1 river").arg(QLatin1String(language))), language, 606,
                {QStringLiteral("NILE"), QStringLiteral("NILEN"), QStringLiteral("NIL")},
                {QStringLiteral("EGYPT")});
            // The magic square's missing number: 15 - 2 - 6.
            row(qPrintable(QStringLiteral("%1 square").arg(QLatin1String(language))), language, 607,
                {QStringLiteral("7")}, {QStringLiteral("15"), QStringLiteral("5")});
            // Three big stars of 10 and seven small ones of 1.
            row(qPrintable(QStringLiteral("%1 stars").arg(QLatin1String(language))), language, 609,
                {QStringLiteral("37")}, {QStringLiteral("10"), QStringLiteral("73")});
            // Eight strings and three strings.
            row(qPrintable(QStringLiteral("%1 strings").arg(QLatin1String(language))), language,
                611, {QStringLiteral("11")}, {QStringLiteral("8"), QStringLiteral("3")});
            // Three statues of 7 m.
            row(qPrintable(QStringLiteral("%1 obelisk").arg(QLatin1String(language))), language,
                612, {QStringLiteral("21")}, {QStringLiteral("7"), QStringLiteral("10")});
            // The storeroom's key jar: seven times eight.
            row(qPrintable(QStringLiteral("%1 jar").arg(QLatin1String(language))), language, 615,
                {QStringLiteral("56")}, {QStringLiteral("54"), QStringLiteral("15")});
            row(qPrintable(QStringLiteral("%1 name").arg(QLatin1String(language))), language, 616,
                {QStringLiteral("ZORVATH")}, {QStringLiteral("ZOR"), QStringLiteral("VEDOZA")});
        }
        row("swe sphinx", "swe", 610, {QStringLiteral("MÄNNISKA"), QStringLiteral("MÄNNISKAN")},
            {QStringLiteral("SFINX")});
        row("eng sphinx", "eng", 610,
            {QStringLiteral("MAN"), QStringLiteral("HUMAN"), QStringLiteral("PERSON")},
            {QStringLiteral("LION")});
    }

    void solutionsAreRightAndTrapsWrong() {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(QStringList, right);
        QFETCH(QStringList, wrong);
        const game::AnswerSlots accepted = AnswerTables::builtIn().lookup(language, type, 1);
        for (const QString& typed : right)
            QVERIFY2(game::checkCorridorAnswer(typed, accepted, QStringLiteral("x")) ==
                         TypedAnswer::Right,
                     qPrintable(typed));
        for (const QString& typed : wrong)
            QVERIFY2(game::checkCorridorAnswer(typed, accepted, QStringLiteral("x")) ==
                         TypedAnswer::Wrong,
                     qPrintable(typed));
    }

    void everyCorridorAnswerFitsTheFourCharactersThatCount() {
        // A stored answer of five characters or more could never be matched.
        for (const char* language : {"swe", "eng"}) {
            for (int type = 601; type <= 616; ++type) {
                if (type == 613 || type == 614)
                    continue; // the chest and dart corridors make no lookup
                const game::AnswerSlots found =
                    AnswerTables::builtIn().lookup(QString::fromLatin1(language), type, 3);
                QVERIFY2(found[0] != QLatin1String("x"),
                         qPrintable(QStringLiteral("%1 %2").arg(language).arg(type)));
                for (const QString& answer : found)
                    QVERIFY2(answer.size() <= 4, qPrintable(answer));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCorridorAnswers)
#include "test_corridor_answers.moc"
