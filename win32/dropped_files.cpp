/*
 * Calls the shell's drop functions through the given library, to opt a window in and to read and
 * free a drop.
 */
#include "win32/dropped_files.h"

namespace win32 {

void acceptDroppedFiles(HWND window, SystemLibrary& library) {
    library.function<decltype(DragAcceptFiles)>("DragAcceptFiles")(window, TRUE);
}

std::vector<std::wstring> takeDroppedFiles(HDROP drop, SystemLibrary& library) {
    const auto query = library.function<decltype(DragQueryFileW)>("DragQueryFileW");
    const auto finish = library.function<decltype(DragFinish)>("DragFinish");
    std::vector<std::wstring> paths;
    const UINT count = query(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length query leaves out the NUL, so one unit more is reserved; the copy returns the
        // length without it.
        std::wstring path(query(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(query(drop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(std::move(path));
    }
    finish(drop);
    return paths;
}

}  // namespace win32
