/*
 * Asks the system for its high-contrast setting; a failed query counts as off.
 */
#include "win32/high_contrast.h"

#include <windows.h>

namespace win32 {

bool highContrastOn() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) && (setting.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace win32
