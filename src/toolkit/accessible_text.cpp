// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessible_text.h"

#include "toolkit/chords.h"
#include "toolkit/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vantorel {

namespace {

// The text attributes of a box: one run over its whole text, in its font.
QString fontAttributes(const QWidget* box) {
    const QFont& font = box->font();
    QString attributes = QStringLiteral("font-family:\"%1\";").arg(font.family());
    // A QFont is sized in points or in pixels, and the getter of the unit not in use returns -1.
    // Pixels are converted at 96 to the inch in whole numbers, so 16 pixels give 12pt.
    if (font.pointSizeF() > 0)
        attributes += QStringLiteral("font-size:%1pt;").arg(font.pointSizeF());
    else if (font.pixelSize() > 0)
        attributes += QStringLiteral("font-size:%1pt;").arg(font.pixelSize() * 72 / 96);
    // The weight is reduced to two steps; whatever QFont counts as bold is reported as 700.
    attributes += QStringLiteral("font-weight:%1;").arg(font.bold() ? 700 : 400);
    return attributes;
}

// Answers for the run around an offset, which here is the whole text. The offset just after the
// last character is accepted too, so a caret at the end, or in an empty box, still gets the font.
// Any other offset outside the text gives -1 for both ends and no attributes.
QString wholeRun(const QWidget* box, int length, int offset, int* start, int* end) {
    if (offset < 0 || offset > length) {
        *start = *end = -1;
        return {};
    }
    *start = 0;
    *end = length;
    return fontAttributes(box);
}

// A control's chord is the key binding of the action it stands for: a
// box's focus (or, for the result box, the copy its chord makes), a radio
// button's toggle.
QStringList keyBindings(const QWidget* control, const QString& action, const QString& chorded,
                        QStringList otherwise) {
    // The chord replaces the bindings only for the one action named by the caller; other actions,
    // and controls whose chord is empty, keep the bindings passed in as the fallback.
    const QKeySequence chord = chordOf(control);
    if (action == chorded && !chord.isEmpty())
        return {chord.toString()};
    return otherwise;
}

// The part of the interface common to both kinds of box.
class BoxText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Both kinds of box share one role, so the multi-line state is what tells them apart.
    BoxText(QWidget* box, bool multiLine) : QAccessibleWidget(box, QAccessible::EditableText) {
        multiLine_ = multiLine;
    }

    // Assistive tools reach the text methods only through this call. The cast to the second base
    // must come before the conversion to void*, because that base lies at another address in the
    // object. Other interface types are left to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The content is given as the value; the name, description and other kinds come from the
    // widget itself.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return allText();
        return QAccessibleWidget::text(kind);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return keyBindings(widget(), action, setFocusAction(),
                           QAccessibleWidget::keyBindingsForAction(action));
    }

    // Read-only and editable are opposites drawn from the same call and asked afresh each time, so
    // a box that is switched later is reported as it is now.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = multiLine_;
        s.readOnly = readOnly();
        s.editable = !readOnly();
        s.selectableText = true;
        return s;
    }

    // Out-of-range requests are cut to the text, and the end is never less than the start. For ten
    // characters, 8 to 20 gives the last two, and 5 to 2 gives an empty text.
    QString text(int start, int end) const override {
        const QString all = allText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(allText().size()); }
    QString attributes(int offset, int* start, int* end) const override {
        return wholeRun(widget(), characterCount(), offset, start, end);
    }
    // Relies on selection() setting both ends equal when nothing is selected, so the count is 0 or
    // 1.
    int selectionCount() const override {
        int start = 0, end = 0;
        selection(0, &start, &end);
        return start != end ? 1 : 0;
    }
    // A box holds a single selection, so adding one replaces whatever was selected before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // An empty range at the caret drops the selection and leaves the caret where it is.
    void removeSelection(int) override { setSelection(0, cursorPosition(), cursorPosition()); }

protected:
    // Offsets throughout the interface are indexes into this string, so a subclass must return
    // text whose positions match those of its widget's cursor.
    virtual QString allText() const = 0;
    virtual bool readOnly() const = 0;

private:
    bool multiLine_ = false;
};

