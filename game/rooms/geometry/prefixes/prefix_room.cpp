#include "prefix_room.h"

#include "common/language_rules.h"
#include "platform/anim_strip.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/task_series.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

namespace game {

namespace {

using kit::kSilver;
const QColor kRed(255, 40, 30);
constexpr int kSlotTops[6] = {300, 170, 40, 40, 170, 300};

// Reward slot i (0..5): three at the left, three at the right. The fireworks stand a little
// lower, under the line of the room's name, where the closing show brings one to the middle.
QRect rewardPlace(bool prefixRoom, int i) {
    if (prefixRoom) {
        return {i < 3 ? 8 : 557, kSlotTops[i], 75, 110};
    }
    return {i < 3 ? 8 : 504, kSlotTops[i] + 4, 128, 128};
}

// In the sequences rooms the words and numbers stand in the column between the fireworks, so
// that no firework burns over them.
const QRect kSequenceColumn(140, 0, 360, 480);
constexpr int kSequencePixels = 40;

// The display's numbers at their size, smaller only when a sequence is wider than the column.
void fitSequence(QLabel* display) {
    QFont f = display->font();
    f.setPixelSize(kSequencePixels);
    while (f.pixelSize() > 24 &&
           QFontMetrics(f).horizontalAdvance(display->text()) > display->width() - 4) {
        f.setPixelSize(f.pixelSize() - 2);
    }
    display->setFont(f);
}

} // namespace

using kit::face;

TFPrefix::TFPrefix(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FPrefix")) {
    kind_ = prefixes::kindForKey(entry.key).value_or(prefixes::Kind::Prefix1);
    // The prefix letters in the questions' plain face: the display face draws "d" as a curl like
    // "∂", and a pupil must read the letter the task is about ("da" is two letters).
    LVisa =
        kit::label(PBack, QRect(124, 45, 390, 268), face(faces::comic, 140, true), kit::kGold);
    LVisa->setObjectName(QStringLiteral("LVisa"));
    const QFont question = face(faces::comic, 22, true);
    LQuest1 = kit::label(PBack, QRect(26, 315, 577, 33), question, kSilver);
    LQuest1->setObjectName(QStringLiteral("LQuest1"));
    LQuest2 = kit::label(PBack, QRect(26, 350, 577, 33), question, kSilver);
    LQuest2->setObjectName(QStringLiteral("LQuest2"));
    LQuest3 = kit::label(PBack, QRect(26, 385, 577, 33), question, kSilver);
    LQuest3->setObjectName(QStringLiteral("LQuest3"));
    QFont answer = face(faces::comic, 26, true);
    answer.setUnderline(true);
    LSvar = kit::label(PBack, QRect(50, 438, 520, 38), answer, kRed);
    LSvar->setObjectName(QStringLiteral("LSvar"));

    for (int k = 0; k < 6; ++k) {
        auto* strip = new platform::AnimStrip(PBack);
        strip->setObjectName(QStringLiteral("Animate%1").arg(k + 1));
        strip->setGeometry(rewardPlace(prefixes::isPrefixKind(kind_), k));
        strip->hide();
        // A firework that has burnt out goes: its last frame would leave three dots behind.
        connect(strip, &platform::AnimStrip::finished, strip, &QWidget::hide);
        Animates[static_cast<std::size_t>(k)] = strip;
    }

    TaskSeriesOptions series;
    series.mayGoOn = [this] { return !ending_ && round_; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned) { ESvarKeyDown(key); },
        [this] { nextTask(); }, std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFPrefix::~TFPrefix() = default;

TFPrefix* TFPrefix::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFPrefix>(services, entry);
}

void TFPrefix::start() {
    GameState& state = this->state();
    const bool prefixRoom = prefixes::isPrefixKind(kind_);
    services().media().LoadBitmap(reward_, prefixRoom ? QStringLiteral("zor408v")
                                                      : QStringLiteral("zor409"));
    state.ExitDirection = Exit::down;
    platform::Random::randomize();
    for (QLabel* l : {LQuest2, LQuest3, LVisa, LSvar}) {
        l->clear();
    }
    const QString language = state.languageCode();
    if (const int pixels = common::languageRules(language).title(common::TitleSpot::Prefixes)) {
        LRumsNamn->setFont(face(faces::comic, pixels, true));
    }
    round_ = std::make_unique<prefixes::PrefixRound>(
        kind_, language, [this](int type, int sub) { return services().answerSlots(type, sub); });
    nextTask();
}

void TFPrefix::nextTask() {
    // Entry line n is line n + 1 of the lookup (the key line comes first).
    const QStringList lines =
        services().texts().lookup(QStringLiteral("geom.txt"), entry().key).mid(1);
    const prefixes::PrefixTask& task = round_->nextTask(lines);
    tasks_->beginTask();
    if (task.number == 1 && !prefixes::isPrefixKind(kind_)) {
        const int left = kSequenceColumn.left();
        const int width = kSequenceColumn.width();
        LQuest1->setGeometry(left, 262, width, 66);
        LQuest1->setWordWrap(true);
        LQuest1->setFont(face(faces::comic, 24, true));
        LVisa->setFont(face(faces::domCasual, kSequencePixels, true));
        LVisa->setGeometry(left, 150, width, 110);
        QFont answer = LSvar->font();
        answer.setPixelSize(30);
        LSvar->setFont(answer);
        LSvar->setGeometry(left, 330, width, 38);
    }
    const std::pair<QLabel*, const std::optional<QString>*> quests[] = {
        {LQuest1, &task.quest1}, {LQuest2, &task.quest2}, {LQuest3, &task.quest3}};
    for (const auto& [label, text] : quests) {
        if (text->has_value()) {
            label->setText(**text);
        }
    }
    LVisa->setText(task.display);
    if (!prefixes::isPrefixKind(kind_)) {
        fitSequence(LVisa);
    }
    ESvar->setFocus();
}

void TFPrefix::ESvarKeyDown(int virtualKey) {
    if (finished() || ending_ || !isOpen() || !round_) {
        return;
    }
    if (virtualKey == platform::vk::Menu) {
        ESvar->insert(QStringLiteral(" "));
        return;
    }
    if (!tasks_->entered(virtualKey)) {
        return;
    }
    tasks_->setAnswered();
    services().media().PlaySound(QStringLiteral("next"), false);
    if (round_->judge(ESvar->text(), state().TestAnswer)) {
        rett();
    } else {
        fel();
    }
    if (round_->over()) {
        leave();
        return;
    }
    EReturn->setFocus();
}

void TFPrefix::rett() {
    const bool prefixRoom = prefixes::isPrefixKind(kind_);
    if (!prefixRoom) {
        services().media().PlaySound(QStringLiteral("fyrverk2"), false);
    }
    const int k = round_->task().number; // the reward's slot, 1..6
    if (prefixRoom && k > 3) {
        services().media().LoadBitmap(reward_, QStringLiteral("zor408h"));
    }
    platform::AnimStrip* strip = Animates[static_cast<std::size_t>(k - 1)];
    strip->setStrip(reward_);
    for (int i = 0; i < 6; ++i) {
        platform::AnimStrip* s = Animates[static_cast<std::size_t>(i)];
        s->setGeometry(rewardPlace(prefixRoom, i));
        s->setFrameWidth(prefixRoom ? 75 : 128);
        s->setLoop(prefixRoom);
        s->setInterval(80);
    }
    strip->show();
    strip->restart();
    raiseTexts();
}

// The strips' black frames must never hide a word: the texts stay in front of them.
void TFPrefix::raiseTexts() {
    for (QLabel* l : {LVisa, LQuest1, LQuest2, LQuest3, LSvar, LRumsNamn}) {
        l->raise();
    }
}

// Nothing changes on the screen for a wrong answer: the task's slot simply stays hidden.
void TFPrefix::fel() {
    services().media().PlaySound(QStringLiteral("nono"), false);
}

// Ends the visit. Any outcome but up goes straight to the base class; up first plays a movie in
// the prefixes rooms or a show of strips in the sequences rooms.
void TFPrefix::leave() {
    setCursor(Qt::CrossCursor);
    const Exit direction = round_->exitDirection();
    if (direction != Exit::up) {
        RoomForm::leave(direction, 3.0);
        return;
    }
    // Solved: the outcome holds from here on (a close meanwhile keeps it), and input rests
    // while the question lines and the display go and the closing show plays.
    ending_ = true;
    state().ExitDirection = direction;
    if (!waitWhileOpen(2)) {
        return;
    }
    for (QLabel* l : {LQuest1, LQuest2, LQuest3, LVisa}) {
        l->clear();
    }
    LSvar->hide();
    if (prefixes::isPrefixKind(kind_)) {
        // The movie waits in a loop of its own, after which the room may be gone.
        const QPointer<TFPrefix> self(this);
        services().playMovie(QStringLiteral("fires"), QStringLiteral("The Fire"),
                             QStringLiteral("eelong"), 1);
        // The pointer must be tested first, since isOpen() and waitWhileOpen() are calls on a form
        // that may have been deleted during the movie.
        if (!self || !isOpen() || !waitWhileOpen(1)) {
            return;
        }
    } else {
        for (platform::AnimStrip* strip : Animates) {
            strip->hide();
        }
        // Moves three strips into an arch around the centre line at 320. With w = 128, Animates[2]
        // goes to x = 256 at the top, Animates[1] to 111 and Animates[4] to 401, both lower down;
        // the outermost two keep their corners.
        const int w = Animates[0]->width();
        Animates[2]->move(320 - w / 2, Animates[2]->y());
        Animates[1]->move(175 - w / 2, Animates[1]->y());
        Animates[4]->move(465 - w / 2, Animates[4]->y());
        if (!waitWhileOpen(1)) {
            return;
        }
        services().media().PlaySound(QStringLiteral("fyrverk1"), false);
        // Slot 3 stays hidden, because Animates[2] now fills the top alone. The other five play
        // whether or not their own task was answered rightly.
        for (const int slot : {0, 1, 2, 4, 5}) {
            platform::AnimStrip* strip = Animates[static_cast<std::size_t>(slot)];
            strip->setStrip(reward_);
            strip->show();
            strip->restart();
        }
        raiseTexts();
    }
    RoomForm::leave(direction, 3.0);
}

} // namespace game

#include "moc_prefix_room.cpp"
