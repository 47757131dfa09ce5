#pragma once

#include "platform/form.h"
#include "platform/picture_button.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace game {

class Shell;

// A label that is a link: red, underlined, a hand cursor; a click opens its address.
class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget* parent = nullptr);
    void setURL(const QString& url);
    QString URL() const { return url_; }

signals:
    void opened(const QString& url);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString url_;
};

// The info screen: the game's title, version, school, the maker's web address and the long text.
class TFInfo : public platform::Form {
    Q_OBJECT
public:
    explicit TFInfo(Shell& shell);

    void run();
    void takeTexts();
    // The caption "Internet:" and the link, or neither when the address is empty.
    void showMakerAddress(const QString& address);

    QLabel* LProdName = nullptr;
    QLabel* LVers = nullptr;
    QLabel* LVer = nullptr;
    QLabel* LSkola = nullptr;
    QLabel* LInternet = nullptr;
    TURLLabel* URLLabel = nullptr;
    platform::PictureButton* AButton1 = nullptr;
    QPlainTextEdit* MFakta = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    Shell& shell_;
};

// Where the maker's web site is (a setting of the build); empty when the build gives none.
QString makerAddress();

} // namespace game
