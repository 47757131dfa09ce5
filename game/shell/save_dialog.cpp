/*
 * Runs the one dialog in which a pupil saves a game, fetches one, changes room or ends the
 * program. OpenFileDialog lets prepare show the panel for the mode, runs the form modally and acts
 * on the result afterwards. The handlers set saved_, fetched_ or changed_ and put a message over
 * the panel; dismissing it leads to finishIfDone, which closes the dialog and passes a new room on
 * through ExitDirection. The folder in use is folder_, kept in step with the drive box, the tree
 * and the list of names by setPlace and setFolder.
 */
#include "save_dialog.h"

#include "common/text_file.h"
#include "game_state.h"
#include "look.h"
#include "main_form.h"
#include "platform/clock.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "platform/message_box.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "platform/volumes.h"
#include "pupil_files.h"
#include "room_table.h"
#include "shell.h"
#include "text_store.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace game {

namespace {

constexpr QSize kSaveSize(460, 330);
constexpr QSize kChangeSize(460, 170);
constexpr QSize kEndSize(460, 150);

// An empty path stays empty, since it stands for "no folder" and a lone "/" would mean the root of
// the disk. The slash also makes prefix tests exact: "/media/a/" is no prefix of "/media/ab/",
// while "/media/a" would be.
QString withSlash(QString path) {
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path;
}

QFont comic(int pixels, bool bold = false) {
    return kit::face(faces::comic, pixels, bold);
}

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, int pixels,
              bool bold = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(comic(pixels, bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kit::kGold);
    l->setPalette(p);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& geometry, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geometry);
    e->setMaxLength(maxLength);
    e->setFont(comic(18, true));
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFont(comic(16, true));
    // Without focus the button leaves the keyboard with the text box, so the keys still pass
    // through eventFilter after a click.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A box that is never seen and only catches keys.
QLineEdit* catcher(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    // Shrunk to nothing instead of hidden, because a hidden widget cannot take the keyboard input.
    e->setGeometry(0, 0, 0, 0);
    e->setFrame(false);
    return e;
}

QWidget* panel(QWidget* parent, const char* name, QSize size) {
    auto* p = new QWidget(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(QRect(QPoint(0, 0), size));
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

} // namespace

TFFil::TFFil(Shell& shell)
    : platform::Form(shell.screen().stage(), Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FFil"));
    // The dialog outlives its closing: registerSaveDialog opens the same object again, with its
    // remembered drive and its told-once flags.
    setFreeOnClose(false);
    setStaysOnTop(true);
    PBack->hide();
    // Sandstone with dark ink: the dialog stands out from the black play area behind it.
    QPalette sand = palette();
    sand.setColor(QPalette::Window, QColor(58, 40, 20));
    sand.setColor(QPalette::Base, QColor(250, 240, 215));
    sand.setColor(QPalette::Text, Qt::black);
    sand.setColor(QPalette::Button, QColor(214, 180, 120));
    sand.setColor(QPalette::ButtonText, QColor(60, 30, 0));
    setPalette(sand);

    PSpara = panel(this, "PSpara", kSaveSize);
    LRubSpara = label(PSpara, "LRubSpara", QRect(10, 6, 440, 32), 24, true);
    LRubSpara->setAlignment(Qt::AlignCenter);
    LNamn = label(PSpara, "LNamn", QRect(14, 44, 200, 22), 16, true);
    ENamn = edit(PSpara, "ENamn", QRect(14, 68, 200, 32), 8);
    ListBox1 = new QListWidget(PSpara);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(14, 106, 200, 108);
    ListBox1->setFont(comic(15));
    ListBox1->setFocusPolicy(Qt::NoFocus);
    LKod = label(PSpara, "LKod", QRect(14, 220, 200, 22), 16, true);
    EKod = edit(PSpara, "EKod", QRect(14, 244, 200, 32), 8);
    Lenhet = label(PSpara, "Lenhet", QRect(230, 44, 216, 22), 16, true);
    DriveComboBox1 = new platform::DriveBox(PSpara);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(230, 68, 216, 28);
    DriveComboBox1->setFocusPolicy(Qt::NoFocus);
    LKat = label(PSpara, "LKat", QRect(230, 100, 216, 22), 16, true);
    DirBox1 = new platform::FolderList(PSpara);
    DirBox1->setObjectName(QStringLiteral("DirBox1"));
    DirBox1->setGeometry(230, 124, 216, 152);
    DirBox1->setFocusPolicy(Qt::NoFocus);
    BSpara = button(PSpara, "BSpara", QRect(14, 288, 130, 32));
    BHemta = button(PSpara, "BHemta", QRect(160, 288, 130, 32));
    BClose = button(PSpara, "BClose", QRect(316, 288, 130, 32));

    PByta = panel(this, "PByta", kChangeSize);
    LRubByta = label(PByta, "LRubByta", QRect(10, 6, 440, 32), 24, true);
    LRubByta->setAlignment(Qt::AlignCenter);
    LPlan = label(PByta, "LPlan", QRect(14, 44, 432, 44), 16, true);
    LPlan->setWordWrap(true);
    ERum = edit(PByta, "ERum", QRect(14, 96, 70, 32), 2);
    BByta = button(PByta, "BByta", QRect(160, 96, 130, 32));
    BSteng = button(PByta, "BSteng", QRect(316, 96, 130, 32));

    PAvsluta = panel(this, "PAvsluta", kEndSize);
    LAv1 = label(PAvsluta, "LAv1", QRect(10, 14, 440, 30), 20, true);
    LAv1->setAlignment(Qt::AlignCenter);
    LAv2 = label(PAvsluta, "LAv2", QRect(10, 46, 440, 44), 15);
    LAv2->setAlignment(Qt::AlignCenter);
    LAv2->setWordWrap(true);
    BJa = button(PAvsluta, "BJa", QRect(80, 100, 130, 34));
    BNej = button(PAvsluta, "BNej", QRect(250, 100, 130, 34));

    PMess = panel(this, "PMess", QSize(440, 200));
    QPalette ink = PMess->palette();
    ink.setColor(QPalette::Window, kit::kGold);
    PMess->setPalette(ink);
    MMess = new QPlainTextEdit(PMess);
    MMess->setObjectName(QStringLiteral("MMess"));
    MMess->setReadOnly(true);
    MMess->setFont(comic(16, true));
    MMess->setFocusPolicy(Qt::NoFocus);
    MMess->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MMess->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse presses on a text edit arrive at its viewport, so a filter on MMess itself would not
    // see the click that dismisses the message.
    MMess->viewport()->installEventFilter(this);
    EMessFing = catcher(PMess, "EMessFing");
    EKeySensor = catcher(this, "EKeySensor");

    for (QLineEdit* box : {ENamn, EKod, ERum, EMessFing, EKeySensor}) {
        box->installEventFilter(this);
    }
    connect(BSpara, &QPushButton::clicked, this, &TFFil::spara);
    connect(BHemta, &QPushButton::clicked, this, &TFFil::hemta);
    connect(BByta, &QPushButton::clicked, this, &TFFil::byta);
    connect(BClose, &QPushButton::clicked, this, &TFFil::closeButton);
    connect(BSteng, &QPushButton::clicked, this, &TFFil::closeButton);
    connect(BNej, &QPushButton::clicked, this, [this] { close(); });
    // Only notes the wish: the end sequence starts in OpenFileDialog once showModal has returned,
    // with this dialog already closed.
    connect(BJa, &QPushButton::clicked, this, [this] {
        endRequested_ = true;
        close();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ENamn->setText(item->text());
        EKod->setFocus();
    });
    connect(DriveComboBox1, &platform::DriveBox::volumeChosen, this, &TFFil::driveChosen);
    connect(DirBox1, &platform::FolderList::folderChosen, this, &TFFil::setFolder);
    removableVolume_ = [] { return platform::firstRemovableVolume(); };
    folder_ = shell_.state().ProgramFolder;
}

QString TFFil::removableRoot() const {
    return withSlash(removableVolume_ ? removableVolume_() : QString());
}

bool TFFil::removableReadable() const {
    const QString root = removableRoot();
    if (root.isEmpty()) {
        return false;
    }
    const QFileInfo info(root);
    return info.isDir() && info.isReadable();
}

// Gives the letter for the messages, not a real path: "A" stands for the removable volume, "C" for
// the hard disk. With the removable root "/media/stick/" and folder_ "/media/stick/class/" it
// gives "A". The test for an empty root is needed because every string starts with the empty
// string, so without a stick each folder would count as "A".
QString TFFil::driveLetter() const {
    const QString removable = removableRoot();
    if (!shell_.state().Settings.saveToHardDiskAllowed() ||
        (!removable.isEmpty() && folder_.startsWith(removable))) {
        return QStringLiteral("A");
    }
    return QStringLiteral("C");
}

QString TFFil::entryLine(const QString& key, int line) const {
    return common::entryLine(shell_.texts().lookup(QStringLiteral("files.txt"), key), line);
}

void TFFil::OpenFileDialog(SaveDialogMode mode) {
    if (isOpen()) {
        return; // already in front (a key of the main form while it shows)
    }
    // Each way on from here must take the cursor off once: the early return does so before its
    // message, the normal path before the form is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mode_ = mode;
    const bool hardDisk = shell_.state().Settings.saveToHardDiskAllowed();
    if (!hardDisk && !removableReadable()) {
        QApplication::restoreOverrideCursor();
        ShowFileError(9);
        return;
    }
    prepare(mode);
    QApplication::restoreOverrideCursor();
    showDialog();
    showModal();
    GameState& state = shell_.state();
    // When finishIfDone has just handed a room to the main form, handedOn_ keeps the new direction
    // from being wiped here.
    if (!handedOn_ && state.CurrentScreen == shell_.mainForm() && shell_.mainForm() != nullptr) {
        // Opened between two screens: the main form in front takes its activation when the dialog
        // goes, and must not take the last screen's direction a second time.
        state.ExitDirection = Exit::none;
    }
    handedOn_ = false;
    if (endRequested_) {
        endRequested_ = false;
        // The final end sequence ends the program.
        const auto& rooms = shell_.openers().rooms;
        const auto end = rooms.find(RoomKind::GameEnd);
        if (end != rooms.end() && end->second) {
            // The same entry that room 72 has in the room table, built directly without a lookup
            // by number.
            end->second(RoomEntry{RoomKind::GameEnd, QString(), {}, false});
        }
    }
}

// Puts the reused dialog back to a known state and then fits it to the mode. The order matters:
// the panels are hidden before one is shown, the places are listed before one is selected, and the
// form is resized before it is centred.
void TFFil::prepare(SaveDialogMode mode) {
    const GameState& state = shell_.state();
    const common::SettingsRecord& settings = state.Settings;
    for (QWidget* p : {PSpara, PByta, PAvsluta, PMess}) {
        p->hide();
    }
    BSpara->move(14, BClose->y());
    BSpara->show();
    BHemta->show();
    BByta->show();
    // A flag left over from the last opening would make finishIfDone close the dialog at the first
    // message.
    saved_ = fetched_ = changed_ = false;
    endRequested_ = false;
    LNamn->setText(entryLine(QStringLiteral("RTfiles"), 0));
    LKod->setText(entryLine(QStringLiteral("RTfiles"), 1));
    Lenhet->setText(entryLine(QStringLiteral("RTfiles"), 2));
    LKat->setText(entryLine(QStringLiteral("RTfiles"), 3));
    LPlan->setText(entryLine(QStringLiteral("RTfiles"), 4));
    BSpara->setText(entryLine(QStringLiteral("RTfilknapp"), 0));
    BHemta->setText(entryLine(QStringLiteral("RTfilknapp"), 1));
    BByta->setText(entryLine(QStringLiteral("RTfilknapp"), 2));
    BClose->setText(entryLine(QStringLiteral("RTfilknapp"), 3));
    BSteng->setText(entryLine(QStringLiteral("RTfilknapp"), 3));

    // A pupil chooses among the save folder of the settings and a memory stick, never the
    // whole disk; the dialog opens in the save folder.
    DriveComboBox1->setPlaces(places());
    setPlace(saveHome());
    const bool changeFolders = settings.changeFolderAllowed();
    DriveComboBox1->setEnabled(changeFolders);
    DirBox1->setEnabled(changeFolders);
    const bool hardDisk = settings.saveToHardDiskAllowed();
    DirBox1->setVisible(hardDisk);
    Lenhet->setVisible(hardDisk);
    LKat->setVisible(hardDisk);
    if (!hardDisk) {
        // Only "drive A:": the files go to the root of the removable volume.
        rememberedDrive_ = removableRoot();
        setPlace(rememberedDrive_);
    }

    switch (mode) {
    case SaveDialogMode::Save:
        LRubSpara->setText(entryLine(QStringLiteral("RTfilknapp"), 0));
        BHemta->hide();
        resize(kSaveSize);
        PSpara->show();
        break;
    case SaveDialogMode::Fetch:
        LRubSpara->setText(entryLine(QStringLiteral("RTfilknapp"), 1));
        BSpara->hide();
        BHemta->move(14, BClose->y());
        resize(kSaveSize);
        PSpara->show();
        break;
    case SaveDialogMode::ChangeRoom:
        ERum->clear();
        // End mode hides this box, so it has to be shown again.
        ERum->show();
        LRubByta->setText(entryLine(QStringLiteral("RTfilknapp"), 2));
        resize(kChangeSize);
        PByta->show();
        break;
    case SaveDialogMode::End:
        LAv1->setText(entryLine(QStringLiteral("RTavsluta"), 0));
        LAv2->setText(entryLine(QStringLiteral("RTavsluta"), 1));
        BJa->setText(entryLine(QStringLiteral("RTavsluta"), 2));
        BNej->setText(entryLine(QStringLiteral("RTavsluta"), 3));
        ERum->hide();
        resize(kEndSize);
        PAvsluta->show();
        break;
    }
    // Centred on the screen.
    const QPoint play = playAreaOrigin();
    // The play area is 640 by 480. In save mode the dialog lands 90 to the right of its corner and
    // 75 below it, from (640 - 460) / 2 and (480 - 330) / 2.
    move(play.x() + (640 - width()) / 2, play.y() + (480 - height()) / 2);
}

// Picks the place to start in, before showModal brings up the form. The last drive used comes back
// if it is still in the list; a stick taken out in between gives index -1, and the place set by
// prepare stays.
void TFFil::showDialog() {
    const int remembered =
        rememberedDrive_.isEmpty() ? -1 : DriveComboBox1->findData(rememberedDrive_);
    if (remembered >= 0 && rememberedDrive_ != saveHome()) {
        DriveComboBox1->setCurrentIndex(remembered);
        setPlace(rememberedDrive_);
    } else {
        DriveComboBox1->selectVolumeOf(folder_);
    }
    PMess->hide();
    refillNames();
    EKod->clear();
    // The focus is given once the dialog is in front (showForm takes it for the form first).
    QMetaObject::invokeMethod(
        this,
        [this] {
            // isVisible is asked when the queued call runs, because a panel counts as visible only
            // while the dialog around it is shown.
            if (PAvsluta->isVisible()) {
                EKeySensor->setFocus();
            } else if (PSpara->isVisible()) {
                // Always the name first, its text selected: the next pupil types her own name
                // over the last one, never into the code box.
                ENamn->setFocus();
                ENamn->selectAll();
            } else if (PByta->isVisible()) {
                ERum->setFocus();
            }
        },
        Qt::QueuedConnection);
}

// May differ from the folder in the settings, since the program folder and the documents folder
// are handed in as well; savedElsewhereLines tells the pupil when it does.
QString TFFil::saveHome() const {
    const GameState& state = shell_.state();
    return saveFolderFor(withSlash(state.Settings.savePath()), state.ProgramFolder,
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QList<platform::Volume> TFFil::places() const {
    QList<platform::Volume> list;
    if (shell_.state().Settings.saveToHardDiskAllowed()) {
        const QString home = saveHome();
        const QString name = QDir(home).dirName();
        list.append({home, name.isEmpty() ? home : name, false});
    }
    const QString removable = removableRoot();
    if (!removable.isEmpty()) {
        QString name = removable;
        for (const platform::Volume& v : platform::mountedVolumes()) {
            if (v.rootPath == removable) {
                name = v.displayName;
            }
        }
        list.append({removable, name, true});
    }
    return list;
}

// Moves the tree, the drive box, folder_ and the name list to one root together; setFolder alone
// serves for a folder chosen within that root.
void TFFil::setPlace(const QString& root) {
    DirBox1->setTop(root);
    DriveComboBox1->selectVolumeOf(withSlash(root));
    setFolder(root);
}

// After construction folder_ is changed only here, so it ends in "/" whenever it is not empty, as
// the comparisons with the removable root need.
void TFFil::setFolder(const QString& folder) {
    folder_ = withSlash(folder);
    if (DirBox1->folder() != folder_) {
        // A folder chosen in the list is shown already; the tree is left as the pupil opened it.
        DirBox1->setFolder(folder_);
    }
    refillNames();
}

void TFFil::refillNames() {
    ListBox1->clear();
    ListBox1->addItems(pupilNamesIn(folder_));
}

void TFFil::driveChosen(const QString& root) {
    const QString chosen = withSlash(root);
    const QString removable = removableRoot();
    if (!removable.isEmpty() && chosen == removable && !removableReadable()) {
        // No readable disk in "drive A:": back to the save folder.
        setPlace(saveHome());
        ShowFileError(mode_ == SaveDialogMode::Save ? 9 : 10);
        return;
    }
    setPlace(chosen);
}

// Saves under the typed name and code in folder_ and turns the result into a message. A success
// leaves the dialog open with saved_ set; it closes when the message is dismissed. The other
// results leave it open for a new try.
void TFFil::spara() {
    const QString name = ENamn->text();
    const QString code = EKod->text();
    GameState& state = shell_.state();
    MirrorCopy mirror = MirrorCopy::NotSet;
    const SaveResult result =
        savePosition(state, folder_, name, code, platform::Clock::now(), &mirror);
    switch (result) {
    case SaveResult::Saved: {
        saved_ = true;
        QStringList more;
        // The pupil's own file is saved even so: the failed copy adds a few lines to the success
        // message, and only once in the life of this dialog object.
        if (mirror == MirrorCopy::Failed && !mirrorFailureTold_) {
            mirrorFailureTold_ = true;
            more = messageLines(QStringLiteral("RTspegelfel"), 4);
            if (more.isEmpty()) {
                // An installation whose texts lack the entry still tells it.
                more << QStringLiteral("Your teacher's copy could not be saved.")
                     << QStringLiteral("Tell your teacher.");
            }
        }
        ShowFileMessage(QStringLiteral("RTsparat"), more);
        break;
    }
    case SaveResult::WrongCode:
        ShowFileMessage(QStringLiteral("RTfelkod"));
        break;
    case SaveResult::BadName:
        ShowFileMessage(QStringLiteral("RTfelnamn"));
        break;
    case SaveResult::MissingNameOrCode:
        // Shows no message: the emptied code box with the focus is the only sign that something is
        // still to be typed.
        EKod->clear();
        EKod->setFocus();
        break;
    case SaveResult::WriteFailed:
        saved_ = false;
        ShowFileError(9);
        break;
    case SaveResult::Unreadable:
        // The reader's message has said it; the dialog stays open.
        break;
    }
}

// Like spara, only notes success in fetched_; leaving the old room waits until finishIfDone runs,
// so the pupil first reads which room she has come to.
void TFFil::hemta() {
    GameState& state = shell_.state();
    const FetchResult result =
        fetchPosition(state, folder_, ENamn->text(), EKod->text(), platform::Clock::now());
    switch (result) {
    case FetchResult::Fetched:
        fetched_ = true;
        ShowFileMessage(QStringLiteral("RThemtat"));
        break;
    case FetchResult::NoFile:
        ShowFileMessage(QStringLiteral("RTnofile"));
        break;
    case FetchResult::WrongCode:
        ShowFileMessage(QStringLiteral("RTfelkod"));
        break;
    case FetchResult::BadName:
        ShowFileMessage(QStringLiteral("RTfelnamn"));
        break;
    case FetchResult::Unreadable:
        // The reader's message has said it; the dialog stays open.
        break;
    }
}

void TFFil::byta() {
    if (changeRoom(shell_.state(), ERum->text())) {
        changed_ = true;
        ShowFileMessage(QStringLiteral("RTbytt"));
    } else {
        ShowFileMessage(QStringLiteral("RTfelbytt"));
    }
}

// Builds the text in layers: an empty line, the entry's lines, then for a fetch or a change the
// room's caption, and last the extra lines of the caller. For a save, the notice about another
// folder goes in front. The panel is then sized to the text and shown on top.
void TFFil::ShowFileMessage(const QString& key, const QStringList& more) {
    TFUsual& texts = shell_.texts();
    texts.LookupText2(QStringLiteral("files.txt"), key);
    const QStringList& lines = texts.MText;
    QStringList shown{QString()};
    for (int n = 0; n < 11; ++n) {
        const QString line = common::entryLine(lines, n);
        if (line == QLatin1String("xx") || n + 1 >= lines.size()) {
            break;
        }
        shown.append(line);
    }
    if (key == QLatin1String("RTfelnamn") && shown.size() == 1) {
        // An installation without the entry still says why the name was refused.
        shown.append(pupilNameProblem(ENamn->text()));
    }
    if (key == QLatin1String("RTsparat")) {
        shell_.PlaySound(QStringLiteral("git"));
        shown = savedElsewhereLines() + shown;
    }
    if (key == QLatin1String("RThemtat") || key == QLatin1String("RTbytt")) {
        // The room's word goes with its number ("Rum 4"), so the number does not stand alone.
        const GameState& state = shell_.state();
        shown.append(QString());
        shown.append(roomCaption(state.languageCode(), state.RoomNumber).trimmed());
        shown.append(QStringLiteral("   "));
    }
    if (!more.isEmpty()) {
        shown.append(QString());
        shown.append(more);
    }
    MMess->setPlainText(shown.join(QLatin1Char('\n')));
    if (PByta->isVisible()) {
        // The messages have more lines than half the change panel holds: the panel takes it all.
        PMess->setGeometry(10, 4, width() - 20, height() - 8);
    } else {
        // Each line counts 22 pixels on a base of 30, and the panel may not outgrow the dialog. At
        // a dialog height of 330, five lines give a height of 140 and a top of 110 - 70 = 40;
        // fourteen lines ask for 338, get 322 and sit at the least top, 4.
        const int h = std::min(height() - 8, 30 + 22 * static_cast<int>(shown.size()));
        PMess->setGeometry(10, std::max(4, height() / 3 - h / 2), PSpara->width() - 20, h);
    }
    MMess->setGeometry(4, 4, PMess->width() - 8, PMess->height() - 8);
    PMess->show();
    PMess->raise();
    // The next key press thus goes to EMessFing, where eventFilter dismisses the message.
    EMessFing->setFocus();
}

// An empty result means that the entry is missing or has no lines; the callers then use their
// built-in English ones. The end of the entry is found as in ShowFileMessage.
QStringList TFFil::messageLines(const QString& key, int most) const {
    const QStringList entry = shell_.texts().lookup(QStringLiteral("files.txt"), key);
    QStringList lines;
    for (int n = 0; n < most && n + 1 < entry.size(); ++n) {
        const QString line = common::entryLine(entry, n);
        if (line == QLatin1String("xx")) {
            break;
        }
        lines.append(line);
    }
    return lines;
}

QStringList TFFil::savedElsewhereLines() {
    const QString wanted = shell_.state().Settings.savePath();
    // Silent when told before, when the settings name no folder, when the file went to the wanted
    // folder, and when the pupil chose another place such as the stick. Only a folder that
    // saveHome picked in place of the wanted one is told.
    if (savedElsewhereTold_ || wanted.trimmed().isEmpty() || withSlash(wanted) == folder_ ||
        folder_ != saveHome()) {
        return {};
    }
    // The settings' save folder could not be written: the pupil hears once where her file went.
    savedElsewhereTold_ = true;
    QStringList lines = messageLines(QStringLiteral("RTsparatannan"), 4);
    if (lines.isEmpty()) {
        // An installation whose texts lack the entry still tells it.
        lines << QStringLiteral("The school's save folder cannot be written to,")
              << QStringLiteral("so your place is saved in this folder instead:")
              << QStringLiteral("%s");
    }
    for (QString& line : lines) {
        line.replace(QStringLiteral("%s"), QDir::toNativeSeparators(folder_));
    }
    lines.prepend(QString());
    return lines;
}

// Reads up to three lines of an error entry: what happened, advice with a drive letter, and advice
// with a folder. One of the two pieces of advice is shown, with its %s filled in.
void TFFil::ShowFileError(int number) {
    const QString key = QStringLiteral("error%1").arg(number);
    const QString first = entryLine(key, 0);
    QString second = entryLine(key, 1);
    const QString forFolder = entryLine(key, 2);
    if (driveLetter() == QLatin1String("C") && !forFolder.isEmpty()) {
        // There are no drive letters here: the advice names the folder the dialog works in.
        second = forFolder;
        second.replace(QStringLiteral("%s"), QDir::toNativeSeparators(folder_));
    } else {
        second.replace(QStringLiteral("%s"), driveLetter().toUpper());
    }
    platform::MessageBox::information(first + QLatin1Char('\n') + second);
}

// The order matters: the message is gone before finishIfDone may close the dialog, and the focus
// is set only if the dialog is still open. With a name filled in, the code box gets it.
void TFFil::dismissMessage() {
    refillNames();
    MMess->clear();
    PMess->hide();
    finishIfDone();
    if (isOpen()) {
        if (PSpara->isVisible()) {
            (ENamn->text().isEmpty() ? ENamn : EKod)->setFocus();
        } else if (PByta->isVisible()) {
            ERum->setFocus();
        }
    }
}

// With a success message still on the panel, the close button does the work of dismissing it, so a
// fetched room is not lost. Otherwise it only closes.
void TFFil::closeButton() {
    finishIfDone();
    if (isOpen()) {
        close();
    }
}

// Does nothing until an action has succeeded. A save alone just closes the dialog. A fetch or a
// change also sets ExitDirection and then either closes the screen in front or, between two
// screens, wakes the main form.
void TFFil::finishIfDone() {
    if (!saved_ && !fetched_ && !changed_) {
        return;
    }
    close();
    if (!fetched_ && !changed_) {
        return;
    }
    GameState& state = shell_.state();
    state.ExitDirection = changed_ ? Exit::bytt : Exit::hemtat;
    QWidget* screen = state.CurrentScreen;
    if (screen != nullptr && screen != shell_.mainForm()) {
        screen->close();
    } else if (shell_.mainForm() != nullptr) {
        // Between two screens: the main form opens the room now in RoomNumber.
        handedOn_ = true;
        shell_.mainForm()->requestActivation();
    }
    // The mark belongs to the room being left and must not carry over to the new one.
    state.CorridorNext = false;
    saved_ = fetched_ = changed_ = false;
}

void TFFil::paintEvent(QPaintEvent* event) {
    platform::Form::paintEvent(event);
    // A gold rim, so the dialog stands out from the room behind it.
    QPainter painter(this);
    painter.setPen(QPen(kit::kGold, 3));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TFFil::FormClose() {
    // Takes off an override cursor that is still set; with none set the call does nothing.
    QApplication::restoreOverrideCursor();
    // Read by showDialog at the next opening.
    rememberedDrive_ = DriveComboBox1->volume();
    PMess->hide();
}

// Handles each key by the box that got it: EMessFing dismisses a message, EKeySensor answers the
// end question, and the three text boxes act on Enter, Esc and some function keys. Returning true
// means the key is used up and the box never sees it.
bool TFFil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MMess->viewport() && event->type() == QEvent::MouseButtonPress) {
        dismissMessage();
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return platform::Form::eventFilter(watched, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = platform::toVirtualKey(*keyEvent).code;
    namespace vk = platform::vk;
    const bool enter = key == vk::Return;
    const bool esc = key == vk::Escape;
    if (watched == EMessFing) {
        // A key held down keeps sending presses; without this test the Enter that saved would also
        // wipe the message it brought up. The repeats are still used up.
        if (!keyEvent->isAutoRepeat()) {
            dismissMessage();
        }
        return true;
    }
    if (watched == EKeySensor) {
        // The captions decide the letters: with "Yes" and "No", Y ends and N or Esc closes. The no
        // button is tested first, so it wins if both begin alike.
        const QChar typed = keyEvent->text().isEmpty() ? QChar() : keyEvent->text().at(0).toUpper();
        const QString no = BNej->text();
        const QString yes = BJa->text();
        if (esc || (!no.isEmpty() && typed == no.at(0).toUpper())) {
            close();
        } else if (!yes.isEmpty() && typed == yes.at(0).toUpper()) {
            endRequested_ = true;
            close();
        }
        return true;
    }
    auto* box = static_cast<QLineEdit*>(watched);
    if (watched == ENamn) {
        if (esc || key == vk::F1 + 7 || key == vk::F1 + 8) {
            close();
            return true;
        }
        // A name leads on to the code; Enter in an empty name box closes the dialog.
        if (enter) {
            if (!ENamn->text().isEmpty()) {
                EKod->setFocus();
            } else {
                close();
            }
            return true;
        }
    } else if (watched == EKod) {
        if (esc || key == vk::F1 + 7 || key == vk::F1 + 8) {
            close();
            return true;
        }
        if (enter) {
            if (!EKod->text().isEmpty()) {
                if (mode_ == SaveDialogMode::Save) {
                    spara();
                } else if (mode_ == SaveDialogMode::Fetch) {
                    hemta();
                }
            }
            return true;
        }
    } else if (watched == ERum) {
        if (esc || key == vk::F1 + 9) {
            close();
            return true;
        }
        if (enter) {
            byta();
            return true;
        }
    } else {
        return platform::Form::eventFilter(watched, event);
    }
    // Typed characters are upper case.
    const QString text = keyEvent->text();
    // Keys such as Backspace, whose text lies below 32, and Ctrl or Alt combinations are not
    // turned into typed letters here.
    if (!text.isEmpty() && text.at(0).unicode() >= 32 &&
        !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // insert replaces the selected text and keeps to the maximum length; returning true stops
        // the box from adding the typed letter a second time.
        box->insert(text.toUpper());
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void registerSaveDialog(Shell& shell) {
    // The shared pointer lets each copy of the opener use the same dialog, and the QPointer inside
    // turns null when that dialog is deleted, so the next call builds a new one instead of using a
    // dead object.
    auto dialog = std::make_shared<QPointer<TFFil>>();
    shell.openers().saveDialog = [&shell, dialog](SaveDialogMode mode) {
        if (dialog->isNull()) {
            *dialog = new TFFil(shell);
        }
        (*dialog)->OpenFileDialog(mode);
        shell.focusCurrentScreen();
    };
}

} // namespace game
