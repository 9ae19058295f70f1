// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The control classes carry their own meta-object: qobject_cast finds each
// one and no other, a plain Qt widget of the same base (such as the line
// edit inside a combo box) is none of them, and className() names the class.
#include "toolkit/controls.h"
#include "toolkit/string_grid.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace vantorel;

namespace {

template <class T> bool isA(QObject* object) {
    return qobject_cast<T*>(object) != nullptr;
}

struct ControlClass {
    const char* name;
    std::function<QObject*(QWidget* parent)> make;
    bool (*isA)(QObject*);
};

const std::vector<ControlClass>& controlClasses() {
    static const std::vector<ControlClass> classes{
        {"vantorel::TEdit", [](QWidget* p) { return new TEdit(p); }, &isA<TEdit>},
        {"vantorel::TMemo", [](QWidget* p) { return new TMemo(p); }, &isA<TMemo>},
        {"vantorel::TButton", [](QWidget* p) { return new TButton(QStringLiteral("="), p); },
         &isA<TButton>},
        {"vantorel::TRadioButton",
         [](QWidget* p) { return new TRadioButton(QStringLiteral("Enter X"), p); },
         &isA<TRadioButton>},
        {"vantorel::TComboBox",
         [](QWidget* p) { return new TComboBox({QStringLiteral("radian")}, p); }, &isA<TComboBox>},
        {"vantorel::TPanel", [](QWidget* p) { return new TPanel(p); }, &isA<TPanel>},
        {"vantorel::TRadioGroup",
         [](QWidget* p) { return new TRadioGroup(QStringLiteral("x"), p); }, &isA<TRadioGroup>},
        {"vantorel::TImage",
         [](QWidget* p) { return new TImage(QStringLiteral(":/images/none.jpg"), p); },
         &isA<TImage>},
        {"vantorel::TStringGrid", [](QWidget* p) { return new TStringGrid(5, 2, p); },
         &isA<TStringGrid>},
        {"vantorel::GridCells", [](QWidget* p) { return new GridCells(5, 2, p); }, &isA<GridCells>},
    };
    return classes;
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Each control casts to its own class and to none of the others.
    void eachControlIsItsOwnClass() {
        QWidget window;
        const auto& classes = controlClasses();
        for (std::size_t made = 0; made < classes.size(); ++made) {
            QObject* object = classes[made].make(&window);
            QCOMPARE(object->metaObject()->className(), classes[made].name);
            for (std::size_t asked = 0; asked < classes.size(); ++asked)
                QVERIFY2(classes[asked].isA(object) == (asked == made),
                         qPrintable(QStringLiteral("%1 as %2")
                                        .arg(QLatin1String(classes[made].name),
                                             QLatin1String(classes[asked].name))));
        }
    }

    // Widgets of the same Qt bases that are not the calculator's controls are
    // none of its classes: the combo box's own line edit is no TEdit.
    void plainWidgetsAreNoControls() {
        QWidget window;
        TComboBox box({QStringLiteral("radian")}, &window);
        const std::vector<QObject*> plain{
            box.lineEdit(),           new QLineEdit(&window),    new QPlainTextEdit(&window),
            new QPushButton(&window), new QRadioButton(&window), new QComboBox(&window),
            new QFrame(&window),      new QGroupBox(&window),    new QLabel(&window),
            new QTableView(&window)};
        for (QObject* object : plain)
            for (const ControlClass& control : controlClasses())
                QVERIFY2(!control.isA(object),
                         qPrintable(QStringLiteral("%1 as %2")
                                        .arg(QLatin1String(object->metaObject()->className()),
                                             QLatin1String(control.name))));
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
