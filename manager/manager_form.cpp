/*
 * Builds the manager's window, lays it out and fills in its captions. The constructor makes the
 * tabbed pages, the bottom bar and the code panel with built-in English texts; the first show
 * event then runs FormShow(). loadManagerTexts() looks up the text file for the current settings
 * and replaces the captions block by block, leaving in place those the file does not give. PBack,
 * PDown and PCode are positioned by hand in placePanels(), which must run again whenever the
 * window's size, the current tab or the captions change. Closing passes through closeEvent(),
 * which can offer to save first.
 */
#include "manager_form.h"

#include "common/language_rules.h"
#include "common/record_files.h"
#include "common/text_file.h"
#include "manager_rules.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "platform/message_box.h"
#include "statistics.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace manager {

namespace {

constexpr int kBackWidth = 780;
// Includes the bottom bar, so the pages themselves get 585 - 46 = 539.
constexpr int kFormHeight = 585;
constexpr int kBottomBarHeight = 46;

// The product's emblem on the title page: a pyramid of sandstone courses under a gold cap.
class Emblem : public QWidget {
public:
    // The fixed size gives the drawing below its coordinates: the top at (90, 8) and the base from
    // (8, 140) to (172, 140).
    explicit Emblem(QWidget* parent) : QWidget(parent) { setFixedSize(180, 150); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF top(width() / 2.0, 8), left(8, height() - 10.0),
            right(width() - 8.0, height() - 10.0);
        QPainterPath pyramid;
        pyramid.moveTo(top);
        pyramid.lineTo(right);
        pyramid.lineTo(left);
        pyramid.closeSubpath();
        QLinearGradient sand(left, right);
        sand.setColorAt(0, QColor(222, 184, 120));
        sand.setColorAt(1, QColor(168, 122, 62));
        p.fillPath(pyramid, sand);
        // The course lines are drawn over the full width of the widget; the clip cuts them off at
        // the pyramid's slopes.
        p.setClipPath(pyramid);
        p.setPen(QPen(QColor(120, 84, 40, 150), 1.2));
        for (int course = 1; course < 7; ++course) {
            // Six lines part the height of 132 into seven equal courses of about 18.9, the first
            // line at about 26.9.
            const double y = top.y() + (left.y() - top.y()) * course / 7.0;
            p.drawLine(QPointF(0, y), QPointF(width(), y));
        }
        p.setClipping(false);
        QPainterPath cap;
        // The cap covers the top course. At a seventh of the height the pyramid is a seventh of
        // its base wide, so half of that is 164 / 14, about 11.7, and the cap's edges follow the
        // slopes exactly.
        const double capY = top.y() + (left.y() - top.y()) / 7.0;
        const double capHalf = (right.x() - left.x()) / 14.0;
        cap.moveTo(top);
        cap.lineTo(top.x() + capHalf, capY);
        cap.lineTo(top.x() - capHalf, capY);
        cap.closeSubpath();
        p.fillPath(cap, QColor(233, 165, 22));
        p.setPen(QPen(QColor(110, 76, 36), 2));
        p.drawPath(pyramid);
        // The doorway the pupils enter by.
        const QRectF door(top.x() - 11, left.y() - 30, 22, 30);
        QPainterPath arch;
        arch.moveTo(door.bottomLeft());
        arch.lineTo(door.left(), door.top() + 11);
        // The box of the arc is 22 high, so its left end lies 11 below the door's top, where the
        // line before it stopped. From 180 degrees a sweep of -180 runs clockwise over the top to
        // the right side.
        arch.arcTo(QRectF(door.left(), door.top(), door.width(), 22), 180, -180);
        arch.lineTo(door.bottomRight());
        arch.closeSubpath();
        p.fillPath(arch, QColor(60, 38, 18));
    }
};

QPlainTextEdit* makeMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::StyledPanel);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, QColor(255, 252, 238));
    memo->setPalette(palette);
    return memo;
}

QLabel* makeHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// An empty text means that there is nothing to replace the caption with, so the label keeps the
// one it has.
void setTextIf(QLabel* label, const QString& text) {
    if (!text.isEmpty()) {
        label->setText(text);
    }
}
void setTextIf(QAbstractButton* button, const QString& text) {
    if (!text.isEmpty()) {
        button->setText(text);
    }
}

} // namespace

// Both are functions rather than values, so the drive and the working folder are looked up when
// asked for, not when the form is made. Passing other functions to the constructor replaces them.
ManagerServices realManagerServices() {
    ManagerServices services;
    services.firstCdRom = [] { return firstOpticalVolume(); };
    services.currentFolder = [] { return asFolder(QDir::currentPath()); };
    return services;
}

// The widgets exist before Settings gets its defaults. Nothing is read from the settings file here
// and no text file is loaded.
TFManager::TFManager(const QString& programFolder, ManagerServices services, QWidget* parent)
    : QWidget(parent), programFolder_(asFolder(programFolder)), services_(std::move(services)) {
    setObjectName(QStringLiteral("FManager"));
    setWindowTitle(QStringLiteral("Zorvath Manager"));
    init();
    Settings = managerDefaults(programFolder_);
}

// Defaulted here, where QPrinter is a complete type, as deleting the object held by printer_
// requires.
TFManager::~TFManager() = default;

