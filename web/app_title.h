#pragma once
// The application title, from the program's page's file name as the desktop
// programs take it from their executable's: Project1.html gives "Project1".
#include <string>

namespace web {

// Which page's file name the title comes from: the page's own, or that of the
// main page beside it, whose window's title the boxes of another window's
// page (the series page) take.
enum class TitledBy { ownPage, mainPage };

std::u16string applicationTitle(TitledBy page = TitledBy::ownPage);

}  // namespace web
