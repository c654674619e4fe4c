// Collects the engine's warning lines while alive (the lines still reach no terminal).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

struct WarningLog {
    std::vector<std::string> lines;
    eng::log::Sink old;
    WarningLog() {
        old = eng::log::setSink([this](eng::log::Level l, std::string_view m) {
            if (l == eng::log::Level::Warn) lines.emplace_back(m);
        });
    }
    ~WarningLog() { eng::log::setSink(old); }
    size_t count() const { return lines.size(); }
};

}  // namespace testsupport
