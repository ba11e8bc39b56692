// What a screen reader learns of the fields: each is named after the label
// above it, the result fields say they are read-only, and the footnote
// describes the field it belongs to.
#include <windows.h>

#include <gtest/gtest.h>

#include "accessible_of.h"
#include "form/text_rules.h"
#include "window_fixture.h"
#include "window_queries.h"

namespace {

// Wine's accessibility layer names a field after the text before it in the
// z-order but keeps no annotations, so the spoken form and the description
// set through them are Windows' alone.

class AccessibilityTest : public test::SharedFormTest {};

TEST_F(AccessibilityTest, fieldsAreNamedAfterTheirLabelsAndResultsAreReadOnly) {
    for (const form::Control& c : form::mainWindow.controls) {
        if (c.kind != form::Edit) continue;
        SCOPED_TRACE(c.name);
        const test::Accessible field = test::accessibleOf(form.control(c.name));
        EXPECT_EQ(form::spokenName(field.name), form::spokenName(form.text(form::labelAbove(form::mainWindow, c)->name)));
        EXPECT_EQ((field.state & STATE_SYSTEM_READONLY) != 0, c.readOnly);
    }
}

TEST_F(AccessibilityTest, theFootnoteDescribesTheVariedDamage) {
    if (test::underWine()) GTEST_SKIP() << "Wine keeps no accessibility annotations";
    EXPECT_EQ(test::accessibleOf(form.control("ESchadenStreuung")).description, form.text("Label2"));
}

}  // namespace
