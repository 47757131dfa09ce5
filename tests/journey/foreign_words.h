#pragma once

// Whether what the screen shows is the language's own: every word a pupil reads is checked
// against the words the language writes.

#include "journey_player.h"

#include <QSet>
#include <QStringList>
#include <QTimer>

namespace testsupport {

// The words a pupil of one language may read: every word of the language's text files, of its
// answer table and of the program's own words for it (the room word, the rules card's prefix,
// the percent words, the units). A word on screen that is none of these is another language's.
class OwnWords {
public:
    // `resources`: the built installation's folder that holds text/<language>/.
    OwnWords(const QString& resources, const QString& language);
    // The words of `text` (three letters or more) that the language does not have.
    QStringList foreign(const QString& text) const;
    int size() const { return static_cast<int>(known_.size()); }
    // Words the journey itself brings (the names its pupils save under).
    void add(const QString& text);

private:
    QSet<QString> known_;
};

// Reads the screen in front all the while a journey plays, as the pupil sees it (labels, memos,
// buttons), and keeps every word that is not the language's own, with the screen that showed it.
class ForeignWordWatch {
public:
    ForeignWordWatch(JourneyPlayer& pupil, const QString& resources, const QString& language);
    // "word (screen: text)" for each strange word, once each.
    QStringList seen() const { return seen_; }
    // What was seen, for a failing check.
    QString report() const {
        return QStringLiteral("words of no %1 text on screen: %2")
            .arg(language_, seen_.join(QStringLiteral("; ")));
    }
    int ownWords() const { return own_.size(); }
    void allow(const QString& words) { own_.add(words); }

private:
    void look();

    JourneyPlayer& pupil_;
    QString language_;
    OwnWords own_;
    QTimer timer_;
    QSet<QString> words_;
    QStringList seen_;
};

} // namespace testsupport
