// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility.h"

#include "toolkit/form.h"
#include "toolkit/message_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vantorel {

namespace {

// Qt asks the factories for each class of an object, the most derived
// first, and its own factory before this one; so these classes carry their
// own meta-object, and Qt's answer for QWidget or QDialog never comes first.
QAccessibleInterface* windowRole(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(MessageBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void exposeWindowRoles() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(windowRole);
        installed = true;
    }
}

QString openingParagraph(const QStringList& lines) {
    QStringList paragraph;
    for (const QString& line : lines) {
        const QString text = line.simplified();
        if (!text.isEmpty())
            paragraph << text;
        else if (!paragraph.isEmpty())
            break;
    }
    return paragraph.join(QLatin1Char(' '));
}

} // namespace vantorel
