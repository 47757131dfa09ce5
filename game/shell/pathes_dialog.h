#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class DriveBox;
class FolderList;
} // namespace platform

namespace game {

struct GameState;

// The resource-path dialog: shown at start when the language's text folder cannot be found.
class TFPathes : public QDialog {
    Q_OBJECT
public:
    explicit TFPathes(GameState& state, QWidget* parent = nullptr);

    // "Try to start!": closes when the folder in the edit box holds the texts.
    void BTryClick();
    // "Exit": gives up the start.
    void BExitClick();

    QLabel* LInstalled;
    QLabel* LNotOnPath;
    QLabel* LPath;
    QLabel* LSearch;
    QLabel* LManager;
    QLabel* LNewInstall;
    QPlainTextEdit* MSide;
    platform::DriveBox* DriveBox;
    platform::FolderList* FolderList;
    QLabel* LNewPath;
    QLineEdit* EPath;
    QPushButton* BTry;
    QPushButton* BExit;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    GameState& state_;
    bool decided_ = false;
};

} // namespace game
