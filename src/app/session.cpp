// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace vantorel {

namespace {

// -- Whether a display server answers -------------------------------------

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Connects and hangs up at once: the server sees a client that left.
bool answers(const sockaddr* address, socklen_t length) {
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, address, length) == 0;
    ::close(fd);
    return connected;
}

// A Unix socket by its path, or in the abstract namespace.
bool unixSocketAnswers(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               path.size() + (abstract ? 0 : 1));
    return answers(reinterpret_cast<const sockaddr*>(&address), length);
}

bool tcpAnswers(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool any = false;
    for (const addrinfo* a = found; a != nullptr && !any; a = a->ai_next)
        any = answers(a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return any;
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or gives its path.
bool waylandAnswers(const std::string& name) {
    if (!environment("WAYLAND_SOCKET").empty())
        return true; // a connection handed over by the compositor itself
    if (!name.empty() && name.front() == '/')
        return unixSocketAnswers(name, false);
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && unixSocketAnswers(runtime + "/" + name, false);
}

// DISPLAY is [protocol/][host]:number[.screen]: a local server listens on
// /tmp/.X11-unix/X<number> (also in the abstract namespace), a remote one
// on TCP port 6000 + number.
bool xServerAnswers(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos || colon + 1 >= display.size())
        return false;
    std::string host = display.substr(0, colon);
    std::string protocol;
    if (const std::size_t slash = host.find('/'); slash != std::string::npos) {
        protocol = host.substr(0, slash);
        host = host.substr(slash + 1);
    }
    char* end = nullptr;
    const long number = std::strtol(display.c_str() + colon + 1, &end, 10);
    if (end == display.c_str() + colon + 1 || number < 0 || number > 65535 - 6000)
        return false;
    if (host.empty() || host == "unix" || protocol == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return unixSocketAnswers(path, true) || unixSocketAnswers(path, false);
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return tcpAnswers(host, 6000 + static_cast<int>(number));
}

// -- Qt's messages while the platform opens -------------------------------

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

const char* orNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

std::mutex heldLock;
QtMessageHandler previousHandler = nullptr;

std::vector<HeldMessage>& held() {
    static std::vector<HeldMessage> messages;
    return messages;
}

// Passes the held messages on, in their order, and forgets them.
void passHeldMessages() {
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& m : held()) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function),
                                         orNull(m.category));
        previousHandler(m.type, context, m.text);
    }
    held().clear();
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        // Qt found no platform it could open and is about to abort.
        const std::string missing = missingSessionMessage();
        if (missing.empty()) {
            passHeldMessages();
            previousHandler(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", missing.c_str());
        }
        std::fflush(stderr);
        ::_exit(1);
    }
    if (type == QtFatalMsg) {
        passHeldMessages();
        previousHandler(type, context, text);
        return; // Qt aborts as it always does
    }
    const std::lock_guard lock(heldLock);
    held().push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                      QByteArray(context.category), text});
}

} // namespace

std::string missingSessionMessage() {
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const std::string x = environment("DISPLAY");
    // Qt tries Wayland where WAYLAND_DISPLAY is set or the session says it
    // is a Wayland one; without the name, a client looks for "wayland-0".
    const bool waylandSession = environment("XDG_SESSION_TYPE") == "wayland";
    if ((!wayland.empty() || waylandSession) &&
        waylandAnswers(wayland.empty() ? "wayland-0" : wayland))
        return {};
    if (!x.empty() && xServerAnswers(x))
        return {};
    const std::string start = "The calculator needs a graphical session: ";
    if (wayland.empty() && x.empty())
        return start + "neither DISPLAY nor WAYLAND_DISPLAY is set.";
    std::string where = wayland.empty() ? "" : "WAYLAND_DISPLAY=" + wayland;
    if (!x.empty())
        where += (where.empty() ? "" : " or ") + std::string("DISPLAY=") + x;
    return start + "no display server answers at " + where + ".";
}

SessionGuard::SessionGuard() {
    previousHandler = qInstallMessageHandler(holdMessage);
}

SessionGuard::~SessionGuard() {
    opened();
}

void SessionGuard::opened() {
    if (open_)
        return;
    open_ = true;
    qInstallMessageHandler(previousHandler);
    passHeldMessages();
}

} // namespace vantorel