// The two parts are joined without a separator, so programFolder_ must already end in one.
QString TFManager::settingsFilePath() const {
    return programFolder_ + common::settingsFileName();
}

// The printer is made at the first call, so a session that never prints does not pay for it. Later
// calls return the same object while printer_ holds it, with whatever was set on it.
QPrinter& TFManager::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

void TFManager::init() {
    setMinimumSize(kBackWidth + 20, kFormHeight + 20);
    setAutoFillBackground(true);

    PBack = new QWidget(this);
    PBack->setObjectName(QStringLiteral("PBack"));
    PBack->resize(kBackWidth, kFormHeight - kBottomBarHeight);
    auto* backLayout = new QVBoxLayout(PBack);
    backLayout->setContentsMargins(0, 0, 0, 0);
    Book = new QTabWidget(PBack);
    Book->setObjectName(QStringLiteral("Book"));
    Book->setDocumentMode(false);
    backLayout->addWidget(Book);
    // The order of the tabs matters: hemtaLabelTexts() gives tab i the line i of the block
    // LTpagenames, so a page added or moved here must be matched in the text files.
    Book->addTab(buildTitlePage(), QStringLiteral("Zorvath"));
    Book->addTab(buildSchoolPage(), QStringLiteral("School"));
    Book->addTab(buildFoldersPage(), QStringLiteral("Folders"));
    Book->addTab(buildVariablesPage(), QStringLiteral("Variables"));
    Book->addTab(buildLanguagePage(), QStringLiteral("Language"));
    Book->addTab(buildInfoPage(), QStringLiteral("Info"));
    Book->addTab(buildStatisticsPage(), QStringLiteral("Statistic"));
    Book->addTab(buildClassPage(), QStringLiteral("Class"));
    // The pages start disabled, as do Print and Save below. While Book is disabled, placePanels()
    // keeps the narrow width whatever page is current.
    Book->setEnabled(false);
    // Connected only after the pages are added, because adding the first tab already changes the
    // current index. placePanels() would then reach for the bottom bar and the code panel before
    // they exist.
    connect(Book, &QTabWidget::currentChanged, this, [this] {
        BookChange();
        placePanels();
    });

    PDown = new QWidget(this);
    PDown->setObjectName(QStringLiteral("PDown"));
    PDown->resize(kBackWidth, kBottomBarHeight);
    BPrint = new QPushButton(QStringLiteral("Print"), PDown);
    BSpara = new QPushButton(QStringLiteral("Save"), PDown);
    BStop = new QPushButton(QStringLiteral("Close"), PDown);
    for (QPushButton* b : {BPrint, BSpara, BStop}) {
        b->setMinimumWidth(110);
        b->setAutoDefault(false);
    }
    BPrint->setEnabled(false);
    BSpara->setEnabled(false);
    // Print shares the press and release of Save: printing saves the settings first.
    connect(BSpara, &QPushButton::pressed, this, [this] { BSparaMouseDown(); });
    connect(BSpara, &QPushButton::released, this, [this] { BSparaMouseUp(); });
    connect(BPrint, &QPushButton::pressed, this, [this] { BSparaMouseDown(); });
    connect(BPrint, &QPushButton::released, this, [this] { BSparaMouseUp(); });
    // Qt emits released before clicked, so BSparaMouseUp() has run by the time BPrintClick()
    // starts.
    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    // close() leads to closeEvent(), so this button asks about unsaved settings just as the
    // window's own close button does.
    connect(BStop, &QPushButton::clicked, this, [this] { close(); });

    // A widget of one pixel that can hold the keyboard focus. The event filter listens to it, so
    // Alt+Q can be caught when the focus is here and not in the code box.
    EKeySensor = new QWidget(this);
    EKeySensor->setObjectName(QStringLiteral("EKeySensor"));
    EKeySensor->setFocusPolicy(Qt::StrongFocus);
    EKeySensor->setGeometry(0, 0, 1, 1);
    EKeySensor->installEventFilter(this);

    // The panel has to exist before the first placement, which sizes and raises it.
    buildCodePanel();
    placePanels();
}

// The page is made without a parent; Book takes it over when init() adds it as a tab. The school
// and town labels stay empty here. With twice as much stretch below as above, the contents sit a
// little over the middle.
QWidget* TFManager::buildTitlePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(new Emblem(page));
    row->addSpacing(28);
    auto* words = new QVBoxLayout;
    LTitleText = new QLabel(QStringLiteral("The instructor's program for"), page);
    LProduct = new QLabel(QStringLiteral("Zorvath"), page);
    QFont big = LProduct->font();
    big.setPointSizeF(big.pointSizeF() * 3.2);
    big.setBold(true);
    LProduct->setFont(big);
    QPalette gold = LProduct->palette();
    gold.setColor(QPalette::WindowText, QColor(176, 118, 10));
    LProduct->setPalette(gold);
    LTitleInfo = new QLabel(QStringLiteral("Settings and statistics for the class"), page);
    words->addStretch(1);
    words->addWidget(LTitleText);
    words->addWidget(LProduct);
    words->addWidget(LTitleInfo);
    words->addStretch(1);
    row->addLayout(words);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addSpacing(34);
    LSkola = new QLabel(page);
    LStad = new QLabel(page);
    QFont school = LSkola->font();
    school.setPointSizeF(school.pointSizeF() * 1.7);
    school.setBold(true);
    LSkola->setFont(school);
    QFont town = LStad->font();
    town.setPointSizeF(town.pointSizeF() * 1.3);
    LStad->setFont(town);
    for (QLabel* l : {LSkola, LStad}) {
        l->setAlignment(Qt::AlignHCenter);
        layout->addWidget(l);
    }
    layout->addStretch(2);
    return page;
}

