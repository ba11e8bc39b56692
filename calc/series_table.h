#pragma once
// A series as a table: its header row, its cells, and the two texts it is
// handed on as (tab-separated for the clipboard, CSV for a file). Texts are
// UTF-8.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/series.h"
#include "rtl/decimal_separator.h"

namespace calc {

// The table's columns: the varied field, seriesColumns, and "Hinweis".
inline constexpr std::size_t seriesTableColumns = seriesColumns.size() + 2;
using SeriesTableRow = std::array<std::string, seriesTableColumns>;

inline constexpr const char* hintCaption = "Hinweis";

// A field's caption as the table names it: the caption of the label above
// it in the main window, on one line (Label10's heading gives
// "absolute Trefferwahrscheinlichkeit").
std::string fieldCaption(Field field);

// The header row: the varied field's caption, the result columns' captions,
// "Hinweis".
SeriesTableRow seriesHeader(Field varied);

// One row's cells in the header's order.
SeriesTableRow seriesCells(const SeriesRow& row);

// Every column but "Hinweis" holds numbers (or "Unbesiegbar!") and is shown
// right-aligned.
constexpr bool rightAligned(std::size_t column) { return column + 1 < seriesTableColumns; }

// The header row and every row as tab-separated text for the clipboard, which
// spreadsheets paste as columns: a tab between cells, a tab or line break
// inside a cell replaced by a blank, every line ended by CR LF (what Windows
// and the spreadsheets themselves put on the clipboard; the others read it too).
std::string seriesTabText(const Series& series);

// The header row and every row as CSV: ";" between fields where the decimal
// separator is a comma and "," otherwise; a field holding the delimiter, a
// double quote, CR or LF in double quotes, inner quotes doubled (RFC 4180);
// every line ended by CR LF; with a UTF-8 byte-order mark first for a file
// a spreadsheet opens, without it for standard output. The separator is the
// one the series was computed with.
enum class ByteOrderMark { with, without };
std::string seriesCsv(const Series& series, ByteOrderMark mark);

// What the error box says when the clipboard does not take the table.
inline constexpr const char* clipboardFailure = "Die Tabelle konnte nicht in die Zwischenablage kopiert werden";

// One line of each of those texts, appended: the cells as the clipboard text
// writes them, or as CSV fields with that delimiter; ended by CR LF. Every
// table handed on writes its lines with these.
void appendTabLine(std::string& out, std::span<const std::string> cells);
void appendCsvLine(std::string& out, std::span<const std::string> cells, char delimiter);
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// The CSV delimiter for a decimal separator.
constexpr char csvDelimiter(rtl::Separator separator) { return separator == U',' ? ';' : ','; }

}  // namespace calc
