#include "win32/Unit2.h"

#include "calc/series_chart.h"
#include "form/series_window.h"

namespace {

namespace series = form::series;

constexpr win32::FileDialog saveDialog{series::saveTitle, series::fileTypes, series::suggestedFileName};

}  // namespace

TForm2::TForm2(std::unique_ptr<win32::Dialogs> dialogs) : FormWindow(std::move(dialogs), form::seriesWindow) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    win32::ChartBox::registerClass(GetModuleHandleW(nullptr));
    open();
}

// The table and the chart point into this window's members.
TForm2::~TForm2() { close(); }

void TForm2::attachControls() {
    chart_.attach(control("PBVerlauf"));
    list_.attach(control("SGVerlauf"));
}

// The drop-down lists the choices in their order; the behaviour chooses and
// shows the start.
void TForm2::FormCreate() {
    fillDropDown("DDFeld", series::choices);
    handlers_.start();
}

// The table and the chart take the room below the fixed controls, as the
// description divides it for the client area's size in design pixels.
void TForm2::FormResize() {
    const std::optional<SIZE> client = designClientSize();
    if (!client) return;
    const series::Regions regions = series::regions(client->cx, client->cy);
    placeDesigned("SGVerlauf", regions.table);
    placeDesigned("PBVerlauf", regions.chart);
}

std::optional<LRESULT> TForm2::ownMessage(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return std::nullopt;
    return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
}

// The table asks for its cells; its header's stand-in column stays without
// width.
LRESULT TForm2::onNotify(const NMHDR& notice) {
    const HWND table = control("SGVerlauf");
    if (notice.hwndFrom == ListView_GetHeader(table) &&
        (notice.code == HDN_BEGINTRACKW || notice.code == HDN_DIVIDERDBLCLICKW)) {
        return win32::ReportList::isStandIn(reinterpret_cast<const NMHEADERW&>(notice));
    }
    if (notice.hwndFrom == table && notice.code == LVN_GETDISPINFOW) {
        list_.answer(*const_cast<NMLVDISPINFOW*>(reinterpret_cast<const NMLVDISPINFOW*>(&notice)));
    }
    return 0;
}

std::size_t TForm2::chosenIndex() const { return chosenIn("DDFeld", series::choices.size()); }

void TForm2::showSeries(const calc::Series& series) {
    list_.show(series);
    chart_.show(calc::seriesChartInput(series, form::seriesWindow.properties.fontPixels));
}

calc::SaveResult TForm2::save(std::string_view bytes) { return saveThrough(saveDialog, bytes); }
