/*
 * Runs a cross table window whose grid is a child control and whose legend is painted straight
 * onto the window. Input goes to handlers_, which read the fields and drop-downs back and deliver
 * a grid with its colours through showGrid. The grid box gets the cells, while the legend is kept
 * in legend_ until the next WM_PAINT. Size and colour changes therefore have to reach both: the
 * table is placed anew and the window repainted, or the handlers are told to colour again.
 */
#include "win32/Unit4.h"

#include <algorithm>

#include "form/grid_window.h"
#include "win32/dpi.h"
#include "win32/heat_legend.h"
#include "win32/painting.h"

namespace {

namespace grid = form::grid;

constexpr win32::FileDialog saveDialog{grid::saveTitle, grid::saveFileTypes, grid::suggestedFileName};

// The name has to be one listed in grid::dropDowns, since the search result is dereferenced as it
// is.
const grid::DropDownChoices& dropDownNamed(std::string_view name) {
    return *std::ranges::find_if(grid::dropDowns, [name](const auto& d) { return name == d.control; });
}

// Position and size are scaled separately and then added, so boxes of equal width stay equally
// wide in pixels wherever they start.
RECT scaledRect(const form::Rect& rect, UINT dpi) {
    const int left = win32::scaled(rect.left, dpi), top = win32::scaled(rect.top, dpi);
    return {left, top, left + win32::scaled(rect.width, dpi), top + win32::scaled(rect.height, dpi)};
}

}  // namespace

// The grid's window class must exist, and the controls must know to use it for the table, before
// open() runs.
TForm4::TForm4(std::unique_ptr<win32::Dialogs> dialogs, std::function<bool()> highContrast)
    : FormWindow(std::move(dialogs), form::gridWindow), highContrast_(std::move(highContrast)) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&commonControls);
    win32::GridBox::registerClass(GetModuleHandleW(nullptr));
    controls().drawTableAs(win32::gridClass);
    open();
}

// The grid points into this window's members.
TForm4::~TForm4() { close(); }

void TForm4::FormCreate() {
    // The lists are filled before the handlers start, because entries are chosen and read by
    // index.
    for (const grid::DropDownChoices& dropDown : grid::dropDowns) fillDropDown(dropDown.control, dropDown.choices);
    handlers_.start();
}

void TForm4::FormResize() {
    if (const std::optional<SIZE> client = designClientSize()) {
        placeDesigned("SGKreuz", grid::regions(client->cx, client->cy).table);
        // The whole client area is erased and repainted, as the legend moves with the layout and
        // would otherwise leave its old picture behind.
        InvalidateRect(handle(), nullptr, TRUE);
    }
}

RECT TForm4::legendRect() const {
    const std::optional<SIZE> client = designClientSize();
    // An empty rectangle until the client size is known.
    if (!client) return {};
    return scaledRect(grid::regions(client->cx, client->cy).legend, win32::windowDpi(handle()));
}

std::size_t TForm4::chosenIndex(std::string_view dropDown) const {
    return chosenIn(dropDown, dropDownNamed(dropDown).choices.size());
}

void TForm4::showGrid(const calc::Grid& grid, const form::heat::HeatMap& colours) {
    grid_.show(grid, colours);
    // Kept as a copy for later paints, which come without the colours at hand. Only the legend's
    // area is invalidated here, not the whole window.
    legend_ = colours.legend;
    const RECT legend = legendRect();
    InvalidateRect(handle(), &legend, TRUE);
}

calc::SaveResult TForm4::save(std::string_view bytes) { return saveThrough(saveDialog, bytes); }

// The legend is the window's own painting; a change to or from high contrast
// shows the grid again in the colours of the new mode.
std::optional<LRESULT> TForm4::ownMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_PAINT: paintLegend(); return 0;
    // The colour messages break instead of returning 0, so they still get the window's usual
    // treatment.
    case WM_SYSCOLORCHANGE: handlers_.coloursChanged(); break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETHIGHCONTRAST) handlers_.coloursChanged();
        break;
    default: break;
    }
    return std::nullopt;
}

void TForm4::paintLegend() {
    // BeginPaint also marks the area as painted; without it Windows would send WM_PAINT again and
    // again.
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(handle(), &paint);
    {
        // The legend is written in the grid's own font. The inner braces end the selection before
        // EndPaint gives the device context back.
        const win32::Selected font(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control("SGKreuz"), WM_GETFONT, 0, 0)),
                                   false);
        win32::paintLegend(dc, legendRect(), legend_);
    }
    EndPaint(handle(), &paint);
}
