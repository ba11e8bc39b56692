#include "calc/table_read.h"

namespace calc {

TextEncoding detectEncoding(std::string_view) { return TextEncoding::utf8; }
std::string decodeText(std::string_view bytes, TextEncoding) { return std::string(bytes); }
std::string tableNotice(const TableRefusal&) { return {}; }
ReadResult readTable(std::string_view, std::size_t) { return {{}, TableRefusal{TableRefusal::Kind::noHeader}}; }

}  // namespace calc
