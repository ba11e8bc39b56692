#pragma once
// What the program sets up on the application object before the window exists.
class QApplication;

namespace app {

// Names the application after its executable, loads the toolkit's German
// texts (the surface is German whatever the user's language) and picks the
// widget style.
void prepareApplication(QApplication& application);

}  // namespace app
