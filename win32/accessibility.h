#pragma once
// What screen readers say for the fields: beyond the name the system takes
// from the label before a field, the label's caption as spoken (a footnote
// mark left off) and the footnote as the field's description; the series
// window's table and chart by the names its description gives them.
#include <windows.h>

struct IAccPropServices;

namespace win32 {

class Controls;

class ScreenReaderNames {
public:
    ScreenReaderNames();
    ScreenReaderNames(const ScreenReaderNames&) = delete;
    ScreenReaderNames& operator=(const ScreenReaderNames&) = delete;
    ~ScreenReaderNames();

    // Names every field after its label's caption and describes the fields
    // that have a footnote. Where the system offers no annotation service the
    // names from the labels before the fields remain.
    void nameFields(const Controls& controls);
    // Takes the annotations back before the controls go.
    void forget(const Controls& controls);

private:
    bool comStarted_ = false;
    IAccPropServices* services_ = nullptr;
};

}  // namespace win32
