// The program: the window Form1, or with --verlauf the series window Form2,
// and the message loop until it closes.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string_view>

#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/keys.h"

namespace {

// Whether the command line asks for the series window; other arguments are
// left alone.
bool seriesWindowAsked() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    bool asked = false;
    for (int i = 1; arguments && i < count; ++i) asked = asked || std::wstring_view(arguments[i]) == L"--verlauf";
    LocalFree(arguments);
    return asked;
}

template <typename Form>
int run(int showCommand) {
    Form form;
    form.show(showCommand);
    return win32::runMessageLoop(form.handle());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return seriesWindowAsked() ? run<TForm2>(showCommand) : run<TForm1>(showCommand);
}
