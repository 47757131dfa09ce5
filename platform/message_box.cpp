/*
 * Sends messages and yes/no questions to an installed recorder, or else to a modal Qt box. Both
 * calls ask for the recorder first, so with one installed no window opens.
 */
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
MessageBox::Recorder* gRecorder = nullptr;
const QString kTitle = QStringLiteral("Zorvath");
} // namespace

void MessageBox::information(const QString& text, QWidget* parent) {
    if (gRecorder != nullptr) {
        gRecorder->information(text);
        return;
    }
    // Widgets need a QApplication; without one the text goes to the log.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        qWarning("%s", qPrintable(text));
        return;
    }
    QMessageBox::information(parent, kTitle, text, QMessageBox::Ok);
}

bool MessageBox::question(const QString& text, QWidget* parent) {
    if (gRecorder != nullptr) {
        return gRecorder->question(text);
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // Nobody can be asked, so the answer counts as no.
        return false;
    }
    // Closing the box without choosing also gives false.
    return QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void MessageBox::installRecorder(Recorder* recorder) {
    // The recorder is not owned here: it must outlive its use, and null brings the boxes back.
    gRecorder = recorder;
}

MessageBox::Recorder* MessageBox::recorder() {
    return gRecorder;
}

} // namespace platform
