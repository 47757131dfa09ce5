/*
 * Decides over a local socket whether this process is the first copy for its user. claim() first
 * tries to reach a listener as a client; if that works this copy is the second, otherwise it
 * starts listening itself. From then on the event loop delivers requests, each of which raises
 * activationRequested() and is answered.
 */
#include "single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace platform {

namespace {
const QByteArray kActivate = "activate\n";
const QByteArray kDone = "done\n";

QString userName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) {
        name = qEnvironmentVariable("USERNAME");
    }
    return name;
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(QString baseName, QObject* parent) : QObject(parent) {
    // A hash keeps the socket name short and free of blanks and path characters.
    const QByteArray key = (baseName + QLatin1Char('|') + userName()).toUtf8();
    // The user is part of the hashed key, so different users get different names. The same inputs
    // must give the same name in every copy, or the copies would not find each other.
    serverName_ = QStringLiteral("zorvath-") +
                  QString::fromLatin1(
                      QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

// Each of the three waits may take the full timeout, so a silent first copy can hold the caller
// for about three times timeoutMs.
bool SingleInstanceGuard::askRunningCopy(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(kActivate);
    socket.waitForBytesWritten(timeoutMs);
    // The answer says the first copy has come to the front; without one it still runs.
    socket.waitForReadyRead(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

SingleInstanceGuard::Role SingleInstanceGuard::claim() {
    if (askRunningCopy(1000)) {
        role_ = Role::Second;
        return role_;
    }
    server_ = std::make_unique<QLocalServer>();
    // Must be set before listen(), which creates the socket with access for this user only.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        // A socket left behind by a copy that crashed: nobody answered on it, so take it over.
        QLocalServer::removeServer(serverName_);
        if (!server_->listen(serverName_)) {
            server_.reset();
            role_ = Role::Failed;
            return role_;
        }
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            // The peer deletes itself once the other side hangs up.
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->readAll().contains("activate")) {
                    return;
                }
                // Emitted before the answer is written, so directly connected slots have finished
                // by the time the other copy reads "done".
                Q_EMIT activationRequested();
                peer->write(kDone);
                peer->flush();
            });
        }
    });
    role_ = Role::First;
    return role_;
}

void SingleInstanceGuard::bringToFront(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    if (window->isMinimized()) {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->showNormal();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace platform
