#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QWidget;

namespace platform {

// The one place that shows messages: information boxes with one OK button, and yes/no questions.
class MessageBox {
public:
    // Receives every message instead of the screen while installed (tests).
    class Recorder {
    public:
        virtual ~Recorder() = default;
        virtual void information(const QString& text) = 0;
        // The answer the recorder gives to a yes/no question.
        virtual bool question(const QString& text) = 0;
    };

    static void information(const QString& text, QWidget* parent = nullptr);
    // Shows `text` when there is one (a reader's message is empty when all went well).
    static void informationIfAny(const QString& text, QWidget* parent = nullptr);
    // The same box in a game screen's look: dark ground, gold rim and words in `font`.
    static void informationInLook(const QString& text, QWidget* parent, const QFont& font);
    static bool question(const QString& text, QWidget* parent = nullptr);

    static void installRecorder(Recorder* recorder);
    static Recorder* recorder();
};

} // namespace platform
