#pragma once

#include "platform/form.h"
#include "platform/volumes.h"
#include "screen_openers.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class DriveBox;
class FolderList;
} // namespace platform

namespace game {

class Shell;

// The save and load dialog: saving the pupil's position, fetching it, going back to an earlier
// room, and the question whether to end the game. Resident; prepared anew for every opening.
// It reads and writes in the folder its folder list shows, never in the process's current folder.
class TFFil : public platform::Form {
    Q_OBJECT
public:
    explicit TFFil(Shell& shell);

    // Opens the dialog in a mode and returns when it has closed (error 9 instead when nothing
    // can be saved or read).
    void OpenFileDialog(SaveDialogMode mode);

    // The folder the pupil files are written to and read from (ends in '/').
    QString folder() const { return folder_; }
    // The drive letter of the messages: "A" for the first removable volume, "C" for any other.
    QString driveLetter() const;
    bool saved() const { return saved_; }
    bool fetched() const { return fetched_; }
    bool changed() const { return changed_; }

    // Where "drive A:" is mounted (tests give a folder of their own).
    void setRemovableVolume(std::function<QString()> volume) {
        removableVolume_ = std::move(volume);
    }

    // The dialog's controls by their names.
    QWidget* PSpara = nullptr;
    QLabel* LRubSpara = nullptr;
    QLabel* LNamn = nullptr;
    QLabel* LKod = nullptr;
    QLabel* Lenhet = nullptr;
    QLabel* LKat = nullptr;
    platform::DriveBox* DriveComboBox1 = nullptr;
    platform::FolderList* DirBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* ENamn = nullptr;
    QLineEdit* EKod = nullptr;
    QPushButton* BSpara = nullptr;
    QPushButton* BHemta = nullptr;
    QPushButton* BClose = nullptr;
    QWidget* PByta = nullptr;
    QLabel* LRubByta = nullptr;
    QLabel* LPlan = nullptr;
    QLineEdit* ERum = nullptr;
    QPushButton* BByta = nullptr;
    QPushButton* BSteng = nullptr;
    QWidget* PAvsluta = nullptr;
    QLabel* LAv1 = nullptr;
    QLabel* LAv2 = nullptr;
    QPushButton* BJa = nullptr;
    QPushButton* BNej = nullptr;
    QWidget* PMess = nullptr;
    QPlainTextEdit* MMess = nullptr;
    QLineEdit* EMessFing = nullptr;
    QLineEdit* EKeySensor = nullptr;

    void spara();
    void hemta();
    void byta();
    // `more` lines follow the entry's own (after an empty line).
    void ShowFileMessage(const QString& key, const QStringList& more = {});
    void ShowFileError(int number);
    // A key in the message's focus catcher or a click on it.
    void dismissMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void FormClose() override;

private:
    void prepare(SaveDialogMode mode);
    void showDialog();
    void setFolder(const QString& folder);
    // The folder list shows the place (the save folder or a memory stick) and its folders.
    void setPlace(const QString& root);
    // The save folder of the settings when it exists, else the program folder.
    QString saveHome() const;
    // Said once a game with the saved message when the position went elsewhere than the
    // settings' save folder because that cannot be written: "RTsparatannan" with the folder used.
    QStringList savedElsewhereLines();
    // The lines of a files.txt message up to its line "xx", at most `most`.
    QStringList messageLines(const QString& key, int most) const;
    // What the drive box offers a pupil.
    QList<platform::Volume> places() const;
    void refillNames();
    void driveChosen(const QString& root);
    void closeButton();
    void finishIfDone();
    bool removableReadable() const;
    QString removableRoot() const;
    QString entryLine(const QString& key, int line) const;

    Shell& shell_;
    SaveDialogMode mode_ = SaveDialogMode::Save;
    QString folder_;
    QString rememberedDrive_;
    bool saved_ = false;
    bool fetched_ = false;
    bool changed_ = false;
    bool endRequested_ = false;
    // The teacher's copy that could not be written is told once a run, not at every save.
    bool mirrorFailureTold_ = false;
    bool savedElsewhereTold_ = false;
    bool handedOn_ = false;
    bool choosingDrive_ = false;
    std::function<QString()> removableVolume_;
};

// Puts the dialog into the shell's table of screens.
void registerSaveDialog(Shell& shell);

} // namespace game
