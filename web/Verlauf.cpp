// The series page's program: the series window "Werteverlauf" on its own
// page, with its own module, so that the main page neither fetches nor
// compiles the series window's table and chart. The browser's own event
// loop is the message loop: main returns once the window is built.
#include "web/Unit2.h"
#include "web/events.h"
#include "web/offline.h"

int main() {
    static TForm2 Form2;
    web::afterStart(web::workOffline);  // the window first
}
