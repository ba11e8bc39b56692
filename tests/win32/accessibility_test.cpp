// What a screen reader learns of the fields: each is named after the label
// above it, the result fields say they are read-only, and the footnote
// describes the field it belongs to.
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "form/text_rules.h"
#include "window_fixture.h"
#include "window_queries.h"

namespace {

struct Accessible {
    std::string name;
    std::string description;
    long state = 0;
};

std::string fromBstr(BSTR text) {
    std::string narrow = text ? win32::narrow(std::wstring_view(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return narrow;
}

Accessible accessibleOf(HWND control) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object)))) {
        ADD_FAILURE() << "no accessible object";
        return {};
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Accessible result;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text))) result.name = fromBstr(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text))) result.description = fromBstr(text);
    VARIANT state{};
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) result.state = state.lVal;
    object->Release();
    return result;
}

// Wine's accessibility layer names a field after the text before it in the
// z-order but keeps no annotations, so the spoken form and the description
// set through them are Windows' alone.

class AccessibilityTest : public test::SharedFormTest {};

TEST_F(AccessibilityTest, fieldsAreNamedAfterTheirLabelsAndResultsAreReadOnly) {
    for (const form::Control& c : form::controls) {
        if (c.kind != form::Edit) continue;
        SCOPED_TRACE(c.name);
        const Accessible field = accessibleOf(form.control(c.name));
        EXPECT_EQ(form::spokenName(field.name), form::spokenName(form.text(form::labelAbove(c)->name)));
        EXPECT_EQ((field.state & STATE_SYSTEM_READONLY) != 0, c.readOnly);
    }
}

TEST_F(AccessibilityTest, theFootnoteDescribesTheVariedDamage) {
    if (test::underWine()) GTEST_SKIP() << "Wine keeps no accessibility annotations";
    EXPECT_EQ(accessibleOf(form.control("ESchadenStreuung")).description, form.text("Label2"));
}

}  // namespace
