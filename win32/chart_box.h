#pragma once
// The series window's chart: a child window that lays out form/chart.h's
// geometry for its own client area and draws it with GDI, double-buffered,
// in the font the window gives it; also into another device context
// (WM_PRINTCLIENT, as PrintWindow asks).
#include <windows.h>

#include "form/chart.h"

namespace win32 {

class ChartBox {
public:
    ChartBox() = default;
    ChartBox(const ChartBox&) = delete;
    ChartBox& operator=(const ChartBox&) = delete;

    // Registers the chart's window class (chartClass, controls.h) once.
    static void registerClass(HINSTANCE instance);

    // Takes over the window the controls created of that class.
    void attach(HWND box);
    // What to show, laid out anew at every change of size.
    void show(form::chart::Input input);
    // The geometry as last drawn, in the box's client pixels.
    const form::chart::Chart& chart() const { return chart_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void layOut();
    void paint(HDC target) const;

    HWND box_ = nullptr;
    HFONT font_ = nullptr;  // the window's, not owned
    form::chart::Input input_;
    form::chart::Chart chart_{};
};

}  // namespace win32
