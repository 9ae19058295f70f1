// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window tells screen readers besides its controls' names:
// after each user action, the registers it changed elsewhere than at the
// focus (toolkit/announcement.h); and each table cell's row and step.
#include "window/spoken_words.h"

#include "core/tform1.h"
#include "toolkit/announcement.h"

#include <QApplication>
#include <QStringList>
#include <array>
#include <memory>

namespace vantorel {

QString spokenValue(const QString& text) {
    const QString value = text.trimmed();
    return value.isEmpty() ? QStringLiteral("empty") : value;
}

QString changeWords(std::span<const RegisterChange> registers) {
    QStringList parts;
    for (const RegisterChange& r : registers)
        if (!r.atFocus && r.before != r.after)
            parts << r.name + QLatin1Char(' ') + spokenValue(r.after);
    return parts.join(QStringLiteral(", "));
}

QString tableCellWords(const QString& rowName, const QString& step, const QString& value,
                       bool fixedRow) {
    QString stepWords = QStringLiteral("step ") + step.trimmed();
    if (fixedRow)
        return stepWords;
    return rowName.trimmed() + QStringLiteral(", ") + stepWords + QStringLiteral(": ") +
           spokenValue(value);
}

void TForm1::ConnectSpeech() {
    struct Box {
        const char* name;
        QString (*text)(const TForm1&);
    };
    static constexpr std::array<Box, 4> boxes{{
        {"x",
         [](const TForm1& f) {
             return f.EditX->text();
         }},
        {"y",
         [](const TForm1& f) {
             return f.EditY->text();
         }},
        {"z",
         [](const TForm1& f) {
             return f.ResultMemo->text();
         }},
        {"s",
         [](const TForm1& f) {
             return f.StorEdit->text();
         }},
    }};
    const QWidget* controls[] = {EditX, EditY, ResultMemo, StorEdit};
    auto before = std::make_shared<std::array<QString, 4>>();
    watchUserActions(
        this,
        [this, before] {
            for (std::size_t i = 0; i < boxes.size(); ++i)
                (*before)[i] = boxes[i].text(*this);
        },
        [this, before, controls] {
            std::array<RegisterChange, 4> changes;
            const QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr || focused->window() != this)
                return; // said in this window alone
            for (std::size_t i = 0; i < boxes.size(); ++i)
                changes[i] = {QLatin1String(boxes[i].name), (*before)[i], boxes[i].text(*this),
                              controls[i] == focused};
            announce(changeWords(changes));
        });
    Table->setSpokenCell([this](int column, int row, const QString& value) {
        return tableCellWords(Table->cell(0, row), Table->cell(column, 0), value, row == 0);
    });
}

} // namespace vantorel
