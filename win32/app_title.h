#pragma once
// The application title: what titles the notices and error boxes.
#include <string>

namespace win32 {

// From the executable's file name: "C:\x\MY.CALC.EXE" gives "My".
std::wstring applicationTitle();

}  // namespace win32
