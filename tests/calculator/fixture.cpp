// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"

#include "numbers/faults.h"
#include "numbers/separator.h"
#include "window/control_table.h"
#include "window/rules.h"

#include <QApplication>
#include <QComboBox>
#include <QMimeData>
#include <QRadioButton>

namespace vantorel::testing {

namespace {
// Handler that was in force before the filter below took its place. Null also means the filter is
// not installed yet, which prepare checks.
QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns about window hints it cannot pass on, and
// the font engine about scripts that no installed font shapes.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    for (const char* noise :
         {"propagateSizeHints", "does not support raise", "OpenType support missing"})
        if (text.contains(QLatin1String(noise)))
            return;
    standardHandler(type, context, text);
}
} // namespace

// The pointers belong to the controls of f, so a list must not be used after its form is gone.
std::vector<QWidget*> widgetsOf(TForm1& f, const ControlSet& set) {
    std::vector<QWidget*> controls;
    set.forEach([&](ControlId id) { controls.push_back(controlOf(f, id)); });
    return controls;
}

// findChild searches the whole tree below the form, so controls inside panels are found too. A
// name without a control ends the program here, so callers never get a null entry.
std::vector<QWidget*> widgetsNamed(TForm1& f, std::span<const std::string_view> names) {
    std::vector<QWidget*> controls;
    for (std::string_view name : names) {
        const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        QWidget* w = f.findChild<QWidget*>(text);
        if (w == nullptr)
            qFatal("no control named %s", qPrintable(text));
        controls.push_back(w);
    }
    return controls;
}

// Keeps the order, `names` before `more`, and a control named in both appears twice.
std::vector<QWidget*> widgetsNamed(TForm1& f, std::span<const std::string_view> names,
                                   std::span<const std::string_view> more) {
    std::vector<QWidget*> controls = widgetsNamed(f, names);
    for (QWidget* w : widgetsNamed(f, more))
        controls.push_back(w);
    return controls;
}

// Derived from the control table: controls that take the focus, are no label boxes, start enabled
// and lie outside the disable group. The cast relies on a table index being the ControlId of its
// entry.
std::vector<QWidget*> neverDisabled(TForm1& f) {
    const ControlSet group = disableGroup();
    std::vector<QWidget*> controls;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlEntry& entry = kControls[i];
        if (takesFocus(entry.kind()) && !isLabelBox(entry) && !entry.startsOff &&
            !group.contains(static_cast<ControlId>(i)))
            controls.push_back(entry.slot->get(f));
    }
    return controls;
}

// Predicts where Tab (step 1) or Backtab (step -1) leads from the control named `from`, by walking
// the tab chain and passing over stops that cannot take the focus at the moment.
QString nextStop(TForm1& f, const QString& from, int step) {
    const auto& chain = kTabChain;
    const auto size = static_cast<qsizetype>(chain.size());
    qsizetype at = -1;
    for (qsizetype i = 0; i < size; ++i)
        if (QLatin1String(kControls[chain[static_cast<std::size_t>(i)]].name) == from)
            at = i;
    if (at < 0)
        qFatal("%s is not in the tab chain", qPrintable(from));
    // Runs up to and including size, so the last place tried is `from` itself, after one full
    // round.
    for (qsizetype i = 1; i <= size; ++i) {
        // The remainder of a negative number is negative in C++, hence the second step: in a chain
        // of 72, going back from place 0 gives -1, then 71.
        const auto next = static_cast<std::size_t>(((at + step * i) % size + size) % size);
        QWidget* w = controlOf(f, chain[next]);
        auto* radio = qobject_cast<QRadioButton*>(w);
        // Tab stops only at the checked button of a radio group, so an unchecked one is skipped
        // like a disabled control.
        if (w->isEnabled() && (radio == nullptr || radio->isChecked()))
            return w->objectName();
    }
    return from;
}

// The digits 1 to 9 match the button numbers, but 0 is Button10 and the point is Button13. press
// uses the result without a null check, so its strings may hold only the characters listed here.
TButton* keypadButton(TForm1& f, QChar key) {
    switch (key.unicode()) {
    case '1':
        return f.Button1;
    case '2':
        return f.Button2;
    case '3':
        return f.Button3;
    case '4':
        return f.Button4;
    case '5':
        return f.Button5;
    case '6':
        return f.Button6;
    case '7':
        return f.Button7;
    case '8':
        return f.Button8;
    case '9':
        return f.Button9;
    case '0':
        return f.Button10;
    case '.':
        return f.Button13;
    case '<':
        return f.Button11; // Clear last
    case 'C':
        return f.Button12; // Clear x or y
    default:
        return nullptr;
    }
}

