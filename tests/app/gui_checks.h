// SPDX-License-Identifier: GPL-2.0-or-later
// After every event on the real window: each band's fill, colour line and
// description, and each edit's length against its typing limit.
#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "oracle.h"

namespace tarvelo {
class TMainForm;
}

namespace tarvelo::test {

// Watches the real window through a run, with the checks' own tables.
class ControlliFinestra {
public:
    // Before each event.
    void Prima(const TMainForm& f);
    // After it: empty, or what does not hold. The messages the event showed,
    // and whether it drew all six bands for a value.
    [[nodiscard]] std::string Dopo(const TMainForm& f, const std::vector<oracolo::Messaggio>& messaggi,
                                   bool ridisegnato);

private:
    std::array<QString, 3> testi_;
    bool banda1Colorata_ = false;
    std::array<bool, 2> stantie_{};  // bands 5 and 6 as a refused conversion's lookups left them
};

}  // namespace tarvelo::test
