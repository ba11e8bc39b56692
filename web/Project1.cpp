// The program: the window its page holds, Form1 or, in the series page,
// Form2. The browser's own event loop is the message loop: main returns once
// the window is built, and the window lives on, handling the page's events,
// until the page is closed.
#include "form/series_window.h"
#include "web/Unit1.h"
#include "web/Unit2.h"
#include "web/dom.h"
#include "web/events.h"
#include "web/offline.h"

int main() {
    if (web::elementById(form::seriesWindow.properties.name).isNull()) {
        static TForm1 Form1;
    } else {
        static TForm2 Form2;
    }
    web::afterStart(web::workOffline);  // the window first
}
