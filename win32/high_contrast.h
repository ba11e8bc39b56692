#pragma once
// Whether the system shows a high-contrast theme, in which windows keep the
// system's colours.
namespace win32 {

bool highContrastOn();

}  // namespace win32
