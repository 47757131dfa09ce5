/*
 * Collects the words one language may show and polls a playing journey for words outside them.
 * OwnWords fills its set from the text files, the answer table, the language rules and the unit
 * names, and ForeignWordWatch holds each visible text against it on a timer. Both sides are split
 * by wordsOf, so case and the three-letter limit agree. The timer needs a running event loop, and
 * allow() must come before a word is shown, since a recorded word stays.
 */
#include "foreign_words.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "journey/answer_tables.h"
#include "rooms/logic/units/units_rules.h"

#include <QAbstractButton>
#include <QDir>
#include <QPlainTextEdit>

namespace testsupport {

namespace {

// The words of a text, three letters or more, upper-cased.
QStringList wordsOf(const QString& text) {
    QStringList found;
    QString word;
    // A letter written over and over ("XXX", the hidden code) is a mark, not a word.
    const auto end = [&] {
        // The size is tested first because front() must not be called on an empty word, which two
        // separators in a row produce. "XXX" has 3 of its first letter in 3 and is dropped; "Anna"
        // has 1 in 4 and stays.
        if (word.size() >= 3 && word.count(word.front()) != word.size()) {
            found.append(word.toUpper());
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isLetter()) {
            word += c;
        } else {
            end();
        }
    }
    // A word at the very end of the text has no separator after it to close it.
    end();
    return found;
}

} // namespace

OwnWords::OwnWords(const QString& resources, const QString& language) {
    const QDir folder(resources + QStringLiteral("/text/") + language);
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QStringList lines;
        if (common::readTextLines(folder.filePath(name), lines) == common::TextFileRead::Ok) {
            for (const QString& line : lines) {
                add(line);
            }
        }
    }
    for (const game::AnswerTables::Entry& e : game::AnswerTables::builtIn().entries(language)) {
        // The blank keeps neighbouring answers from running together into one word.
        add(e.answers.join(QLatin1Char(' ')));
    }
    const common::LanguageRules& rules = common::languageRules(language);
    for (const QString& word :
         {rules.roomWord, rules.rulesPrefix, rules.cinemaSign, rules.percentOfWord,
          rules.percentWhatWord, rules.percentBaseEnd(50), rules.percentBaseEnd(100), rules.piWord,
          rules.ownName}) {
        add(word);
    }
    // The units the units room writes by language (the Scandinavian mile where it is known).
    for (int kind = 1; kind <= 4; ++kind) {
        for (int row = 1; row <= game::units::RowCount; ++row) {
            const game::units::Conversion c =
                game::units::conversion(game::units::kindFor(kind), row, language);
            add(c.from + QLatin1Char(' ') + c.to);
        }
    }
}

QStringList OwnWords::foreign(const QString& text) const {
    QStringList strange;
    for (const QString& word : wordsOf(text)) {
        if (!known_.contains(word)) {
            strange.append(word);
        }
    }
    return strange;
}

void OwnWords::add(const QString& text) {
    for (const QString& word : wordsOf(text)) {
        known_.insert(word);
    }
}

ForeignWordWatch::ForeignWordWatch(JourneyPlayer& pupil, const QString& resources,
                                   const QString& language)
    : pupil_(pupil), language_(language), own_(resources, language) {
    // The timer is a member, so it stops with the watch and the captured `this` stays valid.
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(25);
}

void ForeignWordWatch::look() {
    platform::Form* f = pupil_.front();
    if (f == nullptr) {
        return;
    }
    QStringList texts;
    for (QLabel* l : pupil_.visibleLabels()) {
        texts.append(l->text());
    }
    for (QPlainTextEdit* memo : f->findChildren<QPlainTextEdit*>()) {
        if (memo->isVisibleTo(f)) {
            texts.append(memo->toPlainText());
        }
    }
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(f)) {
            texts.append(b->text());
        }
    }
    for (const QString& text : texts) {
        for (const QString& word : own_.foreign(text)) {
            // The set lasts across ticks, so a word is reported only with the first screen that
            // showed it.
            if (!words_.contains(word)) {
                words_.insert(word);
                // The three-argument arg() fills all places in one pass, so a "%1" within the
                // screen text is not replaced.
                seen_.append(QStringLiteral("%1 (%2: %3)")
                                 .arg(word, f->objectName(), text.simplified().left(80)));
            }
        }
    }
}

} // namespace testsupport
