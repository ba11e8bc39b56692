#pragma once
// What the calculations see of the main window: its named fields and a few
// operations on them.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "form/layout.h"
#include "rtl/decimal_separator.h"

namespace calc {

// The window's edit fields, each named once: the enumeration and the names
// are both made from this list.
#define CALC_FIELDS(FIELD)                                                                   \
    FIELD(EATK) FIELD(EWaffe) FIELD(EElement) FIELD(EDex) FIELD(EHitrate) FIELD(EDEF) FIELD(EHP) \
    FIELD(EAgi) FIELD(EEVA) FIELD(ESchlaege) FIELD(ESchaden) FIELD(EKritisch) FIELD(ESchadenEle)   \
    FIELD(ESchadenStreuung) FIELD(EHSchaden) FIELD(ENSchaden) FIELD(ETrefferwahrscheinlichkeit)

#define CALC_FIELD_ENUMERATOR(name) name,
enum class Field { CALC_FIELDS(CALC_FIELD_ENUMERATOR) };
#undef CALC_FIELD_ENUMERATOR

#define CALC_FIELD_NAME(name) std::string_view(#name),
inline constexpr std::array fieldNames = {CALC_FIELDS(CALC_FIELD_NAME)};
#undef CALC_FIELD_NAME
#undef CALC_FIELDS

inline constexpr std::size_t fieldCount = fieldNames.size();

// The field's control name, e.g. "EATK".
constexpr std::string_view fieldName(Field field) { return fieldNames[static_cast<std::size_t>(field)]; }

namespace detail {

constexpr bool everyFieldIsAnEditOfTheWindow() {
    for (std::string_view name : fieldNames) {
        if (form::control(form::mainWindow, name).kind != form::Edit) return false;  // an unknown name does not compile
    }
    return true;
}

constexpr bool everyEditOfTheWindowIsAField() {
    std::size_t edits = 0;
    for (const form::Control& control : form::mainWindow.controls) edits += control.kind == form::Edit ? 1 : 0;
    return edits == fieldCount;  // with every field an edit, and no name twice, the same set
}

constexpr bool noFieldNamedTwice() {
    for (std::size_t i = 0; i < fieldCount; ++i) {
        for (std::size_t j = i + 1; j < fieldCount; ++j) {
            if (fieldNames[i] == fieldNames[j]) return false;
        }
    }
    return true;
}

}  // namespace detail

static_assert(detail::everyFieldIsAnEditOfTheWindow(), "a field that is not an edit field of the window");
static_assert(detail::noFieldNamedTwice(), "a field named twice");
static_assert(detail::everyEditOfTheWindowIsAField(), "an edit field of the window that is no field");

class Window {
public:
    virtual ~Window() = default;
    // Field texts are UTF-8.
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, std::string_view text) = 0;
    virtual bool elementResistanceTicked() const = 0;  // CBElementresistenz
    virtual void focus(Field field) = 0;
    // A modal notice; returns when the user has closed it.
    virtual void showNotice(std::string_view text) = 0;
    // The decimal separator currently in force.
    virtual rtl::Separator decimalSeparator() const = 0;
};

}  // namespace calc
