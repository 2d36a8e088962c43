// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: the environment that makes Qt take the chosen interface scale,
// kept while the application object is made and put back after.

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace ui::detail {

class ScaleEnvironment {
public:
    ScaleEnvironment();
    ~ScaleEnvironment();
    ScaleEnvironment(const ScaleEnvironment&) = delete;
    ScaleEnvironment& operator=(const ScaleEnvironment&) = delete;

private:
    void Set(const char* name, const QByteArray& value);
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

}  // namespace ui::detail
