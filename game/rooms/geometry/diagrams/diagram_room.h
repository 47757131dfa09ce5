#pragma once

#include "diagram_rules.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <memory>

class QLabel;
class QFrame;
class QPlainTextEdit;

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace game {

class AnswerBox;
class ContinueBox;
class TaskSeries;

// The diagrams room: a chart of four values and four or five questions about it.
class TFDiag : public RoomForm {
    Q_OBJECT
public:
    TFDiag(RoomServices& services, const RoomEntry& entry);
    ~TFDiag() override;

    static TFDiag* open(RoomServices& services, const RoomEntry& entry);

    QChartView* Chart = nullptr; // Chart1 (bars), Chart2 (pie) or Chart3 (line), by the key
    QPlainTextEdit* MFakta = nullptr;
    QLabel* IBild = nullptr;
    std::array<QFrame*, 5> Panels{}; // Panel1..Panel5
    std::array<QLabel*, 5> Images{}; // Image1..Image5
    QLabel* LSvar = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;

    const diagrams::DiagramRound& round() const { return *round_; }

protected:
    void start() override;
    void roomClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextTask();
    void AGraf();
    void ESvarKeyDown(int virtualKey);
    void judge();
    void leave();

    diagrams::Chart chart_ = diagrams::Chart::Bar;
    std::unique_ptr<diagrams::DiagramRound> round_;
    TaskSeries* tasks_ = nullptr;
    QPixmap rightMark_;
    QPixmap wrongMark_;
};

} // namespace game
