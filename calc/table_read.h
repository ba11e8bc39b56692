#pragma once
// Reading a designer's table: the bytes of a file or of the clipboard, in
// any of the encodings spreadsheets write, as rows of cells below a header
// line. Separated by tab, ";" or "," (whichever the header line uses, in that
// order), quoted as RFC 4180 has it, empty lines skipped. Cells are UTF-8,
// exactly as they stood (no blanks trimmed); text after a closing quote is
// kept as it stands ("ab"c is abc), a quote inside an unquoted cell is text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

enum class TextEncoding { utf8, utf16le, utf16be, windows1252 };

// The encoding of a whole input: a UTF-16 byte-order mark, else UTF-8 where
// every byte sequence is valid UTF-8 (with or without its byte-order mark),
// else Windows-1252.
TextEncoding detectEncoding(std::string_view bytes);

// The input as UTF-8 in that encoding, without its byte-order mark; a byte
// or unit that has no character becomes U+FFFD (an invalid UTF-8 sequence, a
// lone UTF-16 surrogate or byte at the end, and the five bytes Windows-1252
// leaves undefined: 0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::string decodeText(std::string_view bytes, TextEncoding encoding);

// A window reads at most this many rows below the header; a line (a record,
// line breaks inside quotes included, its own line break not) may hold at
// most maxLineBytes bytes of its text in UTF-8.
inline constexpr std::size_t maxWindowRows = 10000;
inline constexpr std::size_t maxLineBytes = std::size_t{16} << 20;

// Why a table is refused as a whole. The reading finds the first four kinds;
// the columns (calc/battle_table.h) the other two.
struct TableRefusal {
    enum class Kind { noHeader, unterminatedQuote, tooManyRows, lineTooLong, noField, fieldTwice };
    Kind kind;
    std::size_t line = 0;  // the input's line (from 1) where the quote opens or the long line starts
    std::string name;      // fieldTwice: the field's caption
    std::size_t limit = 0; // tooManyRows: the limit

    friend bool operator==(const TableRefusal&, const TableRefusal&) = default;
};

// The German notice for a refusal: what is wrong and what to change, one or
// two sentences ending with a full stop.
std::string tableNotice(const TableRefusal& refusal);

struct TextTable {
    char delimiter = '\t';
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // in input order; each as many cells as it had
    std::vector<std::size_t> lines;              // each row's first line in the input (from 1)
};

struct ReadResult {
    TextTable table;                     // empty when refused
    std::optional<TableRefusal> refusal;
};

// Decodes and reads the whole input; more than maxRows rows is a refusal.
ReadResult readTable(std::string_view bytes, std::size_t maxRows = maxWindowRows);

}  // namespace calc
