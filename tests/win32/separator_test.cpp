// The decimal separator follows the user's regional setting at once, for
// reading the fields and for showing the results.
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

using SeparatorTest = test::SharedFormTest;

TEST_F(SeparatorTest, readingAndShowingFollowTheSettingAtOnce) {
    const struct {
        const wchar_t* setting;
        const char* attack;     // typed into EATK
        const char* damage;     // ESchaden after Alt+S, empty when unreadable
        const char* error;      // the error box, if any
        const char* hitChance;  // ETrefferwahrscheinlichkeit for 95/5/50/50
    } cases[] = {
        {L",", "12,5", "50", nullptr, "82,65"},
        {L",", "12.5", "", "'12.5' ist kein gültiger Gleitkommawert.", "82,65"},
        {L".", "12.5", "50", nullptr, "82.65"},
        {L".", "12,5", "", "'12,5' ist kein gültiger Gleitkommawert.", "82.65"},
        {L"\u066B", "12\u066B5", "50", nullptr, "82\u066B65"},  // the Arabic decimal separator, two UTF-8 bytes
        {L",.", "12,5", "50", nullptr, "82,65"},                // only the first character counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        form.restart();
        test::DecimalSeparatorSetting setting(form.handle(), c.setting);
        test::type(form, "EATK", c.attack);
        test::type(form, "EHP", "0");
        test::pressKey(form, 'S', {VK_MENU});
        EXPECT_EQ(form.text("ESchaden"), c.damage);
        EXPECT_EQ(form.record.errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});

        test::type(form, "EAgi", "50");
        test::type(form, "EDex", "50");
        test::pressKey(form, 'A', {VK_MENU});
        EXPECT_EQ(form.text("ETrefferwahrscheinlichkeit"), c.hitChance);
    }
}

}  // namespace
