#pragma once
// What every window of the program is and does alike, from its description
// (form/window.h): its window class, frame, place and size, the binding of
// the window to its object, its controls and their headings, the controls'
// colours, underlined letters that stay visible, the focus that comes back
// where it was when the window is activated again, the decimal separator
// read afresh when a setting changes, a new resolution, the buttons' clicks,
// a drop-down's choice, Enter in a field, Ctrl+C in a control with a copy
// button and Ctrl+V in one with a paste button, a click on a table's column
// header, files dropped onto a window that takes them, and the error box for
// a failure that ends a handler. A window adds only what is its own.
#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "form/buttons.h"
#include "form/window.h"
#include "rtl/decimal_separator.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/dialogs.h"
#include "win32/system_library.h"

namespace win32 {

inline COLORREF colourOf(form::Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

class FormWindow {
public:
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    virtual ~FormWindow();

    // Shows the window with the focus where it was last, at first in its
    // first tab stop.
    void show(int showCommand = SW_SHOWNORMAL);
    HWND handle() const { return window_; }
    // The control of that name in the window's description; none when it has none.
    HWND control(std::string_view name) const { return controls_.find(name); }

protected:
    // Without dialogs the window uses the real boxes and save dialog. The
    // window is made by open(), which the derived window calls last in its
    // constructor, when its own parts exist.
    FormWindow(std::unique_ptr<Dialogs> dialogs, const form::Window& description);
    void open();
    // Destroys the window now. A window whose child windows use its own
    // members calls it in its destructor, before they go.
    void close();

    // The window's own steps, each with nothing to do unless it has some:
    // taking over the controls it draws itself (before they are first laid
    // out), filling them once they are laid out and headed, placing what the
    // description does not place after every change of size, and the messages
    // only it answers.
    virtual void attachControls() {}
    virtual void FormCreate() {}
    virtual void FormResize() {}
    virtual std::optional<LRESULT> ownMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
        return std::nullopt;
    }
    // A button's click, by the button's name in the description.
    virtual void clicked(std::string_view /*button*/) {}
    // The choice of the drop-down of that name has changed.
    virtual void choiceChanged(std::string_view /*dropDown*/) {}
    // Enter in one of the window's fields (a closed drop-down among them).
    virtual void enterInField() {}
    // Ctrl+C in the control of that name, which has a copy button.
    virtual void copyKeyIn(std::string_view /*control*/) {}
    // Ctrl+V in the control of that name, which has a paste button.
    virtual void pasteKeyIn(std::string_view /*control*/) {}
    // A click on the header of the table of that name, by the table's column.
    virtual void columnClicked(std::string_view /*table*/, std::size_t /*column*/) {}
    // A file dropped onto the window, once it takes them; of several files
    // dropped at once the first.
    virtual void fileDropped(const std::wstring& /*path*/) {}

    // The window takes files dropped onto it from now on, through the shell's
    // library; one the system lacks ends in the error box.
    void acceptDroppedFiles(SystemLibrary& library = shell());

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
        if (const auto boxText = form::failureBoxText(handler)) showErrorBox(*boxText);
    }

    // The client area's size in design pixels; none while it is minimised.
    std::optional<SIZE> designClientSize() const;
    // Puts the control of that name at a rectangle of design pixels, scaled
    // to the window's resolution.
    void placeDesigned(std::string_view control, const form::Rect& rect) const;

    Dialogs& dialogs() const { return *dialogs_; }
    const form::Window& description() const { return description_; }
    Controls& controls() { return controls_; }
    const Controls& controls() const { return controls_; }
    // The decimal separator of the user's settings as last read.
    rtl::Separator separator() const { return separator_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onCommand(WPARAM wParam);
    LRESULT onNotify(const NMHDR& notice);
    void onDropFiles(HANDLE drop);
    LRESULT onColour(HDC dc, HWND child) const;
    void onMinimumSize(MINMAXINFO& limits) const;
    void onDpiChanged(WPARAM wParam, LPARAM lParam);
    void onDestroy();
    void fitClientArea();
    void showErrorBox(const std::string& boxText);

    std::unique_ptr<Dialogs> dialogs_;
    const form::Window& description_;
    std::wstring className_;
    ScreenReaderNames screenReaderNames_;
    Controls controls_;
    HWND window_ = nullptr;
    HWND lastFocus_ = nullptr;  // given back when the window is activated again
    bool closing_ = false;      // by the program, not by the user: the program goes on
    rtl::Separator separator_ = U'.';
    SystemLibrary* dropLibrary_ = nullptr;  // the shell's, once the window takes dropped files
};

}  // namespace win32
