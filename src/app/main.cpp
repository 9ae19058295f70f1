// The program: the main window, then the close and help windows, hidden,
// then the event loop. It takes no arguments and reads no settings.
#include "app/tform2.h"
#include "app/tform3.h"
#include "core/tform1.h"
#include "numbers/faults.h"
#include "numbers/separator.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QIcon>

using namespace vantorel;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantorel-calculator"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setDesktopFileName(QStringLiteral("vantorel-calculator"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/vantorel-calculator-48.png"));
    icon.addFile(QStringLiteral(":/icons/vantorel-calculator-256.png"));
    QApplication::setWindowIcon(icon);

    resetFloatingPointState();
    setDecimalSeparator(localeDecimalSeparator());

    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    form1.OnCloseRequest = [&form2] {
        form2.show();
        form2.raise();
        form2.activateWindow();
    };
    form1.OnHelpRequest = [&form3] {
        if (!form3.isVisible())
            form3.show();
    };

    form1.ResultMemo->setFocus();
    form1.show();
    QApplication::exec();
    return 0;
}
