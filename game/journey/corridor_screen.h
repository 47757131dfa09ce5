#pragma once

#include "answer_tables.h"
#include "corridor_rules.h"
#include "platform/form.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

class QPlainTextEdit;

namespace platform {
class MediaBox;
}

namespace game {

class AnswerBox;
class Shell;

// A corridor between two rooms: a picture, a spoken riddle and two question lines, answered by
// a typed word, a click in the picture or five darts.
class TFKorr : public platform::Form {
    Q_OBJECT
public:
    TFKorr(Shell& shell, const CorridorRow& row);
    ~TFKorr() override;

    // The corridor's entry: the form in front, its texts and picture, the riddle spoken.
    static TFKorr* open(Shell& shell, const QString& key);

    QLabel* LRumsNamn = nullptr;
    platform::MediaBox* MB1 = nullptr;
    QLabel* LQuest = nullptr;
    QLabel* LQuest2 = nullptr;
    AnswerBox* ESvar = nullptr;
    QLabel* LSvar = nullptr;
    QLabel* LBetyg = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer Timer1;

    const CorridorRow& row() const { return row_; }
    const AnswerSlots& accepted() const { return accepted_; }
    bool finished() const { return finished_; }
    int slideIndex() const { return slide_; }
    const DartGame& darts() const { return darts_; }

    void rett();
    void fel(const QString& answer);
    void leave();
    void bildSpel();
    void Timer1Timer();
    void treff(QPoint click);
    void MB1MouseDown(QPoint click);

    bool globalKey(const QKeyEvent& event) override;

protected:
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void checkAnswer();
    void playRiddle();
    void loadGrades();
    QString line(int n) const;
    QString key() const { return QString::fromLatin1(row_.key); }
    bool is(const char* key) const;

    Shell& shell_;
    CorridorRow row_;
    QStringList entry_;
    AnswerSlots accepted_{};
    QString rightText_;
    QString wrongText_;
    bool finished_ = false;
    bool leaving_ = false;
    int slide_ = 0;
    DartGame darts_;
    QPixmap board_;
};

// Puts the corridors into the shell's table of screens.
void registerCorridors(Shell& shell);
// The corridors, the intro story and the save and load dialog, all at once.
void installCorridorScreens(Shell& shell);

} // namespace game
