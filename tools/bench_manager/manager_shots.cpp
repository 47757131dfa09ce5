// Draws the manager window to PNG files: the code panel, every notebook page in Swedish and
// English, and the statistics help, with a made-up class in the mirror folder.
//   manager-shots OUTPUT_FOLDER
#include "common/record_files.h"
#include "manager/manager_form.h"
#include "manager/manager_rules.h"
#include "platform/message_box.h"
#include "sample_class.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Takes the manager's messages without a window: information goes to stderr and a question is
// answered yes at once. Stdout therefore carries nothing but the paths that save() prints.
class QuietMessages : public platform::MessageBox::Recorder {
public:
    void information(const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool question(const QString&) override { return true; }
};

// A failed write is reported and returned rather than ending the run; callers collect the result
// with &=, so the remaining pictures are still tried.
bool save(const QString& path, const QImage& image) {
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Checked after QApplication is built, because its constructor takes argc by reference and
    // removes the options Qt itself understands.
    if (argc < 2) {
        std::fprintf(stderr, "usage: manager-shots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    QDir().mkpath(out);
    QuietMessages messages;
    platform::MessageBox::installRecorder(&messages);

    QTemporaryDir dir;
    const QString program = manager::asFolder(dir.path());
    if (!sample::writeManagerTexts(program)) {
        std::fprintf(stderr, "cannot lay out the texts\n");
        return 1;
    }
    const QString mirror = program + QStringLiteral("mirror/");
    sample::writeRealisticClass(mirror);
    const QString big = program + QStringLiteral("big/");
    // Every tenth file is broken: 3000 unreadable and 27000 pupils, enough reading for the
    // progress bar to be caught further down.
    sample::writeClassFolder(big, 30000, 10);

    bool ok = true;
    // Indexed by the notebook's page number without a check, so it needs one name per page, in
    // page order. The fixed indexes 2, 3 and 6 below mean "folders", "variables" and "statistic".
    const char* const pages[] = {"title",    "school", "folders",   "variables",
                                 "language", "info",   "statistic", "class"};
    for (const QString& language : sample::sourceLanguages()) {
        common::SettingsRecord settings = manager::managerDefaults(program);
        settings.setSchoolName(QStringLiteral("Björkskolan"));
        settings.setTownName(QStringLiteral("Umeå"));
        settings.setLanguageCode(language);
        settings.setMirrorPath(mirror);
        settings.setSavePath(program + QStringLiteral("pupils/"));
        settings.setMaximumTime(4);
        settings.setBigModeAllowed(false);
        settings.setAccessCode(QStringLiteral("lärare"));
        // Written before the form is built on the same folder; each language pass overwrites the
        // file of the one before.
        common::WriteSettingsFile(program + common::settingsFileName(), settings);

        manager::ManagerServices services;
        services.firstCdRom = [] { return QString(); };
        services.currentFolder = [program] { return program; };
        manager::TFManager form(program, services);
        form.resize(1024, 740);
        form.show();
        const QString prefix = out + QStringLiteral("manager-%1-").arg(language);
        ok &= save(prefix + QStringLiteral("0-locked.png"), form.grab().toImage());
        form.ECode->setText(QStringLiteral(ZORVATH_MASTER_CODE));
        // Setting the text from code sends no key press, so the handler is called directly. The
        // locked picture has to be taken before this.
        form.ECodeKeyDown();
        for (int page = 0; page < form.Book->count(); ++page) {
            form.Book->setCurrentIndex(page);
            if (page == 2) {
                form.ESavePath->setFocus();
            }
            // Lets pending layout and paint events run, so the grab shows the page just chosen.
            // Index 3 is saved with the number 4, as "4-variables.png".
            QCoreApplication::processEvents();
            ok &= save(
                prefix + QStringLiteral("%1-%2.png").arg(page + 1).arg(QLatin1String(pages[page])),
                form.grab().toImage());
        }
        for (const auto& [what, name] :
             {std::pair{manager::TFManager::Export::Grid, "export-grid"},
              std::pair{manager::TFManager::Export::ClassView, "export-class"}}) {
            QDialog* dialog = form.makeExportDialog(what);
            // show() returns at once, where exec() would wait for a user. The dialog is deleted
            // here after its picture is taken.
            dialog->show();
            QCoreApplication::processEvents();
            ok &= save(prefix + QStringLiteral("%1.png").arg(QLatin1String(name)),
                       dialog->grab().toImage());
            delete dialog;
        }
        form.Book->setCurrentIndex(6);
        // The help is pictured between the button's pressed and released signals, as if it were
        // held down.
        Q_EMIT form.BHelp->pressed();
        ok &= save(prefix + QStringLiteral("8-statistic-help.png"), form.grab().toImage());
        Q_EMIT form.BHelp->released();
        form.Book->setCurrentIndex(3);
        form.BCodeClick();
        form.ECode->setText(QStringLiteral("ny"));
        ok &= save(prefix + QStringLiteral("9-new-code.png"), form.grab().toImage());
        // A big folder, caught while it is read: the progress bar at the foot of the page.
        form.BCloseCodeClick();
        form.Book->setCurrentIndex(6);
        form.setStatisticsFolder(big);
        bool caught = false;
        QTimer watch;
        watch.setInterval(20);
        // showStatistik() blocks this function, so the timer can fire only while the reading lets
        // events through. The first tick with a visible bar above zero takes the picture; `caught`
        // makes later ticks do nothing.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!caught && form.PReading->isVisible() && form.PReading->value() > 0) {
                caught = true;
                ok &= save(prefix + QStringLiteral("10-reading.png"), form.grab().toImage());
            }
        });
        watch.start();
        form.showStatistik();
        watch.stop();
        // A missed progress picture is only reported; `ok` and the exit code stay as they are.
        if (!caught) {
            std::fprintf(stderr, "the reading ended before its progress showed\n");
        }
    }
    // Detached before `messages` goes out of scope, since the hook was given its address.
    platform::MessageBox::installRecorder(nullptr);
    return ok ? 0 : 1;
}