// The single-line box, where positions and selection map straight onto QLineEdit's own calls.
class EditText : public BoxText {
public:
    explicit EditText(QLineEdit* box) : BoxText(box, false) {}

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Without a selection QLineEdit reports its start as -1, so the zeros set above are left
        // as the answer.
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = *start + edit()->selectionLength();
    }
    void setSelection(int, int start, int end) override {
        // An empty range only moves the caret, which also clears the selection; removeSelection
        // depends on this. An end before the start gives a negative length, which QLineEdit
        // selects leftward.
        if (start == end)
            edit()->setCursorPosition(start);
        else
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QRect characterRect(int offset) const override {
        // From the caret's place, by the advance of the text between.
        const QString all = allText();
        const QFontMetrics metrics = edit()->fontMetrics();
        // QLineEdit offers no public call for the place of a character, but it does tell input
        // methods where its caret is. With the caret at 3 and x = 40, and characters 8 wide,
        // offset 5 lies at 40 + 40 - 24 = 56. Starting from the caret also takes in any sideways
        // scrolling.
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretAt = edit()->cursorPosition();
        const int x = caret.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(caretAt));
        // The place after the last character is a valid offset with nothing to measure, so its
        // width is 0.
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 0;
        return {edit()->mapToGlobal(QPoint(x, caret.top())), QSize(width, caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        // The caret is what brings text into view in a QLineEdit. The start is set last, so the
        // caret ends there.
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }

protected:
    QString allText() const override { return edit()->text(); }
    bool readOnly() const override { return edit()->isReadOnly(); }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// The multi-line box, which works through QTextCursor positions in the memo's document.
class MemoText : public BoxText {
public:
    explicit MemoText(QPlainTextEdit* memo) : BoxText(memo, true) {}

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = memo()->textCursor();
        if (index != 0 || !cursor.hasSelection())
            return;
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    void setSelection(int, int start, int end) override {
        // textCursor() returns a copy, so the change takes effect only with setTextCursor. The
        // first call places the anchor and the second the caret; equal positions leave a bare
        // caret, which is how setCursorPosition uses this.
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    QRect characterRect(int offset) const override {
        // A cursor of its own on the document, so measuring does not move the user's caret. The
        // offset is clamped, so one past the end is measured at the end.
        QTextCursor at(memo()->document());
        at.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect caret = memo()->cursorRect(at);
        const QString all = allText();
        const QChar c = offset < all.size() ? all.at(offset) : QChar();
        // A line break and the end of the text have no width of their own.
        const int width =
            c.isNull() || c == QLatin1Char('\n') ? 0 : memo()->fontMetrics().horizontalAdvance(c);
        // cursorRect counts from the viewport, not from the memo's frame, so the viewport must do
        // the mapping.
        return {memo()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        // cursorForPosition likewise expects viewport coordinates.
        return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor at(memo()->document());
        at.setPosition(std::clamp(start, 0, characterCount()));
        // ensureCursorVisible follows the memo's own caret, so the caret is moved to the start for
        // the scroll and then put back with its selection. The end of the range is not used.
        const QTextCursor kept = memo()->textCursor();
        memo()->setTextCursor(at);
        memo()->ensureCursorVisible();
        memo()->setTextCursor(kept);
    }

protected:
    // toPlainText gives one line feed for each break between blocks, and the document counts one
    // position for it, so cursor positions index this string directly.
    QString allText() const override { return memo()->toPlainText(); }
    bool readOnly() const override { return memo()->isReadOnly(); }

private:
    QPlainTextEdit* memo() const { return static_cast<QPlainTextEdit*>(widget()); }
};

// An editable combo box named by its accessible name, valued by its text.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        // For an editable box this is the text in its edit field, which need not be one of the
        // list's items.
        if (kind == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = combo()->isEditable();
        // Says that there is a list to open.
        s.expandable = true;
        return s;
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return keyBindings(widget(), action, setFocusAction(),
                           QAccessibleWidget::keyBindingsForAction(action));
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A radio button as Qt presents it (its caption, its check, its toggle),
// with its chord as the key binding of the toggle.
class RadioButtonWithChord : public QAccessibleWidget {
public:
    explicit RadioButtonWithChord(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        // An accessible name set on the button wins. Otherwise the caption serves without its
        // mnemonic mark, so "&Degrees" is read as "Degrees"; text() returns a copy, and the button
        // keeps its mark.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return radio()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = radio()->isChecked();
        s.pressed = radio()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        // A disabled button does not offer the toggle; the actions of the base class follow in
        // either case.
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Press is accepted as well as toggle. animateClick goes through a real press and release,
        // so the button's signals fire as for a mouse click, but the release comes a moment later
        // and the check may not have changed yet when this returns.
        if (action == toggleAction() || action == pressAction())
            radio()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        // Here the chord belongs to the toggle, not to the focus as in the boxes.
        return keyBindings(widget(), action, toggleAction(),
                           QAccessibleWidget::keyBindingsForAction(action));
    }

private:
    QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

// Qt asks the factories for each class of an object, the most derived
// first; these classes carry their own meta-object, so Qt's answer for
// QLineEdit, QPlainTextEdit, QComboBox or QRadioButton never comes first.
QAccessibleInterface* boxInterface(const QString& className, QObject* object) {
    // The name is matched exactly, which is what makes the cast from QObject valid. Qt keeps the
    // returned interface and deletes it in the end.
    if (className == QLatin1String(TEdit::staticMetaObject.className()))
        return new EditText(static_cast<QLineEdit*>(object));
    if (className == QLatin1String(TMemo::staticMetaObject.className()))
        return new MemoText(static_cast<QPlainTextEdit*>(object));
    if (className == QLatin1String(TComboBox::staticMetaObject.className()))
        return new NamedComboBox(static_cast<QComboBox*>(object));
    if (className == QLatin1String(TRadioButton::staticMetaObject.className()))
        return new RadioButtonWithChord(static_cast<QRadioButton*>(object));
    // Null leaves the object to the other factories or to its next base class.
    return nullptr;
}

} // namespace

void exposeBoxTexts() {
    // Qt keeps the interface it first creates for an object, so this must run before a box is
    // first queried; a later call does not change the interfaces already handed out.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(boxInterface);
        installed = true;
    }
}

} // namespace vantorel