QWidget* TFManager::buildSchoolPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setVerticalSpacing(14);
    LSkolNamn = new QLabel(QStringLiteral("School"), page);
    LStadsNamn = new QLabel(QStringLiteral("Town"), page);
    ESkolNamn = new QLineEdit(page);
    EStadsNamn = new QLineEdit(page);
    for (QLineEdit* e : {ESkolNamn, EStadsNamn}) {
        e->setMaxLength(50);
        e->setMinimumWidth(360);
    }
    grid->addWidget(LSkolNamn, 0, 0);
    grid->addWidget(ESkolNamn, 0, 1);
    grid->addWidget(LStadsNamn, 1, 0);
    grid->addWidget(EStadsNamn, 1, 1);
    LSchoolNote = new QLabel(
        QStringLiteral("The school's name (at least two characters) and the town are shown on "
                       "the game's start screen. Press Save to keep them."),
        page);
    LSchoolNote->setWordWrap(true);
    QPalette note = LSchoolNote->palette();
    note.setColor(QPalette::WindowText, QColor(90, 90, 90));
    LSchoolNote->setPalette(note);
    grid->addWidget(LSchoolNote, 2, 1);
    // Column 2 and row 3 hold nothing. They take up the spare room, so the fields stay together at
    // the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// The path boxes and the folder list work together through the event filter: entering or leaving a
// box is reported to pathBoxEntered() or pathBoxLeft(), and a choice in the list or of a drive
// goes to DirectoryListBox2Change().
QWidget* TFManager::buildFoldersPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(18, 16, 18, 14);
    grid->setHorizontalSpacing(12);
    LResPath = new QLabel(QStringLiteral("Resource folder"), page);
    LSavePath = new QLabel(QStringLiteral("Save folder"), page);
    LMirrorPath = new QLabel(QStringLiteral("Mirror folder"), page);
    EResPath = new QLineEdit(page);
    ESavePath = new QLineEdit(page);
    EMirrorPath = new QLineEdit(page);
    int row = 0;
    for (auto [label, box] : {std::pair{LResPath, EResPath}, std::pair{LSavePath, ESavePath},
                              std::pair{LMirrorPath, EMirrorPath}}) {
        // 100 characters is also the length to which the game's start-up cuts the resource path it
        // stores.
        box->setMaxLength(100);
        box->installEventFilter(this);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1, 1, 2);
        ++row;
    }
    LFolderHint = new QLabel(
        QStringLiteral("Click the box to change, then choose its folder in the list."), page);
    LFolderHint->setWordWrap(true);
    QPalette hint = LFolderHint->palette();
    hint.setColor(QPalette::WindowText, QColor(90, 90, 90));
    LFolderHint->setPalette(hint);
    // The three boxes took rows 0 to 2, so the hint stands in row 3 and the increment leaves row 4
    // for the lists and the memo.
    grid->addWidget(LFolderHint, row++, 1, 1, 2);

    auto* left = new QVBoxLayout;
    LDrive2 = new QLabel(QStringLiteral("Drive"), page);
    DriveComboBox2 = new platform::DriveBox(page);
    LFolder2 = new QLabel(QStringLiteral("Folder"), page);
    DirectoryListBox2 = new platform::FolderList(page);
    left->addWidget(LDrive2);
    left->addWidget(DriveComboBox2);
    left->addWidget(LFolder2);
    left->addWidget(DirectoryListBox2, 1);
    auto* right = new QVBoxLayout;
    // Each page with a memo adds its heading to LInformation, so that hemtaLabelTexts() can give
    // them all the same caption in one loop.
    LInformation.append(makeHeading(QStringLiteral("Information"), page));
    MSkola = makeMemo(page);
    right->addWidget(LInformation.back());
    right->addWidget(MSkola, 1);
    grid->addLayout(left, row, 0, 1, 2);
    grid->addLayout(right, row, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 2);
    connect(DirectoryListBox2, &platform::FolderList::folderChosen, this,
            [this](const QString& folder) { DirectoryListBox2Change(folder); });
    // A new drive is treated as the choice of its root folder: the list is moved there first, then
    // the root is passed on like a folder picked in the list.
    connect(DriveComboBox2, &platform::DriveBox::volumeChosen, this, [this](const QString& root) {
        DirectoryListBox2->setVolume(root);
        DirectoryListBox2Change(root);
    });
    return page;
}

