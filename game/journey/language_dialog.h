#pragma once

#include "platform/form.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace game {

class Shell;

// The language dialog: ten languages, two speech samples and a close button.
class TFLang : public platform::Form {
    Q_OBJECT
public:
    explicit TFLang(Shell& shell);

    // Shows the dialog until it is closed.
    void run();
    // The checked language becomes the game's, and every text is read again in it.
    void setNewLanguage();
    // The dialog's own texts from "RTlanguage".
    void takeTexts();

    QLabel* LNamn = nullptr;
    std::array<QRadioButton*, 10> radios{};
    QPushButton* BTest1 = nullptr;
    QPushButton* BTest2 = nullptr;
    QPushButton* BClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void FormClose() override;

private:
    void place();
    void playSample(const QString& name);

    Shell& shell_;
};

// True when the text folder of a language is there (under the resource root or the current folder).
bool languageFolderExists(const QString& resourceRoot, const QString& code);

} // namespace game
