#pragma once
// What the calculations see of the window: its named fields and a few
// operations on them.
#include <string>
#include <string_view>

#include "rtl/decimal_separator.h"

namespace calc {

enum class Field {
    EATK, EWaffe, EElement, EDex, EHitrate, EDEF, EHP, EAgi, EEVA,
    ESchlaege, ESchaden, EKritisch, ESchadenEle, ESchadenStreuung,
    EHSchaden, ENSchaden, ETrefferwahrscheinlichkeit,
};

// The field's control name, e.g. "EATK".
std::string_view fieldName(Field field);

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
