// Names the cases of a parameterised test by their name field.
#pragma once

#include <gtest/gtest.h>
#include <string>

namespace wexftp::test {

struct CaseName {
    template <class T> std::string operator()(const ::testing::TestParamInfo<T>& info) const
    {
        return info.param.name;
    }
};

} // namespace wexftp::test
