#pragma once
// The application title, from the page's file name as the desktop programs
// take it from their executable's: Project1.html gives "Project1".
#include <string>

namespace web {

std::u16string applicationTitle();

}  // namespace web
