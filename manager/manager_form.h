#pragma once

#include "common/settings_record.h"
#include "manager_text.h"
#include "statistics.h"

#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;
class QChartView;
class QDialog;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QTranslator;

namespace common {
class PupilRecord;
}
namespace platform {
class DriveBox;
class FolderList;
} // namespace platform

namespace manager {

// What the manager takes from its surroundings; the program passes the real ones, tests their own.
struct ManagerServices {
    // The root of the first optical disc, empty when none.
    std::function<QString()> firstCdRom;
    // The process's current folder (ending in '/'), where the bare settings-file name is read.
    std::function<QString()> currentFolder;
};
ManagerServices realManagerServices();

// The instructor's main window: the settings notebook behind the access code, and the statistics.
class TFManager : public QWidget {
    Q_OBJECT
public:
    explicit TFManager(const QString& programFolder,
                       ManagerServices services = realManagerServices(), QWidget* parent = nullptr);
    ~TFManager() override;

    // Start: settings file, resource root, texts, controls, statistics, code panel. Runs once,
    // when the window is first shown.
    void FormShow();

    // Controls -> settings. Returns what could not be stored as typed (empty when all fits).
    QStringList kopplaVariabler();
    void showSettings();
    void hemtaLabelTexts();
    void hemtaMemoTexts();
    void resetColors();
    // Finds "manager.txt" and reads every label and memo; the "Something is wrong!" message when
    // there is none. True when a file was found.
    bool loadManagerTexts();

    // The statistics page.
    void initDrivesForMirror();
    void showStatistik();
    void showRoomResult(int row, const common::PupilRecord& record);
    void setStatisticsFolder(const QString& folder);
    QString statisticsFolder() const { return statFolder_; }
    void BUpdateClick();

    // The class view: the rooms the pupils of the folder failed, as a table and a bar chart.
    void showClassView();
    const ClassTally& classTally() const { return classTally_; }
    // What the two exports write: the grid with its headings, the class view with its headings.
    enum class Export { Grid, ClassView };
    QList<QStringList> exportRecords(Export what) const;
    // The file name offered: the school, what is exported and today's date.
    QString exportSuggestion(Export what) const;
    // Writes the CSV file; false, with the message shown, when it cannot be written.
    bool exportCsv(Export what, const QString& path);
    // The dialog that asks where to write (not yet shown); exec() it to export.
    QDialog* makeExportDialog(Export what);
    void BExportClick(Export what);

    // The access code.
    void newCode();
    void BCodeClick();
    void BSetCodeClick();
    void ECodeKeyDown();
    void ERepeatKeyDown();
    void BOkCodeMouseUp();
    void BCloseCodeClick();
    bool locked() const;
    // The settings in the controls differ from those last read from or written to the file.
    bool unsavedChanges();

    // Saving and printing.
    void BSparaMouseDown();
    void BSparaMouseUp();
    void BPrintClick();
    // The class report on the printer's pages (A4, landscape unless the teacher chose
    // otherwise); the number of pages, 0 when the printer did not start.
    int printReport(QPrinter& printer);
    void BPreviewClick();
    void EMaxTimeExit();

    common::SettingsRecord& settings() { return Settings; }
    const QString& programFolder() const { return programFolder_; }
    QString settingsFilePath() const;
    QString resourceRoot() const { return resourceRoot_; }
    QString managerTextPath() const { return managerTextPath_; }
    // The printer the print dialog configures; it keeps the teacher's choices between prints.
    QPrinter& printer();

    // Controls, by their names.
    QWidget* PBack = nullptr;
    QTabWidget* Book = nullptr;
    QWidget* PDown = nullptr;
    QPushButton* BPrint = nullptr;
    QPushButton* BSpara = nullptr;
    QPushButton* BStop = nullptr;
    QWidget* EKeySensor = nullptr;

    QFrame* PCode = nullptr;
    QLabel* LCodeHeading = nullptr;
    QLabel* LCodeWrong = nullptr; // says that the code typed is not right
    QLabel* LCode = nullptr;
    QLineEdit* ECode = nullptr;
    QLabel* LRepeat = nullptr;
    QLineEdit* ERepeat = nullptr;
    QPushButton* BSetCode = nullptr;
    QPushButton* BCloseCode = nullptr;
    QPushButton* BOkCode = nullptr;

    QLabel* LTitleText = nullptr;
    QLabel* LProduct = nullptr;
    QLabel* LTitleInfo = nullptr;
    QLabel* LSkola = nullptr;
    QLabel* LStad = nullptr;

    QLabel* LSkolNamn = nullptr;
    QLabel* LStadsNamn = nullptr;
    QLineEdit* ESkolNamn = nullptr;
    QLineEdit* EStadsNamn = nullptr;
    QLabel* LSchoolNote = nullptr;

