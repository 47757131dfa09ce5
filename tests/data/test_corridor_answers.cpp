// The corridor riddles against the answer tables they are judged by: for every language, the
// solution a pupil reaches, typed in full as a pupil types it, is right, and the tempting wrong
// answers each riddle sets up are wrong (the cases are tests/data/corridor_answers/<lang>.txt).
// Every language's answer table keeps the forms the answer fields can match.
#include "common/language_codes.h"
#include "common/windows1252.h"
#include "journey/answer_tables.h"
#include "journey/corridor_rules.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using game::AnswerTables;
using game::TypedAnswer;

namespace {

// The corridors that look their answer up (the chest 613 and the darts 614 do not).
QList<int> lookedUpCorridors() {
    QList<int> types;
    for (int type = 601; type <= 616; ++type) {
        if (type != 613 && type != 614) {
            types << type;
        }
    }
    return types;
}

QString casesFolder() {
    return QStringLiteral(ZORVATH_CORRIDOR_CASES);
}

// The languages whose texts the sources hold: each must have its cases and its corridor answers.
QStringList languagesWithTexts() {
    return common::installedLanguages(QStringLiteral(ZORVATH_SOURCE_DATA "/"));
}

// The languages that have cases, and those that should.
QStringList languagesToCheck() {
    QStringList languages = languagesWithTexts();
    for (const QString& file : QDir(casesFolder()).entryList({QStringLiteral("*.txt")})) {
        const QString code = file.chopped(4);
        if (!languages.contains(code)) {
            languages << code;
        }
    }
    return languages;
}

struct Case {
    int type = 0;
    QStringList right;
    QStringList wrong;
};

// Reads "TYPE: RIGHT | RIGHT ... ! WRONG | WRONG ..." lines; a line of another form is an error.
QList<Case> readCases(const QString& path, QStringList* errors) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors->append(path + QStringLiteral(": cannot be read"));
        return {};
    }
    static const QRegularExpression form(QStringLiteral(R"(^(\d{3})\s*:\s*([^!]+?)\s*(?:!\s*(.*))?$)"));
    const auto split = [](const QString& list) {
        QStringList out;
        for (const QString& part : list.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            if (!part.trimmed().isEmpty()) {
                out << part.trimmed();
            }
        }
        return out;
    };
    QList<Case> cases;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QRegularExpressionMatch m = form.match(line);
        if (!m.hasMatch() || split(m.captured(2)).isEmpty()) {
            errors->append(QStringLiteral("%1:%2: not TYPE: RIGHT | ... ! WRONG | ...")
                               .arg(QFileInfo(path).fileName())
                               .arg(i + 1));
            continue;
        }
        cases.append({m.captured(1).toInt(), split(m.captured(2)), split(m.captured(3))});
    }
    return cases;
}

// What an answer field can hold: upper-case letters (national ones too), digits, space and
// "-", ".", "/", ":", in characters the installation's code page has.
QString formFault(const QString& answer) {
    if (answer.isEmpty() || answer.size() > 27) {
        return QStringLiteral("must be 1 to 27 characters");
    }
    for (const QChar c : answer) {
        const bool letter = c.isLetter() && c == c.toUpper() && QString(c).toUpper() == QString(c);
        if (!letter && !c.isDigit() && !QStringLiteral(" -./:").contains(c)) {
            return QStringLiteral("holds \"%1\", which no answer field gives").arg(c);
        }
    }
    if (!common::windows1252::encode(answer)) {
        return QStringLiteral("has a character the code page lacks");
    }
    return {};
}

} // namespace

