#pragma once

#include <QString>
#include <QStringList>

namespace manager {

// The lines of "manager.txt" and the entry being read. An entry is a key line ("LT...") among
// the first 667 lines; label lines are counted from the line after the key, memo lines run
// from there up to a line "xx" (at most 101 lines).
class ManagerText {
public:
    static constexpr int kSearchedLines = 667;
    static constexpr int kMemoMaxLines = 101;

    // Reads the file (Windows-1252, CR LF or LF). False, with the lines kept, when it cannot.
    bool load(const QString& path);
    void setLines(const QStringList& lines) { lines_ = lines; }
    const QStringList& lines() const { return lines_; }

    // `ReadManagerText`: makes the key's entry the current one. A key that is missing gives an
    // empty entry, so that controls keep the captions they have.
    bool find(const QString& key);
    // Line n of the current entry; empty when missing.
    QString line(int n) const;
    // The current entry as a memo.
    QStringList memo() const;

private:
    QStringList lines_;
    qsizetype start_ = -1;
};

} // namespace manager