    QLabel* LResPath = nullptr;
    QLabel* LSavePath = nullptr;
    QLabel* LMirrorPath = nullptr;
    QLabel* LDrive2 = nullptr;
    QLabel* LFolder2 = nullptr;
    QLabel* LFolderHint = nullptr;
    QLineEdit* EResPath = nullptr;
    QLineEdit* ESavePath = nullptr;
    QLineEdit* EMirrorPath = nullptr;
    platform::DriveBox* DriveComboBox2 = nullptr;
    platform::FolderList* DirectoryListBox2 = nullptr;
    QPlainTextEdit* MSkola = nullptr;

    QLabel* LVariables = nullptr;
    QLabel* LMaxTime = nullptr;
    QLineEdit* EMaxTime = nullptr;
    QCheckBox* CBLjud = nullptr;
    QCheckBox* CBMode = nullptr;
    QCheckBox* CBhd = nullptr;
    QCheckBox* CBPrinter = nullptr;
    QCheckBox* CBBledder = nullptr;
    QPushButton* BCode = nullptr;
    QPlainTextEdit* MInstell = nullptr;

    QLabel* LLanguage = nullptr;
    QRadioButton* RBDan = nullptr;
    QRadioButton* RBeng = nullptr;
    QRadioButton* RBfin = nullptr;
    QRadioButton* RBfre = nullptr;
    QRadioButton* RBger = nullptr;
    QRadioButton* RBisl = nullptr;
    QRadioButton* RBita = nullptr;
    QRadioButton* RBnor = nullptr;
    QRadioButton* RBswe = nullptr;
    QRadioButton* RBDut = nullptr;
    QPlainTextEdit* MLang = nullptr;

    QPlainTextEdit* MNetwork = nullptr;
    QList<QLabel*> LInformation; // the "Information" headings of four pages

    QTableWidget* SGStat = nullptr;
    QLabel* LDrive1 = nullptr;
    QLabel* LFolder1 = nullptr;
    QLabel* LFiles1 = nullptr;
    QLabel* LMirrorCopy = nullptr; // when the game last wrote a copy into the mirror folder
    platform::DriveBox* DriveComboBox1 = nullptr;
    platform::FolderList* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QPushButton* BHelp = nullptr;
    QPushButton* BUpdate = nullptr;
    QPlainTextEdit* MStat = nullptr;
    QPushButton* BExport = nullptr;
    QPushButton* BPreview = nullptr; // the class report as it will print
    QLabel* LFilter = nullptr;
    QLineEdit* EFilter = nullptr; // shows only the pupils whose name holds what is typed
    QLabel* LProgressHeading = nullptr;
    QTableWidget* SGProgress = nullptr; // how many pupils are in each room
    QChartView* ChartProgress = nullptr;
    QProgressBar* PReading = nullptr; // how far the reading of the folder's files has come

    QLabel* LClassHeading = nullptr;
    QLabel* LClassSum = nullptr;
    QTableWidget* SGClass = nullptr;
    QChartView* ChartClass = nullptr;
    QPushButton* BExportClass = nullptr;

    // A message of the manager in its language: line `n` of "LTmessages", else the built-in one.
    QString message(int n) const;
    // The locale of the manager's language, for its dates and times.
    QLocale languageLocale() const;
    enum Message {
        MirrorMissing,
        CodeCharacters,
        FieldRefused,
        FieldCut,
        PrinterDidNotStart,
        UnreadableOne,
        UnreadableMany,
        UnreadableMore,
        SettingsUnreadable,
        SettingsNotSaved,
        SettingsWhatToDo,
        AskSaveOnClose,
        WrongCode,
        SchoolTooShort,
        MessageCount
    };

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void init();
    QWidget* buildTitlePage();
    QWidget* buildSchoolPage();
    QWidget* buildFoldersPage();
    QWidget* buildVariablesPage();
    QWidget* buildLanguagePage();
    QWidget* buildInfoPage();
    QWidget* buildStatisticsPage();
    QWidget* buildClassPage();
    void buildCodePanel();
    void placePanels();

    void startCodePanel();
    void unlock();
    void hideCodePanel();
    // The message that the two codes differ; the focus back to the first box.
    void codesDisagree();
    // Only the languages whose texts are installed can be ticked.
    void enableInstalledLanguages();
    void setBottomBarEnabled(bool on);