QWidget* TFManager::buildVariablesPage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(24, 18, 18, 14);
    columns->setSpacing(24);
    auto* left = new QVBoxLayout;
    LVariables = makeHeading(QStringLiteral("Choose"), page);
    left->addWidget(LVariables);
    left->addSpacing(8);
    auto* timeRow = new QHBoxLayout;
    EMaxTime = new QLineEdit(page);
    // Two characters keep the hours below 100.
    EMaxTime->setMaxLength(2);
    EMaxTime->setFixedWidth(44);
    EMaxTime->setAlignment(Qt::AlignCenter);
    LMaxTime = new QLabel(QStringLiteral("Maximum time (hours)"), page);
    timeRow->addWidget(EMaxTime);
    timeRow->addWidget(LMaxTime, 1);
    left->addLayout(timeRow);
    left->addSpacing(6);
    CBLjud = new QCheckBox(QStringLiteral("Sound"), page);
    CBMode = new QCheckBox(QStringLiteral("Big mode (640 x 480)"), page);
    CBhd = new QCheckBox(QStringLiteral("Save to hard disk"), page);
    CBPrinter = new QCheckBox(QStringLiteral("Printer"), page);
    CBBledder = new QCheckBox(QStringLiteral("Change folder"), page);
    for (QCheckBox* box : {CBLjud, CBMode, CBhd, CBPrinter, CBBledder}) {
        left->addWidget(box);
    }
    left->addSpacing(16);
    BCode = new QPushButton(QStringLiteral("New Code"), page);
    BCode->setAutoDefault(false);
    BCode->setMinimumWidth(130);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(BCode);
    codeRow->addStretch(1);
    left->addLayout(codeRow);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    LInformation.append(makeHeading(QStringLiteral("Information"), page));
    MInstell = makeMemo(page);
    right->addWidget(LInformation.back());
    right->addWidget(MInstell, 1);
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    // textEdited comes from the user's typing and not from setText(), so filling the box from the
    // program does not run EMaxTimeExit(). In spite of its name the method runs at each edit, not
    // on leaving the box.
    connect(EMaxTime, &QLineEdit::textEdited, this, [this] { EMaxTimeExit(); });
    connect(BCode, &QPushButton::clicked, this, [this] { BCodeClick(); });
    return page;
}

QWidget* TFManager::buildLanguagePage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(24, 18, 18, 14);
    columns->setSpacing(24);
    auto* left = new QVBoxLayout;
    LLanguage = makeHeading(QStringLiteral("Choose"), page);
    left->addWidget(LLanguage);
    left->addSpacing(8);
    // The group spans the ten buttons, so that choosing one clears the others, and knows each by
    // its index as id.
    languageGroup_ = new QButtonGroup(this);
    // The built-in captions until manager.txt names the languages in the chosen one.
    const QList<common::LanguageRules>& languages = common::languageTable();
    // Pointers to the members, so that the loop can assign them. The order must be that of
    // languageTable(), since button i takes entry i's name and code, and also that of
    // languageButtons(), by which the translated names are handed out.
    QRadioButton** buttons[] = {&RBDan, &RBeng, &RBfin, &RBfre, &RBger,
                                &RBisl, &RBita, &RBnor, &RBswe, &RBDut};
    for (int i = 0; i < 10; ++i) {
        *buttons[i] = new QRadioButton(languages[i].englishName, page);
        (*buttons[i])->setProperty("languageCode", languages[i].code);
        languageGroup_->addButton(*buttons[i], i);
        left->addWidget(*buttons[i]);
    }
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    LInformation.append(makeHeading(QStringLiteral("Information"), page));
    MLang = makeMemo(page);
    right->addWidget(LInformation.back());
    right->addWidget(MLang, 1);
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    return page;
}

QWidget* TFManager::buildInfoPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 18, 24, 14);
    LInformation.append(makeHeading(QStringLiteral("Information"), page));
    MNetwork = makeMemo(page);
    layout->addWidget(LInformation.back());
    layout->addWidget(MNetwork, 1);
    return page;
}

