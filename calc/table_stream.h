#pragma once
// Reading a table piece by piece, for inputs of any size in flat memory (the
// command line): the same reading as readTable (calc/table_read.h), which is
// built from the same pieces.
//
// A file is read twice: the first pass (checkTable) decides the encoding and
// finds every refusal but too many rows, before anything is written; the
// second (TableStream) gives the header and then one row at a time.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/table_read.h"

namespace calc {

// Decides the encoding of an input fed in pieces of any size, as
// detectEncoding does for the whole.
class EncodingProbe {
public:
    void feed(std::string_view bytes);
    // The encoding of everything fed so far, taken as the whole input.
    TextEncoding encoding() const;
    // False once the bytes can no longer be UTF-8 whatever follows.
    bool maybeUtf8() const { return valid_; }

private:
    std::string start_;         // the first bytes, up to three (a byte-order mark)
    unsigned pending_ = 0;      // continuation bytes still expected
    unsigned char lowest_ = 0;  // the bounds of the next continuation byte
    unsigned char highest_ = 0;
    bool valid_ = true;
};

// Decodes an input in one encoding, fed in pieces, to UTF-8 without its
// byte-order mark, as decodeText does for the whole; a character split
// between pieces is joined.
class TextDecoder {
public:
    explicit TextDecoder(TextEncoding encoding);
    // Appends the text of these bytes to out.
    void decode(std::string_view bytes, std::string& out);
    // At the end of the input: an unfinished character becomes U+FFFD.
    void finish(std::string& out);

private:
    void decodeUtf8(std::string_view bytes, std::string& out);
    void decodeUtf16(std::string_view bytes, std::string& out);
    void decodeWindows1252(std::string_view bytes, std::string& out);
    void pushUnit(unsigned unit, std::string& out);

    TextEncoding encoding_;
    std::size_t seen_ = 0;       // characters decoded so far (the first may be a byte-order mark)
    std::string partial_;        // bytes of a character not yet complete
    unsigned highSurrogate_ = 0; // UTF-16: a high surrogate awaiting its low one
};

// One record of a table: its cells and the input's line (from 1) it starts on.
struct TableRecord {
    std::vector<std::string> cells;
    std::size_t line = 0;
};

// Splits decoded text, fed in pieces of any size, into records: the
// delimiter is the header line's, quoting as RFC 4180 has it, empty lines
// skipped. Completed records collect in records(); the first one is the
// header. After a refusal the parser takes no more text.
class TableParser {
public:
    // keepCells false: only counts records and finds refusals (a first pass).
    explicit TableParser(bool keepCells = true);
    // More than this many records below the header is a refusal (tooManyRows).
    void limitRows(std::size_t maxRows) { rowLimit_ = maxRows; }
    void feed(std::string_view text);
    void finish();

    std::vector<TableRecord>& records() { return records_; }
    const std::optional<TableRefusal>& refusal() const { return refusal_; }
    char delimiter() const { return delimiter_; }
    std::size_t recordCount() const { return recordCount_; }  // all so far, the header included

private:
    enum class State { lineStart, fieldStart, unquoted, quoted, quoteInQuoted, afterQuoted };
    enum class Scan { found, ruledOut, needMore };
    void parse(std::string_view text);
    bool decideDelimiter(bool atEnd);
    Scan scanHeader(char candidate);
    void decide(char delimiter);
    void append(std::string_view text);
    void endField();
    void endRecord();
    void grow(std::size_t bytes);

    bool keepCells_;
    bool decided_ = false;
    char delimiter_ = '\t';
    std::string undecided_;  // the header line's text until its delimiter is known
    std::size_t candidate_ = 0;  // the delimiter the header line is scanned for
    std::size_t scanAt_ = 0;     // how far undecided_ is scanned for it
    State scanState_ = State::fieldStart;
    std::size_t rowLimit_ = static_cast<std::size_t>(-1);
    State state_ = State::lineStart;
    bool afterCarriageReturn_ = false;
    std::size_t line_ = 1;         // the input's current line
    std::size_t recordLine_ = 0;   // where the current record began
    std::size_t quoteLine_ = 0;    // where the open quote began
    std::size_t recordBytes_ = 0;  // the current record's text so far
    std::string field_;
    TableRecord record_;
    std::size_t width_ = 0;  // room for the next record's cells
    std::vector<TableRecord> records_;
    std::size_t recordCount_ = 0;
    std::optional<TableRefusal> refusal_;
};

// What the first pass found over a whole input.
struct TableCheck {
    TextEncoding encoding = TextEncoding::utf8;
    std::optional<TableRefusal> refusal;  // never tooManyRows
    std::size_t rows = 0;                 // below the header
};

// The first pass: reads the input to its end, as UTF-8; where the input
// turns out not to be, it reads it again from where it started as
// Windows-1252 if it can seek (a file), else it has read it both ways at once
// (a pipe). The caller checks the stream for a read error (bad()) afterwards.
TableCheck checkTable(std::istream& input);

// The second pass over the same input, with the encoding the first decided:
// the header, then the rows one at a time.
class TableStream {
public:
    TableStream(std::istream& input, TextEncoding encoding);
    // Empty when the input has no header line (then a refusal()).
    const std::vector<std::string>& header() const { return header_; }
    char delimiter() const { return parser_.delimiter(); }
    // The next row into record; false at the end or at a refusal.
    bool next(TableRecord& record);
    // A refusal met on the way (the first pass would have found it, unless
    // the input changed between the two).
    const std::optional<TableRefusal>& refusal() const { return parser_.refusal(); }

private:
    bool fill();

    std::istream& input_;
    TextDecoder decoder_;
    TableParser parser_;
    std::vector<std::string> header_;
    std::size_t taken_ = 0;  // records of parser_.records() already given
    std::string bytes_;      // the piece of input read last
    std::string text_;       // and its text
    bool ended_ = false;
};

}  // namespace calc
