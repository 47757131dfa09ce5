// The class view (rooms failed over the whole class) and the CSV export of it and of the grid.
#include "common/pupil_record.h"
#include "common/record_files.h"
#include "hostile_files.h"
#include "manager/statistics.h"
#include "manager_test_support.h"
#include "recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <map>

using mtest::Installation;

namespace {

constexpr double kStart = 46000.25;

// A reader of RFC 4180 text written here from the rules, apart from the writer: a UTF-8
// byte-order mark may lead, records end in CR LF, a quoted field may hold anything with its
// quotes doubled. Empty when the text breaks a rule.
std::optional<QList<QStringList>> parseCsv(const QByteArray& bytes) {
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) {
        body = body.mid(3);
    }
    const QString text = QString::fromUtf8(body);
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    bool fieldStart = true;
    while (i < text.size()) {
        const QChar c = text[i];
        if (fieldStart && c == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    return std::nullopt; // unclosed quote
                }
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            fieldStart = false;
            if (i < text.size() && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r')) {
                return std::nullopt; // text after a closing quote
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            fieldStart = true;
            ++i;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n')) {
                return std::nullopt; // a record ends in CR LF
            }
            record << field;
            records << record;
            record.clear();
            field.clear();
            fieldStart = true;
            i += 2;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('"')) {
            return std::nullopt; // a bare line feed or quote in an unquoted field
        } else {
            field += c;
            fieldStart = false;
            ++i;
        }
    }
    if (!record.isEmpty() || !field.isEmpty()) {
        return std::nullopt; // the last record lacks its CR LF
    }
    return records;
}

QString roomTitle(int room) {
    // Commas and quotes, so that the export has to quote; unique in its first 15 characters.
    return QStringLiteral("Rum %1, \"sal\"").arg(room, 2, 10, QLatin1Char('0'));
}

// Pupil p fails p % 6 rooms (at most five, so the grid shows every one of them).
struct Failure {
    int room;
    int count;
};
QList<Failure> failuresOf(int p) {
    QList<Failure> list;
    for (int j = 0; j < p % 6; ++j) {
        list.append({(p * 7 + j * 13) % 70 + 1, (p + j) % 4 + 1});
    }
    return list;
}

const QStringList kDamaged = {QStringLiteral("empty.zv3"), QStringLiteral("oversized.zv3"),
                              QStringLiteral("room73.zv3"), QStringLiteral("huge-time.zv3"),
                              QStringLiteral("truncated.zv3")};

struct ClassFolder {
    Installation inst;
    Installation mirror;
    int pupils = 0;
    std::map<int, qint64> failures; // room -> failures, counted as the files are written
    std::map<int, int> pupilsFailing;
};

// Writes `count` pupil files, every tenth of them a damaged one.
void writeClass(ClassFolder& c, int count) {
    for (int p = 0; p < count; ++p) {
        // A comma in every name, which the export must quote.
        const QString path =
            c.mirror.folder() + QStringLiteral("Berg, p%1.zv3").arg(p, 4, 10, QLatin1Char('0'));
        if (p % 10 == 9) {
            const QString fixture = kDamaged[(p / 10) % kDamaged.size()];
            if (!QFile::copy(testsupport::hostileFile(QStringLiteral("pupil/") + fixture), path)) {
                qFatal("cannot copy a damaged file");
            }
            continue;
        }
        common::PupilRecord r = common::PupilRecord::fresh();
        for (const Failure& f : failuresOf(p)) {
            r.setRoomTitle(f.room, roomTitle(f.room));
            r.setRoomFailures(f.room, f.count);
            c.failures[f.room] += f.count;
            c.pupilsFailing[f.room] += 1;
        }
        r.setPupilCode(QStringLiteral("c%1").arg(p));
        r.setRoom(1 + p % 60);
        r.setStartTime(kStart);
        r.setSavingTime(kStart + 0.01);
        if (!common::WritePupilFile(path, r)) {
            qFatal("cannot write a pupil file");
        }
        ++c.pupils;
    }
    common::SettingsRecord s = manager::managerDefaults(c.inst.folder());
    s.setMirrorPath(c.mirror.folder());
    s.setSchoolName(QStringLiteral("Björk/skolan: \"Norr\""));
    c.inst.writeSettings(s);
}

common::PupilRecord recordFailing(const QList<Failure>& failures) {
    common::PupilRecord r = common::PupilRecord::fresh();
    for (const Failure& f : failures) {
        r.setRoomTitle(f.room, roomTitle(f.room));
        r.setRoomFailures(f.room, f.count);
    }
    return r;
}

} // namespace

class ClassStatisticsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    void csvFieldsAreQuotedOnlyWhenTheyMustBe_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Anna"
                               << "Anna";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "Berg, Anna"
                               << "\"Berg, Anna\"";
        QTest::newRow("quote") << "sa \"hej\""
                               << "\"sa \"\"hej\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("semicolon and space stay") << "a; b "
                                                  << "a; b ";
        QTest::newRow("non-ASCII") << "Åsa Ödegård"
                                   << "Åsa Ödegård";
    }
    void csvFieldsAreQuotedOnlyWhenTheyMustBe() {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(manager::csvField(field), written);
    }

    void csvDocumentIsUtf8WithCrLfAndReadsBack() {
        const QList<QStringList> records = {{"Nr", "Namn"}, {"1", "Åsa, \"A\"\r\nrad 2"}, {"", ""}};
        const QByteArray bytes = manager::csvDocument(records);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(bytes.contains("\xC3\x85")); // Å in UTF-8
        const auto read = parseCsv(bytes);
        QVERIFY(read.has_value());
        QCOMPARE(*read, records);
    }

    void exportFileNamesAreSafe_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Björkskolan"
                               << "Björkskolan tabell 2026-03-09.csv";
        QTest::newRow("slashes and colon") << "A/B\\C: D"
                                           << "A_B_C_ D tabell 2026-03-09.csv";
        QTest::newRow("reserved characters") << "a*b?c\"d<e>f|g"
                                             << "a_b_c_d_e_f_g tabell 2026-03-09.csv";
        QTest::newRow("control character") << QString("a") + QChar(0x01) + "b"
                                           << "a_b tabell 2026-03-09.csv";
        QTest::newRow("leading dots and spaces") << " ..hem"
                                                 << "hem tabell 2026-03-09.csv";
        QTest::newRow("no school") << ""
                                   << "tabell 2026-03-09.csv";
    }
    void exportFileNamesAreSafe() {
        QFETCH(QString, school);
        QFETCH(QString, name);
        QCOMPARE(manager::exportFileName(school, QStringLiteral("tabell"), QDate(2026, 3, 9)),
                 name);
    }

    void classTallyCountsPupilsAndFailures() {
        manager::ClassTally tally;
        tally.add(recordFailing({{5, 2}, {12, 1}}));
        tally.add(recordFailing({{12, 4}, {70, 2}}));
        tally.add(recordFailing({}));
        common::PupilRecord damaged = recordFailing({{5, 1}});
        damaged.setRoomFailures(33, -4); // a damaged count is no failure
        tally.add(damaged);
        QCOMPARE(tally.pupilCount(), 4);
        QCOMPARE(tally.failureCount(), qint64{10});
        const QList<manager::RoomFailures> rooms = tally.rooms();
        QCOMPARE(rooms.size(), 3);
        // Most failures first; room 5 (3) and 12 (5) and 70 (2).
        QCOMPARE(rooms[0].room, 12);
        QCOMPARE(rooms[0].pupils, 2);
        QCOMPARE(rooms[0].failures, qint64{5});
        QCOMPARE(rooms[0].title, roomTitle(12));
        QCOMPARE(rooms[1].room, 5);
        QCOMPARE(rooms[1].pupils, 2);
        QCOMPARE(rooms[1].failures, qint64{3});
        QCOMPARE(rooms[2].room, 70);
        tally.clear();
        QCOMPARE(tally.pupilCount(), 0);
        QVERIFY(tally.rooms().isEmpty());
    }

    // A thousand pupil files, a hundred of them damaged: the class view agrees with the count
    // made while writing them, and both exports read back with a CSV reader give the rows and
    // the failures per room of the grid.
    void aClassOfAThousandExportsWhatTheGridShows() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        c.inst.addTexts({"swe"});
        writeClass(c, 1000);
        QCOMPARE(c.pupils, 900);
        auto form = mtest::openUnlocked(c.inst);
        QCOMPARE(form->SGStat->rowCount(), 900);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith(
            QStringLiteral("Kunde inte läsa 100 elevfiler; de finns inte med i tabellen:")));

        // The class view on screen.
        std::map<int, qint64> shownFailures;
        std::map<int, int> shownPupils;
        for (int row = 0; row < form->SGClass->rowCount(); ++row) {
            const int room = form->SGClass->item(row, 0)->text().toInt();
            QCOMPARE(form->SGClass->item(row, 1)->text(), roomTitle(room));
            shownPupils[room] = form->SGClass->item(row, 2)->text().toInt();
            shownFailures[room] = form->SGClass->item(row, 3)->text().toLongLong();
            if (row > 0) {
                QVERIFY(form->SGClass->item(row - 1, 3)->text().toLongLong() >=
                        shownFailures[room]);
            }
        }
        QCOMPARE(shownFailures, c.failures);
        QCOMPARE(shownPupils, c.pupilsFailing);

        // The grid exported.
        QTemporaryDir out;
        const QString gridPath =
            out.filePath(form->exportSuggestion(manager::TFManager::Export::Grid));
        QVERIFY(QFileInfo(gridPath).fileName().startsWith(
            QStringLiteral("Björk_skolan_ _Norr_ tabell ")));
        QVERIFY(form->exportCsv(manager::TFManager::Export::Grid, gridPath));
        const auto grid = parseCsv(mtest::readFile(gridPath));
        QVERIFY(grid.has_value());
        QCOMPARE(grid->size(), 1 + 900);
        QCOMPARE(grid->front().at(1), QStringLiteral("Namn"));
        std::map<int, qint64> gridFailures;
        for (qsizetype row = 1; row < grid->size(); ++row) {
            const QStringList& cells = grid->at(row);
            QCOMPARE(cells.size(), manager::kStatColumns);
            QVERIFY(cells[1].startsWith(QStringLiteral("Berg, p")));
            for (int column = 6; column < manager::kStatColumns; ++column) {
                if (cells[column].isEmpty()) {
                    continue;
                }
                // "Rum 07, "sal"- 3": the room from the title, the count after "- ".
                const qsizetype dash = cells[column].lastIndexOf(QStringLiteral("- "));
                QVERIFY(dash > 0);
                const int room = cells[column].mid(4, 2).toInt();
                gridFailures[room] += cells[column].mid(dash + 2).toLongLong();
            }
        }
        QCOMPARE(gridFailures, c.failures);

        // The class view exported.
        const QString classPath =
            out.filePath(form->exportSuggestion(manager::TFManager::Export::ClassView));
        QVERIFY(form->exportCsv(manager::TFManager::Export::ClassView, classPath));
        const auto view = parseCsv(mtest::readFile(classPath));
        QVERIFY(view.has_value());
        QCOMPARE(view->size(), 1 + static_cast<qsizetype>(c.failures.size()));
        std::map<int, qint64> exported;
        for (qsizetype row = 1; row < view->size(); ++row) {
            const QStringList& cells = view->at(row);
            QCOMPARE(cells.size(), 4);
            QCOMPARE(cells[1], roomTitle(cells[0].toInt()));
            exported[cells[0].toInt()] = cells[3].toLongLong();
        }
        QCOMPARE(exported, c.failures);

        // For a look in a spreadsheet program: the two exports and the test's own counts.
        const QString keep = qEnvironmentVariable("ZORVATH_KEEP_EXPORTS");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::copy(gridPath, keep + QStringLiteral("/grid.csv"));
            QFile::copy(classPath, keep + QStringLiteral("/class.csv"));
            QFile counts(keep + QStringLiteral("/counted.txt"));
            QVERIFY(counts.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const auto& [room, failures] : c.failures) {
                counts.write(QByteArray::number(room) + ' ' + QByteArray::number(failures) + '\n');
            }
        }
    }

    // The files are read away from the window: events are handled meanwhile, with the controls
    // that would start another reading turned off, and a reading asked for meanwhile follows
    // the first one instead of mixing its rows into it.
    void theWindowAnswersWhileTheFolderIsRead() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        c.inst.addTexts({"eng"});
        writeClass(c, 40);
        auto form = mtest::openUnlocked(c.inst);
        QCOMPARE(form->SGStat->rowCount(), 36);
        mtest::unlockWithMaster(*form);
        QVERIFY(form->BUpdate->isEnabled());
        messages.texts.clear();
        bool handled = false;
        bool updateOff = false;
        QMetaObject::invokeMethod(
            form.get(),
            [&] {
                handled = true;
                updateOff = !form->BUpdate->isEnabled();
                form->showStatistik();
            },
            Qt::QueuedConnection);
        form->showStatistik();
        QVERIFY(handled);
        QVERIFY(updateOff);
        QVERIFY(form->BUpdate->isEnabled());
        QVERIFY(!form->PReading->isVisible());
        QCOMPARE(form->SGStat->rowCount(), 36);
        QCOMPARE(form->SGStat->item(35, 0)->text(), QStringLiteral("39")); // the 39th file
        QCOMPARE(form->classTally().pupilCount(), 36);
        QVERIFY(messages.texts.isEmpty()); // the folder was not listed anew
    }

    void aFileThatCannotBeWrittenIsToldAndLeavesNothing() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        c.inst.addTexts({"eng"});
        writeClass(c, 3);
        auto form = mtest::openUnlocked(c.inst);
        messages.texts.clear();
        const QString path = c.mirror.folder() + QStringLiteral("no such folder/x.csv");
        QVERIFY(!form->exportCsv(manager::TFManager::Export::ClassView, path));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith(QStringLiteral("Could not write the file")));
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(ClassStatisticsTest)
#include "test_class_statistics.moc"