class TestCorridorAnswers : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageWithTextsHasItsCases() {
        for (const QString& language : languagesWithTexts()) {
            QVERIFY2(QFile::exists(casesFolder() + QLatin1Char('/') + language +
                                   QStringLiteral(".txt")),
                     qPrintable(language + QStringLiteral(": no corridor cases")));
        }
    }

    void solutionsAreRightAndTrapsWrong_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QStringList>("wrong");
        for (const QString& language : languagesToCheck()) {
            const QString path = casesFolder() + QLatin1Char('/') + language + QStringLiteral(".txt");
            if (!QFile::exists(path)) {
                continue; // told by everyLanguageWithTextsHasItsCases
            }
            QStringList errors;
            const QList<Case> cases = readCases(path, &errors);
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
            QList<int> missing = lookedUpCorridors();
            for (const Case& c : cases) {
                missing.removeAll(c.type);
                QTest::addRow("%s %d", qPrintable(language), c.type)
                    << language << c.type << c.right << c.wrong;
            }
            QStringList without;
            for (const int type : missing) {
                without << QString::number(type);
            }
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1: no case for the corridors %2")
                                                       .arg(language, without.join(u' '))));
        }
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
                     qPrintable(typed + QStringLiteral(" is refused")));
        for (const QString& typed : wrong)
            QVERIFY2(game::checkCorridorAnswer(typed, accepted, QStringLiteral("x")) ==
                         TypedAnswer::Wrong,
                     qPrintable(typed + QStringLiteral(" is accepted")));
    }

    void everyCorridorAnswerFitsTheFourCharactersThatCount_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : languagesToCheck()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyCorridorAnswerFitsTheFourCharactersThatCount() {
        // A stored answer of five characters or more could never be matched.
        QFETCH(QString, language);
        for (const int type : lookedUpCorridors()) {
            const game::AnswerSlots found = AnswerTables::builtIn().lookup(language, type, 3);
            QVERIFY2(found[0] != QLatin1String("x"),
                     qPrintable(QStringLiteral("%1 %2: no entry").arg(language).arg(type)));
            for (const QString& answer : found)
                QVERIFY2(answer.size() <= 4, qPrintable(answer));
        }
    }

    // Every line of every language's table files is read (none dropped for its form), and
    // every answer in them is one an answer field can hold.
    void everyAnswerTableKeepsTheForms_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : common::languageCodes()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyAnswerTableKeepsTheForms() {
        QFETCH(QString, language);
        QStringList files{QStringLiteral(":/answers/%1.txt").arg(language)};
        for (const QString& family :
             QDir(QStringLiteral(":/answers/rooms")).entryList(QDir::Dirs, QDir::Name)) {
            files << QStringLiteral(":/answers/rooms/%1/%2.txt").arg(family, language);
        }
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                continue; // a family need not have every language yet
            }
            AnswerTables one;
            QStringList errors;
            one.addLanguage(language, QString::fromUtf8(file.readAll()), &errors);
            QVERIFY2(errors.isEmpty(), qPrintable(path + QLatin1Char(' ') + errors.join(u' ')));
        }
        for (const AnswerTables::Entry& entry : AnswerTables::builtIn().entries(language)) {
            QVERIFY(entry.answers.size() <= AnswerTables::kSlots);
            for (const QString& answer : entry.answers) {
                const QString fault = formFault(answer);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 %2: \"%3\" %4")
                                                         .arg(entry.type)
                                                         .arg(entry.subIndex)
                                                         .arg(answer, fault)));
            }
        }
    }

    // The form check itself, on answers it must refuse.
    void theFormCheckRefusesWhatNoFieldGives_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("fits");
        QTest::newRow("national letters") << QStringLiteral("ÆØÅÄÖÞÐÉ") << true;
        QTest::newRow("number and signs") << QStringLiteral("1/1000 0.001 3:4-5") << true;
        QTest::newRow("lower case") << QStringLiteral("Egypt") << false;
        QTest::newRow("sharp s has no capital") << QStringLiteral("STRAßE") << false;
        QTest::newRow("a comma") << QStringLiteral("3,5") << false;
        QTest::newRow("27 characters") << QStringLiteral("A").repeated(27) << true;
        QTest::newRow("28 characters") << QStringLiteral("A").repeated(28) << false;
        QTest::newRow("outside the code page") << QStringLiteral("ĀB") << false;
    }
    void theFormCheckRefusesWhatNoFieldGives() {
        QFETCH(QString, answer);
        QFETCH(bool, fits);
        QCOMPARE(formFault(answer).isEmpty(), fits);
    }
};

QTEST_GUILESS_MAIN(TestCorridorAnswers)
#include "test_corridor_answers.moc"
