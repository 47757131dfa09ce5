/*
 * Loads the game's text files into line lists and answers lookups in them. A lookup goes from the
 * file name through listFor to a list, which common::lookupEntry then searches for the key.
 * LoadTextStore must run first, as the constructor loads nothing.
 */
#include "text_store.h"

#include "common/text_file.h"
#include "game_state.h"
#include "platform/message_box.h"
#include "resource_paths.h"

namespace game {

void ReadTextFile(const QString& path, QStringList& lines) {
    const common::TextFileRead outcome = common::readTextLines(path, lines);
    if (outcome != common::TextFileRead::Ok) {
        platform::MessageBox::information(common::textFileMessage(outcome, path));
    }
}

TFUsual::TFUsual(const GameState& state) : state_(state) {}

void TFUsual::LoadTextStore() {
    const struct {
        const char* name;
        QStringList* list;
    } files[] = {
        {"geom.txt", &MGeom}, {"korr.txt", &MKorr}, {"files.txt", &MFiles}, {"games.txt", &MGames}};
    for (const auto& f : files) {
        // A file that fails shows its message and the loop goes on, so the other lists still load.
        ReadTextFile(chooseResourceFile(state_, ResourceKind::Text, QLatin1String(f.name)),
                     *f.list);
    }
}

const QStringList* TFUsual::listFor(const QString& file) const {
    const QString upper = file.left(common::kNameLimit).toUpper();
    if (upper == QLatin1String("GEOM.TXT")) {
        return &MGeom;
    }
    if (upper == QLatin1String("KORR.TXT")) {
        return &MKorr;
    }
    if (upper == QLatin1String("FILES.TXT")) {
        return &MFiles;
    }
    if (upper == QLatin1String("GAMES.TXT")) {
        return &MGames;
    }
    if (upper == QLatin1String("RULES.TXT")) {
        // Null until setRulesList is called; the list is borrowed and must outlive its use here.
        return MRules;
    }
    return nullptr;
}

QStringList TFUsual::lookup(const QString& file, const QString& key) const {
    const QStringList* list = listFor(file);
    // An unknown file name and an unset rules list both end as an empty result.
    return list != nullptr ? common::lookupEntry(*list, key) : QStringList();
}

void TFUsual::LookupText(const QString& file, const QString& key) {
    // Replaces the previous result, even with an empty one; MText is untouched.
    MFing = lookup(file, key);
}

void TFUsual::LookupText2(const QString& file, const QString& key) {
    MText = lookup(file, key);
}

} // namespace game