void press(Calculator& c, const QString& keys) {
    for (QChar key : keys)
        c.click(keypadButton(c.form(), key));
}

// Flattens the window and the logging fields into lines of text, so that two states can be
// compared as lists and a difference names its control.
QStringList stateOf(Calculator& c) {
    TForm1& f = c.form();
    QStringList state;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        // Qt gives its own inner widgets names that begin with qt_, such as the viewport of a
        // scroll area.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            text = box->text();
        else if (auto* memo = qobject_cast<TMemo*>(w))
            text = memo->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            text = combo->currentText();
        auto* radio = qobject_cast<QRadioButton*>(w);
        // The strings go into one arg call, which fills all places in one pass; a percent sign in
        // a control's text is then not taken for a place.
        state << QStringLiteral("%1%2%3%4 '%5'")
                     .arg(w->objectName(),
                          w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"),
                          w->isVisible() ? QString() : QStringLiteral(" hidden"),
                          radio != nullptr && radio->isChecked() ? QStringLiteral(" checked")
                                                                 : QString(),
                          text);
    }
    // column reads rows 0 to 4, so lower rows are not part of the state.
    for (int column = 0; column < f.Table->colCount(); ++column)
        state << QStringLiteral("table column %1: ").arg(column) + c.column(column).join(u'|');
    state << QStringLiteral("EnterText '%1', ExitText '%2', steps %3")
                 .arg(c.unit.EnterText, c.unit.ExitText)
                 .arg(c.unit.StepCount);
    return state;
}

// Activation is only a request to the window system, so this runs the event loop until it has
// happened; false means the wait timed out.
bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

namespace {
// What every calculator of a test starts from; gives the sink it replaced.
MessageSink* prepare(MessageSink* sink) {
    // Installed once for the whole program. A second installation would return the filter as its
    // own predecessor, and it would then call itself without end.
    if (standardHandler == nullptr)
        standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
    MessageSink* previous = setMessageSink(sink);
    // These settings outlast a single calculator, so each new one sets them again instead of
    // inheriting what the test before it left.
    resetFloatingPointState();
    setDecimalSeparator(U'.');
    return previous;
}
} // namespace

// prepare has to run before the form is built, so that the form starts with the sink and the
// separator in place; unit needs the finished form. Members are initialised in the order of their
// declaration, which must therefore stay previous_, form_, unit.
Calculator::Calculator()
    : previous_(prepare(&boxes)), form_(std::make_unique<TForm1>()), unit(*form_) {
    // Starts the focus outside the operand boxes, so a test's first click into x or y is a real
    // entry.
    form_->ResultMemo->setFocus();
    form_->show();
    if (!activate(form_.get()))
        qWarning("calculator window did not become active");
}

Calculator::~Calculator() {
    // The form goes first, while its messages still reach `boxes`; only then does the earlier sink
    // return.
    form_.reset();
    setMessageSink(previous_);
}

// The events go straight to the control and not through its window, so a modal box does not hold
// them back.
void Calculator::click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// The click runs the focus rules first. The text is added to what the box holds, which is not
// cleared.
void Calculator::type(TEdit* box, const QString& text) {
    click(box);
    QTest::keyClicks(box, text);
}

// The target is chosen once: if a key moves the focus, the remaining ones still go to the first
// control.
void Calculator::keys(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(target != nullptr ? target : form_.get(), text);
}

void Calculator::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : form_.get(), key, modifiers);
}

// Moves the focus without a press, so no click handler of the control runs.
void Calculator::focus(QWidget* control) {
    control->setFocus(Qt::MouseFocusReason);
}

bool Calculator::drop(TEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    // The drag enters the box first, which makes it the drop's target.
    const QPoint at(box->width() - 3, box->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
    // True only if the box accepted both the drag and the drop.
    return enter.isAccepted() && dropped.isAccepted();
}

// The five rows are step number, x, y, operation and result, for example "     2", "5", "3",
// "x+y", "8".
QStringList Calculator::column(int n) {
    QStringList cells;
    for (int row = 0; row < 5; ++row)
        cells << cell(n, row);
    return cells;
}

} // namespace vantorel::testing
