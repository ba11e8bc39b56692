// The Kampftabelle's program: the window "Kampftabelle" on its own page, with
// its own module, so that no other page fetches or compiles its table's
// reading and computing. The browser's own event loop is the message loop:
// main returns once the window is built.
#include "web/Unit3.h"
#include "web/events.h"
#include "web/offline.h"

int main() {
    static TForm3 Form3;
    web::afterStart(web::workOffline);  // the window first
}
