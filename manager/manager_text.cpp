/*
 * Holds the lines of a text and the start of one entry in it: load or setLines supplies the lines,
 * find moves start_, and line and memo read from there, giving nothing while start_ is -1.
 */
#include "manager_text.h"

#include "common/text_file.h"

namespace manager {

bool ManagerText::load(const QString& path) {
    start_ = -1;
    return common::readTextLines(path, lines_) == common::TextFileRead::Ok;
}

bool ManagerText::find(const QString& key) {
    const qsizetype searched = std::min<qsizetype>(lines_.size(), kSearchedLines);
    for (qsizetype i = 0; i < searched; ++i) {
        if (lines_[i] == key) {
            // This equals the line count when the key is the last line; the entry is then empty.
            start_ = i + 1;
            return true;
        }
    }
    start_ = -1;
    return false;
}

QString ManagerText::line(int n) const {
    if (start_ < 0 || n < 0) {
        return {};
    }
    const qsizetype at = start_ + n;
    return at < lines_.size() ? lines_[at] : QString();
}

QStringList ManagerText::memo() const {
    QStringList memo;
    if (start_ < 0) {
        return memo;
    }
    for (qsizetype at = start_; at < lines_.size() && memo.size() < kMemoMaxLines; ++at) {
        if (lines_[at] == QLatin1String("xx")) {
            break;
        }
        memo.append(lines_[at]);
    }
    return memo;
}

} // namespace manager
