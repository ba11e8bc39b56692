#include "calc/table_stream.h"

#include <istream>

namespace calc {

namespace {

// Bytes read from an input at a time.
constexpr std::size_t pieceBytes = std::size_t{64} << 10;

// Reads the next piece of input into bytes; false once the input has ended
// (bytes then holds its last, possibly empty, piece).
bool readPiece(std::istream& input, std::string& bytes) {
    bytes.resize(pieceBytes);
    input.read(bytes.data(), static_cast<std::streamsize>(pieceBytes));
    bytes.resize(static_cast<std::size_t>(input.gcount()));
    return bytes.size() == pieceBytes;
}

}  // namespace

// ---- The first pass ----

namespace {

// The input checked as one encoding: records counted, refusals found.
struct CheckPass {
    explicit CheckPass(TextEncoding e) : encoding(e), decoder(e) {}

    TextEncoding encoding;
    TextDecoder decoder;
    TableParser parser{false};
    std::string text;

    void feed(std::string_view bytes) {
        text.clear();
        decoder.decode(bytes, text);
        parser.feed(text);
    }
    void finish() {
        text.clear();
        decoder.finish(text);
        parser.feed(text);
        parser.finish();
    }
};

// The passes to begin with: after a UTF-16 byte-order mark only that one;
// else UTF-8, and, when the input cannot be read again from its start,
// Windows-1252 alongside (whether the input is UTF-8 is known only at the
// end, or at its first invalid sequence).
std::vector<CheckPass> firstPasses(TextEncoding probed, bool rereadable) {
    std::vector<CheckPass> passes;
    if (probed == TextEncoding::utf16le || probed == TextEncoding::utf16be) {
        passes.emplace_back(probed);
        return passes;
    }
    passes.emplace_back(TextEncoding::utf8);
    if (!rereadable) passes.emplace_back(TextEncoding::windows1252);
    return passes;
}

}  // namespace

TableCheck checkTable(std::istream& input) {
    const std::istream::pos_type start = input.tellg();
    const bool rereadable = start != std::istream::pos_type(-1);
    EncodingProbe probe;
    std::vector<CheckPass> passes;
    std::string bytes;
    for (bool more = true; more;) {
        more = readPiece(input, bytes);
        probe.feed(bytes);
        if (passes.empty()) passes = firstPasses(probe.encoding(), rereadable);
        const bool notUtf8 = !probe.maybeUtf8() || (!more && probe.encoding() == TextEncoding::windows1252);
        if (notUtf8 && passes.front().encoding == TextEncoding::utf8) {
            passes.erase(passes.begin());
            if (passes.empty()) {  // not UTF-8 after all: again from the start as Windows-1252
                passes.emplace_back(TextEncoding::windows1252);
                input.clear();
                input.seekg(start);
                more = true;
                continue;
            }
        }
        for (CheckPass& pass : passes) pass.feed(bytes);
    }

    TableCheck check;
    check.encoding = probe.encoding();
    CheckPass& pass = passes.front();  // the one left is of that encoding
    pass.finish();
    check.refusal = pass.parser.refusal();
    if (!check.refusal) check.rows = pass.parser.recordCount() - 1;
    return check;
}

// ---- The second pass ----

TableStream::TableStream(std::istream& input, TextEncoding encoding) : input_(input), decoder_(encoding) {
    while (parser_.records().empty() && fill()) {
    }
    if (!parser_.records().empty()) {
        header_ = std::move(parser_.records().front().cells);
        taken_ = 1;
    }
}

bool TableStream::next(TableRecord& record) {
    for (;;) {
        auto& records = parser_.records();
        if (taken_ < records.size()) {
            record = std::move(records[taken_++]);
            return true;
        }
        records.clear();
        taken_ = 0;
        if (!fill()) return false;
    }
}

// Reads, decodes and parses the next piece; false when nothing more can come.
bool TableStream::fill() {
    if (ended_ || parser_.refusal()) return false;
    const bool more = readPiece(input_, bytes_);
    text_.clear();
    decoder_.decode(bytes_, text_);
    if (!more) decoder_.finish(text_);
    parser_.feed(text_);
    if (!more) {
        parser_.finish();
        ended_ = true;
    }
    return true;
}

}  // namespace calc
