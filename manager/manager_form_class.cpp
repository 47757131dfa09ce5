// The class view of the statistics and the export of the grid and the class view to CSV.
#include "manager_form.h"
#include "platform/message_box.h"
#include "statistics.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace manager {

namespace {

// The colours of the manager: the sand and gold of the title page, dark brown ink, the cream of
// the memos.
const QColor kCream(255, 252, 238);
const QColor kGold(233, 165, 22);
const QColor kBrown(110, 76, 36);
const QColor kSand(222, 184, 120);

// The chart shows the most failed rooms; the table below it holds them all.
constexpr int kChartRooms = 12;

// A bar chart in the manager's colours: one set of bars in `fill`, their values on them, ink in
// the brown of the title page, grid lines in its sand; the rooms' axis at `roomsAt`, the counts'
// axis (whole numbers, from 0) across it.
QChart* makeBarChart(QAbstractBarSeries* series, const QString& what, const QColor& fill,
                     Qt::Alignment roomsAt) {
    // The chart is made without a parent; QChartView takes it over when buildClassPage hands it
    // on. Further down the chain the chart owns the series and the series owns its bar set, so
    // nothing here is deleted by hand.
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(kCream);
    chart->setBackgroundPen(QPen(kSand, 1));
    chart->setBackgroundRoundness(4);
    chart->setMargins(QMargins(6, 6, 10, 6));
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* set = new QBarSet(what);
    set->setBrush(fill);
    set->setPen(QPen(kBrown, 1));
    set->setLabelColor(kBrown);
    series->append(set);
    series->setLabelsVisible(true);
    // The order matters: the series and both axes must belong to the chart before attachAxis can
    // tie them together. A series left unattached would not be scaled by these axes.
    chart->addSeries(series);
    auto* roomsAxis = new QBarCategoryAxis;
    auto* countAxis = new QValueAxis;
    countAxis->setLabelFormat(QStringLiteral("%d"));
    // A range for a chart that has no data yet. With the five tick marks a value axis starts with,
    // 0 to 4 gives the labels 0, 1, 2, 3, 4; a range of 0 to 1 would put ticks at quarters, which
    // "%d" cannot show.
    countAxis->setRange(0, 4);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(roomsAxis), static_cast<QAbstractAxis*>(countAxis)}) {
        axis->setLabelsColor(kBrown);
        axis->setLinePen(QPen(kBrown, 1));
        axis->setGridLineColor(kSand);
        axis->setTitleBrush(kBrown);
    }
    // Set after the loop, which treats both axes alike: lines between the rooms would add nothing
    // to the bars.
    roomsAxis->setGridLineVisible(false);
    chart->addAxis(roomsAxis, roomsAt);
    // The count axis takes the side the rooms leave free: rooms at the left put the counts at the
    // bottom (lying bars), rooms at the bottom put them at the left (standing bars).
    chart->addAxis(countAxis, roomsAt == Qt::AlignLeft ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(roomsAxis);
    series->attachAxis(countAxis);
    return chart;
}

// Room 12 titled "Kitchen" becomes "12 Kitchen". The number also keeps two rooms with the same
// title apart, for a category axis drops a label it already holds. The title is put in last, so a
// percent sign in it is not taken for a place marker.
QString roomLabel(const RoomFailures& r) {
    return QStringLiteral("%1 %2").arg(r.room).arg(r.title.left(kTitleCut));
}

} // namespace

