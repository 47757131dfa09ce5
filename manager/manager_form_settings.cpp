// The settings pages of the manager: start, showing and taking the settings, saving, printing
// and the folder boxes.
#include "common/record_files.h"
#include "common/windows1252.h"
#include "class_report.h"
#include "manager_form.h"
#include "manager_rules.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "platform/message_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGraphicsScene>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTableWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace manager {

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
    // 3. and 4. The texts; a settings file that could not be read is told in their language.
    loadManagerTexts();
    installQtTranslations();
    for (const QString& path : told) {
        platform::MessageBox::information(
            message(SettingsUnreadable).replace(QStringLiteral("%1"), QDir::toNativeSeparators(path)),
            this);
    }
    // 5. The controls. The pupils' files are read once the code is accepted: nothing of them,
    // not even a message about a damaged one, shows behind the code panel.
    showSettings();
    savedSettings_ = Settings;
    // 6. The access code.
    startCodePanel();
    setWindowTitle(QStringLiteral("Zorvath Manager version 1.16   20031006"));
}

void TFManager::showStatisticsOnce() {
    if (statisticsShown_) {
        return;
    }
    statisticsShown_ = true;
    initDrivesForMirror();
    refreshFileList();
    showStatistik();
}

void TFManager::installQtTranslations() {
    const QString language = Settings.languageCode();
    if (language == qtTranslationLanguage_) {
        return;
    }
    qtTranslationLanguage_ = language;
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
        qtTranslator_.reset();
    }
    const QString locale = qtLocaleOf(language);
    if (locale.isEmpty()) {
        return;
    }
    // Qt's own translations, where the system has them for the language (Debian's
    // qt6-translations-l10n): the print and file dialogs, the buttons of message boxes.
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase_", "qt_"}) {
        if (translator->load(QLatin1String(catalogue) + locale, folder)) {
            QCoreApplication::installTranslator(translator.get());
            qtTranslator_ = std::move(translator);
            break;
        }
    }
}

bool TFManager::unsavedChanges() {
    const common::SettingsRecord before = Settings;
    kopplaVariabler();
    const common::SettingsRecord& now = Settings;
    const common::SettingsRecord& saved = savedSettings_;
    const bool differ =
        now.languageCode() != saved.languageCode() || now.maximumTime() != saved.maximumTime() ||
        now.bigModeAllowed() != saved.bigModeAllowed() ||
        now.soundAllowed() != saved.soundAllowed() ||
        now.saveToHardDiskAllowed() != saved.saveToHardDiskAllowed() ||
        now.printerAllowed() != saved.printerAllowed() ||
        now.changeFolderAllowed() != saved.changeFolderAllowed() ||
        now.schoolName() != saved.schoolName() || now.townName() != saved.townName() ||
        asFolder(now.resourcePath()) != asFolder(saved.resourcePath()) ||
        asFolder(now.savePath()) != asFolder(saved.savePath()) ||
        asFolder(now.mirrorPath()) != asFolder(saved.mirrorPath()) ||
        now.accessCode() != saved.accessCode();
    Settings = before;
    return differ;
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

QStringList TFManager::kopplaVariabler() {
    QStringList problems;
    auto check = [&](common::TextFit fit, const QString& what, const QString& value) {
        if (fit == common::TextFit::Refused) {
            problems << message(FieldRefused).arg(what, value);
        } else if (fit == common::TextFit::Cut) {
            problems << message(FieldCut).arg(what, value);
        }
    };
    // Both programs ignore a settings file whose school name is shorter than two characters:
    // such a name would throw every setting away, so the name typed is refused instead.
    if (ESkolNamn->text().trimmed().size() < 2) {
        problems << message(SchoolTooShort);
        ESkolNamn->setText(Settings.schoolName());
    } else {
        check(Settings.setSchoolName(ESkolNamn->text().trimmed()), LSkolNamn->text(),
              ESkolNamn->text());
    }
    check(Settings.setTownName(EStadsNamn->text().trimmed()), LStadsNamn->text(),
          EStadsNamn->text());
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

void TFManager::BSparaMouseDown() {
    const QStringList problems = kopplaVariabler();
    if (!problems.isEmpty()) {
        platform::MessageBox::information(problems.join(QLatin1Char('\n')), this);
    }
    // A failed write leaves the controls as typed: the teacher sees the message and what she
    // typed, never the file's old values dressed up as saved.
    if (writeAndReadBackSettings()) {
        showSettings();
    }
}

void TFManager::readSettingsFile(const QString& path, QStringList& told) {
    const common::SettingsFileResult read = common::ReadSettingsFile(path, Settings);
    // Told by the caller, in the manager's language, once per file (the same file may be read by
    // two names).
    const QString file = QFileInfo(path).canonicalFilePath();
    if (read.outcome == common::SettingsFileRead::Failed && !told.contains(file.isEmpty() ? path : file)) {
        told << (file.isEmpty() ? path : file);
    }
}

bool TFManager::writeAndReadBackSettings() {
    const QString path = settingsFilePath();
    const common::FileResult written = common::WriteSettingsFile(path, Settings);
    if (!written) {
        // The file the teacher would look for: where the link of an installed game leads.
        const QString target = QFileInfo(path).canonicalFilePath();
        platform::MessageBox::information(
            message(SettingsNotSaved)
                    .replace(QStringLiteral("%1"),
                             QDir::toNativeSeparators(target.isEmpty() ? path : target)) +
                QLatin1Char('\n') + message(SettingsWhatToDo),
            this);
        return false;
    }
    QStringList told;
    readSettingsFile(path, told);
    for (const QString& unread : told) {
        platform::MessageBox::information(
            message(SettingsUnreadable).replace(QStringLiteral("%1"), QDir::toNativeSeparators(unread)),
            this);
    }
    savedSettings_ = Settings;
    installQtTranslations();
    return told.isEmpty();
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
    if (printReport(target) == 0) {
        platform::MessageBox::information(message(PrinterDidNotStart), this);
    }
}

void TFManager::BPreviewClick() {
    QPrinter& target = printer();
    target.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&target, this);
    preview.setWindowTitle(reportTexts_[0]);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* onto) { printReport(*onto); });
    preview.resize(std::max(900, width() * 3 / 4), std::max(700, height() * 3 / 4));
    preview.exec();
}

