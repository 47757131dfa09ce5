/*
 * Fetches a task's texts and answer slots through the room services, so they follow the chosen
 * language.
 */
#include "task_texts.h"

#include "common/text_file.h"
#include "rooms/kit/room_services.h"
#include "shell/text_store.h"

namespace game::geom {

QString entryLine(RoomServices& services, const QString& key, int line) {
    return common::entryLine(services.texts().lookup(QStringLiteral("geom.txt"), key), line);
}

QString questionText(RoomServices& services, const QString& key, int line, const QString& suffix) {
    // Any negative line gives an empty text: the suffix is dropped too and nothing is looked up.
    return line < 0 ? QString() : entryLine(services, key, line) + suffix;
}

AnswerSlots taskAnswerSlots(RoomServices& services, int lookupType, int number) {
    return lookupType != 0 ? services.answerSlots(lookupType, number) : AnswerSlots{};
}

} // namespace game::geom
