// The settings pages of the manager: start, showing and taking the settings, saving, printing
// and the folder boxes.
#include "common/record_files.h"
#include "common/windows1252.h"
#include "manager_form.h"
#include "manager_rules.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "platform/message_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace manager {

// The order of the steps matters. The first settings file supplies what findResourceRoot starts
// from, and the file of the current folder is read afterwards, so its values win where both set
// the same one. The controls are filled only after both files are read.
void TFManager::FormShow() {
    shown_ = true;
    // 1. The resource root, from the settings file beside the program.
    // The same file read twice (the current folder is the program folder) tells a failure once.
    QStringList told;
    const QString besideProgram = settingsFilePath();
    if (QFileInfo::exists(besideProgram)) {
        readSettingsFile(besideProgram, told);
    }
    resourceRoot_ = findResourceRoot(Settings, programFolder_, services_.firstCdRom);
    Settings.setResourcePath(resourceRoot_.left(100));
    // 2. The settings file of the current folder, by its bare name.
    const QString current = (services_.currentFolder ? services_.currentFolder() : QString()) +
                            common::settingsFileName();
    if (QFileInfo::exists(current)) {
        readSettingsFile(current, told);
    }
    // 3. and 4. The texts.
    loadManagerTexts();
    // 5. Folders, controls and statistics.
    initDrivesForMirror();
    showSettings();
    refreshFileList();
    showStatistik();
    // 6. The access code.
    startCodePanel();
    setWindowTitle(QStringLiteral("Zorvath Manager version 1.16   20031006"));
}

// Copies Settings into the controls; kopplaVariabler goes the other way. Edits not yet taken over
// by kopplaVariabler are lost here.
void TFManager::showSettings() {
    ESkolNamn->setText(Settings.schoolName());
    EStadsNamn->setText(Settings.townName());
    LSkola->setText(Settings.schoolName());
    LStad->setText(Settings.townName());
    EResPath->setText(Settings.resourcePath());
    ESavePath->setText(Settings.savePath());
    EMirrorPath->setText(Settings.mirrorPath());
    EMaxTime->setText(QString::number(Settings.maximumTime()));
    CBLjud->setChecked(Settings.soundAllowed());
    CBMode->setChecked(Settings.bigModeAllowed());
    CBhd->setChecked(Settings.saveToHardDiskAllowed());
    CBPrinter->setChecked(Settings.printerAllowed());
    CBBledder->setChecked(Settings.changeFolderAllowed());
    // No button stays ticked when the stored code is not one of the ten.
    languageGroup_->setExclusive(false);
    const QString code = Settings.languageCode();
    for (QRadioButton* button : languageButtons()) {
        // Qt does not let the ticked button of an exclusive group be unticked, so the group is not
        // exclusive while this loop runs.
        button->setChecked(button->property("languageCode").toString() == code);
    }
    languageGroup_->setExclusive(true);
    enableInstalledLanguages();
}

void TFManager::enableInstalledLanguages() {
    // The game finds its texts under the resource path or beside the program; a language whose
    // texts are in neither place cannot be chosen.
    const QStringList roots = {asFolder(EResPath->text()), resourceRoot_, programFolder_};
    for (QRadioButton* button : languageButtons()) {
        const QString folder =
            QStringLiteral("text/") + button->property("languageCode").toString();
        bool installed = false;
        for (const QString& root : roots) {
            // A root "/games/" and a language code "xx" lead to the folder "/games/text/xx". An
            // empty root is skipped, as the bare "text/xx" would be looked up in the current
            // folder.
            installed = installed || (!root.isEmpty() && QFileInfo(root + folder).isDir());
        }
        // Only the choice is barred: a ticked button keeps its tick when disabled, and
        // kopplaVariabler still counts it.
        button->setEnabled(installed);
    }
}

// Takes the controls into Settings and returns one line for each text that was refused or cut; an
// empty list means all fitted. It shows no message and writes no file, both of which are left to
// the callers. The access code is not touched.
QStringList TFManager::kopplaVariabler() {
    QStringList problems;
    // Both values go into one arg call, so a "%2" typed by the user is not taken for a
    // placeholder.
    auto check = [&](common::TextFit fit, const QString& what, const QString& value) {
        if (fit == common::TextFit::Refused) {
            problems << QStringLiteral(
                            "%1 holds characters the settings file cannot store and was not "
                            "changed: %2")
                            .arg(what, value);
        } else if (fit == common::TextFit::Cut) {
            problems << QStringLiteral("%1 is longer than the settings file holds and was cut: %2")
                            .arg(what, value);
        }
    };
    check(Settings.setSchoolName(ESkolNamn->text()), LSkolNamn->text(), ESkolNamn->text());
    check(Settings.setTownName(EStadsNamn->text()), LStadsNamn->text(), EStadsNamn->text());
    check(Settings.setResourcePath(EResPath->text()), LResPath->text(), EResPath->text());
    Settings.setShortResourcePath(EResPath->text());
    check(Settings.setSavePath(ESavePath->text()), LSavePath->text(), ESavePath->text());
    check(Settings.setMirrorPath(EMirrorPath->text()), LMirrorPath->text(), EMirrorPath->text());
    Settings.setMaximumTime(maxTimeOnSave(EMaxTime->text()));
    Settings.setSoundAllowed(CBLjud->isChecked());
    Settings.setBigModeAllowed(CBMode->isChecked());
    Settings.setSaveToHardDiskAllowed(CBhd->isChecked());
    Settings.setPrinterAllowed(CBPrinter->isChecked());
    Settings.setChangeFolderAllowed(CBBledder->isChecked());
    QList<std::pair<QString, bool>> ticks;
    for (QRadioButton* button : languageButtons()) {
        ticks.append({button->property("languageCode").toString(), button->isChecked()});
    }
    Settings.setLanguageCode(languageFromTicks(ticks));
    return problems;
}