// Puts the folder and file lists with the buttons on top, the filter and the grid below, and the
// mirror note with the progress bar at the foot. A new folder or drive refreshes the grid through
// showStatistik(); the filter has its own path through applyFilter().
QWidget* TFManager::buildStatisticsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout;
    auto* folders = new QVBoxLayout;
    LDrive1 = new QLabel(QStringLiteral("Drive"), page);
    DriveComboBox1 = new platform::DriveBox(page);
    LFolder1 = new QLabel(QStringLiteral("Folder"), page);
    DirectoryListBox1 = new platform::FolderList(page);
    folders->addWidget(LDrive1);
    folders->addWidget(DriveComboBox1);
    folders->addWidget(LFolder1);
    folders->addWidget(DirectoryListBox1, 1);
    auto* files = new QVBoxLayout;
    LFiles1 = new QLabel(QStringLiteral("Pupil files"), page);
    FileListBox1 = new QListWidget(page);
    files->addWidget(LFiles1);
    files->addWidget(FileListBox1, 1);
    auto* buttons = new QVBoxLayout;
    BUpdate = new QPushButton(QStringLiteral("Uppdatera"), page);
    BHelp = new QPushButton(QStringLiteral("Help"), page);
    // This caption and the next come from the text lists, which hold usable texts before any file
    // is read; hemtaLabelTexts() sets both again from the same entries.
    BExport = new QPushButton(classTexts_[5], page);
    BPreview = new QPushButton(reportTexts_[2], page);
    BPreview->setObjectName(QStringLiteral("BPreview"));
    for (QPushButton* b : {BUpdate, BHelp, BExport, BPreview}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(120);
    }
    buttons->addSpacing(18);
    buttons->addWidget(BUpdate);
    buttons->addWidget(BHelp);
    buttons->addStretch(1);
    buttons->addWidget(BPreview);
    buttons->addWidget(BExport);
    top->addLayout(folders, 3);
    top->addLayout(files, 2);
    top->addLayout(buttons, 0);
    // A layout cannot be given a fixed height, so the top part is wrapped in a widget that can.
    // Its margins are set to zero because a widget's own layout would otherwise add the style's.
    auto* topBox = new QWidget(page);
    topBox->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    topBox->setFixedHeight(170);
    layout->addWidget(topBox);

    auto* filterRow = new QHBoxLayout;
    LFilter = new QLabel(gridTexts_[1], page);
    EFilter = new QLineEdit(page);
    EFilter->setObjectName(QStringLiteral("EFilter"));
    EFilter->setClearButtonEnabled(true);
    EFilter->setMaximumWidth(260);
    // With the buddy set, an & in the label's text makes a shortcut that moves the focus to the
    // filter box.
    LFilter->setBuddy(EFilter);
    filterRow->addWidget(LFilter);
    filterRow->addWidget(EFilter);
    filterRow->addStretch(1);
    layout->addLayout(filterRow);

    SGStat = new QTableWidget(0, kGridColumns, page);
    SGStat->setObjectName(QStringLiteral("SGStat"));
    SGStat->verticalHeader()->hide();
    SGStat->verticalHeader()->setDefaultSectionSize(22);
    SGStat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGStat->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGStat->setAlternatingRowColors(true);
    SGStat->setWordWrap(false);
    SGStat->horizontalHeader()->setHighlightSections(false);
    SGStat->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont gridFont = SGStat->font();
    gridFont.setPointSizeF(gridFont.pointSizeF() * 0.86);
    SGStat->setFont(gridFont);
    SGStat->horizontalHeader()->setFont(gridFont);
    // Only the first kStatColumns columns have a width in the table of widths; the saved column
    // gets its own below.
    for (int column = 0; column < kStatColumns; ++column) {
        SGStat->setColumnWidth(column, kStatColumnWidths[static_cast<std::size_t>(column)]);
    }
    SGStat->setColumnWidth(kSavedColumn, 110);
    SGStat->setHorizontalHeaderItem(kSavedColumn, new QTableWidgetItem(gridTexts_[0]));
    SGStat->horizontalHeader()->setStretchLastSection(true);
    // A click on a heading sorts by that column; a second click the other way round.
    SGStat->horizontalHeader()->setSortIndicatorShown(true);
    // Set before sorting is switched on, because Qt sorts at once by the column and direction the
    // indicator shows.
    SGStat->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // From here on a row can move as soon as an item is set in the sorted column. Code that fills
    // a row cell by cell has to switch sorting off meanwhile, or the later cells may land in
    // another row.
    SGStat->setSortingEnabled(true);
    layout->addWidget(SGStat, 1);
    LMirrorCopy = new QLabel(page);
    LMirrorCopy->setObjectName(QStringLiteral("LMirrorCopy"));
    PReading = new QProgressBar(page);
    PReading->setObjectName(QStringLiteral("PReading"));
    // Shows counts instead of a percentage: 12 read out of 30 appears as "12 / 30".
    PReading->setFormat(QStringLiteral("%v / %m"));
    PReading->setMinimumWidth(220);
    PReading->setMaximumWidth(260);
    PReading->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LMirrorCopy, 1);
    bottom->addWidget(PReading);
    layout->addLayout(bottom);

    // The help text belongs to no layout; it is laid over the grid while the Help button is held
    // down.
    MStat = makeMemo(page);
    MStat->hide();

    connect(EFilter, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BUpdate, &QPushButton::clicked, this, [this] { BUpdateClick(); });
    connect(BExport, &QPushButton::clicked, this, [this] { BExportClick(Export::Grid); });
    connect(BHelp, &QPushButton::pressed, this, [this] {
        // The grid's place is read at each press, since it changes with the window. Both widgets
        // are children of the same page, so the coordinates fit without conversion.
        MStat->setGeometry(SGStat->geometry());
        MStat->raise();
        MStat->show();
    });
    connect(BHelp, &QPushButton::released, this, [this] { MStat->hide(); });
    connect(DirectoryListBox1, &platform::FolderList::folderChosen, this,
            [this](const QString& folder) {
                // statFolder_ is set before the two calls so that the file list and the grid can
                // follow the new folder. A change of drive goes through setStatisticsFolder()
                // instead.
                statFolder_ = folder;
                refreshFileList();
                showStatistik();
            });
    connect(DriveComboBox1, &platform::DriveBox::volumeChosen, this, [this](const QString& root) {
        setStatisticsFolder(root);
        showStatistik();
    });
    // Only a mouse click counts: selecting an entry from the program, or moving through the list
    // with the arrow keys, does not run FileListBox1Change().
    connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Change(); });
    return page;
}

