// The program: the window Form1, or with --verlauf the series window Form2,
// and the message loop until it closes.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string_view>

#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/keys.h"

namespace {

// Whether the command line asks for the series window; other arguments are
// left alone. The arguments as the C run-time has split them, so that the
// start needs no shell library.
bool seriesWindowAsked() {
    for (int i = 1; __wargv && i < __argc; ++i) {
        if (std::wstring_view(__wargv[i]) == L"--verlauf") return true;
    }
    return false;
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