// Builds the page with empty tables and charts; showClassView and showProgressView fill them later
// and can be called again at will. The page has no parent yet, so the caller must give it one.
// Both charts must exist before either of those methods runs.
QWidget* TFManager::buildClassPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout;
    LClassHeading = new QLabel(classTexts_[0], page);
    QFont bold = LClassHeading->font();
    bold.setBold(true);
    LClassHeading->setFont(bold);
    LClassSum = new QLabel(page);
    LClassSum->setObjectName(QStringLiteral("LClassSum"));
    BExportClass = new QPushButton(classTexts_[5], page);
    BExportClass->setAutoDefault(false);
    top->addWidget(LClassHeading);
    top->addSpacing(16);
    // The stretch goes to the sum, which keeps the export button at the right edge.
    top->addWidget(LClassSum, 1);
    top->addWidget(BExportClass);
    layout->addLayout(top);

    // Rooms down the side, the most failed on top.
    QChart* chart = makeBarChart(new QHorizontalBarSeries, classTexts_[4], kGold, Qt::AlignLeft);
    // makeBarChart puts exactly one series into the chart, so the first is the one wanted. The
    // casts here and in the show methods are unchecked: another series type or axis side must be
    // changed in all of these places together.
    auto* series = static_cast<QAbstractBarSeries*>(chart->series().constFirst());
    series->setBarWidth(0.7);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    // Room titles are short (15 characters at most); cut, they would say nothing.
    static_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).constFirst())
        ->setTruncateLabels(false);
    ChartClass = new QChartView(chart, page);
    ChartClass->setObjectName(QStringLiteral("ChartClass"));
    ChartClass->setRenderHint(QPainter::Antialiasing);
    ChartClass->setMinimumHeight(250);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(ChartClass, 3);

    SGClass = new QTableWidget(0, 4, page);
    SGClass->setObjectName(QStringLiteral("SGClass"));
    SGClass->verticalHeader()->hide();
    SGClass->verticalHeader()->setDefaultSectionSize(22);
    SGClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGClass->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGClass->setAlternatingRowColors(true);
    SGClass->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SGClass->horizontalHeader()->setHighlightSections(false);
    SGClass->horizontalHeader()->setStretchLastSection(true);
    // Texts 1 to 4 are the four headings, in the order in which showClassView and exportRecords
    // put the cells. Text 4 also names the bars and their count axis.
    SGClass->setHorizontalHeaderLabels(classTexts_.mid(1, 4));
    SGClass->setColumnWidth(0, 60);
    SGClass->setColumnWidth(1, 260);
    SGClass->setColumnWidth(2, 140);
    left->addWidget(SGClass, 2);
    columns->addLayout(left, 3);

    // How far the class has come: how many pupils' files resume in each room.
    auto* right = new QVBoxLayout;
    LProgressHeading = new QLabel(gridTexts_[2], page);
    LProgressHeading->setFont(bold);
    right->addWidget(LProgressHeading);
    // Rooms along the bottom, lowest first.
    QChart* progress = makeBarChart(new QBarSeries, gridTexts_[4], kSand, Qt::AlignBottom);
    static_cast<QAbstractBarSeries*>(progress->series().constFirst())->setBarWidth(0.8);
    ChartProgress = new QChartView(progress, page);
    ChartProgress->setObjectName(QStringLiteral("ChartProgress"));
    ChartProgress->setRenderHint(QPainter::Antialiasing);
    ChartProgress->setMinimumHeight(250);
    right->addWidget(ChartProgress, 3);
    SGProgress = new QTableWidget(0, 2, page);
    SGProgress->setObjectName(QStringLiteral("SGProgress"));
    SGProgress->verticalHeader()->hide();
    SGProgress->verticalHeader()->setDefaultSectionSize(22);
    SGProgress->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGProgress->setAlternatingRowColors(true);
    SGProgress->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SGProgress->horizontalHeader()->setStretchLastSection(true);
    SGProgress->setHorizontalHeaderLabels({gridTexts_[3], gridTexts_[4]});
    right->addWidget(SGProgress, 2);
    columns->addLayout(right, 2);
    layout->addLayout(columns, 1);

    // The click carries no word of what to export, so the lambda adds it; the grid goes through
    // the same BExportClick with the other value.
    connect(BExportClass, &QPushButton::clicked, this, [this] { BExportClick(Export::ClassView); });
    return page;
}

// Refills the right half of the page from the tally. The headings are set again as well, so that
// texts loaded after the page was built appear on it.
void TFManager::showProgressView() {
    const QList<std::pair<int, int>> reached = classTally_.pupilsPerRoom();
    LProgressHeading->setText(gridTexts_[2]);
    SGProgress->setHorizontalHeaderLabels({gridTexts_[3], gridTexts_[4]});
    // Fewer rows than before removes the surplus ones with their items, so no room of an earlier
    // tally stays behind.
    SGProgress->setRowCount(static_cast<int>(reached.size()));
    QStringList rooms;
    QList<qreal> pupils;
    int most = 0;
    for (int row = 0; row < reached.size(); ++row) {
        const auto [room, count] = reached[row];
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(QString::number(column == 0 ? room : count));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here on and deletes the one it replaces.
            SGProgress->setItem(row, column, item);
        }
        rooms << QString::number(room);
        pupils << count;
        most = std::max(most, count);
    }
    QChart* chart = ChartProgress->chart();
    auto* series = static_cast<QBarSeries*>(chart->series().constFirst());
    QBarSet* set = series->barSets().constFirst();
    auto* roomAxis = static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst());
    auto* pupilAxis = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
    // The bar set is kept from one call to the next, so the old values must go first; append would
    // otherwise put the new ones behind them, out of step with the rooms.
    set->remove(0, set->count());
    set->setLabel(gridTexts_[4]);
    roomAxis->setTitleText(gridTexts_[3]);
    pupilAxis->setTitleText(gridTexts_[4]);
    roomAxis->setCategories(rooms);
    set->append(pupils);
    // At least 4, so that small counts still get whole-number ticks: at most 2 pupils in a room
    // gives 0 to 4, and so does an empty tally. applyNiceNumbers works from the range set here and
    // must follow it.
    pupilAxis->setRange(0, std::max(most, 4));
    pupilAxis->applyNiceNumbers();
}

