// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace vantorel {

namespace {

// Whether Qt hands an icon engine's scaledPixmap() the size in device
// pixels (Qt 6.4) or in the icon's own (later Qt): asked of Qt once, with
// an engine that notes what it is given.
bool scaledSizeIsInDevicePixels() {
    class Probe : public QIconEngine {
    public:
        explicit Probe(QSize* given) : given_(given) {}
        void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
        QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override {
            *given_ = size;
            return {};
        }
        QIconEngine* clone() const override { return new Probe(given_); }

    private:
        QSize* given_;
    };
    static const bool inDevicePixels = [] {
        QSize given;
        (void)QIcon(new Probe(&given)).pixmap(QSize(1, 1), 2.0);
        return given == QSize(2, 2);
    }();
    return inDevicePixels;
}

// Hands every request on to the icon, made at the first one. Copies share
// the icon once it is made, as copies of a QIcon do.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : state_(std::make_shared<State>(State{std::move(make), {}})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The icon is asked in its own pixels.
        const QSize own = scaledSizeIsInDevicePixels() ? (QSizeF(size) / scale).toSize() : size;
        return icon().pixmap(own, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

    QString iconName() override { return icon().name(); }

    // Asked when the icon is set on a control: not yet a reason to read it.
    // Only icons that do have pictures are deferred.
    bool isNull() override { return !state_->make && state_->icon.isNull(); }

    QString key() const override { return QStringLiteral("vantorel-deferred"); }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // `make` until the icon is made, then none.
    struct State {
        std::function<QIcon()> make;
        QIcon icon;
    };

    const QIcon& icon() {
        if (state_->make) {
            state_->icon = state_->make();
            state_->make = nullptr;
        }
        return state_->icon;
    }

    std::shared_ptr<State> state_;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

} // namespace vantorel
