// Fuzz target for reading a designer's table. The first byte steers: it seeds
// the sizes of the pieces the rest is fed in, and (byte % 4) is a row limit.
// The whole input read at once must never fail, its text must be UTF-8, and
// it must equal the same reading piece by piece and the command line's two
// passes; with the row limit it is refused for too many rows exactly when the
// rows or the reading up to the first fault say so.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "calc/table_read.h"
#include "calc/table_stream.h"
#include "finding.h"

namespace {

constexpr std::size_t noLimit = static_cast<std::size_t>(-1);

// Piece sizes: mostly small, now and then larger, from a seed.
class PieceSizes {
public:
    explicit PieceSizes(std::uint8_t seed) : state_(seed * 2654435761u + 1) {}
    std::size_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % 8 == 0 ? 1 + state_ % 600 : 1 + state_ % 5;
    }

private:
    std::uint32_t state_;
};

std::string describe(const calc::ReadResult& result) {
    std::string text;
    if (result.refusal) {
        return "refused: kind " + std::to_string(static_cast<int>(result.refusal->kind)) + " line " +
               std::to_string(result.refusal->line) + " limit " + std::to_string(result.refusal->limit);
    }
    text = "delimiter " + fuzz::quoted(std::string(1, result.table.delimiter)) + "\nheader";
    for (const std::string& cell : result.table.header) text += " " + fuzz::quoted(cell);
    for (std::size_t r = 0; r < result.table.rows.size(); ++r) {
        text += "\nline " + std::to_string(result.table.lines[r]) + ":";
        for (const std::string& cell : result.table.rows[r]) text += " " + fuzz::quoted(cell);
    }
    return text;
}

bool same(const calc::ReadResult& a, const calc::ReadResult& b) {
    return a.refusal == b.refusal && a.table.delimiter == b.table.delimiter && a.table.header == b.table.header &&
           a.table.rows == b.table.rows && a.table.lines == b.table.lines;
}

void expectSame(const calc::ReadResult& got, const calc::ReadResult& whole, std::string_view way,
                std::string_view bytes) {
    if (same(got, whole)) return;
    fuzz::reportFinding(way, "input " + fuzz::quoted(bytes) + "\nwhole:\n" + describe(whole) + "\n" +
                                 std::string(way) + ":\n" + describe(got));
}

void take(calc::ReadResult& result, calc::TableParser& parser) {
    result.refusal = parser.refusal();
    if (result.refusal) return;
    result.table.delimiter = parser.delimiter();
    auto& records = parser.records();
    result.table.header = std::move(records.front().cells);
    for (std::size_t r = 1; r < records.size(); ++r) {
        result.table.rows.push_back(std::move(records[r].cells));
        result.table.lines.push_back(records[r].line);
    }
}

calc::ReadResult readInPieces(std::string_view bytes, PieceSizes sizes) {
    calc::EncodingProbe probe;
    for (std::size_t at = 0, n = 0; at < bytes.size(); at += n) probe.feed(bytes.substr(at, n = sizes.next()));
    calc::TextDecoder decoder(probe.encoding());
    calc::TableParser parser;
    std::string text;
    for (std::size_t at = 0, n = 0; at < bytes.size(); at += n) {
        text.clear();
        decoder.decode(bytes.substr(at, n = sizes.next()), text);
        parser.feed(text);
    }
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
    explicit OneWay(std::string_view bytes) : bytes_(bytes) {}

protected:
    int_type underflow() override {
        if (at_ == bytes_.size()) return traits_type::eof();
        piece_ = bytes_.substr(at_, 1 + at_ % 7);
        at_ += piece_.size();
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        return traits_type::to_int_type(piece_[0]);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::string piece_;
};

calc::ReadResult readAsStream(std::string_view bytes) {
    std::istringstream first{std::string(bytes)};
    const calc::TableCheck check = calc::checkTable(first);
    if (check.encoding != calc::detectEncoding(bytes)) fuzz::reportFinding("stream encoding", fuzz::quoted(bytes));
    OneWay pipe(bytes);
    std::istream once(&pipe);
    const calc::TableCheck onceCheck = calc::checkTable(once);
    if (onceCheck.encoding != check.encoding || onceCheck.refusal != check.refusal || onceCheck.rows != check.rows)
        fuzz::reportFinding("first pass read once", fuzz::quoted(bytes));
    calc::ReadResult result;
    result.refusal = check.refusal;
    if (check.refusal) return result;
    std::istringstream second{std::string(bytes)};
    calc::TableStream stream(second, check.encoding);
    result.table.delimiter = stream.delimiter();
    result.table.header = stream.header();
    calc::TableRecord record;
    while (stream.next(record)) {
        result.table.rows.push_back(std::move(record.cells));
        result.table.lines.push_back(record.line);
    }
    if (stream.refusal() || check.rows != result.table.rows.size())
        fuzz::reportFinding("stream rows", fuzz::quoted(bytes));
    return result;
}

// With a row limit: the same table while it holds, else refused for too many
// rows, unless a fault comes first.
void checkLimit(std::string_view bytes, const calc::ReadResult& whole, std::size_t limit) {
    const calc::ReadResult limited = calc::readTable(bytes, limit);
    const bool tooMany = limited.refusal && limited.refusal->kind == calc::TableRefusal::Kind::tooManyRows &&
                         limited.refusal->limit == limit;
    const bool right = whole.refusal                         ? same(limited, whole) || tooMany
                       : whole.table.rows.size() <= limit ? same(limited, whole)
                                                            : tooMany;
    if (!right)
        fuzz::reportFinding("row limit " + std::to_string(limit), "input " + fuzz::quoted(bytes) + "\nlimited:\n" +
                                                                     describe(limited) + "\nwhole:\n" + describe(whole));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t steer = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::string text = calc::decodeText(bytes, calc::detectEncoding(bytes));
    if (calc::detectEncoding(text) != calc::TextEncoding::utf8) fuzz::reportFinding("text not UTF-8", fuzz::quoted(bytes));

    const calc::ReadResult whole = calc::readTable(bytes, noLimit);
    expectSame(readInPieces(bytes, PieceSizes(steer)), whole, "pieces", bytes);
    expectSame(readAsStream(bytes), whole, "stream", bytes);
    checkLimit(bytes, whole, steer % 4);
    return 0;
}
