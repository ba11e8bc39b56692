// The program: the window Form1 in the page, and its message loop. The loop
// waits for the browser between presses, so main returns to the browser at
// once and the window lives on.
#include "web/Unit1.h"
#include "web/offline.h"

int main() {
    web::workOffline();
    static TForm1 Form1;
    Form1.run();
}
