// SPDX-License-Identifier: GPL-2.0-or-later
// Names each row of a table of cases by its own `nome` field.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tarvelo::test {

struct NomeDelCaso {
    template <class Caso>
    std::string operator()(const testing::TestParamInfo<Caso>& riga) const {
        return riga.param.nome;
    }
};

}  // namespace tarvelo::test
