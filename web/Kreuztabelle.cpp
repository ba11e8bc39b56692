// The Kreuztabelle's program: the window "Kreuztabelle" on its own page, with
// its own module, so that no other page fetches or compiles its grid's
// computing and colours. The browser's own event loop is the message loop:
// main returns once the window is built.
#include "web/Unit4.h"
#include "web/events.h"
#include "web/offline.h"

int main() {
    static TForm4 Form4;
    web::afterStart(web::workOffline);  // the window first
}
