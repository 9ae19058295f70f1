// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Running out of memory while an operand is read is a fault, not a text
// that "is not correct": the operand checks and the probability functions
// let std::bad_alloc through to the dispatcher instead of reporting the
// operand. The allocator of this test binary fails on request.
#include "fixture.h"

#include <QtTest>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>

namespace {
// Allocations still allowed before one fails; negative: none fails.
int allocationsLeft = -1;
} // namespace

// Every allocation of the program goes through these: the plain, array and
// non-throwing forms with their matching releases.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (allocationsLeft == 0) {
        allocationsLeft = -1;
        throw std::bad_alloc();
    }
    if (allocationsLeft > 0)
        --allocationsLeft;
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

// The one release, the match of the one std::malloc above; every other form
// comes here. Kept out of line: inlined into a caller, std::free would meet
// a pointer that the compiler saw come from operator new, which it takes
// for a mismatch (GCC's -Wmismatched-new-delete).
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    operator delete(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}

using namespace vantorel;
using vantorel::testing::Calculator;

class OutOfMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void readingFailsForWantOfMemory_data() {
        QTest::addColumn<QString>("reader");
        for (const char* reader :
             {"CheckSingleX", "CheckSingleY", "CheckDouble", "x + y", "sqrt(x)", "x -> prob"})
            QTest::newRow(reader) << QString::fromLatin1(reader);
    }

    void readingFailsForWantOfMemory() {
        QFETCH(QString, reader);
        Calculator c;
        TForm1& f = c.form();
        const std::map<QString, std::function<void()>> readers = {
            {"CheckSingleX",
             [&] {
                 c.unit.CheckSingleX();
             }},
            {"CheckSingleY",
             [&] {
                 c.unit.CheckSingleY();
             }},
            {"CheckDouble",
             [&] {
                 c.unit.CheckDouble();
             }},
            {"x + y",
             [&] {
                 f.PlusButtonClick();
             }},
            {"sqrt(x)",
             [&] {
                 f.SqrtXButton->OnClick();
             }},
            {"x -> prob",
             [&] {
                 f.NormXbutton->OnClick();
             }},
        };
        const std::function<void()> run = readers.at(reader);
        // Texts longer than a short string, so that reading them allocates.
        f.EditX->SetText(QStringLiteral("0.12345678901234567890"));
        f.EditY->SetText(QStringLiteral("0.98765432109876543210"));
        c.unit.WorkValue = 7;
        c.boxes.clear();
        allocationsLeft = 0; // the next allocation fails
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, run());
        allocationsLeft = -1;
        QCOMPARE(c.boxes.messages, QStringList{});
        QCOMPARE(c.unit.WorkValue, 7.0);
        // With memory again, the same texts read.
        run();
        QCOMPARE(c.boxes.messages, QStringList{});
    }
};

QTEST_MAIN(OutOfMemoryTest)
#include "out_of_memory_test.moc"
