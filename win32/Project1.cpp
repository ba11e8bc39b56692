// The program: the window Form1 and the message loop until it closes.
#include <windows.h>

#include <commctrl.h>

#include "win32/Unit1.h"
#include "win32/keys.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TForm1 Form1;
    Form1.show(showCommand);
    return win32::runMessageLoop(Form1.handle());
}
