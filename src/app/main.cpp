// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry: no arguments, no settings, no files. The event loop
// ends only through the close window, with exit code 0.
#include "app/program.h"
#include "app/program_icon.h"
#include "app/session.h"
#include "numbers/faults.h"
#include "numbers/separator.h"
#include "toolkit/early_reads.h"
#include "toolkit/message_box.h"
#include "toolkit/style.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Sets the program's icon once the main window's first frame is painted.
// The frame does not need it, and a window that has an icon when it is
// shown first reads the pictures and converts them for the window manager:
// the icon waits so that the window maps that much sooner. A window manager
// shows it as soon as it is set.
class IconAfterFirstFrame : public QObject {
public:
    explicit IconAfterFirstFrame(QWidget& window) : window_(window) {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // Queued: runs when the frame is painted and handed to the
            // display.
            QTimer::singleShot(0, this,
                               [] { QApplication::setWindowIcon(vantorel::programIcon()); });
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

int main(int argc, char** argv) {
    // The program takes no command line. Qt is handed the program's name
    // alone, so that no argument (-reverse, -platform, -qwindowtitle,
    // -qwindowgeometry, -style, ...) changes anything; Qt's environment
    // variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) still apply.
    static char fallbackName[] = "vantorel-calculator";
    char* arguments[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int argumentCount = 1;
    vantorel::FontConfigurationRead fontConfiguration;

    // The classic, unthemed look of the controls; also the cheapest to draw.
    QApplication::setStyle(vantorel::newProgramStyle());
    // Without a graphical session: one line and exit status 1, not Qt's abort.
    vantorel::SessionGuard session;
    QApplication application(argumentCount, arguments);
    session.opened();
    QApplication::setApplicationName(QStringLiteral("vantorel-calculator"));
    // No application display name: Qt would append it to every window title,
    // and each window shows exactly its own caption. The message boxes carry
    // the program's title instead.
    vantorel::setApplicationTitle(QStringLiteral("Vantorel calculator"));
    QApplication::setDesktopFileName(QStringLiteral(VANTOREL_APP_ID));
    vantorel::resetFloatingPointState();
    vantorel::setDecimalSeparator(vantorel::localeDecimalSeparator());

    fontConfiguration.join();
    vantorel::Program program;
    const IconAfterFirstFrame icon(program.Form1);
    program.start();
    QApplication::exec();
    return 0;
}