// Refreshes the whole page, the progress half included. Table and chart on the failure side are
// filled from one list taken at the start, so they cannot disagree.
void TFManager::showClassView() {
    showProgressView();
    const QList<RoomFailures> rooms = classTally_.rooms();
    LClassHeading->setText(classTexts_[0]);
    BExportClass->setText(classTexts_[5]);
    SGClass->setHorizontalHeaderLabels(classTexts_.mid(1, 4));
    // The copy is needed because replace changes the string it is called on, and the stored text
    // must keep its markers for the next call. The first number holds digits alone, so the second
    // replace cannot hit it by mistake.
    LClassSum->setText(
        QString(classTexts_[6])
            .replace(QStringLiteral("%1"), QString::number(classTally_.pupilCount()))
            .replace(QStringLiteral("%2"), QString::number(classTally_.failureCount())));
    SGClass->setRowCount(static_cast<int>(rooms.size()));
    for (int row = 0; row < rooms.size(); ++row) {
        const RoomFailures& r = rooms[row];
        const QStringList cells = {QString::number(r.room), r.title, QString::number(r.pupils),
                                   QString::number(r.failures)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Column 1 is the title and stays at the left; the numbers line up at the right.
            if (column != 1) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            SGClass->setItem(row, column, item);
        }
    }
    // Wide enough for the headings of the texts in use, never narrower than at the start.
    for (int column = 0; column < 3; ++column) {
        // The last column is left out of the loop because it stretches over whatever width
        // remains.
        const int least = column == 1 ? 260 : 60;
        SGClass->resizeColumnToContents(column);
        SGClass->setColumnWidth(column, std::max(least, SGClass->columnWidth(column)));
    }

    // The chart keeps its series and axes and only their contents change: made anew, the
    // axes of a hidden chart left old labels behind.
    QChart* chart = ChartClass->chart();
    auto* series = static_cast<QHorizontalBarSeries*>(chart->series().constFirst());
    QBarSet* set = series->barSets().constFirst();
    auto* roomsAxis = static_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).constFirst());
    auto* countAxis = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).constFirst());
    set->remove(0, set->count());
    set->setLabel(classTexts_[4]);
    countAxis->setTitleText(classTexts_[4]);
    QStringList categories;
    QList<qreal> values;
    // With 30 rooms the chart takes 12, with 5 it takes 5. With none the loop below starts at -1
    // and does not run, which works because the index is signed.
    const qsizetype shown = std::min<qsizetype>(rooms.size(), kChartRooms);
    qint64 most = 0;
    // The most failed room on top.
    for (qsizetype i = shown - 1; i >= 0; --i) {
        // A vertical category axis counts from the bottom, so the list is walked backwards: of 30
        // rooms, rooms[11] goes in first and lies lowest, rooms[0] goes in last and lies on top.
        // Label and value are added in the same step, which keeps each bar beside its own room.
        categories << roomLabel(rooms[i]);
        values << static_cast<qreal>(rooms[i].failures);
        most = std::max(most, rooms[i].failures);
    }
    roomsAxis->setCategories(categories);
    set->append(values);
    countAxis->setRange(0, static_cast<qreal>(std::max<qint64>(most, 4)));
    countAxis->applyNiceNumbers();
}

// Returns the headings as the first record and then one record per row. The class view comes from
// the tally, with the rooms the chart leaves out; the grid is read from the table widget, because
// its sorting and filtering exist there.
QList<QStringList> TFManager::exportRecords(Export what) const {
    QList<QStringList> records;
    if (what == Export::ClassView) {
        records << classTexts_.mid(1, 4);
        for (const RoomFailures& r : classTally_.rooms()) {
            records << QStringList{QString::number(r.room), r.title, QString::number(r.pupils),
                                   QString::number(r.failures)};
        }
    } else {
        // The grid as it shows (sorted, filtered), a failed room's title and count in columns
        // of their own so that a spreadsheet can add the counts up.
        QStringList headings;
        for (int column = 0; column < SGStat->columnCount(); ++column) {
            const QTableWidgetItem* heading = SGStat->horizontalHeaderItem(column);
            const QString text = heading != nullptr ? heading->text() : QString();
            headings << text;
            // This condition must match the one in the cell loop below, or headings and cells
            // drift apart. Columns up to 5 give one field each; column 6 gives fields 6 and 7,
            // column 7 gives fields 8 and 9.
            if (column > 5 && column < kStatColumns) {
                headings << text + QLatin1Char(' ') + gridTexts_[5];
            }
        }
        records << headings;
        for (int row = 0; row < SGStat->rowCount(); ++row) {
            if (SGStat->isRowHidden(row)) {
                continue;
            }
            QStringList cells;
            for (int column = 0; column < SGStat->columnCount(); ++column) {
                const QTableWidgetItem* item = SGStat->item(row, column);
                // A cell without an item still gives an empty field; leaving it out would shift
                // the rest of the record to the left.
                const QString text = item != nullptr ? item->text() : QString();
                if (column > 5 && column < kStatColumns) {
                    const auto [title, count] = splitFailedRoomCell(text);
                    cells << title << count;
                } else {
                    cells << text;
                }
            }
            records << cells;
        }
    }
    // Names and titles come from pupils: none may run as a formula in the teacher's sheet.
    for (QStringList& record : records) {
        // The references matter: the cells are changed in place. The heading record passes through
        // here too.
        for (QString& cell : record) {
            cell = spreadsheetText(cell);
        }
    }
    return records;
}

