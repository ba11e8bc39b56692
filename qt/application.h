#pragma once
// What the program sets up on the application object before the window exists.
class QApplication;

namespace qt {

// The id of the program's desktop entry and of its icon in the icon theme.
inline constexpr char applicationId[] = APPLICATION_ID;

// Names the application after its executable, loads the toolkit's German
// texts (the surface is German whatever the user's language), picks the
// widget style and gives the windows the program's icon and desktop entry.
void prepareApplication(QApplication& application);

}  // namespace qt
