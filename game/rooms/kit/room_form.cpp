#include "room_form.h"

#include "platform/timing.h"
#include "shell/look.h"

#include <QLabel>
#include <QTimer>

namespace game {

RoomForm::RoomForm(RoomServices& services, const RoomEntry& entry, const QString& objectName)
    : platform::Form(), services_(services), entry_(entry) {
    setObjectName(objectName);
    LRumsNamn = kit::roomTitle(PBack, QString());
    services_.onLanguageChanged(this, [this] {
        setTitle(state().RoomTitle);
        languageChanged();
    });
}

RoomForm::~RoomForm() = default;

void RoomForm::enter(RoomServices& services, const QString& key) {
    services.state().RoomKey = key.left(50);
    services.showRules(services.state().RoomKey);
}

void RoomForm::setTitle(const QString& title) {
    LRumsNamn->setText(title);
    LRumsNamn->raise();
}

bool RoomForm::decide(Exit direction) {
    if (decided_ || !isOpen()) {
        return false;
    }
    decided_ = direction;
    finished_ = true;
    state().ExitDirection = direction;
    return true;
}

void RoomForm::leave(Exit direction, double waitSeconds) {
    if (!decide(direction)) {
        return;
    }
    QPointer<RoomForm> self(this);
    if (waitSeconds > 0) {
        services_.waitSeconds(waitSeconds);
    }
    if (self && isOpen()) {
        close();
    }
}

QTimer* RoomForm::addTimer(int nominalMilliseconds, std::function<void()> tick, bool singleShot) {
    auto* timer = new QTimer(this);
    timer->setInterval(platform::Timing::realMilliseconds(nominalMilliseconds));
    timer->setSingleShot(singleShot);
    connect(timer, &QTimer::timeout, this, [this, tick = std::move(tick)] {
        if (isOpen()) {
            tick();
        }
    });
    timers_.push_back(timer);
    return timer;
}

void RoomForm::FormClose() {
    finished_ = true;
    for (const QPointer<QTimer>& timer : timers_) {
        if (timer) {
            timer->stop();
        }
    }
    roomClosing();
    // The outcome decided once stands, should anything have written "none" during the closing
    // wait. A fetch or change of room (their own ways out) replaces it.
    if (decided_ && state().ExitDirection == Exit::none) {
        state().ExitDirection = *decided_;
    }
    services_.slideOut(this, state().ExitDirection);
    services_.stopHourglass();
    services_.blockPanels(false);
    state().LettersAllowed = true;
}

} // namespace game
