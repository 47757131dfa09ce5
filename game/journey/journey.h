#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace game {

class Shell;
class TFRules;
class TFHelp;
class TFResult;
class TFKarta;
class TFRep;
class TFFinal;

// The journey's screens plugged into the shell: the resident cards, results and map, and the
// services rooms call (movies, rope ladders, the finals). One per shell, its child.
class Journey : public QObject {
    Q_OBJECT
public:
    explicit Journey(Shell& shell);
    ~Journey() override;

    // The journey of a shell (none before installJourneyScreens).
    static Journey* of(Shell& shell);

    Shell& shell() { return shell_; }

    // Rules card (also sets RoomTitle), help card, info screen, map, language dialog.
    void ShowRules(const QString& key);
    void ShowHelp(const QString& key);
    void ShowInfo();
    void ShowMap();
    void ShowLanguageChoice();
    // The texts of the rules and help cards and of the panel, again in the current language.
    void reloadTexts();

    // Movie screen: name, title and sound cut to 50; size 2 is the reduced screen.
    void PlayMovie(const QString& name, const QString& title, const QString& sound, int size);
    void ShowRopeLadders();
    void LadderAward();
    bool ropeLadderScreenVisible() const;
    // Gives the keys back to the screen in front after a screen of the journey has closed.
    void focusBack();

    void VictoryFinal();
    void MummyFinal();
    // Says goodbye, releases the fonts and ends the program.
    void GameEnd();

    TFRules* FRules = nullptr;
    TFHelp* FHelp = nullptr;
    TFResult* FResult = nullptr;
    TFKarta* FKarta = nullptr;
    QPointer<TFRep> FRep;
    QPointer<TFFinal> FFinal;

signals:
    // The language was changed: every open screen takes its texts again.
    void languageChanged();

private:
    Shell& shell_;
    bool finalRunning_ = false;
};

// Creates the journey of a shell and fills its screen openers.
Journey& installJourneyScreens(Shell& shell);

} // namespace game
