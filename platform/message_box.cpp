/*
 * Shows messages and yes/no questions to the player, or hands them to a recorder when one is
 * installed. Each call that shows something looks at the recorder first, then at whether a
 * QApplication exists, and opens a modal box only after both checks. The recorder is one pointer
 * shared by the whole process.
 */
#include "message_box.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

namespace platform {

namespace {
// Not owned: whoever installs a recorder keeps it alive until it is replaced or set to null.
MessageBox::Recorder* gRecorder = nullptr;
const QString kTitle = QStringLiteral("Zorvath");
} // namespace

void MessageBox::information(const QString& text, QWidget* parent) {
    if (gRecorder != nullptr) {
        gRecorder->information(text);
        return;
    }
    // Widgets need a QApplication; with a plain QCoreApplication, or none, the text goes to the
    // log.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        qWarning("%s", qPrintable(text));
        return;
    }
    QMessageBox::information(parent, kTitle, text, QMessageBox::Ok);
}

void MessageBox::informationIfAny(const QString& text, QWidget* parent) {
    if (!text.isEmpty()) {
        information(text, parent);
    }
}

void MessageBox::informationInLook(const QString& text, QWidget* parent, const QFont& font) {
    // Both cases without a box are left to `information`, which drops the font.
    if (gRecorder != nullptr || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        information(text, parent);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, parent);
    box.setFont(font);
    box.setStyleSheet(QStringLiteral(
        "QMessageBox { background: rgb(30,20,12); border: 3px solid rgb(233,165,22); }"
        "QLabel { color: rgb(233,165,22); padding: 12px; }"
        "QPushButton { color: rgb(233,165,22); background: rgb(70,45,22); min-width: 90px;"
        " font-size: 20px; font-weight: bold;"
        " padding: 6px 14px; border: 2px solid rgb(233,165,22); border-radius: 6px; }"
        "QPushButton:focus { background: rgb(110,72,30); }"));
    box.exec();
}

bool MessageBox::question(const QString& text, QWidget* parent) {
    if (gRecorder != nullptr) {
        return gRecorder->question(text);
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // Nobody can be asked, so the answer is no.
        return false;
    }
    // Closing the box without choosing Yes also counts as no.
    return QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void MessageBox::installRecorder(Recorder* recorder) {
    gRecorder = recorder;
}

MessageBox::Recorder* MessageBox::recorder() {
    return gRecorder;
}

} // namespace platform
