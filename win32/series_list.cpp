/*
 * Converts a series' captions and rows into wide texts and moves them into the report list to
 * show.
 */
#include "win32/series_list.h"

#include "calc/series_table.h"
#include "win32/wide_text.h"

namespace win32 {

void SeriesList::show(const calc::Series& series) {
    std::vector<std::wstring> header;
    std::vector<bool> rightAligned;
    for (const std::string& caption : calc::seriesHeader(series.varied)) {
        // The header's size is the index of the caption about to be added, so it is read before
        // the push.
        rightAligned.push_back(calc::rightAligned(header.size()));
        header.push_back(widen(caption));
    }
    CellTexts cells;
    for (const calc::SeriesRow& row : series.rows) {
        for (const std::string& cell : calc::seriesCells(row)) cells.add(cell);
    }
    ReportList::show(std::move(header), rightAligned, std::move(cells));
}

}  // namespace win32
