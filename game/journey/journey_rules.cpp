/*
 * Works out card texts, picture names, ladder counts and timings from plain values, without
 * touching a widget. Both card functions copy an entry from a list of lines, rework its heading
 * and then mark which labels are shown. What differs between languages is taken from the common
 * language rules. The step and tick functions are lookup tables that answer zero or Nothing for a
 * number they do not list.
 */
#include "journey_rules.h"

#include "common/language_rules.h"
#include "common/text_file.h"

#include <iterator>

namespace game {

namespace {
// A key is looked for at indexes 0 to 1500; an entry starting further down is not found.
constexpr int kCardSearchLines = 1501;
const QChar kCurrencySign(0x00A4);
const QChar kBullet(0x2022);
} // namespace

QString rulesPrefix(const QString& code) {
    return common::languageRules(code).rulesPrefix;
}

// An entry is its key line and the lines after it up to "xx", and label 0 receives the key itself.
// The search goes on after a match, so a later entry with the same key overwrites the earlier one
// line by line: key, A, B followed by key, C leaves key, C, B. Only the first match is reported in
// firstFoundAt.
bool copyCardLines(const QStringList& lines, const QString& key,
                   std::array<QString, kCardLabels>& labels, int* firstFoundAt) {
    bool found = false;
    // An empty key would match every blank line between the entries.
    if (key.isEmpty()) {
        return false;
    }
    for (int i = 0; i < kCardSearchLines && i < lines.size(); ++i) {
        if (lines[i] != key) {
            continue;
        }
        if (!found && firstFoundAt != nullptr) {
            *firstFoundAt = i;
        }
        found = true;
        for (int n = 0; n < kCardLabels; ++n) {
            // An entry cut off by the end of the list fills its remaining labels with empty text.
            const QString line = i + n < lines.size() ? lines[i + n] : QString();
            if (line == QLatin1String("xx")) {
                break;
            }
            labels[static_cast<size_t>(n)] = line;
        }
    }
    return found;
}

int cardLabelTop(int i) {
    // Labels are 24 pixels apart, with 4 more below label 1: labels 1, 2 and 3 start at 57, 85 and
    // 109.
    return 24 * i + 33 + (i > 1 ? 4 : 0);
}

namespace {
void showLabels(CardContent& card) {
    card.shown.fill(false);
    // The loop starts at 1, so label 0 with the key stays hidden. A line of "*" hides its label,
    // while an empty line still counts as shown.
    for (int i = 1; i < kCardLabels; ++i) {
        card.shown[static_cast<size_t>(i)] =
            card.text[static_cast<size_t>(i)] != QLatin1String("*");
    }
}
} // namespace

CardContent rulesCard(const QStringList& rules, const QString& key, const QString& code,
                      QString* roomTitle) {
    CardContent card;
    card.found = copyCardLines(rules, key, card.text);
    // The title is cut to 50 characters before the prefix is added, so roomTitle gets it without
    // the prefix. For a missing key it is empty and still written, which is why callers check
    // found.
    const QString title = card.text[1].left(50);
    if (roomTitle != nullptr) {
        *roomTitle = title;
    }
    card.text[1] = rulesPrefix(code) + title;
    showLabels(card);
    return card;
}

CardContent helpCard(const QStringList& helps, const QString& key, const QString& code,
                     const QString& roomTitle) {
    CardContent card;
    int at = -1;
    const bool found = copyCardLines(helps, key, card.text, &at);
    // A key found only on the list's first line counts as missing.
    bool foundBelowTop = found && at > 0;
    if (found && at == 0) {
        // A match on the first line is accepted if the key occurs again below. The labels then
        // already hold the later entry's lines, because copyCardLines() does not stop at the
        // first.
        for (int i = 1; i < kCardSearchLines && i < helps.size(); ++i) {
            foundBelowTop = foundBelowTop || helps[i] == key;
        }
    }
    if (foundBelowTop) {
        card.found = true;
        card.text[1] = card.text[1] + common::languageRules(code).punctuationSpace +
                       QStringLiteral(": ") + roomTitle;
    } else {
        // The rejected match may have filled the labels, so they are emptied before the first two
        // lines of the RTno entry are put in.
        card.text.fill(QString());
        std::array<QString, kCardLabels> none;
        copyCardLines(helps, QStringLiteral("RTno"), none);
        card.text[0] = none[0];
        card.text[1] = none[1];
        // The room keeps the title its rules card gave it: a failure recorded after this help
        // still names the room.
        card.smallTitle = true;
    }
    // Applies to the found card and the replacement alike, as it runs after both branches.
    if (common::languageRules(code).helpShowsBullet) {
        for (QString& line : card.text) {
            line.replace(kCurrencySign, kBullet);
        }
    }
    showLabels(card);
    return card;
}

QString cinemaName(const QString& code) {
    return common::languageRules(code).cinemaSign;
}

QRect movieScreenRect(int size) {
    return size == 2 ? QRect(202, 129, 240, 180) : QRect(162, 99, 320, 240);
}

bool titleHidesCinemaName(const QString& shownTitle, const QStringList& filmEntry) {
    const QString telescope = common::entryLine(filmEntry, 1);
    return shownTitle == (telescope.isEmpty() ? QStringLiteral("The Telescope") : telescope);
}

QString movieTitle(const QStringList& filmEntry, const QString& movie, const QString& title) {
    // The entry's lines, in this order.
    static const char* const movies[] = {"camels", "observa", "pyrams", "maren", "nile",
                                         "monks",  "chiff",   "market", "fires"};
    for (int n = 0; n < int(std::size(movies)); ++n) {
        if (movie.compare(QLatin1String(movies[n]), Qt::CaseInsensitive) == 0) {
            const QString own = common::entryLine(filmEntry, n);
            return own.isEmpty() ? title : own;
        }
    }
    return title;
}

QString ladderCountLine(const QStringList& oldRep, int count) {
    // Element 0 of the list is skipped, so line(0) is oldRep[1]; a line past the end is empty.
    auto line = [&oldRep](int n) { return n + 1 < oldRep.size() ? oldRep[n + 1] : QString(); };
    const QString first = (line(0) + QLatin1Char(' ') + QString::number(count)).left(50);
    return first + QLatin1Char(' ') + line(count == 1 ? 1 : 2).left(50);
}

int ladderCountAfterAward(int count) {
    // A negative count is treated as zero and becomes 1; at the maximum an award changes nothing.
    return count >= kMaxLadders ? kMaxLadders : (count < 0 ? 1 : count + 1);
}

int ladderCountAfterClimb(int count) {
    if (count > kMaxLadders) {
        // A count above the maximum is first taken as the maximum, so the climb leaves one less
        // than that. Below, zero and negative counts end at 0.
        return kMaxLadders - 1;
    }
    return count > 0 ? count - 1 : 0;
}

int victoryStepInterval(int step, const QString& code) {
    switch (step) {
    case 1:
        return 2000;
    case 2:
        // This is the one step whose length depends on the language.
        return common::languageRules(code).victoryGreetingMs;
    case 3:
        return 2500;
    case 4:
    case 5:
    case 6:
        return 6000;
    case 7:
        return 500;
    case 8:
        return 11000;
    case 9:
        return 6000;
    case 10:
        return 5000;
    case 11:
        return 3000;
    default:
        return 0;
    }
}

int mummyStepInterval(int step) {
    static const int intervals[] = {3000, 5000, 3000,  5000, 5000,  3000,
                                    5000, 2000, 12000, 8000, 14000, 4000};
    // Steps count from 1 and the table from 0: step 9 reads intervals[8], which is 12000.
    return step >= 1 && step <= 12 ? intervals[step - 1] : 0;
}

int scrollInterval(double f) {
    if (f < 340) {
        return 1;
    }
    if (f < 400) {
        return 3;
    }
    if (f < 500) {
        return 4;
    }
    return f < 600 ? 6 : 10;
}

// The step shrinks as the speed grows, with bounds of its own: 350 gives 4 here, while
// scrollInterval() gives 3.
int scrollStep(double f) {
    if (f < 230) {
        return 8;
    }
    if (f < 330) {
        return 6;
    }
    return f < 380 ? 4 : 2;
}

QString scrollPictureName(const QString& code,
                          const std::function<bool(const QString&)>& exists) {
    const common::LanguageRules& rules = common::languageRules(code);
    if (!rules.code.isEmpty()) {
        const QString own = languageResource(rules.code, QStringLiteral("zor001_") + rules.code);
        // An empty exists function is allowed and leads to the picture named in the rules. With
        // the code "en" the name tried first is "en/zor001_en".
        if (exists && exists(own)) {
            return own;
        }
    }
    return rules.scrollPicture;
}

QString languageResource(const QString& code, const QString& name) {
    return code + QLatin1Char('/') + name;
}

// Gives the same name that the intro's languagePicture() builds from the stem "zor_".
QString titlePictureName(const QString& code) {
    return languageResource(code, QStringLiteral("zor_") + code);
}

StartTick startTickWork(int tick) {
    switch (tick) {
    case 0:
        return StartTick::LoadLogo;
    case 1:
        return StartTick::StoryButton;
    case 2:
        return StartTick::FastButton;
    case 3:
        return StartTick::Titles;
    case 4:
        return StartTick::SchoolPanel;
    case 5:
        return StartTick::MakerName;
    case 6:
        return StartTick::StartLogo;
    default:
        // Ticks 7 to 98 all ask for the jingle; negative ticks and those from 99 on do nothing.
        return tick >= 7 && tick <= 98 ? StartTick::Jingle : StartTick::Nothing;
    }
}

// Only ticks 0, 6 and 7 have an interval; the rest give 0.
int startTickInterval(int tick) {
    switch (tick) {
    case 0:
        return 1100;
    case 6:
        return 37000;
    case 7:
        return 45000;
    default:
        return 0;
    }
}

} // namespace game
