/*
 * Hands over the collected notices and leaves the list empty.
 */
#include "calc/memory_window.h"

#include <utility>

namespace calc {

std::vector<std::string> MemoryWindow::takeNotices() { return std::exchange(notices_, {}); }

}  // namespace calc
