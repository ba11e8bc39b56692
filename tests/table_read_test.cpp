/*
 * Holds the table reader to tables of cases: bytes in some encoding go in, and a delimiter, a
 * header, rows and their line numbers come out, or a refusal and an empty table. The cases first
 * run through the functions that take the whole input. They then run again, joined by long
 * generated tables, through the piecewise probe, decoder and parser and through two passes over a
 * stream, and both must give what readTable gave. Those paths go over the bytes twice, since an
 * invalid last byte can still change the encoding of everything before it.
 */
#include "calc/table_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calc/table_stream.h"

namespace calc {

// In namespace calc because googletest looks for it beside the type; the kind is shown as its
// number.
void PrintTo(const TableRefusal& refusal, std::ostream* out) {
    *out << "refusal " << static_cast<int>(refusal.kind) << " line " << refusal.line << " limit " << refusal.limit
         << " " << refusal.name;
}

}  // namespace calc

namespace {

using calc::TableRefusal;
using calc::TextEncoding;
using Kind = TableRefusal::Kind;
using Rows = std::vector<std::vector<std::string>>;
using namespace std::string_literals;

constexpr std::size_t noLimit = static_cast<std::size_t>(-1);

// ---- Splitting into cells ----

struct ParseCase {
    const char* name;
    std::string input;
    char delimiter;
    std::vector<std::string> header;
    Rows rows;
    // The line on which each row begins, counted from 1 with the header, empty lines and breaks
    // inside quotes included; one entry for each of `rows`.
    std::vector<std::size_t> lines;
};

const std::vector<ParseCase> parseCases = {
    {"tab", "a\tb\n1\t2\n", '\t', {"a", "b"}, {{"1", "2"}}, {2}},
    {"semicolon", "a;b\r\n1;2\r\n", ';', {"a", "b"}, {{"1", "2"}}, {2}},
    {"comma", "a,b\n1,2", ',', {"a", "b"}, {{"1", "2"}}, {2}},
    {"tab before semicolon and comma", "a;b\tc,d\n1;2\t3,4\n", '\t', {"a;b", "c,d"}, {{"1;2", "3,4"}}, {2}},
    {"semicolon before comma", "a,b;c\n1,2;3\n", ';', {"a,b", "c"}, {{"1,2", "3"}}, {2}},
    {"a tab inside quotes does not count", "\"a\tb\";c\nx;y\n", ';', {"a\tb", "c"}, {{"x", "y"}}, {2}},
    {"delimiters only inside quotes: comma", "\"a;b\"\n1,2\n", ',', {"a;b"}, {{"1", "2"}}, {2}},
    {"quoted delimiter, quote and line breaks",
     "n;t\n\"x;y\";\"sagt \"\"hallo\"\"\"\n\"zwei\r\nZeilen\";\"\nz\"\nw;v\n", ';', {"n", "t"},
     {{"x;y", "sagt \"hallo\""}, {"zwei\r\nZeilen", "\nz"}, {"w", "v"}}, {2, 3, 6}},
    {"lone carriage returns", "a,b\r1,2\r3,4\r", ',', {"a", "b"}, {{"1", "2"}, {"3", "4"}}, {2, 3}},
    {"empty lines skipped and counted", "\n\r\na;b\n\n1;2\r\n\r\r\n3;4\n\n", ';', {"a", "b"}, {{"1", "2"}, {"3", "4"}},
     {5, 8}},
    {"a line of delimiters is a row of empty cells", "a;b;c\n;;\n", ';', {"a", "b", "c"}, {{"", "", ""}}, {2}},
    {"blanks kept", " a ; b \n 1 ;2 \n", ';', {" a ", " b "}, {{" 1 ", "2 "}}, {2}},
    {"a line of blanks is a row", "a;b\n  \n", ';', {"a", "b"}, {{"  "}}, {2}},
    {"quote inside an unquoted cell is text", "a;b\nx\"y;5\" \"\n", ';', {"a", "b"}, {{"x\"y", "5\" \""}}, {2}},
    {"text after the closing quote kept", "a;b\n\"x\"y z;\"\"\"\"w\n", ';', {"a", "b"}, {{"xy z", "\"w"}}, {2}},
    {"empty quoted cells", "a;b\n\"\";\"\"\n", ';', {"a", "b"}, {{"", ""}}, {2}},
    {"rows of any length", "a;b\n1\n1;2;3\n", ';', {"a", "b"}, {{"1"}, {"1", "2", "3"}}, {2, 3}},
    {"header only", "ATK;DEF", ';', {"ATK", "DEF"}, {}, {}},
    {"last quoted cell at the end", "a\n\"x\"", ',', {"a"}, {{"x"}}, {2}},
    {"CR LF inside quotes is one line", "a\n\"1\r\n2\r\n3\"\n4\n", ',', {"a"}, {{"1\r\n2\r\n3"}, {"4"}}, {2, 5}},
};

TEST(TableRead, SplitsCellsAsTheHeaderLineDelimits) {
    for (const ParseCase& c : parseCases) {
        const calc::ReadResult result = calc::readTable(c.input);
        ASSERT_FALSE(result.refusal) << c.name;
        EXPECT_EQ(result.table.delimiter, c.delimiter) << c.name;
        EXPECT_EQ(result.table.header, c.header) << c.name;
        EXPECT_EQ(result.table.rows, c.rows) << c.name;
        EXPECT_EQ(result.table.lines, c.lines) << c.name;
    }
}

// ---- Encodings ----

std::string utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes;
    // Units are split as they stand: a character above U+FFFF is already two of them, and a mark
    // must be written in the text. The euro sign, U+20AC, gives AC 20 in little-endian order and
    // 20 AC in big-endian.
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;
};