// The hours go into Settings at once, but the box is rewritten only if maxTimeWhileTyping returns
// a text for it. Saving reads the box again, by the rule of maxTimeOnSave.
void TFManager::EMaxTimeExit() {
    const MaxTimeTyping typed = maxTimeWhileTyping(EMaxTime->text());
    Settings.setMaximumTime(typed.hours);
    if (!typed.rewrittenBox.isEmpty()) {
        EMaxTime->setText(typed.rewrittenBox);
    }
}

// Saves on the press of the button; BSparaMouseUp loads the texts on its release, when Settings
// already holds the new language. After the read-back the controls show what the file holds, for
// example a name that was cut.
void TFManager::BSparaMouseDown() {
    const QStringList problems = kopplaVariabler();
    if (!problems.isEmpty()) {
        platform::MessageBox::information(problems.join(QLatin1Char('\n')), this);
    }
    writeAndReadBackSettings(false);
    showSettings();
}

// The caller's list of messages already told goes along from call to call, so the same failure is
// shown once even if two reads meet it.
void TFManager::readSettingsFile(const QString& path, QStringList& told) {
    const common::SettingsFileResult read = common::ReadSettingsFile(path, Settings);
    if (!read.message.isEmpty() && !told.contains(read.message)) {
        told << read.message;
        platform::MessageBox::information(read.message, this);
    }
}

void TFManager::writeAndReadBackSettings(bool onlyWhenWritten) {
    const QString path = settingsFilePath();
    const common::FileResult written = common::WriteSettingsFile(path, Settings);
    QStringList told;
    if (!written.message.isEmpty()) {
        told << written.message;
        platform::MessageBox::information(written.message, this);
    }
    // After a successful write the file is read back in either case. After a failed one, false
    // brings back the values of the old file, while true leaves the new ones in memory. If there
    // is no file, Settings stays as it is.
    if ((written || !onlyWhenWritten) && QFileInfo::exists(path)) {
        readSettingsFile(path, told);
    }
}

void TFManager::BSparaMouseUp() {
    loadManagerTexts();
}

void TFManager::BPrintClick() {
    QPrinter& target = printer();
    target.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&target, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QImage image = grab().toImage();
    QPainter painter;
    if (!painter.begin(&target)) {
        platform::MessageBox::information(
            QStringLiteral("Could not print: the printer did not start."), this);
        return;
    }
    const QRect page = painter.viewport();
    // An image of 800 x 600 on a page of 1600 x 900 becomes 1200 x 900 and starts at x = (1600 -
    // 1200) / 2 = 200, centred across and set at the top.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(),
                        size.height());
    // Maps the pixels of the image onto the viewport, so drawing at 0, 0 in the image's own size
    // fills the scaled area.
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    painter.end();
}

// Marks the box in silver and makes it the target of the folder list. The drive and folder lists
// follow only if the box names an existing folder; otherwise they stay where they are.
void TFManager::pathBoxEntered(QLineEdit* box) {
    resetColors();
    QPalette silver = box->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    box->setPalette(silver);
    pathTarget_ = box;
    const QString shown = box->text();
    if (!shown.isEmpty() && QFileInfo(shown).isDir()) {
        DriveComboBox2->selectVolumeOf(shown);
        DirectoryListBox2->setVolume(platform::volumeOf(shown));
        DirectoryListBox2->setFolder(shown);
    }
}

// Completes "/srv/save" to "/srv/save/". The mirror path goes into Settings at once, the other
// paths wait for kopplaVariabler. pathTarget_ is not cleared here: a click into the folder list
// takes the focus from the box, and the folder chosen there must still find its way back.
void TFManager::pathBoxLeft(QLineEdit* box) {
    // An empty box stays empty: a lone '/' would name the root folder instead of none.
    QString text = box->text();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('/'))) {
        text += QLatin1Char('/');
        box->setText(text);
    }
    if (box == EMirrorPath) {
        Settings.setMirrorPath(text.left(100));
    }
    if (box == EResPath) {
        enableInstalledLanguages();
    }
}

void TFManager::DirectoryListBox2Change(const QString& folder) {
    // Until a path box has been entered there is nowhere to put the folder.
    if (pathTarget_ == nullptr || folder.isEmpty()) {
        return;
    }
    pathTarget_->setText(asFolder(folder));
    // Setting the text from here does not run pathBoxLeft, so the mirror path is handed to
    // Settings in this place too.
    if (pathTarget_ == EMirrorPath) {
        Settings.setMirrorPath(pathTarget_->text().left(100));
    }
}

void TFManager::BookChange() {
    resetColors();
}

} // namespace manager
