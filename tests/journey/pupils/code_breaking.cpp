// The code breaker: the pupil counts the X's of the hidden code, reads the two numbers shown
// after each guess and guesses a code that agrees with everything read so far; to fail, the
// pupil types letters, which match no digit, fifteen times.
#include "room_pupils.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

namespace testsupport::pupils::code_breaking {

namespace {

// One earlier guess with the score the screen gave it. A candidate code stays possible only while
// score() gives that same pair for the guess.
struct Read {
    QString guess;
    int inPlace = 0;
    int elsewhere = 0;
};

// The two numbers a guess gets against a code, counted digit by digit.
std::pair<int, int> score(const QString& guess, const QString& code) {
    // Exact matches stay out of both tallies, so no digit counts twice: guess 112 against code 121
    // matches the first 1, leaves a 1 and a 2 on each side, and gives 1 in place, 2 elsewhere.
    int inPlace = 0;
    std::array<int, 10> g{}, c{};
    for (int i = 0; i < code.size(); ++i) {
        if (guess[i] == code[i]) {
            ++inPlace;
        } else {
            // A letter has no slot in the tally and is passed over. The code itself must be all
            // digits, since its characters index the array unchecked.
            if (guess[i].isDigit()) {
                ++g[guess[i].digitValue()];
            }
            ++c[code[i].digitValue()];
        }
    }
    int elsewhere = 0;
    for (int d = 0; d < 10; ++d) {
        elsewhere += std::min(g[d], c[d]);
    }
    return {inPlace, elsewhere};
}

} // namespace

RoomPupil pupil() {
    return {
        QStringLiteral("code_breaking"), QStringLiteral("FMast"),
        [](JourneyPlayer& player, bool succeed) {
            // The number of rows guessed so far, shared so that it lasts from one run of the step
            // to the next.
            auto sent = std::make_shared<int>(0);
            player.then(
                QStringLiteral("break the code"),
                [&player, succeed, sent] {
                    platform::Form* f = player.front();
                    if (f == nullptr || f->objectName() != QLatin1String("FMast")) {
                        // The one way the step finishes: a form other than the game or its rules
                        // is in front.
                        return f != nullptr && f->objectName() != QLatin1String("FRules");
                    }
                    auto* box = qobject_cast<QLineEdit*>(player.keyboardTarget());
                    // The field's name gives the row, counted from zero: Edit3 is row 2. Without a
                    // field it is -1, which the next test turns away.
                    const int current = box != nullptr ? box->objectName().mid(4).toInt() - 1 : -1;
                    if (current < *sent || box == nullptr || !box->text().isEmpty()) {
                        return false; // the last guess is not scored yet
                    }
                    const int length =
                        int(f->findChild<QLabel*>(QStringLiteral("LX"))->text().size());
                    // What the screen shows of the guesses so far.
                    std::vector<Read> reads;
                    // The labels come in child order, so label i has to belong to guess i.
                    const auto lines = [f](int memo) {
                        return f->findChild<QWidget*>(QStringLiteral("Memo%1").arg(memo))
                            ->findChildren<QLabel*>();
                    };
                    const QList<QLabel*> right = lines(2);
                    const QList<QLabel*> wrong = lines(3);
                    for (int i = 0; i < current; ++i) {
                        auto* edit = f->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
                        reads.push_back(
                            {edit->text(), right[i]->text().toInt(), wrong[i]->text().toInt()});
                    }
                    QString guess;
                    if (!succeed) {
                        guess = QString(length, u'a');
                    } else {
                        const int count = length == 2 ? 100 : 1000;
                        // The lowest code that fits every score is taken. With nothing read that
                        // is 000; if 000 scores 1 in place and 0 elsewhere, the next is 011, the
                        // first with exactly one zero.
                        for (int v = 0; v < count && guess.isEmpty(); ++v) {
                            const QString code = QString::number(v).rightJustified(length, u'0');
                            bool fits = true;
                            for (const Read& r : reads) {
                                if (score(r.guess, code) !=
                                    std::make_pair(r.inPlace, r.elsewhere)) {
                                    fits = false;
                                    break;
                                }
                            }
                            if (fits) {
                                guess = code;
                            }
                        }
                    }
                    *sent = current + 1;
                    // The guess is copied, as the local is gone when the timer fires; the row was
                    // marked as sent before this, so another run cannot queue it twice.
                    QTimer::singleShot(0, [&player, guess] {
                        player.type(guess);
                        player.press(Qt::Key_Return);
                    });
                    return false;
                },
                60000);
        }};
}

} // namespace testsupport::pupils::code_breaking
