#pragma once

#include "journey_rules.h"
#include "platform/form.h"

#include <QLabel>
#include <QStringList>
#include <array>

namespace game {

class Shell;

// What the rules and the help card share: a full-screen card with a picture and 16 lines.
class TFCard : public platform::Form {
    Q_OBJECT
public:
    TFCard(Shell& shell, bool help);

    // lesInTexter: the card's text file in the current language (program folder first).
    void lesInTexter();
    // Fills the labels for a room key (and sets or clears RoomTitle).
    void fill(const QString& key);
    // Shows the card and returns when it has closed.
    void showCard();

    QLabel* Image1 = nullptr;
    std::array<QLabel*, kCardLabels> labels{};
    QStringList lines; // MRules or MHelp

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void FormClose() override;

private:
    Shell& shell_;
    bool help_;
};

// The rules card: the room's title and rules before it starts and on F2.
class TFRules : public TFCard {
    Q_OBJECT
public:
    explicit TFRules(Shell& shell) : TFCard(shell, false) {
        setObjectName(QStringLiteral("FRules"));
    }
    const QStringList& MRules() const { return lines; }
};

// The help card: help for the room now running (F1).
class TFHelp : public TFCard {
    Q_OBJECT
public:
    explicit TFHelp(Shell& shell) : TFCard(shell, true) { setObjectName(QStringLiteral("FHelp")); }
    const QStringList& MHelp() const { return lines; }
};

} // namespace game
