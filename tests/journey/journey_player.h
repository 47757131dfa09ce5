#pragma once

// A pupil at the keyboard: presses keys on whatever screen is in front, and reads only what that
// screen shows. Answers are worked out from the problem texts on the screen.

#include "app/game_app.h"
#include "common/language_rules.h"
#include "common/text_file.h"
#include "journey/answer_tables.h"
#include "platform/form.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "problem_solver.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace testsupport {

class JourneyPlayer {
public:
    explicit JourneyPlayer(game::GameSession& session) : session_(session) {}

    // The screen in front: the newest open form, or none.
    platform::Form* front() const {
        const QList<platform::Form*> open = session_.screen().openForms();
        return open.isEmpty() ? nullptr : open.last();
    }
    QString frontName() const {
        platform::Form* f = front();
        return f != nullptr ? f->objectName() : QString();
    }

    // The widget inside the game's window that has the keyboard; none when it is not in the
    // screen in front.
    QWidget* keyboardTarget() const {
        platform::Form* f = front();
        QWidget* focus = session_.screen().stage()->focusWidget();
        return f != nullptr && focus != nullptr && (focus == f || f->isAncestorOf(focus)) ? focus
                                                                                          : nullptr;
    }
    // Keys go to the game's window, as the keyboard's do; the window hands them to the widget
    // that has the focus inside it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&session_.screen(), key, modifiers);
    }
    void type(const QString& text) { QTest::keyClicks(&session_.screen(), text); }
    // A click of the mouse on the game's window where the widget shows (its middle unless told).
    void clickOn(QWidget* widget, QPoint at = QPoint(-1, -1)) {
        platform::VirtualScreen& screen = session_.screen();
        const QPoint local = at.x() < 0 ? widget->rect().center() : at;
        const QPoint onStage = widget->mapTo(screen.stage(), local);
        QTest::mouseClick(screen.viewport(), Qt::LeftButton, {},
                          screen.mapFromScene(QPointF(onStage)));
    }
    // The gold key cursor of the screen in front, when it shows.
    QWidget* keyCursor() const {
        platform::Form* f = front();
        if (f == nullptr) {
            return nullptr;
        }
        for (QWidget* w : f->findChildren<QWidget*>(QStringLiteral("KeyCursor"))) {
            if (w->isVisibleTo(f)) {
                return w;
            }
        }
        return nullptr;
    }
    // Whether the key cursor frames the middle of `target`.
    bool keyCursorOn(const QWidget* target) const {
        QWidget* cursor = keyCursor();
        platform::Form* f = front();
        return cursor != nullptr && target != nullptr && f != nullptr &&
               QRect(cursor->mapTo(f, QPoint()), cursor->size())
                   .contains(target->mapTo(f, target->rect().center()));
    }
    // The pupil without a mouse: the arrows take the gold frame to `target` (to its row, then
    // along it), then Return picks it, from the event loop, as a pick
    // may end the screen, which then waits. False when the screen shows no frame, the keyboard
    // is elsewhere or the frame cannot reach the target.
    bool pickByKeys(QWidget* target, Qt::Key pickKey = Qt::Key_Return) {
        platform::Form* f = front();
        if (f == nullptr || target == nullptr || keyboardTarget() == nullptr ||
            keyCursor() == nullptr) {
            return false;
        }
        for (int i = 0; i < 24 && !keyCursorOn(target); ++i) {
            const QPoint d = target->mapTo(f, target->rect().center()) -
                             keyCursor()->mapTo(f, keyCursor()->rect().center());
            // To the target's row first, then along it.
            press(std::abs(d.y()) > target->height() / 2
                      ? (d.y() < 0 ? Qt::Key_Up : Qt::Key_Down)
                      : (d.x() < 0 ? Qt::Key_Left : Qt::Key_Right));
            if (front() != f || keyCursor() == nullptr) {
                return false;
            }
        }
        if (!keyCursorOn(target)) {
            return false;
        }
        keepShotOfTheFrame(f->objectName());
        ++pendingPicks_;
        QTimer::singleShot(0, [this, pickKey] {
            press(pickKey);
            --pendingPicks_;
        });
        return true;
    }
    // With ZORVATH_SHOT_DIR set, the screen with its gold frame, once a screen, for review.
    void keepShotOfTheFrame(const QString& form) {
        const QString folder = qEnvironmentVariable("ZORVATH_SHOT_DIR");
        if (folder.isEmpty() || framesShot_.contains(form)) {
            return;
        }
        framesShot_.append(form);
        QDir().mkpath(folder);
        session_.screen().stage()->grab().save(folder + QStringLiteral("/keys-") + form +
                                               QStringLiteral(".png"));
    }
    // A pick by keys is on its way: the frame must not move before it lands.
    bool picking() const { return pendingPicks_ > 0; }

    // The visible label of the screen in front that shows exactly this text.
    QLabel* labelShowing(const QString& text) const {
        for (QLabel* l : visibleLabels()) {
            if (l->text() == text) {
                return l;
            }
        }
        return nullptr;
    }

    // The visible texts of the screen in front, in reading order (top to bottom, left to right).
    QList<QLabel*> visibleLabels() const {
        QList<QLabel*> labels;
        if (platform::Form* f = front()) {
            for (QLabel* l : f->findChildren<QLabel*>()) {
                if (l->isVisibleTo(f) && !l->text().isEmpty()) {
                    labels.append(l);
                }
            }
        }
        std::sort(labels.begin(), labels.end(), [this](QLabel* a, QLabel* b) {
            const QPoint pa = a->mapTo(front(), QPoint());
            const QPoint pb = b->mapTo(front(), QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return labels;
    }
    bool screenShows(const QString& text) const {
        for (QLabel* l : visibleLabels()) {
            if (l->text().contains(text)) {
                return true;
            }
        }
        if (platform::Form* f = front()) {
            for (QPlainTextEdit* memo : f->findChildren<QPlainTextEdit*>()) {
                if (memo->isVisibleTo(f) && memo->toPlainText().contains(text)) {
                    return true;
                }
            }
        }
        return false;
    }

    // What the pupil knows of the language the game speaks: its code, the lines of a text
    // entry (entry line 0 first), and the answers of its answer table, as a pupil who has read
    // the language's texts knows them. Nothing here is another language's.
    QString language() const { return session_.state().languageCode(); }
    QStringList entry(const QString& file, const QString& key) const {
        QStringList lines = session_.shell().texts().lookup(file, key);
        if (!lines.isEmpty()) {
            lines.removeFirst(); // the key line
        }
        return lines;
    }
    QString entryLine(const QString& file, const QString& key, int n) const {
        return common::entryLine(session_.shell().texts().lookup(file, key), n);
    }
    // The accepted answers of (type, sub-index) in the language; empty when it has none.
    QStringList answers(int type, int subIndex) const {
        QStringList accepted;
        for (const QString& a : game::AnswerTables::builtIn().lookup(language(), type, subIndex)) {
            if (a != QLatin1String("x")) {
                accepted.append(a);
            }
        }
        return accepted;
    }
    // The main answer of (type, sub-index); empty when the table has none.
    QString answer(int type, int subIndex) const {
        const QStringList accepted = answers(type, subIndex);
        return accepted.isEmpty() ? QString() : accepted.first();
    }
    // The text key the room in front was opened with.
    QString roomKey() const { return session_.state().RoomKey; }
    // Whether a visible label or memo of the screen in front holds entry line n of the entry
    // (the line trimmed; an empty line is never shown).
    bool showsLine(const QString& file, const QString& key, int n) const {
        const QString line = entryLine(file, key, n).trimmed();
        return !line.isEmpty() && screenShows(line);
    }

    // The problem in the same row as the answer field that has the focus.
    QString problemBesideFocus() const {
        QWidget* field = keyboardTarget();
        platform::Form* f = front();
        // No answer yet while the keyboard is not in the screen in front.
        if (field == nullptr || f == nullptr || !f->isAncestorOf(field)) {
            return {};
        }
        const QRect at(field->mapTo(f, QPoint()), field->size());
        QString best;
        int bestDistance = 1 << 30;
        // A sum ends in "=" (an estimate in "^"); an equation has its "=" inside.
        static const QRegularExpression problemShape(QStringLiteral(R"([=^])"));
        for (QLabel* l : visibleLabels()) {
            const QRect r(l->mapTo(f, QPoint()), l->size());
            if (!problemShape.match(l->text()).hasMatch() ||
                std::abs(r.center().y() - at.center().y()) > 12 || r.right() > at.left() + 4) {
                continue;
            }
            const int distance = at.left() - r.right();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = l->text();
            }
        }
        return best;
    }

    // The answer to a problem text, worked out here.
    static QString solve(const QString& shown) { return solveProblem(shown); }

    // The answer to a problem of the room in front as a pupil of the game's language reads it:
    // the percent problems in the language's own words ("30 % af 50 =", "20 % 50:stä =", "20 af
    // 50 =", the Finnish "20 / 50 =" of the what-percent room), every other problem without a
    // word. Empty when the problem shows a word the language does not write there.
    QString solveInLanguage(const QString& shown) const {
        const common::LanguageRules& rules = common::languageRules(language());
        const auto word = [](const QString& w) {
            const QString t = w.trimmed();
            return t.isEmpty() ? QString()
                               : QRegularExpression::escape(t) + QStringLiteral(R"(\s*)");
        };
        const QRegularExpression percentOf(QStringLiteral(R"(^\s*(\d+)\s*%\s*)") +
                                           word(rules.percentOfWord) +
                                           QStringLiteral(R"((\d+)(\S*)\s*=\s*$)"));
        if (const auto m = percentOf.match(shown); m.hasMatch()) {
            const int base = m.captured(2).toInt();
            if (m.captured(3) != rules.percentBaseEnd(base)) {
                return {};
            }
            return solveProblem(m.captured(1) + QStringLiteral(" % of ") + m.captured(2) +
                                QStringLiteral(" ="));
        }
        const QRegularExpression whatPercent(QStringLiteral(R"(^\s*(\d+)\s*)") +
                                             word(rules.percentWhatWord) +
                                             QStringLiteral(R"((\d+)\s*=\s*$)"));
        if (roomKey() == QLatin1String("RTproc")) {
            const auto m = whatPercent.match(shown);
            return m.hasMatch() ? solveProblem(m.captured(1) + QStringLiteral(" of ") +
                                               m.captured(2) + QStringLiteral(" ="))
                                : QString();
        }
        for (const QChar c : shown) {
            if (c.isLetter() && c != QLatin1Char('x')) {
                return {};
            }
        }
        return solveProblem(shown);
    }

    // Answers the row whose field has the focus; `right` false types a wrong answer.
    bool answerRow(bool right) {
        const QString problem = problemBesideFocus();
        const QString answer = solveInLanguage(problem);
        if (answer.isEmpty()) {
            return false;
        }
        type(right ? answer : answer + QStringLiteral("1"));
        press(Qt::Key_Return);
        return true;
    }

    // The pupil's actions run as a script of steps, driven by a timer: screens wait in loops of
    // their own (modal screens, waits), and a timer keeps running inside them all.
    using Step = std::function<bool()>; // true when the step is done; it is called again until then

    void then(const QString& what, Step step, int timeoutMs = 20000) {
        steps_.push_back({what, std::move(step), timeoutMs});
    }
    void thenWaitFor(const QString& name, int timeoutMs = 20000) {
        then(
            QStringLiteral("wait for ") + name, [this, name] { return frontName() == name; },
            timeoutMs);
    }
    void thenPress(Qt::Key key) {
        then(QStringLiteral("press a key"), [this, key] {
            press(key);
            return true;
        });
    }
    void thenCheck(const QString& what, std::function<bool()> condition) {
        then(what, [this, what, condition] {
            if (!condition()) {
                fail(QStringLiteral("check failed: ") + what);
            }
            return true;
        });
    }

    void start() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start();
    }
    bool finished() const { return done_; }
    // Ends the script at once with a reason, as a failed check does.
    void stop(const QString& why) { fail(why); }
    QString error() const { return error_; }

private:
    struct Pending {
        QString what;
        Step step;
        int timeoutMs;
    };

    void fail(const QString& why) {
        error_ = why + QStringLiteral(" (screen in front: ") + frontName() + QLatin1Char(')');
        qWarning("JOURNEY FAIL: %s", qPrintable(error_));
        steps_.clear();
        done_ = true;
        // Close every screen so the loops they run end and the test can report. A closed screen
        // may lead the game on to the next one (a results screen, a rules card), which waits in
        // a loop of its own as well: those are closed as they come, until nothing more comes.
        abandoning_ = true;
        quietTicks_ = 0;
        abandonTicks_ = 0;
        closeFrontScreens();
    }
    void closeFrontScreens() {
        for (int i = 0; i < 20 && front() != nullptr; ++i) {
            front()->close();
        }
    }
    void abandonTick() {
        if (front() != nullptr) {
            quietTicks_ = 0;
            closeFrontScreens();
        }
        // Some 0.2 s without a screen, or 5 s in all, and the game is left as it stands.
        if (++quietTicks_ > 40 || ++abandonTicks_ > 1000) {
            abandoning_ = false;
            timer_.stop();
        }
    }
    void finish() {
        timer_.stop();
        done_ = true;
    }
    void tick() {
        if (abandoning_) {
            abandonTick();
            return;
        }
        if (busy_ || done_) {
            return;
        }
        if (steps_.empty()) {
            finish();
            return;
        }
        busy_ = true;
        Pending& current = steps_.front();
        const QString what = current.what;
        const bool stepDone = current.step();
        busy_ = false;
        if (done_) {
            return;
        }
        if (stepDone) {
            if (!steps_.empty()) {
                steps_.pop_front();
            }
            clock_.restart();
        } else if (clock_.elapsed() > current.timeoutMs) {
            fail(QStringLiteral("timed out: ") + what);
        }
    }

    game::GameSession& session_;
    int pendingPicks_ = 0;
    QStringList framesShot_;
    std::deque<Pending> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool busy_ = false;
    bool done_ = false;
    bool abandoning_ = false;
    int quietTicks_ = 0;
    int abandonTicks_ = 0;
    QString error_;
};

} // namespace testsupport
