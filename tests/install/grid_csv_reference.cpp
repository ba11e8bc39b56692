// What the Kreuztabelle's window saves for a grid, without the byte-order
// mark: the one truth the command line's CSV is held to.
// Usage: grid_csv_reference SEPARATOR ROWS FROM TO STEP COLUMNS FROM TO STEP
//        RESULT [FIELD=TEXT]... [elementresistenz]
// SEPARATOR is "." or ","; ROWS, COLUMNS and FIELD are fields' command-line
// names ("atk"), RESULT a result field's control name ("ESchlaege").
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "calc/grid.h"
#include "calc/matchup.h"
#include "calc/window.h"

namespace {

std::optional<calc::Field> inputNamed(std::string_view name) {
    for (calc::Field field : calc::inputFields) {
        if (name == calc::commandLineName(field)) return field;
    }
    return std::nullopt;
}

std::optional<calc::Field> resultNamed(std::string_view name) {
    for (calc::Field field : calc::seriesColumns) {
        if (name == calc::fieldName(field)) return field;
    }
    return std::nullopt;
}

bool setField(calc::Matchup& matchup, const std::string& argument) {
    if (argument == "elementresistenz") return matchup.elementResistanceTicked = true;
    const std::size_t equals = argument.find('=');
    const auto field = inputNamed(argument.substr(0, equals));
    if (!field || equals == std::string::npos) return false;
    matchup.text(*field) = argument.substr(equals + 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 11) return 2;
    const rtl::Separator separator = argv[1][0] == ',' ? U',' : U'.';
    calc::GridInputs inputs = calc::startingGridInputs(separator);
    const auto rows = inputNamed(argv[2]), columns = inputNamed(argv[6]);
    const auto result = resultNamed(argv[10]);
    if (!rows || !columns || !result) return 2;
    inputs.rowField = *rows;
    inputs.rows = {argv[3], argv[4], argv[5]};
    inputs.columnField = *columns;
    inputs.columns = {argv[7], argv[8], argv[9]};
    inputs.result = *result;
    for (int i = 11; i < argc; ++i) {
        if (!setField(inputs.matchup, argv[i])) return 2;
    }
    const calc::Grid grid = calc::computeGrid(inputs);
    if (grid.refusal) return 1;
    const std::string csv = calc::gridCsv(grid, calc::ByteOrderMark::without);
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return 0;
}
