// The cipher room: the pupil reads the numbers and decodes them (the first code plus 64, the
// second less 36, in the Western code page) into a word of the language's cipher table, then
// types each letter of the word once. A failure types a letter of the language the word lacks
// until the tries are used up. The movie after a solved word is
// clicked away.
#include "common/windows1252.h"
#include "journey/movie_screen.h"
#include "room_pupils.h"

#include <QTimer>

namespace testsupport::pupils::cipher {

namespace {

QString decoded(const QString& numbers) {
    const QStringList parts = numbers.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The first code gives A..Z as 1..26 (Å, Ä, Ö above 100); the second gives every letter
    // above 100. A word with a number up to 26 is in the first.
    bool first = false;
    for (const QString& n : parts) {
        first = first || n.toInt() <= 26;
    }
    QString word;
    for (const QString& n : parts) {
        const int v = n.toInt();
        const int code = first ? v + 64 : v - 36;
        word += common::windows1252::decode(QByteArray(1, char(code)));
    }
    return word;
}

// Whether the hidden word is one of the language's cipher words (the answer tables' 515 and
// 516): a pupil of the language knows it.
bool languageWord(const JourneyPlayer& player, const QString& word) {
    for (const int type : {515, 516}) {
        for (int sub = 1; sub <= 8; ++sub) {
            if (player.answers(type, sub).contains(word)) {
                return true;
            }
        }
    }
    return false;
}

// A letter of the language's cipher words that the word lacks, for the pupil who fails.
QString letterNotIn(const JourneyPlayer& player, const QString& word) {
    for (const int type : {515, 516}) {
        for (int sub = 1; sub <= 8; ++sub) {
            for (const QString& other : player.answers(type, sub)) {
                for (const QChar c : other) {
                    if (c.isLetter() && !word.contains(c)) {
                        return QString(c);
                    }
                }
            }
        }
    }
    return {};
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("cipher"), QStringLiteral("FChiff"),
            [](JourneyPlayer& player, bool succeed) {
                player.then(
                    QStringLiteral("cipher room: type a letter"),
                    [&player, succeed] {
                        if (player.frontName() == QLatin1String("FCinema")) {
                            auto* cinema = qobject_cast<game::TFCinema*>(player.front());
                            QTimer::singleShot(0, [cinema] {
                                QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk),
                                                  Qt::LeftButton);
                            });
                            return false;
                        }
                        if (player.frontName() != QLatin1String("FChiff")) {
                            return true;
                        }
                        auto* room = player.front();
                        auto* chiff = room->findChild<QLabel*>(QStringLiteral("LChiff"));
                        auto* shown = room->findChild<QLabel*>(QStringLiteral("LChar"));
                        if (chiff == nullptr || shown == nullptr || !room->isEnabled() ||
                            !shown->text().contains(QLatin1Char('X'))) {
                            return false;
                        }
                        const QString word = decoded(chiff->text());
                        if (!languageWord(player, word)) {
                            player.stop(QStringLiteral("the cipher hides %1, no %2 word")
                                            .arg(word, player.language()));
                            return true;
                        }
                        QString letter;
                        if (succeed) {
                            const QStringList revealed =
                                shown->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                            for (int i = 0; i < word.size() && i < revealed.size(); ++i) {
                                if (revealed[i] == QLatin1String("X")) {
                                    letter = word[i];
                                    break;
                                }
                            }
                        } else {
                            letter = letterNotIn(player, word);
                        }
                        if (letter.isEmpty()) {
                            return false;
                        }
                        // From the event loop: the last letter starts the waits and the movie.
                        QTimer::singleShot(0, [&player, letter] { player.type(letter); });
                        return false;
                    },
                    60000);
            }};
}

} // namespace testsupport::pupils::cipher
