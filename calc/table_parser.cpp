// The table parser that the whole reading and both passes share; kept apart
// from the passes over a stream so that a window reading a table whole links
// no stream.
#include "calc/table_stream.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

// A record gets room for as many cells as the last one had, up to this many
// (one very wide row must not make every later one as big).
constexpr std::size_t maxRoomForCells = 256;

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// The end of the run of characters from `from` that are none of the three.
std::size_t runEnd(std::string_view text, std::size_t from, char a, char b, char c) {
    while (from < text.size() && text[from] != a && text[from] != b && text[from] != c) ++from;
    return from;
}

TableRefusal refusalAt(TableRefusal::Kind kind, std::size_t line) {
    TableRefusal refusal{kind, line, {}, 0};
    return refusal;
}

}  // namespace

// ---- Records from text ----

TableParser::TableParser(bool keepCells) : keepCells_(keepCells) {}

void TableParser::feed(std::string_view text) {
    if (refusal_) return;
    if (decided_) {
        parse(text);
        return;
    }
    if (undecided_.empty()) {  // empty lines before the header line are skipped at once
        std::size_t start = 0;
        while (start < text.size() && isLineBreak(text[start])) ++start;
        parse(text.substr(0, start));
        text.remove_prefix(start);
    }
    undecided_.append(text);
    if (!undecided_.empty()) decideDelimiter(false);
}

void TableParser::finish() {
    if (!decided_ && !undecided_.empty()) decideDelimiter(true);
    decided_ = true;
    if (refusal_) return;
    if (state_ == State::quoted) {
        refusal_ = refusalAt(TableRefusal::Kind::unterminatedQuote, quoteLine_);
        return;
    }
    if (state_ != State::lineStart) {
        endField();
        endRecord();
        state_ = State::lineStart;
    }
    if (!refusal_ && recordCount_ == 0) refusal_ = refusalAt(TableRefusal::Kind::noHeader, 0);
}

// The header line holds a tab outside quotes: tab; else a ";": ";"; else ",".
// Each is scanned for over the header line as that delimiter would split it.
bool TableParser::decideDelimiter(bool atEnd) {
    static constexpr std::array<char, 2> candidates = {'\t', ';'};
    while (candidate_ < candidates.size()) {
        const Scan scan = scanHeader(candidates[candidate_]);
        if (scan == Scan::found) {
            decide(candidates[candidate_]);
            return true;
        }
        if (scan == Scan::needMore && !atEnd) return false;
        ++candidate_;
        scanAt_ = 0;
        scanState_ = State::fieldStart;
    }
    decide(',');
    return true;
}

TableParser::Scan TableParser::scanHeader(char candidate) {
    for (; scanAt_ < undecided_.size(); ++scanAt_) {
        // Longer than a line may be: refused whichever delimiter it has.
        if (scanAt_ > maxLineBytes) return Scan::found;
        const char c = undecided_[scanAt_];
        switch (scanState_) {
        case State::quoted:
            if (c == '"') scanState_ = State::quoteInQuoted;
            continue;
        case State::quoteInQuoted:
            if (c == '"') {
                scanState_ = State::quoted;
                continue;
            }
            break;
        case State::fieldStart:
            if (c == '"') {
                scanState_ = State::quoted;
                continue;
            }
            break;
        default: break;
        }
        if (c == candidate) return Scan::found;
        if (isLineBreak(c)) return Scan::ruledOut;
        scanState_ = State::unquoted;
    }
    return Scan::needMore;
}

void TableParser::decide(char delimiter) {
    delimiter_ = delimiter;
    decided_ = true;
    const std::string text = std::move(undecided_);
    undecided_.clear();
    undecided_.shrink_to_fit();
    parse(text);
}

void TableParser::parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && !refusal_) {
        const char c = text[i];
        if (c == '\n' && afterCarriageReturn_) {  // the second half of CR LF
            afterCarriageReturn_ = false;
            if (state_ == State::quoted) append(text.substr(i, 1));
            ++i;
            continue;
        }
        afterCarriageReturn_ = c == '\r';
        switch (state_) {
        case State::lineStart:
            if (isLineBreak(c)) {  // an empty line
                ++line_;
                ++i;
                continue;
            }
            recordLine_ = line_;
            recordBytes_ = 0;
            state_ = State::fieldStart;
            continue;
        case State::fieldStart:
            if (c == '"') {
                state_ = State::quoted;
                quoteLine_ = line_;
                grow(1);
                ++i;
                continue;
            }
            state_ = State::unquoted;
            continue;
        case State::unquoted:
        case State::afterQuoted:
            if (c == delimiter_) {
                grow(1);
                endField();
                state_ = State::fieldStart;
                ++i;
            } else if (isLineBreak(c)) {
                endField();
                endRecord();
                ++line_;
                state_ = State::lineStart;
                ++i;
            } else {
                const std::size_t end = runEnd(text, i, delimiter_, '\r', '\n');
                append(text.substr(i, end - i));
                i = end;
            }
            continue;
        case State::quoted:
            if (c == '"') {
                state_ = State::quoteInQuoted;
                grow(1);
                ++i;
            } else if (isLineBreak(c)) {
                ++line_;
                append(text.substr(i, 1));
                ++i;
            } else {
                const std::size_t end = runEnd(text, i, '"', '\r', '\n');
                append(text.substr(i, end - i));
                i = end;
            }
            continue;
        case State::quoteInQuoted:
            if (c == '"') {  // "" inside quotes: one quote
                append(text.substr(i, 1));
                state_ = State::quoted;
                ++i;
                continue;
            }
            state_ = State::afterQuoted;  // the quotes closed; what follows is kept as it stands
            continue;
        }
    }
}

void TableParser::append(std::string_view text) {
    grow(text.size());
    if (keepCells_) field_.append(text);
}

void TableParser::grow(std::size_t bytes) {
    recordBytes_ += bytes;
    if (recordBytes_ > maxLineBytes && !refusal_)
        refusal_ = refusalAt(TableRefusal::Kind::lineTooLong, recordLine_);
}

void TableParser::endField() {
    if (!keepCells_) return;
    if (record_.cells.empty()) record_.cells.reserve(width_);
    record_.cells.push_back(std::move(field_));
    field_.clear();
}

void TableParser::endRecord() {
    if (refusal_) return;
    ++recordCount_;
    if (recordCount_ - 1 > rowLimit_) {
        TableRefusal refusal = refusalAt(TableRefusal::Kind::tooManyRows, 0);
        refusal.limit = rowLimit_;
        refusal_ = refusal;
        return;
    }
    if (!keepCells_) return;
    record_.line = recordLine_;
    width_ = std::min(record_.cells.size(), maxRoomForCells);
    records_.push_back(std::move(record_));
    record_ = TableRecord{};
}

}  // namespace calc
