#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A parameterised case's Name as a test name: every character that gtest does not
// allow becomes "_".
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.Name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};