namespace {

// Paints a chart of the window into a rectangle of the report, drawn anew at a fixed size so
// that the page gets the same chart whatever the window's size.
std::function<void(QPainter&, const QRectF&)> chartOnPaper(QChartView* view) {
    return [view](QPainter& p, const QRectF& target) {
        QChart* chart = view->chart();
        const QSizeF old = chart->size();
        const QSizeF size(1000, 1000 * target.height() / target.width());
        chart->resize(size);
        view->scene()->render(&p, target, QRectF(chart->pos(), size));
        chart->resize(old);
    };
}

} // namespace

int TFManager::printReport(QPrinter& onto) {
    if (onto.pageLayout().pageSize().id() != QPageSize::A4 &&
        onto.outputFormat() == QPrinter::PdfFormat) {
        onto.setPageSize(QPageSize(QPageSize::A4));
    }
    ClassReportContent content;
    content.title = reportTexts_[0];
    content.school = Settings.schoolName();
    if (!Settings.townName().trimmed().isEmpty()) {
        content.school += QStringLiteral(", ") + Settings.townName();
    }
    const QLocale language(qtLocaleOf(Settings.languageCode()));
    content.date = language.toString(QDate::currentDate(), QLocale::LongFormat);
    content.pageFormat = reportTexts_[1];

    // Every pupil of the folder, in the grid's order; the name filter is for the screen only.
    ReportTable grid;
    grid.heading = Book->tabText(6);
    for (int column = 0; column < SGStat->columnCount(); ++column) {
        const QTableWidgetItem* heading = SGStat->horizontalHeaderItem(column);
        grid.columns << (heading != nullptr ? heading->text() : QString());
    }
    for (int row = 0; row < SGStat->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < SGStat->columnCount(); ++column) {
            const QTableWidgetItem* item = SGStat->item(row, column);
            cells << (item != nullptr ? item->text() : QString());
        }
        grid.rows << cells;
    }
    grid.numeric = {0, 3, 5};
    ReportTable failed;
    failed.heading = classTexts_[0];
    failed.columns = classTexts_.mid(1, 4);
    for (const RoomFailures& r : classTally_.rooms()) {
        failed.rows << QStringList{QString::number(r.room), r.title, QString::number(r.pupils),
                                   QString::number(r.failures)};
    }
    failed.numeric = {0, 2, 3};
    ReportTable progress;
    progress.heading = gridTexts_[2];
    progress.columns = {gridTexts_[3], gridTexts_[4]};
    for (const auto& [room, pupils] : classTally_.pupilsPerRoom()) {
        progress.rows << QStringList{QString::number(room), QString::number(pupils)};
    }
    progress.numeric = {0, 1};
    content.tables = {grid, failed, progress};
    content.charts = {ReportChart{classTexts_[0], chartOnPaper(ChartClass)},
                      ReportChart{gridTexts_[2], chartOnPaper(ChartProgress)}};
    return ClassReport(content).print(onto);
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
