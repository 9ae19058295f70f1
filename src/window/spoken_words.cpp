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
#include <functional>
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
    // The registers as the words name them, each with its box.
    struct Register {
        QLatin1String name;
        const QWidget* box;
        std::function<QString()> text;
    };
    const std::array<Register, 4> registers{{
        {QLatin1String("x"), EditX,
         [this] {
             return EditX->text();
         }},
        {QLatin1String("y"), EditY,
         [this] {
             return EditY->text();
         }},
        {QLatin1String("z"), ResultMemo,
         [this] {
             return ResultMemo->text();
         }},
        {QLatin1String("s"), StorEdit,
         [this] {
             return StorEdit->text();
         }},
    }};
    auto before = std::make_shared<std::array<QString, 4>>();
    watchUserActions(
        this,
        [registers, before] {
            for (std::size_t i = 0; i < registers.size(); ++i)
                (*before)[i] = registers[i].text();
        },
        [this, registers, before] {
            const QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr || focused->window() != this)
                return; // said in this window alone
            std::array<RegisterChange, 4> changes;
            for (std::size_t i = 0; i < registers.size(); ++i)
                changes[i] = {registers[i].name, (*before)[i], registers[i].text(),
                              registers[i].box == focused};
            announce(changeWords(changes));
        });
    Table->setSpokenCell([this](int column, int row, const QString& value) {
        return tableCellWords(Table->cell(0, row), Table->cell(column, 0), value, row == 0);
    });
}

} // namespace vantorel
