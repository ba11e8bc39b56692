#include "calc/series_table.h"

#include <algorithm>
#include <string_view>

#include "form/layout.h"
#include "form/text_rules.h"

namespace calc {
namespace {

// A label's caption, or its heading where the window's creation sets one.
std::string_view labelCaption(const form::Control& label) {
    const auto& headings = form::mainWindow.headings;
    const auto heading = std::find_if(headings.begin(), headings.end(),
                                      [&](const form::Heading& h) { return std::string_view(h.label) == label.name; });
    return heading != headings.end() ? heading->caption : label.caption;
}

constexpr std::string_view lineEnd = "\r\n";

// A cell for tab-separated text: tabs and line breaks become blanks.
void appendTabCell(std::string& out, std::string_view cell) {
    for (char c : cell) out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

// Whether a field must be quoted; one pass over it (a table written row by
// row spends much of its time here).
bool needsQuotes(std::string_view field, char delimiter) {
    for (char c : field) {
        if (c == delimiter || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

void appendCsvField(std::string& out, std::string_view field, char delimiter) {
    if (!needsQuotes(field, delimiter)) {
        out.append(field);
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Each cell appended by `cell`, the cells separated by `between`.
template <typename AppendCell>
void appendLine(std::string& out, std::span<const std::string> cells, char between, AppendCell&& cell) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) out += between;
        cell(out, cells[c]);
    }
    out.append(lineEnd);
}

// Every row of the series, header first, each line appended by `line`.
template <typename AppendLine>
std::string joined(const Series& series, std::string out, AppendLine&& line) {
    line(out, seriesHeader(series.varied));
    for (const SeriesRow& row : series.rows) line(out, seriesCells(row));
    return out;
}

}  // namespace

std::string fieldCaption(Field field) {
    const form::Control* label = form::labelAbove(form::mainWindow, form::control(form::mainWindow, fieldName(field)));
    return label ? form::spokenName(labelCaption(*label)) : std::string(fieldName(field));
}

SeriesTableRow seriesHeader(Field varied) {
    SeriesTableRow header;
    header[0] = fieldCaption(varied);
    for (std::size_t c = 0; c < seriesColumns.size(); ++c) header[c + 1] = fieldCaption(seriesColumns[c]);
    header.back() = hintCaption;
    return header;
}

SeriesTableRow seriesCells(const SeriesRow& row) {
    SeriesTableRow cells;
    cells[0] = row.variedText;
    std::copy(row.texts.begin(), row.texts.end(), cells.begin() + 1);
    cells.back() = row.hint;
    return cells;
}

void appendTabLine(std::string& out, std::span<const std::string> cells) {
    appendLine(out, cells, '\t', appendTabCell);
}

void appendCsvLine(std::string& out, std::span<const std::string> cells, char delimiter) {
    appendLine(out, cells, delimiter,
               [delimiter](std::string& out, std::string_view field) { appendCsvField(out, field, delimiter); });
}

std::string seriesTabText(const Series& series) {
    return joined(series, {}, [](std::string& out, const SeriesTableRow& cells) { appendTabLine(out, cells); });
}

std::string seriesCsv(const Series& series, ByteOrderMark mark) {
    const char delimiter = csvDelimiter(series.separator);
    return joined(series, std::string(mark == ByteOrderMark::with ? utf8ByteOrderMark : ""),
                  [delimiter](std::string& out, const SeriesTableRow& cells) { appendCsvLine(out, cells, delimiter); });
}

}  // namespace calc
