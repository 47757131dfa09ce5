#pragma once

#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// A game with its program folder and resource root in temporary folders, its virtual screen,
// the shell and (on request) the main form; messages are recorded, waits run fast.
struct ShellFixture {
    QTemporaryDir programDir;
    QTemporaryDir rootDir;
    RecordedMessages messages;
    game::GameState state;
    game::TFUsual texts{state};
    // Waits run fast: 1000 times real time.
    platform::Timing timing{1000};
    platform::VirtualScreen screen{timing};
    std::unique_ptr<game::Shell> shell;
    std::unique_ptr<game::TFMain> main;
    // Counts terminate requests, so a test can check for them while its process runs on.
    int terminated = 0;

    ShellFixture() {
        state.ProgramFolder = programDir.path() + QLatin1Char('/');
        state.ResourceRoot = rootDir.path() + QLatin1Char('/');
        state.Settings = common::SettingsRecord::gameDefaults(state.ProgramFolder);
        state.Settings.setLanguageCode(QStringLiteral("eng"));
        shell = std::make_unique<game::Shell>(state, texts, screen);
        shell->setTerminate([this] { ++terminated; });
    }
    ~ShellFixture() {
        main.reset();
        shell.reset();
        // The clock service goes back to real time with the fixture.
        timing.setSpeed(1);
    }
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    // A second call replaces the form, and references from the first then dangle.
    game::TFMain& withMain() {
        main = std::make_unique<game::TFMain>(*shell);
        return *main;
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
    }
    // A picture of one colour in the given format ("BMP", "JPG").
    static void writePicture(const QString& path, QColor colour, const char* format,
                             QSize size = {8, 6}) {
        QDir().mkpath(QFileInfo(path).path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path, format, 95);
    }
    QString inProgram(const QString& relative) const { return state.ProgramFolder + relative; }
    QString inRoot(const QString& relative) const { return state.ResourceRoot + relative; }
};

} // namespace testsupport
