// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#if VANTOREL_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

namespace vantorel {

namespace {

struct Watcher {
    QPointer<QObject> owner;
    Handler starting;
    Handler ended;
};

std::vector<Watcher>& watchers() {
    static std::vector<Watcher> all;
    return all;
}

void runEach(Handler Watcher::*which) {
    auto& all = watchers();
    std::erase_if(all, [](const Watcher& w) { return w.owner.isNull(); });
    // A copy: a watcher may register others.
    const std::vector<Watcher> now = all;
    for (const Watcher& w : now)
        if (!w.owner.isNull() && w.*which)
            (w.*which)();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt has an announcement of its own: screen readers that know it speak it.
void tell(QWidget* control, const QString& words) {
    QAccessibleAnnouncementEvent announcement(control, words);
    QAccessible::updateAccessibility(&announcement);
}

#else

// The control that the screen reader takes to describe itself by the words,
// until the focus leaves it.
QPointer<QWidget>& speaker() {
    static QPointer<QWidget> control;
    return control;
}

// Tells the bus that the control's description is now `description`.
//
// Qt's own description-changed event carries the control itself where the
// new description belongs (Qt 6.4 on the AT-SPI bus), and a screen reader
// then has nothing to speak (Orca 43 fails on it). So the signal is sent
// here as the AT-SPI bus defines it: from Qt's own connection to the
// accessibility bus, under the path that Qt gives the control there, with
// the text. The control's own description stays as it is.
void sendDescription(QWidget* control, const QString& description) {
#if VANTOREL_ATSPI
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    const QDBusConnection bus(QStringLiteral("a11y")); // Qt's connection, by its name
    if (accessible == nullptr || !bus.isConnected())
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(description)) << QVariantMap();
    bus.send(signal);
#else
    Q_UNUSED(control);
    Q_UNUSED(description);
#endif
}

// Once the focus has left the control that spoke, its own description is
// told again, so that no screen reader keeps the words as its description.
// It comes after the focus event of the control that now has the focus, so
// it is not spoken.
void followFocus() {
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget*) {
        if (old == nullptr || old != speaker())
            return;
        QTimer::singleShot(0, qApp, [] {
            const QPointer<QWidget> control = std::exchange(speaker(), nullptr);
            if (!control.isNull())
                sendDescription(control, control->accessibleDescription());
        });
    });
}

void tell(QWidget* control, const QString& words) {
    followFocus();
    speaker() = control;
    sendDescription(control, words);
}

#endif

} // namespace

void announce(const QString& words) {
    QWidget* focused = QApplication::focusWidget();
    if (words.isEmpty() || focused == nullptr || !QAccessible::isActive())
        return;
    tell(focused, words);
}

void watchUserActions(QObject* owner, Handler starting, Handler ended) {
    watchers().push_back({owner, std::move(starting), std::move(ended)});
}

namespace {
// Whether the action that runs now is watched: only while a screen reader
// can hear it, so that handlers pay nothing for it otherwise. Decided as
// the action starts, so that its end always matches its start.
bool watching = false;
std::optional<bool> assumed;

bool screenReaderListening() {
    return assumed.value_or(QAccessible::isActive());
}
} // namespace

void assumeScreenReader(std::optional<bool> listening) {
    assumed = listening;
}

void userActionStarting() {
    watching = screenReaderListening();
    if (watching)
        runEach(&Watcher::starting);
}

void userActionEnded() {
    if (!std::exchange(watching, false))
        return;
    runEach(&Watcher::ended);
}

} // namespace vantorel
