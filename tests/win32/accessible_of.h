/*
 * Fetches the control's IAccessible object, copies its answers into a plain struct and releases
 * it, so callers hold no COM reference; a property that cannot be read stays empty or zero.
 */
#pragma once
// What a screen reader learns of a control: its accessible name,
// description and state.
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "win32/wide_text.h"

namespace test {

struct Accessible {
    std::string name;
    std::string description;
    long state = 0;
};

// Takes ownership of the string and frees it. A null one, which a successful call may also
// deliver, gives an empty text.
inline std::string fromBstr(BSTR text) {
    std::string narrow = text ? win32::narrow(std::wstring_view(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return narrow;
}

inline Accessible accessibleOf(HWND control) {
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
    // fromBstr has freed the name, so its pointer must not linger here.
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text))) result.description = fromBstr(text);
    VARIANT state{};
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) result.state = state.lVal;
    object->Release();
    return result;
}

}  // namespace test
