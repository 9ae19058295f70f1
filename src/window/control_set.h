// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A control of the main window named by its place in the control table, and
// a set of such controls. Plain values: the rules that decide which controls
// to turn on or off work with these, without any widget.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace vantorel {

// The place of a control's entry in the control table (control_table.h).
using ControlId = std::uint8_t;

class ControlSet {
public:
    static constexpr std::size_t kCapacity = 128;

    constexpr ControlSet() = default;
    constexpr ControlSet(std::initializer_list<ControlId> ids) {
        for (ControlId id : ids)
            insert(id);
    }

    constexpr void insert(ControlId id) { words_[id / 64] |= std::uint64_t{1} << (id % 64); }
    constexpr bool contains(ControlId id) const { return (words_[id / 64] >> (id % 64) & 1U) != 0; }
    constexpr bool empty() const { return words_[0] == 0 && words_[1] == 0; }

    constexpr ControlSet& operator|=(const ControlSet& other) {
        for (std::size_t i = 0; i < words_.size(); ++i)
            words_[i] |= other.words_[i];
        return *this;
    }
    friend constexpr ControlSet operator|(ControlSet a, const ControlSet& b) { return a |= b; }
    friend constexpr bool operator==(const ControlSet&, const ControlSet&) = default;

    // Calls f(id) for every member, in table order.
    template <typename F> constexpr void forEach(F f) const {
        for (std::size_t i = 0; i < words_.size(); ++i)
            for (std::uint64_t word = words_[i]; word != 0; word &= word - 1)
                f(static_cast<ControlId>(i * 64 +
                                         static_cast<std::size_t>(std::countr_zero(word))));
    }

private:
    std::array<std::uint64_t, kCapacity / 64> words_{};
};

} // namespace vantorel
