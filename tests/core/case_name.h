#pragma once
// Names a parameterised test case after the `name` member of its case row.

#include <gtest/gtest.h>

#include <string>

namespace evo::test {

struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

}  // namespace evo::test
