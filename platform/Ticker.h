// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A repeating timer of the window thread: calls its function every `intervalMs` while the
// event loop runs (a modal dialog's loop too). Tests call the function themselves instead.

#include <functional>
#include <memory>

namespace ui {

class Ticker {
public:
    Ticker(int intervalMs, std::function<void()> tick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
