#pragma once

#include "common/record_files.h"
#include "common/settings_record.h"
#include "common/windows1252.h"
#include "manager/manager_form.h"
#include "manager/manager_rules.h"
#include "zorvath_test_settings.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace mtest {

// The shipped "manager.txt" of a language, as the installation holds it: Windows-1252 with CR LF.
inline QByteArray installedManagerText(const QString& language) {
    const QString source = QFINDTESTDATA(QStringLiteral("../../data/text/") + language +
                                         QStringLiteral("/manager.txt"));
    QFile file(source);
    if (source.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qFatal("missing manager text source for %s", qPrintable(language));
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const auto bytes = common::windows1252::encode(text);
    if (!bytes) {
        qFatal("manager text of %s has a character outside Windows-1252", qPrintable(language));
    }
    return *bytes;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder laid out as the game's installation: the programs' folder, text/<lang>/ below it.
class Installation {
public:
    Installation() {
        if (!dir_.isValid()) {
            qFatal("no temporary folder");
        }
    }
    QString folder() const { return manager::asFolder(dir_.path()); }
    QString settingsPath() const { return folder() + common::settingsFileName(); }
    // Puts "manager.txt" of the languages under root/text/<lang>/.
    void addTexts(const QStringList& languages, QString root = {}) const {
        if (root.isEmpty()) {
            root = folder();
        }
        for (const QString& language : languages) {
            writeFile(manager::asFolder(root) + QStringLiteral("text/") + language +
                          QStringLiteral("/manager.txt"),
                      installedManagerText(language));
        }
    }
    void writeSettings(const common::SettingsRecord& settings) const {
        if (!common::WriteSettingsFile(settingsPath(), settings)) {
            qFatal("cannot write the settings file");
        }
    }
    common::SettingsRecord readSettings() const {
        common::SettingsRecord settings;
        common::ReadSettingsFile(settingsPath(), settings);
        return settings;
    }

private:
    QTemporaryDir dir_;
};

// Services of a machine without a disc, whose current folder is the program folder.
inline manager::ManagerServices servicesFor(const QString& currentFolder,
                                            const QString& disc = {}) {
    manager::ManagerServices services;
    services.firstCdRom = [disc] { return disc; };
    services.currentFolder = [currentFolder] { return currentFolder; };
    return services;
}

inline std::unique_ptr<manager::TFManager> openManager(const Installation& installation,
                                                       const QString& disc = {}) {
    auto form = std::make_unique<manager::TFManager>(installation.folder(),
                                                     servicesFor(installation.folder(), disc));
    form->resize(1024, 740);
    form->show();
    return form;
}

// Types a code as the keyboard does; characters beyond ASCII (which the test keyboard has not)
// are put in directly.
inline void typeCode(QLineEdit* box, const QString& code) {
    box->clear();
    bool ascii = true;
    for (QChar c : code) {
        ascii = ascii && c.unicode() < 128;
    }
    if (ascii) {
        QTest::keyClicks(box, code);
    } else {
        box->setText(code);
    }
}

inline void unlockWithMaster(manager::TFManager& form) {
    typeCode(form.ECode, QStringLiteral(ZORVATH_MASTER_CODE));
    QTest::keyClick(form.ECode, Qt::Key_Return);
}

// The manager opened and unlocked: the pupils' files are read once the code is accepted.
inline std::unique_ptr<manager::TFManager> openUnlocked(const Installation& installation) {
    auto form = openManager(installation);
    unlockWithMaster(*form);
    return form;
}

// Presses and releases the Save button as a mouse does.
inline void pressSave(manager::TFManager& form) {
    QTest::mouseClick(form.BSpara, Qt::LeftButton);
}

} // namespace mtest