// The panel is a child of PBack and not of a page. It can therefore float over any tab, and it
// stays usable while Book is disabled.
void TFManager::buildCodePanel() {
    PCode = new QFrame(PBack);
    PCode->setObjectName(QStringLiteral("PCode"));
    PCode->setFrameShape(QFrame::StyledPanel);
    PCode->setFrameShadow(QFrame::Raised);
    PCode->setAutoFillBackground(true);
    PCode->setFixedWidth(380);
    auto* shadow = new QGraphicsDropShadowEffect(PCode);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 90));
    PCode->setGraphicsEffect(shadow);
    auto* grid = new QGridLayout(PCode);
    grid->setContentsMargins(22, 20, 22, 18);
    grid->setVerticalSpacing(10);
    LCodeHeading = makeHeading(QStringLiteral("Access code"), PCode);
    QFont headingFont = LCodeHeading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    LCodeHeading->setFont(headingFont);
    LCode = new QLabel(QStringLiteral("Code"), PCode);
    LCodeWrong = new QLabel(PCode);
    LCodeWrong->setObjectName(QStringLiteral("LCodeWrong"));
    QPalette wrong = LCodeWrong->palette();
    wrong.setColor(QPalette::WindowText, QColor(170, 30, 20));
    LCodeWrong->setPalette(wrong);
    LCodeWrong->hide();
    LRepeat = new QLabel(QStringLiteral("Repeat the code"), PCode);
    ECode = new QLineEdit(PCode);
    ERepeat = new QLineEdit(PCode);
    // The event filter catches Enter in these boxes, and Alt+Q in the first. Both hide what is
    // typed and accept no more than kAccessCodeCapacity characters.
    for (QLineEdit* box : {ECode, ERepeat}) {
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(kAccessCodeCapacity);
        box->installEventFilter(this);
    }
    BSetCode = new QPushButton(QStringLiteral("Save"), PCode);
    BCloseCode = new QPushButton(QStringLiteral("Close"), PCode);
    BOkCode = new QPushButton(QStringLiteral("&Ok"), PCode);
    // The three buttons start hidden, as do the repeat row and the message of a wrong code. Hidden
    // widgets take no room in the grid, so the panel is only as tall as what is shown.
    for (QPushButton* b : {BSetCode, BCloseCode, BOkCode}) {
        b->setAutoDefault(false);
        b->hide();
    }
    LRepeat->hide();
    ERepeat->hide();
    grid->addWidget(LCodeHeading, 0, 0, 1, 2);
    grid->addWidget(LCode, 1, 0);
    grid->addWidget(ECode, 1, 1);
    grid->addWidget(LRepeat, 2, 0);
    grid->addWidget(ERepeat, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOkCode);
    buttons->addWidget(BSetCode);
    buttons->addWidget(BCloseCode);
    grid->addWidget(LCodeWrong, 3, 0, 1, 2);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // The message disappears at the first new keystroke in the code box; text set by the program
    // leaves it standing.
    connect(ECode, &QLineEdit::textEdited, LCodeWrong, &QWidget::hide);
    connect(BOkCode, &QPushButton::clicked, this, [this] { BOkCodeMouseUp(); });
    connect(BSetCode, &QPushButton::clicked, this, [this] { BSetCodeClick(); });
    connect(BCloseCode, &QPushButton::clicked, this, [this] { BCloseCodeClick(); });
}

void TFManager::placePanels() {
    // The settings pages keep their width; the statistics and the class view take the window's,
    // so that every column shows without a scroll bar where the screen has room.
    const QWidget* page = Book->currentWidget();
    // A disabled Book counts as narrow even when the statistics or class page is current.
    const bool wide = Book->isEnabled() && page != nullptr &&
                      (page->isAncestorOf(SGStat) || page->isAncestorOf(SGClass));
    // In a window 1000 wide the wide form gets 976, which leaves 12 on each side. The normal width
    // is the least it can shrink to.
    const int backWidth = wide ? std::max(kBackWidth, width() - 24) : kBackWidth;
    int backHeight = kFormHeight - kBottomBarHeight;
    // The narrow form sits 30 above the middle: in a window 900 high the top is 450 - 292 - 30 =
    // 128. At the least height of 605 the result would be -20, so it stops at 0.
    int top = std::max(0, height() / 2 - kFormHeight / 2 - 30);
    if (wide) {
        // In the same window of 900 the pages now take 900 - 46 - 24 = 830, and together with the
        // bar they start at 12.
        backHeight = std::max(backHeight, height() - kBottomBarHeight - 24);
        top = std::max(0, (height() - backHeight - kBottomBarHeight) / 2);
    }
    const int left = std::max(0, (width() - backWidth) / 2);
    PBack->setGeometry(left, top, backWidth, backHeight);
    // The bar keeps its width of 780 and is centred under the pages: with those at 12 and 976
    // wide, it starts at 12 + 98 = 110.
    PDown->setGeometry(left + (backWidth - kBackWidth) / 2, top + backHeight, kBackWidth,
                       kBottomBarHeight);
    const int buttonY = (kBottomBarHeight - BSpara->sizeHint().height()) / 2;
    // Translated captions can be longer than the built-in ones, so 110 is only the least width and
    // the size hint may widen a button.
    const QSize size(std::max(110, BSpara->sizeHint().width()), BSpara->sizeHint().height());
    BPrint->setGeometry(10, buttonY, std::max(size.width(), BPrint->sizeHint().width()),
                        size.height());
    BSpara->setGeometry((kBackWidth - size.width()) / 2, buttonY, size.width(), size.height());
    const int stopWidth = std::max(110, BStop->sizeHint().width());
    // Placed from the right, so that a wider caption grows towards the middle and the margin of 10
    // stays.
    BStop->setGeometry(kBackWidth - 10 - stopWidth, buttonY, stopWidth, size.height());
    // The size must be settled before the panel is centred, since its height depends on which rows
    // are shown. Its middle lies 25 below that of the pages, and it is raised to stay above Book.
    PCode->adjustSize();
    PCode->move((backWidth - PCode->width()) / 2, backHeight / 2 + 25 - PCode->height() / 2);
    PCode->raise();
}

