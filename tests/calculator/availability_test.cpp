#include "fixture.h"
#include <QtTest>
#include <QScrollArea>
using namespace vantorel;
using vantorel::testing::Calculator;

static QString fw() {
    QWidget* w = QApplication::focusWidget();
    return w ? QString::fromLatin1(w->metaObject()->className()) + "/" + w->objectName() : "null";
}

class AvailabilityTest : public QObject {
    Q_OBJECT
private slots:
    void explore() {
        Calculator c;
        TForm1& f = c.form();
        qDebug() << "start" << fw();
        c.type(f.EditX, "5");
        qDebug() << "after type" << fw() << f.StepCount;
        c.click(f.ClearXButton);
        qDebug() << "after clrx" << fw() << f.StepCount << f.CY_button->isEnabled() << f.ClearYbutton->isEnabled() << f.EditX->text();
        c.key(Qt::Key_Tab);
        qDebug() << "after tab" << fw();
        c.key(Qt::Key_Tab);
        qDebug() << "after tab" << fw();
        // click disabled button while in EditX with change
        c.type(f.EditX, "7");
        int steps = f.StepCount;
        c.click(f.SinXButton);
        qDebug() << "click disabled" << fw() << f.StepCount - steps;
        // click on client background
        c.click(f.TransfXPanel);
        qDebug() << "click panel" << fw();
        // tab through the table
        f.TransfXMemo->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < 6; ++i) { c.key(Qt::Key_Tab); qDebug() << "tab" << fw(); }
    }
};
QTEST_MAIN(AvailabilityTest)
#include "availability_test.moc"
