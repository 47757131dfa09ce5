#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QWidget;

namespace platform {

// One copy of the game per user: the first copy listens under a name derived from
// "Vedoza ser dig" and the user; a later copy asks it to come to the front and then ends.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Role { First, Second, Failed };

    explicit SingleInstanceGuard(QString baseName = QStringLiteral("Vedoza ser dig"),
                                 QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // Becomes the first copy, or tells the running first copy to come to the front.
    Role claim();
    Role role() const { return role_; }
    QString serverName() const { return serverName_; }

    // Restores a minimised window and brings it to the front.
    static void bringToFront(QWidget* window);

Q_SIGNALS:
    void activationRequested();

private:
    bool askRunningCopy(int timeoutMs);
    QString serverName_;
    Role role_ = Role::Failed;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