    void pathBoxEntered(QLineEdit* box);
    void pathBoxLeft(QLineEdit* box);
    void DirectoryListBox2Change(const QString& folder);
    void BookChange();
    void FileListBox1Change();
    void refreshFileList();
    void showMirrorCopy();
    // Reads a settings file into Settings, showing a failure unless it is among `told`.
    void readSettingsFile(const QString& path, QStringList& told);
    // Writes Settings beside the program and reads the file back (only after a good write when
    // asked), telling each failure once.
    // True when written. A failure is told in the manager's language, naming the file and what
    // to do; the controls then keep what the teacher typed.
    bool writeAndReadBackSettings();
    // Qt's own dialogs (print, file) in the manager's language, where Qt has a translation.
    void installQtTranslations();
    // Reads the statistics on the first unlock: nothing of the pupils shows behind the code.
    void showStatisticsOnce();
    bool statisticsShown_ = false;
    bool quitAtOnce_ = false;
    common::SettingsRecord savedSettings_;
    std::unique_ptr<QTranslator> qtTranslator_;
    QString qtTranslationLanguage_;
    QStringList messageTexts_ = {
        QStringLiteral("Something is wrong! The mirror-folder you have written does not exist!"),
        QStringLiteral(
            "The code may only hold letters, digits and signs of the Western alphabet."),
        QStringLiteral(
            "%1 holds characters the settings file cannot store and was not changed: %2"),
        QStringLiteral("%1 is longer than the settings file holds and was cut: %2"),
        QStringLiteral("Could not print: the printer did not start."),
        QStringLiteral("Could not read a pupil file; it is not in the table:"),
        QStringLiteral("Could not read %1 pupil files; they are not in the table:"),
        QStringLiteral("... and %1 more."),
        QStringLiteral("Could not read the settings file %1. The manager starts from the "
                       "game's defaults."),
        QStringLiteral("The settings were NOT saved: the file %1 cannot be written."),
        QStringLiteral("Ask the computer's administrator to let you change the settings: on a "
                       "computer with the installed game, to add you to the group "
                       "zorvath-teachers (then log out and in again)."),
        QStringLiteral("The settings have changed but are not saved. Save them now?"),
        QStringLiteral("That code is not right."),
        QStringLiteral("The school's name must have at least two characters.")};
    // Why a pupil file is not in the table: the lines of "LTbadfile" (English when empty).
    QStringList badFileTexts_;
    QList<QRadioButton*> languageButtons() const;

    common::SettingsRecord Settings;
    QString programFolder_;
    QString resourceRoot_;
    QString managerTextPath_;
    QString statFolder_;
    // The entries of the folder that can never be read ("NAME: why"), named in the message.
    QStringList refusedFiles_;
    ManagerServices services_;
    ManagerText texts_;
    QButtonGroup* languageGroup_ = nullptr;
    QLineEdit* pathTarget_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QString codeHeading_;
    QString newCodeHeading_;
    bool shown_ = false;
    bool reportUnreadable_ = true;
    bool reading_ = false;
    bool readAgain_ = false;
    void setReadingControlsEnabled(bool on);
    QTableWidgetItem* gridItem(const StatisticsRow& row, int column);
    void applyFilter();
    void showProgressView();
    // The grid's texts beyond "LTpage4" ("LTgrid"): the saving time's heading, the filter's
    // label, the progress view's heading and its two columns, the export's headings of a failed
    // room's title and count.
    QStringList gridTexts_ = {QStringLiteral("Last saved"),
                              QStringLiteral("Find a pupil:"),
                              QStringLiteral("How far the class has come"),
                              QStringLiteral("Room"),
                              QStringLiteral("Pupils"),
                              QStringLiteral("failures")};
    // The printed report ("LTreport"): its title, the page line, the preview button.
    QStringList reportTexts_ = {QStringLiteral("Class report"), QStringLiteral("Page %1 of %2"),
                                QStringLiteral("Preview of the report...")};
    ClassTally classTally_;
    // The texts of the class view and the export ("LTclass" of the manager's texts).
    QStringList classTexts_ = {QStringLiteral("Rooms the class failed"),
                               QStringLiteral("Room"),
                               QStringLiteral("Title"),
                               QStringLiteral("Pupils who failed"),
                               QStringLiteral("Failures"),
                               QStringLiteral("Export to CSV..."),
                               QStringLiteral("%1 pupils, %2 failures in all"),
                               QStringLiteral("Export to CSV"),
                               QStringLiteral("Save as"),
                               QStringLiteral("Browse..."),
                               QStringLiteral("Export"),
                               QStringLiteral("Cancel"),
                               QStringLiteral("The file was written: %1"),
                               QStringLiteral("Could not write the file %1"),
                               QStringLiteral("grid"),
                               QStringLiteral("class"),
                               QStringLiteral("The file can be opened in a spreadsheet.")};
    // The mirror line: when last written (%1 the moment, %2 the file), no pupil file yet, no
    // mirror folder set.
    QStringList mirrorTexts_ = {QStringLiteral("Mirror folder last written: %1 (%2)"),
                                QStringLiteral("No pupil file in the mirror folder yet"),
                                QStringLiteral("No mirror folder is set")};
};

} // namespace manager