// Gives a bare file name; makeExportDialog puts the folder in front of it.
QString TFManager::exportSuggestion(Export what) const {
    return exportFileName(Settings.schoolName(), classTexts_[what == Export::Grid ? 14 : 15],
                          QDate::currentDate());
}

bool TFManager::exportCsv(Export what, const QString& path) {
    // Written whole or not at all: a spreadsheet never meets half a file.
    QSaveFile file(path);
    // The whole document is made in memory first, so its size is known when the write is checked.
    // The separator is chosen from the program's default locale.
    const QByteArray bytes = csvDocument(exportRecords(what), csvSeparator(QLocale()));
    // The steps run from left to right and stop at the first failure. Without a commit QSaveFile
    // throws its temporary file away, so an older export under the same name stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        platform::MessageBox::information(
            QString(classTexts_[13]).replace(QStringLiteral("%1"), QDir::toNativeSeparators(path)),
            this);
        return false;
    }
    return true;
}

// Builds the dialog without showing it; the caller runs it and disposes of it. The writing is done
// by the OK button's handler, not by the caller after the dialog closes.
QDialog* TFManager::makeExportDialog(Export what) {
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("ExportDialog"));
    dialog->setWindowTitle(classTexts_[7]);
    auto* layout = new QVBoxLayout(dialog);
    auto* heading = new QLabel(classTexts_[7] + QStringLiteral(": ") +
                                   (what == Export::Grid ? Book->tabText(6) : Book->tabText(7)),
                               dialog);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(classTexts_[8], dialog));
    auto* row = new QHBoxLayout;
    auto* path = new QLineEdit(dialog);
    path->setObjectName(QStringLiteral("EExportPath"));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop may name a documents folder that was never made; the file must land somewhere.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    // The box shows the path with the system's own separators; both handlers below turn it back
    // into Qt's form before they use it.
    path->setText(QDir::toNativeSeparators(QDir(folder).filePath(exportSuggestion(what))));
    path->setMinimumWidth(460);
    auto* browse = new QPushButton(classTexts_[9], dialog);
    // Browse does not become the default button when it has the focus, so Enter there still means
    // OK.
    browse->setAutoDefault(false);
    row->addWidget(path, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    auto* note = new QLabel(classTexts_[16], dialog);
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, QColor(90, 90, 90));
    note->setPalette(grey);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(classTexts_[10], dialog);
    auto* cancel = new QPushButton(classTexts_[11], dialog);
    ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(browse, &QPushButton::clicked, dialog, [dialog, path, this] {
        const QString chosen = QFileDialog::getSaveFileName(
            dialog, classTexts_[7], QDir::fromNativeSeparators(path->text()),
            QStringLiteral("CSV (*.csv)"));
        // A cancelled file dialog returns an empty string; the path typed so far is then kept.
        if (!chosen.isEmpty()) {
            path->setText(QDir::toNativeSeparators(chosen));
        }
    });
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // A blank path does nothing, and a failed export, which exportCsv has already reported, leaves
    // the dialog open so that another path can be tried. The lambda runs after this method has
    // returned, so it holds its captures by value.
    connect(ok, &QPushButton::clicked, dialog, [dialog, path, what, this] {
        const QString target = QDir::fromNativeSeparators(path->text().trimmed());
        if (!target.isEmpty() && exportCsv(what, target)) {
            // The dialog closes before the success message, which therefore belongs to the main
            // window. The dialog object itself lives on until this handler has returned and
            // BExportClick lets it go.
            dialog->accept();
            platform::MessageBox::information(
                QString(classTexts_[12])
                    .replace(QStringLiteral("%1"), QDir::toNativeSeparators(target)),
                this);
        }
    });
    return dialog;
}

void TFManager::BExportClick(Export what) {
    QDialog* dialog = makeExportDialog(what);
    dialog->exec();
    // The dialog is a child of the main window, so without this each export would leave one more
    // behind until the window closes.
    dialog->deleteLater();
}

} // namespace manager
