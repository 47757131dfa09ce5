// The access-code panel of the manager.
#include "common/record_files.h"
#include "manager_form.h"
#include "manager_rules.h"
#include "platform/message_box.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace manager {

// The enabled state of Book is the lock itself; there is no separate flag. Whatever enables or
// disables Book therefore changes this answer too.
bool TFManager::locked() const {
    return !Book->isEnabled();
}

void TFManager::setBottomBarEnabled(bool on) {
    BPrint->setEnabled(on);
    BSpara->setEnabled(on);
}

// Asks for the code if one is stored, otherwise has a first one chosen through newCode. The
// settings must have been read before, or a stored code would be taken for none; FormShow
// therefore calls this near its end.
void TFManager::startCodePanel() {
    Book->setEnabled(false);
    setBottomBarEnabled(false);
    PCode->show();
    PCode->raise();
    if (!Settings.accessCode().isEmpty()) {
        LCodeHeading->setText(codeHeading_.isEmpty() ? QStringLiteral("Access code")
                                                     : codeHeading_);
        BOkCode->show();
        ECode->clear();
        ECode->setFocus();
    } else {
        newCode();
    }
    placePanels();
}

void TFManager::newCode() {
    Book->setEnabled(false);
    setBottomBarEnabled(false);
    PCode->show();
    PCode->raise();
    LRepeat->show();
    ERepeat->show();
    BSetCode->show();
    LCodeHeading->setText(newCodeHeading_.isEmpty() ? QStringLiteral("Choose a new access code")
                                                    : newCodeHeading_);
    // The stored code is never put on screen; the new one is typed twice, both boxes masked.
    ECode->clear();
    ERepeat->clear();
    ECode->setFocus();
}

// newCode disables Book, so the close button is shown as the way back for a user who does not want
// to change the code after all.
void TFManager::BCodeClick() {
    newCode();
    BOkCode->hide();
    BCloseCode->show();
    placePanels();
}

void TFManager::hideCodePanel() {
    ECode->clear();
    ERepeat->clear();
    LCodeWrong->hide();
    PCode->hide();
}

void TFManager::unlock() {
    Book->setEnabled(true);
    Book->setCurrentIndex(0);
    hideCodePanel();
    setBottomBarEnabled(true);
    EKeySensor->setFocus();
    showStatisticsOnce();
}

void TFManager::ECodeKeyDown() {
    if (accessCodeIsRight(ECode->text(), Settings.accessCode())) {
        unlock();
        return;
    }
    if (ERepeat->isVisible()) {
        ERepeat->setFocus();
        return;
    }
    // Said on the panel itself: a box to click away would hide the code box.
    LCodeWrong->setText(message(WrongCode));
    LCodeWrong->show();
    ECode->selectAll();
    placePanels();
}

void TFManager::BOkCodeMouseUp() {
    ECodeKeyDown();
}

void TFManager::codesDisagree() {
    if (texts_.find(QStringLiteral("LTpanelcode")) && !texts_.line(4).isEmpty()) {
        platform::MessageBox::information(texts_.line(4), this);
    } else {
        platform::MessageBox::information(QStringLiteral("The two codes are not the same!"), this);
    }
    ECode->setFocus();
}

void TFManager::ERepeatKeyDown() {
    if (ERepeat->text().isEmpty()) {
        ECode->setFocus();
        return;
    }
    // A mistyped repetition would lock the teacher out: only two equal codes are taken.
    if (ERepeat->text() != ECode->text()) {
        codesDisagree();
        return;
    }
    // In memory only: the file changes through the panel's Save or the manager's Save.
    if (Settings.setAccessCode(storedFormOfNewCode(ERepeat->text())) == common::TextFit::Refused) {
        platform::MessageBox::information(message(CodeCharacters), this);
    }
}

void TFManager::BSetCodeClick() {
    const QString code = ECode->text();
    if (code.isEmpty() || code != ERepeat->text()) {
        codesDisagree();
        return;
    }
    const QString previous = Settings.accessCode();
    if (Settings.setAccessCode(storedFormOfNewCode(code)) == common::TextFit::Refused) {
        platform::MessageBox::information(message(CodeCharacters), this);
        ECode->setFocus();
        return;
    }
    const QStringList problems = kopplaVariabler();
    if (!problems.isEmpty()) {
        platform::MessageBox::information(problems.join(QLatin1Char('\n')), this);
    }
    // A new code counts only once it is in the file: one that was never written would lock the
    // teacher out next time, or leave the manager open to anyone.
    if (!writeAndReadBackSettings()) {
        Settings.setAccessCode(previous);
        ECode->setFocus();
        return;
    }
    hideCodePanel();
    Book->setEnabled(true);
    setBottomBarEnabled(true);
    EKeySensor->setFocus();
    showStatisticsOnce();
}

void TFManager::BCloseCodeClick() {
    hideCodePanel();
    Book->setEnabled(true);
    setBottomBarEnabled(true);
}

} // namespace manager
