#pragma once
// What every window of the program is and does alike: its window class, the
// binding of the window to its object, its controls built from its
// description's table, the colours of the controls, underlined letters that
// stay visible, the focus that comes back where it was when the window is
// activated again, the decimal separator read afresh when a setting changes,
// a new resolution, the buttons' clicks and the error box for a failure that
// ends a handler. A window adds only what is its own.
#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/buttons.h"
#include "form/layout.h"
#include "rtl/decimal_separator.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/dialogs.h"

namespace win32 {

inline COLORREF colourOf(form::Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

// A top-level window as it opens. Sizes are design pixels of the client area.
struct WindowFrame {
    std::string_view className;
    std::string_view title;
    DWORD style;            // a frame without WS_THICKFRAME keeps its size
    int left, top;          // the designed place on the screen; CW_USEDEFAULT: where the system puts it
    int clientWidth, clientHeight;
    int minimumWidth, minimumHeight;  // a sizable window gets no smaller; 0: no limit
    form::Rgb background;
    std::string_view firstFocus;  // the control that has the focus when the window first shows
};

class FormWindow {
public:
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    virtual ~FormWindow();

    // Shows the window with the focus where it was last, at first in the
    // frame's first control.
    void show(int showCommand = SW_SHOWNORMAL);
    HWND handle() const { return window_; }
    // The control of that name in the window's table; none when it has none.
    HWND control(std::string_view name) const { return controls_.find(name); }

protected:
    // Without dialogs the window uses the real boxes and save dialog. The
    // window is made by open(), which the derived window calls last in its
    // constructor, when its own parts exist.
    FormWindow(std::unique_ptr<Dialogs> dialogs, WindowFrame frame, std::vector<ChildControl> table,
               std::string_view enterButton = {});
    void open();
    // Destroys the window now. A window whose child windows use its own
    // members calls it in its destructor, before they go.
    void close();

    // The window's own steps, each with nothing to do unless it has some:
    // taking over the controls it draws itself (before they are first laid
    // out), filling them once they are laid out, placing what the table does
    // not place after every change of size, and the messages only it answers.
    virtual void attachControls() {}
    virtual void FormCreate() {}
    virtual void FormResize() {}
    virtual std::optional<LRESULT> ownMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
        return std::nullopt;
    }
    // A button's click, by the button's name in the table.
    virtual void clicked(std::string_view /*button*/) {}

    // Runs the handler `clicks` gives `button`, if any, as runReportingFailures.
    template <typename Form, std::size_t count>
    void runClick(const std::array<form::ClickHandler<Form>, count>& clicks, std::string_view button) {
        if (const auto handler = form::handlerFor(clicks, button)) {
            runReportingFailures([this, handler] { (static_cast<Form*>(this)->*handler)(); });
        }
    }
    // A failure ends the handler where it happens; what it wrote before stays,
    // the error box reports it and the window goes on.
    template <typename Handler>
    void runReportingFailures(Handler&& handler) {
        if (const auto boxText = form::failureBoxText(handler)) showError(*boxText);
    }

    Dialogs& dialogs() const { return *dialogs_; }
    Controls& controls() { return controls_; }
    const Controls& controls() const { return controls_; }
    // The decimal separator of the user's settings as last read.
    rtl::Separator separator() const { return separator_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onCommand(WPARAM wParam);
    LRESULT onColour(HDC dc, HWND child) const;
    void onMinimumSize(MINMAXINFO& limits) const;
    void onDpiChanged(WPARAM wParam, LPARAM lParam);
    void onDestroy();
    void fitClientArea();
    void showError(const std::string& boxText);

    std::unique_ptr<Dialogs> dialogs_;
    WindowFrame frame_;
    std::wstring className_;
    ScreenReaderNames screenReaderNames_;
    Controls controls_;
    HWND window_ = nullptr;
    HWND lastFocus_ = nullptr;  // given back when the window is activated again
    bool closing_ = false;      // by the program, not by the user: the program goes on
    rtl::Separator separator_ = U'.';
};

}  // namespace win32
