/*
 * Lets the pupil choose the game's language from a grid of radio buttons and hear two speech
 * samples in it. The constructor builds the controls from the language table; run() then sets from
 * the current state and the folders on disk which button is checked and which can be chosen, and
 * waits until the form closes. A click on a button goes through setNewLanguage(), which stores the
 * code, has the journey read its texts again and then refreshes the dialog's own labels. Radio
 * button i stands for table row i throughout.
 */
#include "language_dialog.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "journey.h"
#include "journey_rules.h"
#include "platform/sound_player.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>

namespace game {

// The root is joined to "text/" as it stands, so it has to bring its own trailing slash. A folder
// in either place is enough.
bool languageFolderExists(const QString& resourceRoot, const QString& code) {
    const QString folder = QStringLiteral("text/") + code;
    return QDir(resourceRoot + folder).exists() || QDir(CurrentFolderPath() + folder).exists();
}

TFLang::TFLang(Shell& shell)
    : platform::Form(shell.screen().stage(), Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FLang"));
    setStaysOnTop(true);
    PBack->setFixedSize(344, 333);
    PBack->setAutoFillBackground(true);
    QPalette black = PBack->palette();
    black.setColor(QPalette::Window, Qt::black);
    PBack->setPalette(black);

    const QColor sand(236, 214, 170);
    LNamn =
        kit::label(PBack, QRect(10, 10, 324, 34), kit::face(faces::merlin, 24, true), kit::kGold);
    const auto& choices = common::languageTable();
    // The number of radio buttons sets how many table rows are read, so the table must have at
    // least that many.
    for (size_t i = 0; i < radios.size(); ++i) {
        const common::LanguageRules& language = choices[static_cast<qsizetype>(i)];
        auto* rb = new QRadioButton(language.ownName, PBack);
        rb->setObjectName(language.dialogControl);
        rb->setFont(kit::face(faces::comic, 17, true));
        // Two columns of five: button 7 lands at x 184 and y 56 + 2 * 34 = 124.
        rb->setGeometry(i < 5 ? 34 : 184, 56 + static_cast<int>(i % 5) * 34, 140, 30);
        QPalette p = rb->palette();
        p.setColor(QPalette::WindowText, sand);
        // Seen on the languages whose text folder run() does not find.
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(90, 80, 70));
        rb->setPalette(p);
        // Without focus the buttons take no keys, which leaves them to the form's keyPressEvent().
        rb->setFocusPolicy(Qt::NoFocus);
        // Choosing by mouse switches the language at once (the radio buttons' mouse-up).
        connect(rb, &QRadioButton::clicked, this, [this] { setNewLanguage(); });
        radios[i] = rb;
    }
    auto button = [this](int x, int w) {
        auto* b = new QPushButton(PBack);
        b->setGeometry(x, 238, w, 36);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(kit::face(faces::comic, 15, true));
        b->setStyleSheet(
            QStringLiteral("QPushButton { color: rgb(40,24,8); border: 1px solid rgb(150,92,12);"
                           " border-radius: 6px; background: qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                           " stop:0 rgb(255,226,130), stop:1 rgb(233,165,22)); }"
                           " QPushButton:pressed { background: rgb(190,130,20); }"));
        return b;
    };
    BTest1 = button(20, 144);
    BTest2 = button(180, 144);
    BClose = button(100, 144);
    BClose->move(100, 284);
    connect(BTest1, &QPushButton::clicked, this, [this] { playSample(QStringLiteral("story7")); });
    connect(BTest2, &QPushButton::clicked, this, [this] { playSample(QStringLiteral("story8")); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
    takeTexts();
    place();
    if (platform::VirtualScreen* on = screen()) {
        connect(on, &platform::VirtualScreen::logicalSizeChanged, this, [this] { place(); });
    }
}

// The form is two pixels wider and higher than PBack, which sits at (1, 1); the pixel left on each
// side is the gold frame from paintEvent(). Centring in 640 x 480 gives the offsets 147 and 72.
void TFLang::place() {
    const QPoint origin = playAreaOrigin();
    setGeometry(origin.x() + (640 - 346) / 2, origin.y() + (480 - 335) / 2, 346, 335);
    PBack->move(1, 1);
}

void TFLang::takeTexts() {
    const QStringList entry =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTlanguage"));
    shell_.texts().MText = entry;
    LNamn->setText(common::entryLine(entry, 0));
    BTest1->setText(common::entryLine(entry, 1));
    BTest2->setText(common::entryLine(entry, 2));
    BClose->setText(common::entryLine(entry, 3));
}

void TFLang::run() {
    shell_.PlaySound(QStringLiteral("mysko2"));
    const GameState& state = shell_.state();
    const auto& choices = common::languageTable();
    for (size_t i = 0; i < radios.size(); ++i) {
        const QString code = choices[static_cast<qsizetype>(i)].code;
        // setChecked() does not emit clicked, so marking the current language here does not set
        // off setNewLanguage().
        radios[i]->setChecked(code == state.languageCode());
        radios[i]->setEnabled(languageFolderExists(state.ResourceRoot, code));
    }
    showModal();
}

// Radio buttons with one parent exclude each other, so at most one row is stored. The code must be
// stored before the texts are read again, or they would come in the former language.
void TFLang::setNewLanguage() {
    const auto& choices = common::languageTable();
    for (size_t i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) {
            shell_.state().Settings.setLanguageCode(choices[static_cast<qsizetype>(i)].code);
        }
    }
    Journey::of(shell_)->reloadTexts();
    takeTexts();
}

void TFLang::playSample(const QString& name) {
    const GameState& state = shell_.state();
    const QString sound = languageResource(state.languageCode(), name);
    // A language without this sample plays its own "RTMum" instead, so the button is not silent
    // for want of the file.
    if (!findSoundFile(SoundPathInRoot(state, sound)).isEmpty()) {
        shell_.PlaySound(sound);
    } else {
        shell_.PlaySound(languageResource(state.languageCode(), QStringLiteral("RTMum")));
    }
}

void TFLang::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

void TFLang::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kit::kGold);
}

// A sample can outlast the dialog, so closing cuts it off.
void TFLang::FormClose() {
    shell_.media().soundPlayer().stop();
}

} // namespace game
