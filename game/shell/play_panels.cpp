/*
 * Builds the clock, the room-number panel, the panel button and the button panel on the virtual
 * screen's stage, and keeps the open or closed state of the last in step with the game state, the
 * button's picture and the keyboard focus. The constructor leaves the widgets hidden but wired;
 * prepare gives them pictures and captions, and place positions them and shows all but the button
 * panel. Clicks either leave as signals for the owner or end in the opening, closing and big-mode
 * methods here, which hand the focus back through the callback.
 */
#include "play_panels.h"

#include "common/text_file.h"
#include "faces.h"
#include "game_state.h"
#include "media.h"
#include "panels.h"
#include "platform/virtual_screen.h"
#include "text_store.h"

namespace game {

// `focusBack` is called without a check, so it must hold a function: an empty one would throw at
// the first opening or closing.
PlayPanels::PlayPanels(GameState& state, TFUsual& texts, Media& media,
                       platform::VirtualScreen& screen, std::function<void()> focusBack)
    : state_(state), texts_(texts), media_(media), screen_(screen),
      focusBack_(std::move(focusBack)) {
    QWidget* stage = screen_.stage();
    clock_ = new TFClock(stage);
    roomNumber_ = new TFRumsNr(stage);
    panelButton_ = new TFButt(stage);
    buttonPanel_ = new TFButts(stage);
    // All four must exist by now, since all() just returns the member pointers.
    for (QWidget* panel : all()) {
        panel->hide();
        screen_.addOverlay(panel);
    }
    connect(clock_, &TFClock::clicked, this, [this] { emit aboutClicked(1); });
    connect(roomNumber_, &TFRumsNr::clicked, this, [this] { emit aboutClicked(2); });
    connect(panelButton_, &TFButt::clicked, this, &PlayPanels::togglePanel);
    connect(panelButton_, &TFButt::hovered, this,
            [this] { panelButton_->MB1->showPicture(isOpen() ? 1 : 2); });
    connect(buttonPanel_, &TFButts::commandClicked, this, &PlayPanels::commandClicked);
    // ClosePanel and the big-mode box only hide the panel; the button's turn back to its closed
    // picture is made here, when the panel reports that it is hidden.
    connect(buttonPanel_, &TFButts::hidden, this, [this] {
        state_.PanelShown = false;
        showPanelButtonPicture(2);
        focusBack_();
    });
    // The clicked signal comes from the user alone. The setChecked calls in this class do not
    // raise it, so setting the box from code cannot switch the screen mode.
    connect(buttonPanel_->CBMode, &QCheckBox::clicked, this, &PlayPanels::bigModeBoxClicked);
    connect(buttonPanel_->BLang, &QAbstractButton::clicked, this, &PlayPanels::languageClicked);
}

QList<QWidget*> PlayPanels::all() const {
    return {clock_, roomNumber_, buttonPanel_, panelButton_};
}

void PlayPanels::prepare() {
    const bool many = state_.ManyColours;
    // With few colours the panels get an empty pixmap as background.
    const QPixmap background = many ? media_.picture(QStringLiteral("zor405")) : QPixmap();
    clock_->useColours(many, background);
    roomNumber_->useColours(many, background);
    QPixmap first;
    QPixmap second;
    media_.LoadPicture(first, many ? QStringLiteral("zor413d") : QStringLiteral("zor413b"));
    media_.LoadPicture(second, many ? QStringLiteral("zor413c") : QStringLiteral("zor413a"));
    panelButton_->MB1->setPicture(1, first);
    panelButton_->MB1->setPicture(2, second);
    // Picture 2 while the panel is closed, picture 1 while it is open.
    panelButton_->MB1->showPicture(isOpen() ? 1 : 2);

    const QStringList entry = texts_.lookup(QStringLiteral("FILES.TXT"), QStringLiteral("RTknapp"));
    QStringList captions;
    for (int n = 0; n < 12; ++n) {
        captions.append(common::entryLine(entry, n));
    }
    buttonPanel_->setCaptions(captions);
    QFont dom(faces::domCasualSpaced);
    dom.setPixelSize(19);
    buttonPanel_->setButtonPictures(state_.ButUp1Picture, state_.ButUp2Picture, dom);
    buttonPanel_->BLang->setText(state_.languageCode());
    prepared_ = true;
}

void PlayPanels::place(bool placeClock) {
    const QPoint play = screen_.playAreaOrigin();
    if (placeClock) {
        clock_->setGeometry(play.x() + 6, play.y() + 7, 78, 28);
    }
    // Measured from the right edge of a play area 640 wide: 640 - 78 - 7 = 555, which leaves 7
    // free on the right, as the 7 above.
    roomNumber_->setGeometry(play.x() + 640 - 78 - 7, play.y() + 7, 78, 28);
    panelButton_->setGeometry(play.x() + 579, play.y() + 408, 52, 65);
    buttonPanel_->placeOn(screen_.logicalSize());
    clock_->show();
    roomNumber_->show();
    panelButton_->show();
    // Raised last, so that the panels just shown lie above the play form.
    screen_.raiseOverlays();
}

bool PlayPanels::inView() const {
    return buttonPanel_->isVisible() || clock_->isVisible();
}

void PlayPanels::setRoomCaption(const QString& caption) {
    roomNumber_->setCaption(caption);
}

void PlayPanels::raiseRoomNumber() {
    roomNumber_->raise();
}

bool PlayPanels::soundBoxTicked() const {
    return buttonPanel_->CBLjud->isChecked();
}

void PlayPanels::toggleSoundBox() {
    buttonPanel_->CBLjud->setChecked(!buttonPanel_->CBLjud->isChecked());
}

bool PlayPanels::isOpen() const {
    return buttonPanel_->isVisible();
}

// PanelShown stays false while the boxes and buttons are being set and turns true once the panel
// is in view.
void PlayPanels::OpenPanel() {
    media_.PlaySound(QStringLiteral("panelup"), false);
    buttonPanel_->placeOn(screen_.logicalSize());
    state_.PanelShown = false;
    // Showing the panel: each box and button as the settings allow.
    const common::SettingsRecord& settings = state_.Settings;
    buttonPanel_->CBLjud->setEnabled(settings.soundAllowed());
    // A box that is disabled but still ticked would make soundBoxTicked answer yes although the
    // settings forbid sound.
    if (!settings.soundAllowed()) {
        buttonPanel_->CBLjud->setChecked(false);
    }
    buttonPanel_->CBMode->setEnabled(settings.bigModeAllowed());
    // The tick is read from the screen itself, since the mode may have changed since the panel was
    // last open.
    buttonPanel_->CBMode->setChecked(screen_.bigMode());
    buttonPanel_->buttons[4]->setEnabled(settings.printerAllowed());
    buttonPanel_->show();
    screen_.raiseOverlays();
    state_.PanelShown = true;
    showPanelButtonPicture(1);
    focusBack_();
}

void PlayPanels::ClosePanel() {
    media_.PlaySound(QStringLiteral("paneldn"), false);
    buttonPanel_->hide();
    state_.PanelShown = false;
    focusBack_();
}

void PlayPanels::togglePanel() {
    if (isOpen()) {
        ClosePanel();
    } else {
        OpenPanel();
    }
}

// The sound box is unticked for the length of ClosePanel, which asks for its sound as usual, and
// then gets its earlier tick back. The tick must be read before it is cleared.
void PlayPanels::closePanelQuietly() {
    if (isOpen()) {
        const bool ticked = buttonPanel_->CBLjud->isChecked();
        buttonPanel_->CBLjud->setChecked(false);
        ClosePanel();
        buttonPanel_->CBLjud->setChecked(ticked);
    }
}

void PlayPanels::showPanelButtonPicture(int picture) {
    // The box fades to the picture of the panel's state: 1 open, 2 closed.
    if (panelButton_->MB1->imageIndex() != picture) {
        panelButton_->MB1->startTransition();
    }
}

void PlayPanels::turnPanelButtonBack() {
    if (panelButton_->MB1->imageIndex() == 2) {
        panelButton_->MB1->showPicture(1);
    }
}

void PlayPanels::bigModeBoxClicked(bool ticked) {
    if (!state_.Settings.bigModeAllowed()) {
        // Qt has already turned the tick by the time the click arrives, so a refused click must
        // set it back.
        buttonPanel_->CBMode->setChecked(screen_.bigMode());
        return;
    }
    if (ticked) {
        media_.EnterBigMode();
    } else {
        media_.LeaveBigMode();
    }
    // The box follows what the screen reports after the switch, not what was clicked, so it stays
    // right if the mode did not change.
    buttonPanel_->CBMode->setChecked(screen_.bigMode());
    buttonPanel_->hide();
    state_.PanelShown = false;
    emit bigModeChanged();
    focusBack_();
}

void PlayPanels::blockPanels(bool blocked, bool hideClock) {
    // A second block in a row would find the clock already hidden and store that as its earlier
    // state; the clock would then stay hidden after the release.
    if (blocked == blocked_) {
        return;
    }
    blocked_ = blocked;
    if (blocked) {
        // Must be read before the clock is hidden below.
        clockWasVisible_ = clock_->isVisible();
        ClosePanel();
        panelButton_->setEnabled(false);
        if (hideClock) {
            clock_->hide();
        }
    } else {
        panelButton_->setEnabled(true);
        // The clock returns only if it was in view when the block began. The button panel is not
        // opened again.
        clock_->setVisible(clockWasVisible_);
    }
}

} // namespace game
