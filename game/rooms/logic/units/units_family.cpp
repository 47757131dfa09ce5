/*
 * Ties the units room and its lottery into one family record: how to open the room, what it loads,
 * and a list of named samples that put a live form into a chosen state. The samples work through
 * the room's own methods. answerRows types into the current box and calls KeyNer, and lottery
 * builds on a finished round to open a TFLott and then pose it. The poses differ mainly in how far
 * they drive the lottery, from the opening question to a shown draw.
 */
#include "units_family.h"

#include "common/language_rules.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/room_family.h"
#include "units_room.h"

#include <QPushButton>

namespace game::rooms::units {
// units_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::units

namespace game {

namespace {

// The first `rows` rows answered, those `wrong` names wrongly.
void answerRows(TFTerm* room, int rows, const std::function<bool(int row)>& wrong) {
    // The row is read from the round on each pass because KeyNer moves the round on; i merely
    // limits how many are answered.
    for (int i = 1; i <= rows && !room->round().done(); ++i) {
        const int r = room->round().currentRow();
        // Typed as a pupil of the language writes a decimal.
        const QString right = room->round().row(r).expected.text(
            common::languageRules(room->state().languageCode()).decimalSeparator);
        // The added digit changes the value: 25 becomes 251, and 2.5 becomes 2.51.
        room->Edits[std::size_t(r - 1)]->setText(wrong(r) ? right + QStringLiteral("1") : right);
        room->KeyNer(platform::vk::Return);
    }
}

// Of ten rows, 3, 6 and 9 come out wrong and seven right.
bool everyThird(int row) {
    return row % 3 == 0;
}

// The row count is captured by value, since the closure is kept in the static family and runs long
// after this call.
std::function<void(platform::Form*)> answer(int rows) {
    return [rows](platform::Form* form) {
        if (auto* room = qobject_cast<TFTerm*>(form))
            answerRows(room, rows, everyThird);
    };
}

// All ten rows answered (those `wrong` names wrongly), and the lottery shown over the room in
// one of its states; it closes with the room.
std::function<void(platform::Form*)> lottery(std::function<bool(int row)> wrong,
                                             std::function<void(TFLott*, int tickets)> pose) {
    return [wrong, pose](platform::Form* form) {
        auto* room = qobject_cast<TFTerm*>(form);
        if (room == nullptr)
            return;
        answerRows(room, units::RowCount, wrong);
        TFLott* lott = room->makeLottery();
        // The lottery's parent is the stage, not the room, so closing the room would not take it
        // along. With lott as context the connection ends if the lottery is destroyed first.
        QObject::connect(room, &platform::Form::formClosed, lott, [lott] {
            if (lott->isOpen())
                lott->close();
        });
        // Show first, pose second: the first show event runs FormShow, which clears and rewrites
        // the message lines a pose changes.
        lott->showForm();
        if (pose)
            pose(lott, room->round().rightAnswers());
    };
}

// The chance said right: "Ok!" and the button lit.
void rightChance(TFLott* lott, int tickets) {
    // Ten numbers make each ticket worth ten per cent, so seven tickets give 70.
    lott->ESvar->setText(QString::number(tickets * 10));
    lott->chance(lott->ESvar->text());
}

} // namespace

const RoomFamily& unitsFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("units"),
        .kinds = {RoomKind::Units},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFTerm>(services, entry);
        },
        .resources = &rooms::units::resources(),
        .samples =
            {
                {QStringLiteral("room55-units-start"), 55, 1, {}},
                {QStringLiteral("room55-units-rows"), 55, 1, answer(5)},
                {QStringLiteral("room68-units-areas"), 68, 1, answer(10)},
                {QStringLiteral("room55-lottery-chance"), 55, 1, lottery(everyThird, {})},
                {QStringLiteral("room55-lottery-ok"), 55, 1, lottery(everyThird, rightChance)},
                {QStringLiteral("room55-lottery-spinning"), 55, 1,
                 lottery(everyThird,
                         [](TFLott* lott, int tickets) {
                             rightChance(lott, tickets);
                             // rightChance has just lit the button, so it is put out after that
                             // call. No timer runs; the number on the plate stands still.
                             lott->IKnapp->setEnabled(false);
                             lott->LSkylt->setText(QStringLiteral("4"));
                         })},
                {QStringLiteral("room55-lottery-won"), 55, 1,
                 lottery(everyThird,
                         [](TFLott* lott, int tickets) {
                             rightChance(lott, tickets);
                             lott->IKnapp->setEnabled(false);
                             // With everyThird, row 7 is answered rightly, while the missed sample
                             // draws 6, a row answered wrongly.
                             lott->showDraw(7);
                         })},
                {QStringLiteral("room68-lottery-missed"), 68, 1,
                 lottery(everyThird,
                         [](TFLott* lott, int tickets) {
                             rightChance(lott, tickets);
                             lott->IKnapp->setEnabled(false);
                             lott->showDraw(6);
                         })},
                {QStringLiteral("room55-lottery-wrong-chance"), 55, 1,
                 lottery(everyThird,
                         [](TFLott* lott, int) {
                             lott->ESvar->setEnabled(false);
                             lott->LSvar->setText(QStringLiteral("35 %"));
                             // Called directly because chance() would wait three seconds and then
                             // close the lottery; the typed text it would have written is
                             // therefore set by hand above.
                             lott->wrongChance();
                         })},
                {QStringLiteral("room68-lottery-no-tickets"), 68, 1,
                 lottery([](int) { return true; }, {})},
            },
    };
    return family;
}

} // namespace game
