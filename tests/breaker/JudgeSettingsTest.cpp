// The judge settings by name, as BreakBench fits them, and each language's row.
#include "JudgeSettings.h"

#include <gtest/gtest.h>

namespace {

// Each name sets its own setting and no other.
TEST(JudgeSettings, EachNameSetsOneSettingOfItsOwn) {
    const auto& names = breaker::JudgeSettings::names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].name);
        breaker::JudgeSettings settings;
        ASSERT_TRUE(settings.set(names[i].name, -1.0));
        for (std::size_t j = 0; j < names.size(); ++j) {
            EXPECT_EQ(settings.*(names[j].setting) == -1.0, i == j) << names[j].name;
        }
    }
}

TEST(JudgeSettings, UnknownNameIsRefusedAndChangesNothing) {
    breaker::JudgeSettings settings;
    EXPECT_FALSE(settings.set("letters", 1.0));
    EXPECT_EQ(settings.lettersCutBits, breaker::JudgeSettings{}.lettersCutBits);
}

TEST(JudgeSettings, LanguageWithoutRowTakesTheDefaults) {
    const breaker::JudgeSettings defaults;
    const auto unknown = breaker::JudgeSettings::of("xx");
    for (const auto& named : breaker::JudgeSettings::names()) {
        EXPECT_EQ(unknown.*(named.setting), defaults.*(named.setting)) << named.name;
    }
}

} // namespace
