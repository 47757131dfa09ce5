/*
 * Lets the user pick another resource folder when the start has failed to find its files, or give
 * up. The drive box feeds the folder list, and both write into the edit box, whose text is what
 * "Try to start!" tests. A successful try accepts the dialog; a failed one leaves it open for
 * another. The ways of giving up set StartAborted in the shared game state, which must outlive the
 * dialog.
 */
#include "pathes_dialog.h"

#include "game_state.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "startup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace game {

TFPathes::TFPathes(GameState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("Error  !!!"));
    setModal(true);

    LInstalled = new QLabel(QStringLiteral("You have installed ") +
                                languageEnglishName(state.Settings.languageCode()) +
                                QStringLiteral(" language, but"),
                            this);
    LNotOnPath = new QLabel(QStringLiteral("the correct files are not on this path:"), this);
    LPath = new QLabel(state.ResourceRoot, this);
    LPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont strong = LPath->font();
    strong.setBold(true);
    LPath->setFont(strong);
    LSearch = new QLabel(QStringLiteral("Please search for the correct path to Zorvath or"), this);
    LManager =
        new QLabel(QStringLiteral("run ZorvathManager and change to the correct language."), this);
    LNewInstall =
        new QLabel(QStringLiteral("You can also do a completely new installation!"), this);

    MSide = new QPlainTextEdit(this);
    MSide->setReadOnly(true);
    MSide->setPlainText(QStringLiteral(
        "Playing on your own computer: choose the drive of the game's disc or memory stick.\n\n"
        "Playing in a school network: choose the folder where the program is installed on the "
        "network share."));
    MSide->setMaximumWidth(220);

    DriveBox = new platform::DriveBox(this);
    // The order matters: the drive box is set to the current root first, because the folder list
    // takes its volume from it, and the folder is then chosen within that volume.
    DriveBox->selectVolumeOf(state.ResourceRoot);
    FolderList = new platform::FolderList(this);
    FolderList->setVolume(DriveBox->volume());
    FolderList->setFolder(state.ResourceRoot);
    FolderList->setMinimumHeight(220);

    LNewPath = new QLabel(QStringLiteral("New path: "), this);
    EPath = new QLineEdit(state.ResourceRoot, this);
    BTry = new QPushButton(QStringLiteral("Try to start!"), this);
    // As the default button it is also pressed by Enter in the edit box.
    BTry->setDefault(true);
    BExit = new QPushButton(QStringLiteral("Exit"), this);

    // Connected after the boxes got their first values, so filling them above does not run this
    // handler. A new drive replaces the path in the edit box with the root of that drive.
    connect(DriveBox, &platform::DriveBox::volumeChosen, this, [this](const QString& root) {
        FolderList->setVolume(root);
        EPath->setText(root);
    });
    connect(FolderList, &platform::FolderList::folderChosen, EPath, &QLineEdit::setText);
    connect(BTry, &QPushButton::clicked, this, &TFPathes::BTryClick);
    connect(BExit, &QPushButton::clicked, this, &TFPathes::BExitClick);

    auto* text = new QVBoxLayout;
    text->addWidget(LInstalled);
    text->addWidget(LNotOnPath);
    text->addWidget(LPath);
    text->addSpacing(8);
    text->addWidget(LSearch);
    text->addWidget(LManager);
    text->addWidget(LNewInstall);
    text->addSpacing(8);
    text->addWidget(DriveBox);
    // The stretch of 1 gives spare height to the folder list.
    text->addWidget(FolderList, 1);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(LNewPath);
    pathRow->addWidget(EPath, 1);
    text->addLayout(pathRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BTry);
    buttons->addWidget(BExit);

    auto* body = new QHBoxLayout;
    body->addLayout(text, 1);
    body->addWidget(MSide);

    auto* all = new QVBoxLayout(this);
    all->addLayout(body, 1);
    all->addLayout(buttons);
    resize(640, 480);
}

void TFPathes::BTryClick() {
    QString tried;
    if (!tryResourcePath(state_, EPath->text(), &tried)) {
        // Shows the path that was tested, as reported by tryResourcePath(), and keeps the dialog
        // open with the typed text untouched.
        LPath->setText(tried);
        return;
    }
    // Set before accept(), so that a close event from here on is not taken for giving up.
    decided_ = true;
    accept();
}

void TFPathes::BExitClick() {
    decided_ = true;
    state_.StartAborted = true;
    // The base class is named on purpose: the reject() of this class calls BExitClick(), so a
    // plain call would recurse without end.
    QDialog::reject();
}

void TFPathes::reject() {
    // Escape or the window's close button: the same as "Exit".
    BExitClick();
}

void TFPathes::closeEvent(QCloseEvent* event) {
    // Covers a close that arrives before either button has decided; without it the start would go
    // on with no usable path chosen.
    if (!decided_) {
        state_.StartAborted = true;
        decided_ = true;
    }
    QDialog::closeEvent(event);
}

} // namespace game