void TFManager::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePanels();
}

// The question comes last in the test, so it is asked only when the form is unlocked, something
// has changed and Alt+Q was not used. Answering no closes without saving.
void TFManager::closeEvent(QCloseEvent* event) {
    // Alt+Q ends at once; otherwise settings typed but not saved are not lost without a word.
    if (!quitAtOnce_ && !locked() && unsavedChanges() &&
        platform::MessageBox::question(message(AskSaveOnClose), this)) {
        const QStringList problems = kopplaVariabler();
        // Problems with the typed values are told but do not stop the closing; the settings are
        // then written as they stand.
        if (!problems.isEmpty()) {
            platform::MessageBox::information(problems.join(QLatin1Char('\n')), this);
        }
        // Only a failed write keeps the window open, so that what was typed is still there to be
        // saved elsewhere or again.
        if (!writeAndReadBackSettings()) {
            event->ignore();
            return;
        }
    }
    // Cleared so that a form shown and closed once more asks again.
    quitAtOnce_ = false;
    QWidget::closeEvent(event);
}

void TFManager::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window gets further show events, for instance when it is restored, but FormShow() is to
    // run once. The flag is set before the call, so a show event that arrives while FormShow() is
    // still busy does not start it a second time.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Sees the events of the boxes and the key sensor on which installEventFilter() was called, before