// A UTF-16 mark settles the encoding; otherwise the bytes are UTF-8 if all are valid and
// Windows-1252 if not. In `cut at the end` C3 lacks its second byte and is read as Ã, and a UTF-8
// mark before an invalid byte becomes three characters of text. Literals are split where b or c
// follows an escape, which would take it as a further hex digit; the s suffix keeps the zero
// bytes.
const std::vector<EncodingCase> encodingCases = {
    {"UTF-8", "Müller €", TextEncoding::utf8, "Müller €"},
    {"UTF-8 with its mark", "\xEF\xBB\xBFMüller", TextEncoding::utf8, "Müller"},
    {"UTF-8 four bytes", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", TextEncoding::utf8, "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
    {"a second mark stays", "\xEF\xBB\xBF\xEF\xBB\xBFx", TextEncoding::utf8, "\xEF\xBB\xBFx"},
    {"Windows-1252 umlauts", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF \x80", TextEncoding::windows1252, "äöüÄÖÜß €"},
    {"Windows-1252 from 0x80 to 0x9F", "\x84\x93\x96\x99\x9F", TextEncoding::windows1252, "„“–™Ÿ"},
    {"Windows-1252 undefined bytes", "\x81\x8D\x8F\x90\x9D", TextEncoding::windows1252,
     "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"overlong", "a\xC0\xAF", TextEncoding::windows1252, "aÀ¯"},
    {"overlong of three bytes", "\xE0\x80\xAF", TextEncoding::windows1252, "à€¯"},
    {"surrogate", "\xED\xA0\x80", TextEncoding::windows1252, "í\u00A0€"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::windows1252, "ô\uFFFD€€"},
    {"cut at the end", "ab\xC3", TextEncoding::windows1252, "abÃ"},
    {"lone continuation", "\xA0x", TextEncoding::windows1252, "\u00A0x"},
    {"UTF-8 mark then invalid", "\xEF\xBB\xBF\xFC", TextEncoding::windows1252, "ï»¿ü"},
    {"UTF-16 LE", utf16(u"\uFEFFMüller;€\r\n\U0001F600", true), TextEncoding::utf16le, "Müller;€\r\n\U0001F600"},
    {"UTF-16 BE", utf16(u"\uFEFFMüller;€\r\n\U0001F600", false), TextEncoding::utf16be, "Müller;€\r\n\U0001F600"},
    {"UTF-16 lone surrogates", utf16(u"\uFEFFa", true) + "\x00\xDC" "b\x00" "\x00\xD8" "c\x00"s,
     TextEncoding::utf16le, "a\uFFFDb\uFFFDc"},
    {"UTF-16 high surrogate at the end", utf16(u"\uFEFFa", false) + "\xD8\x3D", TextEncoding::utf16be, "a\uFFFD"},
    {"UTF-16 odd byte at the end", utf16(u"\uFEFFa", true) + "b", TextEncoding::utf16le, "a\uFFFD"},
};

TEST(TableRead, DetectsAndDecodesEachEncoding) {
    for (const EncodingCase& c : encodingCases) {
        EXPECT_EQ(calc::detectEncoding(c.bytes), c.encoding) << c.name;
        EXPECT_EQ(calc::decodeText(c.bytes, c.encoding), c.text) << c.name;
    }
}

TEST(TableRead, InvalidUtf8DecodedAsUtf8BecomesReplacementCharacters) {
    // A sequence cut short after a valid start becomes one replacement character, as E2 82 does.
    // Bytes that cannot belong together become one each: 90 may not follow F4, so F4 90 80 80
    // gives four, C0 AF two, and ED A0 80 three, with one more for the final C3.
    EXPECT_EQ(calc::decodeText("a\xC0\xAF" "b\xE2\x82" "c\xF4\x90\x80\x80" "d\xED\xA0\x80\xC3", TextEncoding::utf8),
              "a\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFD\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(TableRead, CellsInEachEncoding) {
    const Rows expected = {{"Müller €", "5"}};
    const std::pair<const char*, std::string> inputs[] = {
        {"UTF-8", "Name;DEF\r\nMüller €;5\r\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFName;DEF\r\nMüller €;5\r\n"},
        {"Windows-1252", "Name;DEF\r\nM\xFCller \x80;5\r\n"},
        {"UTF-16 LE", utf16(u"\uFEFFName;DEF\r\nMüller €;5\r\n", true)},
        {"UTF-16 BE", utf16(u"\uFEFFName\tDEF\r\nMüller €\t5", false)},
    };
    for (const auto& [name, bytes] : inputs) {
        const calc::ReadResult result = calc::readTable(bytes);
        ASSERT_FALSE(result.refusal) << name;
        EXPECT_EQ(result.table.header, (std::vector<std::string>{"Name", "DEF"})) << name;
        EXPECT_EQ(result.table.rows, expected) << name;
    }
}

// ---- Refusals ----

TableRefusal refusal(Kind kind, std::size_t line = 0, std::size_t limit = 0) { return {kind, line, {}, limit}; }

struct RefusalCase {
    const char* name;
    std::string input;
    std::size_t maxRows;
    TableRefusal refusal;
};

const std::string longLine(calc::maxLineBytes + 1, 'x');

const std::vector<RefusalCase> refusalCases = {
    {"nothing", "", noLimit, refusal(Kind::noHeader)},
    {"empty lines only", "\n\r\n\r\r", noLimit, refusal(Kind::noHeader)},
    {"a byte-order mark only", "\xEF\xBB\xBF\r\n", noLimit, refusal(Kind::noHeader)},
    {"quote open in the header", "\"ATK;DEF\n1;2\n", noLimit, refusal(Kind::unterminatedQuote, 1)},
    {"quote open after lines in quotes", "a\n\n\"x\ny\"\n\"offen\n\n1\n", noLimit, refusal(Kind::unterminatedQuote, 5)},
    {"quote open in a later cell", "a;b\r\n1;\"x\r\n", noLimit, refusal(Kind::unterminatedQuote, 2)},
    {"one row too many", "a\n1\n2\n3\n", 2, refusal(Kind::tooManyRows, 0, 2)},
    {"too many rows found before a quote left open", "a\n1\n2\n3\n\"", 2, refusal(Kind::tooManyRows, 0, 2)},
    {"a quote left open before too many rows", "a\n\"1\n2\n3\n", 1, refusal(Kind::unterminatedQuote, 2)},
    {"a long line", "a\n1\n\n" + longLine + "\n2\n", noLimit, refusal(Kind::lineTooLong, 4)},
    {"a long header line", longLine, noLimit, refusal(Kind::lineTooLong, 1)},
    {"a long quoted cell over lines", "a;b\n1;\"" + std::string(calc::maxLineBytes / 2, '\n') +
                                          std::string(calc::maxLineBytes / 2, 'y') + "\"\n",
     noLimit, refusal(Kind::lineTooLong, 2)},
    {"a long line before a quote left open", longLine + "\n\"", noLimit, refusal(Kind::lineTooLong, 1)},
};

TEST(TableRead, RefusesAWholeTableAtTheFirstFault) {
    for (const RefusalCase& c : refusalCases) {
        const calc::ReadResult result = calc::readTable(c.input, c.maxRows);
        EXPECT_EQ(result.refusal, c.refusal) << c.name;
        // The header must be empty too, even where the fault came long after a good one: no part
        // of a refused table is handed on.
        EXPECT_TRUE(result.table.header.empty() && result.table.rows.empty()) << c.name;
    }
}

TEST(TableRead, AcceptsTheLimitsThemselves) {
    EXPECT_FALSE(calc::readTable("a\n1\n2\n", 2).refusal);
    // maxLineBytes - 3 letters and the three bytes of ;"" fill the line exactly to the limit; the
    // line break after it does not count.
    const std::string fullLine = std::string(calc::maxLineBytes - 3, 'x') + ";\"\"";
    const calc::ReadResult result = calc::readTable("a;b\r\n" + fullLine + "\r\n");
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.table.rows.at(0), (std::vector<std::string>{std::string(calc::maxLineBytes - 3, 'x'), ""}));
    EXPECT_FALSE(calc::readTable(std::string(calc::maxWindowRows, '\n') + "a" + std::string(calc::maxWindowRows, '\n'))
                     .refusal);
}

TEST(TableRead, NoticeSaysWhatIsWrongAndWhatToChange) {
    TableRefusal twice = refusal(Kind::fieldTwice);
    twice.name = "DEF";
    // Numbers are grouped with dots, as German writes them: 12 stays 12, 1234567 becomes
    // 1.234.567. The 16 MiB do not come from the refusal, whose limit is 0 here.
    const std::pair<TableRefusal, std::string> notices[] = {
        {refusal(Kind::noHeader),
         "Die Tabelle ist leer. Bitte eine Tabelle mit einer Kopfzeile (den Namen der Spalten) einfügen oder öffnen."},
        {refusal(Kind::unterminatedQuote, 12),
         "In Zeile 12 fehlt zu einem Anführungszeichen das schließende. Bitte die Anführungszeichen der Tabelle prüfen."},
        {refusal(Kind::unterminatedQuote, 1234567),
         "In Zeile 1.234.567 fehlt zu einem Anführungszeichen das schließende. Bitte die Anführungszeichen der Tabelle "
         "prüfen."},
        {refusal(Kind::tooManyRows, 0, 10000),
         "Die Tabelle hat mehr als 10.000 Zeilen unter der Kopfzeile. Bitte sie in Teile von höchstens 10.000 Zeilen "
         "aufteilen."},
        {refusal(Kind::lineTooLong, 3), "Zeile 3 ist länger als 16 MiB. Bitte die Zeile kürzen oder ihre "
                                        "Anführungszeichen prüfen."},
        {refusal(Kind::noField), "Keine Spalte der Kopfzeile benennt ein Feld. Bitte die Spalten wie die Felder "
                                 "benennen, etwa „ATK“, „DEF“, „HP“ oder „atk“, „def“, „hp“."},
        {twice, "Die Spalte „DEF“ steht zweimal in der Kopfzeile. Bitte eine der beiden umbenennen oder löschen."},
    };
    for (const auto& [refused, notice] : notices) EXPECT_EQ(calc::tableNotice(refused), notice);
}

// ---- The same reading piece by piece ----

void take(calc::ReadResult& result, calc::TableParser& parser) {
    // Needs a parser that is finished: only then is it settled whether there is a header or a
    // quote stays open. On a refusal the table stays empty, as readTable leaves it; without one
    // the first record is the header.
    result.refusal = parser.refusal();
    if (result.refusal) return;
    result.table.delimiter = parser.delimiter();
    result.table.header = parser.records().front().cells;
    for (std::size_t r = 1; r < parser.records().size(); ++r) {
        result.table.rows.push_back(parser.records()[r].cells);
        result.table.lines.push_back(parser.records()[r].line);
    }
}

// The encoding probed, the bytes decoded and the text parsed `piece` bytes at
// a time.
calc::ReadResult readInPieces(std::string_view bytes, std::size_t piece) {
    calc::EncodingProbe probe;
    for (std::size_t at = 0; at < bytes.size(); at += piece) probe.feed(bytes.substr(at, piece));
    calc::TextDecoder decoder(probe.encoding());
    calc::TableParser parser;
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        text.clear();
        decoder.decode(bytes.substr(at, piece), text);
        parser.feed(text);
    }
    // What is left of a character cut off by the end, such as the odd last byte of UTF-16, is
    // settled only now, and the parser needs it before its own finish.
    text.clear();
    decoder.finish(text);
    parser.feed(text);
    parser.finish();
    calc::ReadResult result;
    take(result, parser);
    return result;
}

// A stream that can be read only once, as a pipe.
class OneWay : public std::streambuf {
public:
    // Keeps a reference, so the bytes must outlive the stream. No seek is overridden, and those of
    // std::streambuf fail.
    explicit OneWay(const std::string& bytes) : bytes_(bytes) {}

protected:
    // Called when the current piece is used up: 2500 bytes come as 1000, 1000 and 500, then the
    // end. The pointers refer into piece_, which is replaced only here. to_int_type keeps a byte
    // of 0xFF apart from eof.
    int_type underflow() override {
        if (at_ == bytes_.size()) return traits_type::eof();
        const std::size_t n = std::min<std::size_t>(1000, bytes_.size() - at_);
        piece_.assign(bytes_, at_, n);
        at_ += n;
        setg(piece_.data(), piece_.data(), piece_.data() + n);
        return traits_type::to_int_type(piece_[0]);
    }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
    std::string piece_;
};

// The command line's two passes over a stream of the bytes; the first pass
// also over a stream it cannot read again.
calc::ReadResult readAsStream(const std::string& bytes) {
    std::istringstream first(bytes);
    const calc::TableCheck check = calc::checkTable(first);
    EXPECT_EQ(check.encoding, calc::detectEncoding(bytes));
    OneWay pipe(bytes);
    std::istream once(&pipe);
    // The check must come out the same on a stream that cannot be rewound, so the first pass may
    // not depend on seeking.
    const calc::TableCheck onceCheck = calc::checkTable(once);
    EXPECT_EQ(onceCheck.encoding, check.encoding);
    EXPECT_EQ(onceCheck.refusal, check.refusal);
    EXPECT_EQ(onceCheck.rows, check.rows);
    calc::ReadResult result;
    result.refusal = check.refusal;
    if (check.refusal) return result;
    std::istringstream second(bytes);
    // The second pass starts on a fresh stream and is told the encoding the first one settled. It
    // meets bytes already accepted, so it may refuse nothing and must give as many rows as were
    // counted.
    calc::TableStream stream(second, check.encoding);
    result.table.delimiter = stream.delimiter();
    result.table.header = stream.header();
    calc::TableRecord record;
    while (stream.next(record)) {
        result.table.rows.push_back(std::move(record.cells));
        result.table.lines.push_back(record.line);
    }
    EXPECT_FALSE(stream.refusal());
    EXPECT_EQ(check.rows, result.table.rows.size());
    return result;
}

void expectSame(const calc::ReadResult& got, const calc::ReadResult& expected, const std::string& name) {
    EXPECT_EQ(got.refusal, expected.refusal) << name;
    EXPECT_EQ(got.table.delimiter, expected.table.delimiter) << name;
    EXPECT_EQ(got.table.header, expected.table.header) << name;
    EXPECT_EQ(got.table.rows, expected.table.rows) << name;
    EXPECT_EQ(got.table.lines, expected.table.lines) << name;
}

// A table of many rows in each encoding, its characters (quoted line breaks,
// umlauts, the euro sign, a character of four UTF-8 bytes) across the
// boundaries of the stream's pieces.
struct Piece {
    // One stretch of a row in three encodings. Windows-1252 has no U+1F600, so its form has 9F,
    // which is Ÿ, instead.
    const char* utf8;
    const char* windows1252;
    std::u16string_view utf16;
};
constexpr Piece rowPieces[] = {
    {"Zeile ", "Zeile ", u"Zeile "}, {";\"ä\r\nÖ\"\"\";", ";\"\xE4\r\n\xD6\"\"\";", u";\"ä\r\nÖ\"\"\";"},
    {"€ß\xF0\x9F\x98\x80", "\x80\xDF\x9F", u"€ß\U0001F600"}, {"\r\n\n", "\r\n\n", u"\r\n\n"},
};

std::vector<std::pair<std::string, std::string>> longTables() {
    std::string utf8 = "Name;Wert\r\n", windows1252 = utf8;
    std::u16string wide = u"\uFEFFName;Wert\r\n";
    for (int row = 0; row < 5000; ++row) {
        for (const Piece& piece : rowPieces) {
            utf8 += piece.utf8;
            windows1252 += piece.windows1252;
            wide += piece.utf16;
        }
    }
    return {{"long UTF-8", utf8},
            {"long UTF-8 with its mark", "\xEF\xBB\xBF" + utf8},
            {"long Windows-1252", windows1252},
            {"long UTF-16 LE", utf16(wide, true)},
            {"long UTF-16 BE", utf16(wide, false)},
            {"long, quote left open", utf8 + "\"x"}};
}

TEST(TableStream, ReadsExactlyAsTheWholeInputIsRead) {
    std::vector<std::pair<std::string, std::string>> inputs = longTables();
    for (const ParseCase& c : parseCases) inputs.emplace_back(c.name, c.input);
    for (const EncodingCase& c : encodingCases) inputs.emplace_back(c.name, c.bytes);
    for (const RefusalCase& c : refusalCases) inputs.emplace_back(c.name, c.input);
    // Read as UTF-8, its last byte would be three bytes of U+FFFD, one too many.
    inputs.emplace_back("a full line in Windows-1252, UTF-8 until its last byte",
                        "a\n" + std::string(calc::maxLineBytes - 2, 'x') + "\xC3");
    for (const auto& [name, bytes] : inputs) {
        // The stream and the pieces take no row limit, so none is given here: the cases of too
        // many rows turn into tables that are read, or into an open quote.
        const calc::ReadResult whole = calc::readTable(bytes, noLimit);
        expectSame(readAsStream(bytes), whole, name + ", as a stream");
        const bool huge = bytes.size() > calc::maxLineBytes;
        // Pieces of 1 byte cut every CR LF, doubled quote and character of several bytes; the odd
        // sizes cut UTF-16 units too. Inputs over maxLineBytes take only the largest size, as the
        // smaller ones would need millions of calls.
        for (std::size_t piece : {1, 2, 3, 5, 4093}) {
            if (huge && piece < 4093) continue;
            expectSame(readInPieces(bytes, piece), whole, name + " in pieces of " + std::to_string(piece));
        }
    }
}

TEST(TableStream, FirstPassCountsRowsAndFindsNoTooManyRows) {
    std::istringstream input("a\n1\n\n2\n3");
    const calc::TableCheck check = calc::checkTable(input);
    EXPECT_FALSE(check.refusal);
    // The header and the empty line do not count; the last row does, though no line break ends it.
    EXPECT_EQ(check.rows, 3u);
}

}  // namespace
