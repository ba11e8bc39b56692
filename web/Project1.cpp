// The main page's program: the main window Form1. Another window has a page
// and a module of its own (web/Verlauf.cpp). The browser's own event loop is
// the message loop: main returns once the window is built, and the window
// lives on, handling the page's events, until the page is closed.
#include "web/Unit1.h"
#include "web/events.h"
#include "web/offline.h"

int main() {
    static TForm1 Form1;
    web::afterStart(web::workOffline);  // the window first
}