// they do. Keys handled here return true and go no further; focus events are only noted and passed
// on, as a line edit needs them to show its cursor.
bool TFManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if ((watched == ECode || watched == EKeySensor) && key->key() == Qt::Key_Q &&
            (key->modifiers() & Qt::AltModifier)) {
            // The flag has to be set first, because close() runs closeEvent() before it returns.
            quitAtOnce_ = true;
            close();
            return true;
        }
        if (watched == ECode && enter) {
            ECodeKeyDown();
            return true;
        }
        if (watched == ERepeat && enter) {
            ERepeatKeyDown();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == EResPath || watched == ESavePath || watched == EMirrorPath) {
            pathBoxEntered(static_cast<QLineEdit*>(watched));
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == EResPath || watched == ESavePath || watched == EMirrorPath) {
            pathBoxLeft(static_cast<QLineEdit*>(watched));
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Settings and resourceRoot_ must be up to date before the call, since the candidates for the file
// are made from them. Returns false only when none of the candidates exists.
bool TFManager::loadManagerTexts() {
    managerTextPath_ =
        firstExistingFile(managerTextCandidates(Settings, resourceRoot_, programFolder_));
    if (managerTextPath_.isEmpty()) {
        platform::MessageBox::information(
            QStringLiteral(
                "Something is wrong! Can not find Zorvath at this path! Zorvath Manager must "
                "be in the same folder as Zorvath!"),
            this);
        return false;
    }
    QStringList lines;
    // A failed read is reported but does not count as a missing file: the texts are taken from
    // whatever lines holds, and captions whose blocks are not found stay as they were.
    const common::TextFileRead read = common::readTextLines(managerTextPath_, lines);
    if (read != common::TextFileRead::Ok) {
        platform::MessageBox::information(common::textFileMessage(read, managerTextPath_), this);
    }
    texts_.setLines(lines);
    hemtaLabelTexts();
    hemtaMemoTexts();
    return true;
}

// Each find() chooses a block by its key, and the line numbers after it count within that block,
// from 0. The calls of line() must therefore stay under their own find(). A block that is absent
// is skipped.
void TFManager::hemtaLabelTexts() {
    ManagerText& t = texts_;
    if (t.find(QStringLiteral("LTpagenames"))) {
        for (int i = 0; i < Book->count(); ++i) {
            if (!t.line(i).isEmpty()) {
                Book->setTabText(i, t.line(i));
            }
        }
    }
    if (t.find(QStringLiteral("LTpanelcode"))) {
        setTextIf(LCode, t.line(0));
        setTextIf(LRepeat, t.line(1));
        setTextIf(BSetCode, t.line(2));
        setTextIf(BCloseCode, t.line(3));
        // The two headings are kept for later and not put on the label here, as one label serves
        // for both. Unlike the captions above they are taken even when empty.
        codeHeading_ = t.line(5);
        newCodeHeading_ = t.line(6);
    }
    if (t.find(QStringLiteral("LTpage0"))) {
        setTextIf(LTitleText, t.line(0));
        setTextIf(LTitleInfo, t.line(1));
        setTextIf(BStop, t.line(3));
        setTextIf(BPrint, t.line(4));
        setTextIf(LProduct, t.line(5));
    }
    if (t.find(QStringLiteral("LTpage1"))) {
        setTextIf(LSkolNamn, t.line(0));
        setTextIf(LStadsNamn, t.line(1));
        setTextIf(LResPath, t.line(2));
        setTextIf(LSavePath, t.line(3));
        setTextIf(BSpara, t.line(4));
        setTextIf(LDrive2, t.line(5));
        setTextIf(LDrive1, t.line(5));
        setTextIf(LMirrorPath, t.line(6));
        setTextIf(LFolder2, t.line(7));
        setTextIf(LFolder1, t.line(7));
        setTextIf(LFolderHint, t.line(8));
        setTextIf(LSchoolNote, t.line(10));
        for (QLabel* heading : LInformation) {
            setTextIf(heading, t.line(9));
        }
    }
    if (t.find(QStringLiteral("LTpage2"))) {
        setTextIf(LVariables, t.line(0));
        setTextIf(LMaxTime, t.line(1));
        setTextIf(CBLjud, t.line(2));
        setTextIf(CBMode, t.line(3));
        setTextIf(CBhd, t.line(4));
        setTextIf(CBPrinter, t.line(5));
        setTextIf(BCode, t.line(6));
        setTextIf(CBBledder, t.line(7));
    }
    if (t.find(QStringLiteral("LTpage3"))) {
        setTextIf(LLanguage, t.line(0));
        const QList<QRadioButton*> buttons = languageButtons();
        for (int i = 0; i < buttons.size(); ++i) {
            setTextIf(buttons[i], t.line(i + 1));
        }
    }
    if (t.find(QStringLiteral("LTreport"))) {
        // In the text lists, too, an empty line leaves the entry as it is, so each index keeps a
        // usable text.
        for (int n = 0; n < reportTexts_.size(); ++n) {
            if (!t.line(n).isEmpty()) {
                reportTexts_[n] = t.line(n);
            }
        }
        setTextIf(BPreview, reportTexts_[2]);
    }
    // Has to come before LTpage4, which takes the saved column's heading from gridTexts_. The
    // heading is also set here, so it is right when LTpage4 is absent.
    if (t.find(QStringLiteral("LTgrid"))) {
        for (int n = 0; n < gridTexts_.size(); ++n) {
            if (!t.line(n).isEmpty()) {
                gridTexts_[n] = t.line(n);
            }
        }
        setTextIf(LFilter, gridTexts_[1]);
        SGStat->setHorizontalHeaderItem(kSavedColumn, new QTableWidgetItem(gridTexts_[0]));
    }
    if (t.find(QStringLiteral("LTpage4"))) {
        QStringList headings;
        for (int column = 0; column < 11; ++column) {
            headings << t.line(column);
        }
        headings << gridTexts_[0];
        SGStat->setHorizontalHeaderLabels(headings);
        setTextIf(BHelp, t.line(11));
        setTextIf(BUpdate, t.line(12));
        setTextIf(LFiles1, t.line(13));
        for (int n = 0; n < mirrorTexts_.size(); ++n) {
            if (!t.line(14 + n).isEmpty()) {
                mirrorTexts_[n] = t.line(14 + n);
            }
        }
        // The note may already be on the screen, so it is shown again with the new texts.
        showMirrorCopy();
    }
    if (t.find(QStringLiteral("LTmessages"))) {
        for (int n = 0; n < messageTexts_.size(); ++n) {
            if (!t.line(n).isEmpty()) {
                messageTexts_[n] = t.line(n);
            }
        }
    }
    // Emptied first, so without the block the list stays empty and does not keep another
    // language's texts. Empty lines are added as well, since the position in the list is the
    // number of the BadFile value.
    badFileTexts_.clear();
    if (t.find(QStringLiteral("LTbadfile"))) {
        for (int n = 0; n < int(BadFile::Count); ++n) {
            badFileTexts_ << t.line(n);
        }
    }
    if (t.find(QStringLiteral("LTclass"))) {
        for (int n = 0; n < classTexts_.size(); ++n) {
            if (!t.line(n).isEmpty()) {
                classTexts_[n] = t.line(n);
            }
        }
        setTextIf(BExport, classTexts_[5]);
        showClassView();
    }
    // The new captions have other size hints, so the buttons and the code panel must be measured
    // and placed again.
    placePanels();
}

// Pairs each block with its memo, whose text is replaced as a whole. When a block is absent the
// memo keeps what it showed before.
void TFManager::hemtaMemoTexts() {
    const std::pair<const char*, QPlainTextEdit*> memos[] = {{"LTmskola", MSkola},
                                                             {"LTminstell", MInstell},
                                                             {"LTmlang", MLang},
                                                             {"LTmnet", MNetwork},
                                                             {"LTmstat", MStat}};
    for (const auto& [key, memo] : memos) {
        if (texts_.find(QLatin1String(key))) {
            memo->setPlainText(texts_.memo().join(QLatin1Char('\n')));
        }
    }
}

// value() returns an empty string for an index outside the list. The numbers used by callers must
// follow the order of the lines in LTmessages.
QString TFManager::message(int n) const {
    return messageTexts_.value(n);
}

// Falls back on the program's default locale when qtLocaleOf() gives no name for the chosen
// language.
QLocale TFManager::languageLocale() const {
    const QString name = qtLocaleOf(Settings.languageCode());
    return name.isEmpty() ? QLocale() : QLocale(name);
}

// An empty palette removes the colours set on the box itself, so it takes those of its parent and
// the style again.
void TFManager::resetColors() {
    for (QLineEdit* box : {EResPath, ESavePath, EMirrorPath}) {
        box->setPalette(QPalette());
    }
}

// The order must stay that of the array in buildLanguagePage(), as hemtaLabelTexts() pairs these
// buttons with lines by index.
QList<QRadioButton*> TFManager::languageButtons() const {
    return {RBDan, RBeng, RBfin, RBfre, RBger, RBisl, RBita, RBnor, RBswe, RBDut};
}

} // namespace manager
