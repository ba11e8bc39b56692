// Writes what the Kampftabelle's page shows as JSON on standard output, for
// the page's browser tests and its benchmark, computed by the core itself:
//   battle_export description
//       the window's properties, controls, tab stops, Alt letters, its
//       paste and copy keys, the open dialog's file types, the saved file's
//       name, the notice for an empty clipboard, the failure to read a file
//       (with NAME for its name) and the table's region for a client size;
//   battle_export table SEPARATOR FILE [NAME=TEXT...] [ticked] [sort=COLUMN[:desc]]
//       the table in FILE read and computed with the decimal separator
//       ("," or "."), the fields' texts by control name (the starting texts
//       elsewhere) and the check box, its rows in the order of the sort
//       key: the header, the rows' cells as shown, which columns are aligned
//       to the right, the tab-separated text, the CSV (with its byte-order
//       mark) and the notice of a table refused as a whole.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "calc/battle_table.h"
#include "form/battle_file.h"
#include "form/battle_window.h"
#include "tests/web/json_text.h"

namespace {

template <class Items, class Write>
std::string list(const Items& items, Write write) {
    std::string out = "[";
    for (const auto& item : items) out += (out.size() > 1 ? ", " : "") + write(item);
    return out + "]";
}

std::string texts(const std::vector<std::string>& cells) { return list(cells, [](const std::string& c) { return ::quoted(c); }); }

std::string rect(const form::Rect& r) {
    return "{\"left\": " + std::to_string(r.left) + ", \"top\": " + std::to_string(r.top) + ", \"width\": " +
           std::to_string(r.width) + ", \"height\": " + std::to_string(r.height) + "}";
}

const char* kindName(form::Kind kind) {
    constexpr const char* names[] = {"label", "edit", "button", "checkbox", "dropdown", "table", "chart"};
    return names[static_cast<int>(kind)];
}

std::string key(const std::optional<form::CopyKey>& k) {
    return k ? "{\"control\": " + ::quoted(k->control) + ", \"button\": " + ::quoted(k->button) + "}" : "null";
}

void writeDescription() {
    const form::Window& d = form::battleWindow;
    const form::WindowProperties& w = d.properties;
    std::printf("{\n\"window\": {\"name\": %s, \"title\": %s, \"clientWidth\": %d, \"clientHeight\": %d, "
                "\"minimumWidth\": %d, \"minimumHeight\": %d, \"background\": [%d, %d, %d], \"enterButton\": %s},\n",
                ::quoted(w.name).c_str(), ::quoted(w.title).c_str(), w.clientWidth, w.clientHeight, w.minimumWidth,
                w.minimumHeight, w.background.red, w.background.green, w.background.blue,
                ::quoted(d.enterButton).c_str());
    std::printf("\"controls\": %s,\n", list(d.controls, [](const form::Control& c) {
        const form::Control* label = form::labelAbove(form::battleWindow, c);
        const char letter = form::accelerator(c.caption);
        return "{\"name\": " + ::quoted(c.name) + ", \"kind\": \"" + kindName(c.kind) + "\", \"left\": " +
               std::to_string(c.left) + ", \"top\": " + std::to_string(c.top) + ", \"width\": " +
               std::to_string(c.width) + ", \"height\": " + std::to_string(c.height) + ", \"caption\": " +
               ::quoted(c.caption) + ", \"tabOrder\": " + std::to_string(c.tabOrder) + ", \"label\": " +
               (label ? ::quoted(label->name) : "null") + ", \"accelerator\": " +
               (letter ? ::quoted(std::string(1, letter)) : "null") + "}";
    }).c_str());
    std::printf("\"tabStops\": %s,\n",
                list(form::tabStops(d), [](const form::Control* c) { return ::quoted(c->name); }).c_str());
    std::printf("\"pasteKey\": %s,\n\"copyKey\": %s,\n", key(d.pasteKey).c_str(), key(d.copyKey).c_str());
    std::printf("\"openFileTypes\": %s,\n", list(form::battle::openFileTypes, [](const form::series::FileType& t) {
        return "{\"description\": " + ::quoted(t.description) + ", \"pattern\": " + ::quoted(t.pattern) + "}";
    }).c_str());
    std::printf("\"suggestedFileName\": %s,\n\"emptyClipboardNotice\": %s,\n\"openFailure\": %s,\n",
                ::quoted(form::battle::suggestedFileName).c_str(), ::quoted(form::battle::emptyClipboardNotice).c_str(),
                ::quoted(form::battle::openFailure("NAME")).c_str());
    std::printf("\"minimumRegion\": %s\n}\n", rect(form::battle::tableRegion(0, 0)).c_str());
}

int writeRegion(int width, int height) {
    std::printf("%s\n", rect(form::battle::tableRegion(width, height)).c_str());
    return 0;
}

calc::Field inputNamed(std::string_view name) {
    for (const calc::Field field : calc::inputFields) {
        if (calc::fieldName(field) == name) return field;
    }
    std::fprintf(stderr, "battle_export: no input field %.*s\n", static_cast<int>(name.size()), name.data());
    std::exit(2);
}

int writeTable(int argc, char** argv) {
    const rtl::Separator separator = argv[2][0] == ',' ? U',' : U'.';
    std::ifstream file(argv[3], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "battle_export: cannot read %s\n", argv[3]);
        return 2;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    calc::Matchup defaults;
    for (const calc::Field field : calc::inputFields) {
        defaults.text(field) = form::control(form::battleWindow, calc::fieldName(field)).caption;
    }
    std::optional<calc::SortKey> sorted;
    for (int i = 4; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (argument == "ticked") {
            defaults.elementResistanceTicked = true;
        } else if (argument.starts_with("sort=")) {
            sorted = calc::SortKey{std::stoul(std::string(argument.substr(5))), argument.ends_with(":desc")};
        } else if (equals != argument.npos) {
            defaults.text(inputNamed(argument.substr(0, equals))) = std::string(argument.substr(equals + 1));
        }
    }
    const calc::BattleTable table = calc::computeBattleTable(bytes, defaults, separator);
    const std::vector<std::size_t> order = calc::sortedOrder(table, sorted);
    std::vector<bool> right;
    for (std::size_t c = 0; c < calc::battleColumnCount(table); ++c) right.push_back(calc::battleRightAligned(table, c));
    std::printf("{\n\"notice\": %s,\n", table.notice ? ::quoted(*table.notice).c_str() : "null");
    std::printf("\"header\": %s,\n", texts(calc::battleHeader(table)).c_str());
    std::printf("\"rightAligned\": %s,\n", list(right, [](bool r) { return std::string(r ? "true" : "false"); }).c_str());
    std::printf("\"rows\": %s,\n", list(order, [&table](std::size_t r) {
        return texts(calc::battleCells(table, table.rows[r]));
    }).c_str());
    std::printf("\"tabText\": %s,\n", ::quoted(calc::battleTabText(table, order)).c_str());
    std::printf("\"csv\": %s\n}\n", ::quoted(calc::battleCsv(table, order, calc::ByteOrderMark::with)).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "description" && argc == 2) {
        writeDescription();
        return 0;
    }
    if (mode == "region" && argc == 4) return writeRegion(std::atoi(argv[2]), std::atoi(argv[3]));
    if (mode == "table" && argc >= 4) return writeTable(argc, argv);
    std::fprintf(stderr, "usage: battle_export description | region WIDTH HEIGHT | table SEPARATOR FILE "
                         "[NAME=TEXT...] [ticked] [sort=COLUMN[:desc]]\n");
    return 2;
}
