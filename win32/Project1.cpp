// The program: the window Form1, with --verlauf the series window Form2, with
// --tabelle or a file's path (what Explorer's "Öffnen mit" passes) the
// Kampftabelle Form3, and the message loop until it closes.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/keys.h"

namespace {

enum class Window { main, series, battle };

// The options that choose a window; other options are left alone.
constexpr struct {
    std::wstring_view option;
    Window window;
} windowOptions[] = {
    {L"--verlauf", Window::series},
    {L"--tabelle", Window::battle},
};

struct Start {
    Window window = Window::main;
    std::optional<std::wstring> file;  // to open in the Kampftabelle
};

// What the command line asks for, from the arguments as the C run-time has
// split them, so that the start needs no shell library. An argument that is
// no option is a file's path.
Start startAsked() {
    Start start;
    for (int i = 1; __wargv && i < __argc; ++i) {
        const std::wstring_view argument(__wargv[i]);
        if (!argument.empty() && !argument.starts_with(L'-')) {
            start = {Window::battle, std::wstring(argument)};
            continue;
        }
        for (const auto& option : windowOptions) {
            if (argument == option.option && !start.file) start.window = option.window;
        }
    }
    return start;
}

template <typename Form>
int run(int showCommand) {
    Form form;
    form.show(showCommand);
    return win32::runMessageLoop(form.handle());
}

// The file, if any, is opened once the window is on the screen, so that a
// box about it has its owner in view.
int runBattle(int showCommand, const std::optional<std::wstring>& file) {
    TForm3 form;
    form.show(showCommand);
    if (file) form.openFile(*file);
    return win32::runMessageLoop(form.handle());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const Start start = startAsked();
    switch (start.window) {
    case Window::series: return run<TForm2>(showCommand);
    case Window::battle: return runBattle(showCommand, start.file);
    case Window::main: break;
    }
    return run<TForm1>(showCommand);
}
