/*
 * Runs the battle table through its stages, from header and cells to computed rows, then to the
 * shown cells, the sort order, the clipboard text and the CSV file. Most tests walk an array of
 * cases, and the row tests are parameterised over theirs. Computed rows are held against
 * pressBoth, which gives what the main window shows for the same texts, and some also against
 * fixed results. computed() builds a table from cells already split, and the test that starts from
 * raw text uses it as its reference. The sorting and writing tests fill their rows by hand and so
 * do not depend on the calculation.
 */
#include "calc/battle_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/damage.h"
#include "calc/hit_probability.h"
#include "two_presses.h"

namespace {

using namespace test;
using Cells = std::vector<std::string>;
using Kind = calc::ColumnRole::Kind;

constexpr const char* noDamage = calc::noDamageNotice;
constexpr const char* agility = calc::agilityNotice;

// Fields not named in typed keep their starting text, so a case lists just those that matter to
// it.
calc::Matchup defaultsWith(const FieldTexts& typed, bool ticked = false) {
    calc::Matchup matchup = calc::startingMatchup();
    for (auto [field, text] : typed) matchup.text(field) = text;
    matchup.elementResistanceTicked = ticked;
    return matchup;
}

// The table as the window computes it, from cells already read.
calc::BattleTable computed(const Cells& header, const std::vector<Cells>& rows, const calc::Matchup& defaults,
                           rtl::Separator separator) {
    // Built without the text reader, so a failure here lies in the columns or the rows. One runner
    // serves all the rows, which means that anything it carried over from one row to the next
    // would show up in the comparisons.
    calc::BattleTable table;
    table.header = header;
    table.separator = separator;
    const calc::Columns columns = calc::columnsOf(header);
    // An EXPECT and not an ASSERT, since GoogleTest's ASSERT macros return without a value and
    // cannot stand in a function that returns one.
    EXPECT_FALSE(columns.refusal);
    calc::MatchupRunner runner(separator);
    for (const Cells& cells : rows) table.rows.push_back(calc::computeBattleRow(columns, cells, defaults, runner));
    return table;
}

// The position of a field among the result columns, which indexes both texts and the cells after
// the input columns. A field that is not a result gives the size of seriesColumns, one past the
// last valid index.
std::size_t resultColumn(Field field) {
    return static_cast<std::size_t>(std::find(calc::seriesColumns.begin(), calc::seriesColumns.end(), field) -
                                    calc::seriesColumns.begin());
}

// ---- Every row is what the main window shows after the two presses ----

struct Pinned {
    // Counts from 0 and leaves the header out.
    std::size_t row;
    FieldTexts shown;  // result columns not named are not checked
    // Compared even when shown is empty, so an empty hint here demands that the row has none.
    std::string hint;
};

struct TableCase {
    const char* name;
    Cells header;
    std::vector<Cells> rows;
    // What the window's fields hold: it stands in for a field without a column and for a blank
    // cell.
    calc::Matchup defaults;
    rtl::Separator separator;
    std::vector<Pinned> pinned;
};

// All nine input fields by their captions in one header, together with a carried column and the
// check box.
const Cells allNineByCaption = {"Name", "ATK", "Waffe", "Elementresistenz", "TEM (Dex)", "Hit-Rate (Waffe)",
                                "DEF", "HP", "Tem (Agi)", "Ausweichrate (EVA)", "Elementresistenz?"};

// Rows without a pinned result are still held against the presses. In the second case an empty
// cell, blanks, and a tab with a no-break space all count as blank, so rows 0 to 2 pin the same 9
// and 88.35. The last two cases differ in the check box column: without one the window's tick
// applies to both rows, while with one the empty cell in row 1 clears the tick although the window
// has it set.
const TableCase tableCases[] = {
    {"AllNineFieldsByCaption", allNineByCaption,
     {{"Ritter", "1005", "30", "100", "50", "95", "100", "500", "50", "5", "nein"},
      {"Golem", "10", "", "", "1", "", "100", "500", "900", "", ""},
      {"Geist", "", "", "", "50", "", "", "abc", "50", "", "x"},
      {"Feuerwesen", "120", "30", "-150", "", "", "100", "500", "", "", "ja"},
      {"Hüne", "120", "30", "", "1", "", "100", "1000005", "", "", "0"},
      {"Schatten", "50", "10", "50", "50", "150", "20", "300", "50", "-50", "WAHR"}},
     calc::startingMatchup(), U',',
     {{0, {{Field::ESchaden, "3916"}, {Field::ESchlaege, "1"}, {Field::ETrefferwahrscheinlichkeit, "82,65"}}, ""},
      {1, {{Field::ESchlaege, "Unbesiegbar!"}, {Field::ETrefferwahrscheinlichkeit, "Unbesiegbar!"}},
       "Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet keinen Schaden an! / "
       "Die Agilität des Verteidigers ist zu hoch!"},
      {2, {{Field::ESchaden, ""}, {Field::ESchlaege, ""}, {Field::ETrefferwahrscheinlichkeit, "82,65"}},
       "'abc' ist kein gültiger Gleitkommawert."},
      {3, {{Field::ESchaden, "400"}, {Field::ESchadenEle, "-200"}}, "Ungültige Gleitkommaoperation."},
      {4, {{Field::ESchlaege, "2500"}}, ""}}},
    {"CommandLineNamesAnyCaseWithAFullStop", {"def", "Stufe", " WAFFE ", "Dex", "agi\t", "atk", "Notiz"},
     {{"", "3", "1.5", "4", "1", "0.75", "=Summe"},
      {"  ", "7", "1.5", "4", "1", "0.75", ""},
      {"\t\xC2\xA0", "8", "1.5", "4", "1", "0.75", ""},
      {"300", "12", "30", "50", "50", "120", "stark"},
      {"1.5E3", "1", "0,5", "4", "1", "1", ""}},
     calc::startingMatchup(), U'.',
     {{0, {{Field::ESchaden, "9"}, {Field::ETrefferwahrscheinlichkeit, "88.35"}}, ""},
      {1, {{Field::ESchaden, "9"}, {Field::ETrefferwahrscheinlichkeit, "88.35"}}, ""},
      {2, {{Field::ESchaden, "9"}, {Field::ETrefferwahrscheinlichkeit, "88.35"}}, ""},
      {4, {}, "'0,5' ist kein gültiger Gleitkommawert."}}},
    {"MissingFieldsTakeTheWindowsTexts", {"Gegner", "DEF", "Ausweichrate (EVA)"},
     {{"Ork", "300", ""}, {"Wurm", "100", "10"}, {"Fels", "999999", "100"}},
     defaultsWith({{Field::EATK, "120"}, {Field::EWaffe, "30"}, {Field::EHP, "500"}, {Field::EDex, "50"},
                   {Field::EAgi, "50"}}),
     U',',
     {{0, {{Field::ESchlaege, "Unbesiegbar!"}, {Field::ESchaden, "0"}, {Field::EHSchaden, "0"}}, noDamage},
      {2, {{Field::ETrefferwahrscheinlichkeit, "Unbesiegbar!"}}, std::string(noDamage) + " / " + agility}}},
    {"TheWindowsTickWithoutACheckBoxColumn", {"ATK", "Waffe", "DEF", "HP", "Elementresistenz"},
     {{"120", "30", "100", "500", "-150"}, {"120", "30", "100", "500", "250"}},
     defaultsWith({}, true), U',',
     {{0, {{Field::ESchaden, "400"}, {Field::ESchadenEle, "-200"}}, "Ungültige Gleitkommaoperation."}}},
    {"AnEmptyCheckBoxCellIsClearUnderATickedWindow", {"ATK", "Waffe", "DEF", "HP", "Elementresistenz", "Elementresistenz?"},
     {{"120", "30", "100", "500", "-150", "ja"}, {"120", "30", "100", "500", "-150", ""}},
     defaultsWith({}, true), U',',
     {{0, {{Field::ESchaden, "400"}, {Field::ESchadenEle, "-200"}}, "Ungültige Gleitkommaoperation."}}},
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TableCase. A failure then prints the case's name and not its contents.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

// Holds nothing itself; it ties both parameterised tests to the same list of cases.
class BattleRows : public testing::TestWithParam<TableCase> {};

TEST_P(BattleRows, EveryRowIsWhatThePressesShow) {
    const TableCase& c = GetParam();
    const calc::BattleTable table = computed(c.header, c.rows, c.defaults, c.separator);
    ASSERT_EQ(table.rows.size(), c.rows.size());
    // Taken again from the header to learn each column's role, which decides below whether a cell
    // is typed into a field, sets the tick or is ignored.
    const calc::Columns columns = calc::columnsOf(c.header);
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const calc::BattleRow& row = table.rows[r];
        EXPECT_EQ(row.cells, c.rows[r]);

        // Starts from the defaults for each row; otherwise a blank cell would pick up the text of
        // the row above.
        calc::Matchup typed = c.defaults;
        // Runs over the header and indexes the row by the same number, so each row of a case must
        // have at least as many cells as the header.
        for (std::size_t col = 0; col < c.header.size(); ++col) {
            const calc::ColumnRole role = columns.roles[col];
            const std::string& cell = c.rows[r][col];
            // The no-break space is the two bytes C2 A0 in UTF-8, and find_first_not_of looks at
            // single bytes, so both stand in the set.
            const bool blank = cell.find_first_not_of(" \t\xC2\xA0") == std::string::npos;
            // A blank cell types nothing and so leaves the default text in the field.
            if (role.kind == Kind::field && !blank) typed.text(role.field) = cell;
            // No exception for blanks here: checkBoxWord gives false for them, which clears a
            // ticked default. value() throws on a word that is neither yes nor no, so these cases
            // may hold recognised words only.
            if (role.kind == Kind::checkBox) typed.elementResistanceTicked = calc::checkBoxWord(cell).value();
        }
        // The row was computed as part of a table, the presses start from the typed texts alone;
        // texts, values and hint are all handed over for comparison.
        expectPressed(row.texts, row.values, row.hint, pressBoth(typed, c.separator), c.separator);
    }
    // The fixed results catch what the comparison above cannot, a change that alters the rows and
    // the presses alike.
    for (const Pinned& pinned : c.pinned) {
        const calc::BattleRow& row = table.rows.at(pinned.row);
        EXPECT_EQ(row.hint, pinned.hint) << "row " << pinned.row;
        for (auto [field, text] : pinned.shown) {
            EXPECT_EQ(row.texts.at(resultColumn(field)), text) << "row " << pinned.row << " " << calc::fieldName(field);
        }
    }
}

// One row computed in place over and over, forwards and then backwards with
// a row of the wrong length between: nothing of the row before stays.
TEST_P(BattleRows, InPlaceOverOneReusedRowAsEachAlone) {
    const TableCase& c = GetParam();
    const calc::Columns columns = calc::columnsOf(c.header);
    std::vector<Cells> rows = c.rows;
    // One cell is fewer than any header in the cases has, so this row is skipped and has to wipe
    // the results of the row before it.
    rows.push_back({"1"});
    // For two rows the sequence is 0, 1, the short row, 1, 0, so neighbouring rows are met in both
    // orders. The iterators come from c.rows and not from rows, whose own could be invalidated by
    // the insertion.
    rows.insert(rows.end(), c.rows.rbegin(), c.rows.rend());
    calc::MatchupRunner runner(c.separator);
    calc::BattleRowComputer computer(columns, c.defaults, c.separator);
    calc::BattleRow reused;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        // The reference goes into a new BattleRow each time, so it cannot hold leftovers from
        // another row.
        const calc::BattleRow alone = calc::computeBattleRow(columns, rows[r], c.defaults, runner);
        // Just the cells are replaced. Texts, values and hint still hold the previous row's
        // results when compute() begins, and it has to overwrite or clear each of them.
        reused.cells = rows[r];
        computer.compute(reused);
        EXPECT_EQ(reused.cells, alone.cells);
        EXPECT_EQ(reused.texts, alone.texts);
        EXPECT_EQ(reused.values, alone.values);
        EXPECT_EQ(reused.hint, alone.hint);
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BattleRows, testing::ValuesIn(tableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A whole table, from its text ----

struct WholeCase {
    const char* name;
    std::string bytes;
    rtl::Separator separator;
    // Empty for a text that is read; otherwise the kind alone is given, and the notice is checked
    // against tableNotice.
    std::optional<calc::TableRefusal::Kind> refusal;
    Cells header;  // when not refused
    std::vector<Cells> rows;
};

// The first text has a blank line that yields no row and a quoted cell that keeps its semicolon.
// In the second, the last row has two cells under four headings and is expected to stay that
// short, not to be padded on reading. The last has three rows, one more than the limit the test
// passes.
const WholeCase wholeCases[] = {
    {"SemicolonsUnderAComma", "Name;ATK;DEF;HP;TEM (Dex);Tem (Agi)\r\nOrk;120;100;500;50;50\r\n\r\n\"Wolf; alt\";80;;;1;\r\n",
     U',', std::nullopt, {"Name", "ATK", "DEF", "HP", "TEM (Dex)", "Tem (Agi)"},
     {{"Ork", "120", "100", "500", "50", "50"}, {"Wolf; alt", "80", "", "", "1", ""}}},
    {"TabsUnderAFullStop", "atk\tdex\tagi\tNotiz\n0.75\t4\t1\t=1\n1.5\t4\n", U'.', std::nullopt,
     {"atk", "dex", "agi", "Notiz"}, {{"0.75", "4", "1", "=1"}, {"1.5", "4"}}},
    {"NoField", "Name,Stufe\nOrk,3\n", U'.', calc::TableRefusal::Kind::noField, {}, {}},
    {"FieldTwice", "DEF;def\n1;2\n", U',', calc::TableRefusal::Kind::fieldTwice, {}, {}},
    {"Empty", "", U',', calc::TableRefusal::Kind::noHeader, {}, {}},
    {"TooManyRows", "HP\n1\n2\n3\n", U',', calc::TableRefusal::Kind::tooManyRows, {}, {}},
};

TEST(BattleTableText, ReadThenEachRowComputedOrRefusedWithTheNotice) {
    // None of the tables has a column for the weapon, so its value has to come from these
    // defaults.
    const calc::Matchup defaults = defaultsWith({{Field::EWaffe, "30"}});
    for (const WholeCase& c : wholeCases) {
        SCOPED_TRACE(c.name);
        // At most two rows are allowed here. The two accepted tables have exactly two, the refused
        // one three, so both sides of the limit are covered.
        const calc::BattleTable table = calc::computeBattleTable(c.bytes, defaults, c.separator, 2);
        // Checked before the refusal is looked at, because a refused table has to carry the
        // separator as well.
        EXPECT_EQ(table.separator, c.separator);
        if (c.refusal) {
            // Stops the test here if there is no refusal, since the next lines dereference it.
            ASSERT_TRUE(table.refusal);
            EXPECT_EQ(table.refusal->kind, *c.refusal);
            EXPECT_EQ(table.notice, calc::tableNotice(*table.refusal));
            EXPECT_TRUE(table.rows.empty());
            continue;
        }
        EXPECT_FALSE(table.refusal);
        EXPECT_FALSE(table.notice);
        EXPECT_EQ(table.header, c.header);
        // The reference takes the expected cells directly, so a difference in the results below
        // with equal cells points at the computation and not at the reader.
        const calc::BattleTable expected = computed(c.header, c.rows, defaults, c.separator);
        ASSERT_EQ(table.rows.size(), expected.rows.size());
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            EXPECT_EQ(table.rows[r].cells, expected.rows[r].cells);
            EXPECT_EQ(table.rows[r].texts, expected.rows[r].texts);
            EXPECT_EQ(table.rows[r].hint, expected.rows[r].hint);
        }
    }
}

// ---- What a column is ----

struct RoleCase {
    // Given as it would stand in the file, with its blanks and its case.
    const char* header;
    calc::ColumnRole role;
};

// Blanks around a heading and its case do not matter, but blanks inside do: A TK and Tem(Agi) are
// merely carried. So are the control name EATK and the headings of the results, such as Schläge.
// Without the question mark Elementresistenz is the number field, with it the check box. The
// literal before DEF is split because D, E and F are hex digits and would otherwise be read as
// part of the escape.
const RoleCase roleCases[] = {
    {"ATK", {Kind::field, Field::EATK}},
    {"  atk\t", {Kind::field, Field::EATK}},
    {"Waffe", {Kind::field, Field::EWaffe}},
    {"Elementresistenz", {Kind::field, Field::EElement}},
    {"ELEMENT", {Kind::field, Field::EElement}},
    {"tem (dex)", {Kind::field, Field::EDex}},
    {"HIT-RATE (WAFFE)", {Kind::field, Field::EHitrate}},
    {"hitrate", {Kind::field, Field::EHitrate}},
    {"\xC2\xA0" "DEF\xC2\xA0", {Kind::field, Field::EDEF}},
    {"hp", {Kind::field, Field::EHP}},
    {"Tem (Agi)", {Kind::field, Field::EAgi}},
    {"Ausweichrate (EVA)", {Kind::field, Field::EEVA}},
    {"EVA", {Kind::field, Field::EEVA}},
    {"Elementresistenz?", {Kind::checkBox}},
    {" elementresistenz? ", {Kind::checkBox}},
    {"Name", {Kind::carried}},
    {"", {Kind::carried}},
    {"ATK2", {Kind::carried}},
    {"A TK", {Kind::carried}},
    {"Tem(Agi)", {Kind::carried}},
    {"EATK", {Kind::carried}},
    {"Schläge", {Kind::carried}},
    {"Hinweis", {Kind::carried}},
    {"\"ATK\"", {Kind::carried}},
};

TEST(BattleColumns, RoleByCaptionOrCommandLineNameInAnyCase) {
    for (const RoleCase& c : roleCases) EXPECT_EQ(calc::columnRole(c.header), c.role) << "„" << c.header << "“";
}

TEST(BattleColumns, CommandLineNamesAreTheControlNamesWithoutTheirE) {
    // Paired by index with calc::inputFields, so the order and the number of names must follow
    // that list.
    const char* names[] = {"atk", "waffe", "element", "dex", "hitrate", "def", "hp", "agi", "eva"};
    for (std::size_t i = 0; i < calc::inputFields.size(); ++i) {
        EXPECT_EQ(calc::commandLineName(calc::inputFields[i]), names[i]);
        // The name has to lead back to the same field, so the two functions are checked against
        // each other.
        EXPECT_EQ(calc::columnRole(names[i]), (calc::ColumnRole{Kind::field, calc::inputFields[i]}));
    }
}

struct RefusalCase {
    const char* name;
    Cells header;
    // Empty when the header is accepted. Otherwise the whole refusal is compared, including the
    // name it gives.
    std::optional<calc::TableRefusal> refusal;
};

using RefusalKind = calc::TableRefusal::Kind;

// The name is the column's caption, however the header spells it: TEM (Dex) followed by dex gives
// TEM (Dex).
calc::TableRefusal twice(const char* name) { return {RefusalKind::fieldTwice, 0, name, 0}; }

// A check box alone is enough for a table, and the element field beside the check box is no
// repetition, as they are different inputs. With hp, def, DEF, HP the name expected is DEF, whose
// second mention at index 2 comes before that of HP at index 3.
const RefusalCase refusalCases[] = {
    {"OnlyCarriedColumns", {"Name", "Stufe", "Schläge"}, calc::TableRefusal{RefusalKind::noField, 0, {}, 0}},
    {"OnlyTheCheckBox", {"Name", "Elementresistenz?"}, std::nullopt},
    {"OneField", {"hp"}, std::nullopt},
    {"CaptionAndCommandLineName", {"ATK", "Name", "atk"}, twice("ATK")},
    {"SameNameOtherCase", {"Name", "Tem (Agi)", "TEM (AGI) "}, twice("Tem (Agi)")},
    {"CheckBoxTwice", {"Elementresistenz?", "DEF", "ELEMENTRESISTENZ?"},
     twice("Elementresistenz?")},
    {"FirstFieldNamedTwiceIsNamed", {"hp", "def", "DEF", "HP"}, twice("DEF")},
    {"ElementFieldAndCheckBox", {"Elementresistenz", "Elementresistenz?"}, std::nullopt},
    {"DexAndAgi", {"TEM (Dex)", "Tem (Agi)", "dex "}, twice("TEM (Dex)")},
};

TEST(BattleColumns, RefusedWithoutAFieldOrWithOneNamedTwice) {
    for (const RefusalCase& c : refusalCases) {
        const calc::Columns columns = calc::columnsOf(c.header);
        EXPECT_EQ(columns.refusal, c.refusal) << c.name;
        // There is one role for each heading even when the header is refused.
        EXPECT_EQ(columns.roles.size(), c.header.size()) << c.name;
    }
}

// ---- Rows that are not computed, and the check box's words ----

struct CheckBoxWordCase {
    const char* cell;
    // Empty for a word that is neither yes nor no, which is different from false.
    std::optional<bool> ticked;
};

// Blank cells mean no and are not unknown words. A word has to match as a whole once the blanks
// around it are gone: j and jaa are not taken for ja, and 1,0 is not taken for 1.
const CheckBoxWordCase checkBoxWordCases[] = {
    {"ja", true}, {"JA", true}, {" Nein ", false}, {"x", true}, {"X", true}, {"", false}, {"  ", false},
    {"1", true}, {"0", false}, {"wahr", true}, {"FALSCH", false}, {"true", true}, {"False", false},
    {"\tja\xC2\xA0", true}, {"vielleicht", std::nullopt}, {"2", std::nullopt}, {"j", std::nullopt},
    {"jaa", std::nullopt}, {"1,0", std::nullopt}, {"-", std::nullopt}, {"ja nein", std::nullopt},
};

TEST(BattleCheckBox, WordsForYesAndNo) {
    for (const CheckBoxWordCase& c : checkBoxWordCases) {
        EXPECT_EQ(calc::checkBoxWord(c.cell), c.ticked) << "„" << c.cell << "“";
    }
}

struct SkippedCase {
    Cells cells;
    const char* hint;  // nullptr: computed
};

// The header has three columns, so rows of one, two and four cells are skipped with both counts in
// the hint, with Zelle in the singular for one. The last row is not skipped: abc is a wrong number
// in a field, which is a matter for the calculation.
const SkippedCase skippedCases[] = {
    {{"Ork", "120", "nein"}, nullptr},
    {{"Ork", "120"}, "Die Zeile hat 2 Zellen, die Kopfzeile 3; sie wurde nicht berechnet."},
    {{"Ork"}, "Die Zeile hat 1 Zelle, die Kopfzeile 3; sie wurde nicht berechnet."},
    {{"Ork", "120", "ja", ""}, "Die Zeile hat 4 Zellen, die Kopfzeile 3; sie wurde nicht berechnet."},
    {{"Ork", "120", "vielleicht"},
     "„vielleicht“ in der Spalte „Elementresistenz?“ ist weder ja noch nein; die Zeile wurde nicht berechnet."},
    {{"Ork", "abc", "ja"}, nullptr},
};

TEST(BattleRowsSkipped, SayWhyAndTheOthersGoOn) {
    const Cells header = {"Name", "ATK", "Elementresistenz?"};
    std::vector<Cells> rows;
    for (const SkippedCase& c : skippedCases) rows.push_back(c.cells);
    // HP and the two TEM values come from the window's fields, as the header has no columns for
    // them.
    const calc::BattleTable table =
        computed(header, rows, defaultsWith({{Field::EHP, "500"}, {Field::EDex, "50"}, {Field::EAgi, "50"}}), U',');
    ASSERT_EQ(table.rows.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const calc::BattleRow& row = table.rows[r];
        EXPECT_EQ(row.cells, rows[r]);
        if (skippedCases[r].hint) {
            EXPECT_EQ(row.hint, skippedCases[r].hint);
            // A skipped row has neither texts nor values, so nothing can be mistaken for a result.
            EXPECT_TRUE(std::all_of(row.texts.begin(), row.texts.end(), [](const auto& t) { return t.empty(); }));
            EXPECT_TRUE(std::none_of(row.values.begin(), row.values.end(), [](const auto& v) { return v.has_value(); }));
        } else {
            // The hit probability is what is checked because it has to appear even in the row
            // whose ATK is abc.
            EXPECT_FALSE(row.texts[resultColumn(Field::ETrefferwahrscheinlichkeit)].empty()) << "row " << r;
        }
    }
}

// ---- The table as shown: cells, header, alignment ----

TEST(BattleShown, InputColumnsThenResultsThenHinweis) {
    const Cells header = {"Name", "ATK", "Stufe", "Notiz", "Elementresistenz?"};
    // Against a header of five, the rows have five, six and three cells, so that one fits, one is
    // cut and one is padded.
    const calc::BattleTable table = computed(
        header, {{"Ork", "120", "1,5", "=A1", "ja"}, {"Wolf", "80", "", "", "nein", "über"}, {"Maus", "", "-2"}},
        defaultsWith({{Field::EHP, "500"}}), U',');

    // Five input columns, seven results and the hint make thirteen columns.
    const Cells expectedHeader = {"Name", "ATK", "Stufe", "Notiz", "Elementresistenz?", "Schläge", "Reiner Schaden",
                                  "Kritischer Schaden", "Schaden mit Elementresistenz", "Höchstmöglicher Schaden",
                                  "Geringstmöglicher Schaden", "absolute Trefferwahrscheinlichkeit", "Hinweis"};
    EXPECT_EQ(calc::battleHeader(table), expectedHeader);
    ASSERT_EQ(calc::battleColumnCount(table), expectedHeader.size());

    for (const calc::BattleRow& row : table.rows) {
        const Cells cells = calc::battleCells(table, row);
        ASSERT_EQ(cells.size(), expectedHeader.size());
        EXPECT_EQ(cells.back(), row.hint);
        // The results begin at index 5, right after the input columns, also in the rows with six
        // and three cells. Without the cutting and padding they would slide under the wrong
        // headings.
        EXPECT_TRUE(std::equal(row.texts.begin(), row.texts.end(), cells.begin() + 5));
    }
    // Shown without the apostrophe, which belongs to the written forms alone.
    EXPECT_EQ(calc::battleCells(table, table.rows[0])[3], "=A1");
    EXPECT_EQ(calc::battleCells(table, table.rows[1])[4], "nein");  // "über" cut
    EXPECT_EQ(calc::battleCells(table, table.rows[2])[2], "-2");
    EXPECT_EQ(calc::battleCells(table, table.rows[2])[4], "");      // padded

    // By column: ATK is a number field, Stufe holds just numbers and a blank, and the seven
    // results count as numbers, so these stand right. Name, Notiz with its =A1, the check box and
    // the hint stand left.
    const bool rightAligned[] = {false, true, true, false, false, true, true, true, true, true, true, true, false};
    for (std::size_t c = 0; c < expectedHeader.size(); ++c) {
        EXPECT_EQ(calc::battleRightAligned(table, c), rightAligned[c]) << expectedHeader[c];
    }
    calc::BattleTable fullStop = table;
    // Changed in a copy. The cell 1,5 is now a text, and this one cell is enough to take the right
    // alignment from its column.
    fullStop.separator = U'.';
    EXPECT_FALSE(calc::battleRightAligned(fullStop, 2)) << "1,5 under a full stop";
}

// ---- Sorting by a column ----

struct SortCase {
    const char* name;
    Cells cells;  // one a row, in the sorted column
    bool inResults;  // the column "Schläge" instead of a carried one
    rtl::Separator separator;
    // Input row numbers in the order they should appear, so {4, 3} puts row 4 on top and row 3
    // below it.
    std::vector<std::size_t> ascending;
    // Written out and not derived, because it is not simply the ascending order reversed: blanks
    // stay last and equal rows keep their input order.
    std::vector<std::size_t> descending;
};

// In the first case -2, 1,5, 9 and 10 come before the texts and the empty cell comes last, giving
// 4, 3, 1, 0, 2, 7, 5, 6. Under a full stop 1,5 is a text and moves behind 10. Equal numbers such
// as 1, 01 and 1,0 tie and stay as read in both directions. Texts that differ merely in case or
// umlaut are told apart by the text itself, so B comes before b, and Strasse before Straße before
// straße.
const SortCase sortCases[] = {
    {"NumbersBeforeTextsEmptyLast", {"10", "9", "abc", "1,5", "-2", "Zebra", "", "Unbesiegbar!"}, false, U',',
     {4, 3, 1, 0, 2, 7, 5, 6}, {5, 7, 2, 0, 1, 3, 4, 6}},
    {"ACommaIsTextUnderAFullStop", {"10", "9", "abc", "1,5", "-2", "Zebra", "", "Unbesiegbar!"}, false, U'.',
     {4, 1, 0, 3, 2, 7, 5, 6}, {5, 7, 2, 3, 0, 1, 4, 6}},
    {"EqualNumbersKeepTheirOrder", {"1", "01", "1,0", " 1 ", "-0", "0"}, false, U',',
     {4, 5, 0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}},
    {"CaseFoldedTiesByTheText", {"b", "a", "B", "a"}, false, U',', {1, 3, 2, 0}, {0, 2, 1, 3}},
    {"UmlautsAsTheirLetters", {"Zwerg", "Öl", "Ober", "ähm", "Affe", "Straße", "Strasse", "Übel", "Ubel", "straße"},
     false, U',', {4, 3, 2, 1, 6, 5, 9, 8, 7, 0}, {0, 7, 8, 9, 5, 6, 1, 2, 3, 4}},
    {"BlanksAreEmpty", {"", "3", "x", " ", "1"}, false, U',', {4, 1, 2, 0, 3}, {2, 1, 4, 0, 3}},
    {"AResultColumn", {"Unbesiegbar!", "12", "", "3", "Unbesiegbar!"}, true, U',', {3, 1, 0, 4, 2}, {0, 4, 1, 3, 2}},
};

TEST(BattleSort, NumbersAsNumbersTextsAsTextsStable) {
    for (const SortCase& c : sortCases) {
        calc::BattleTable table;
        table.header = {"Name", "Wert"};
        table.separator = c.separator;
        for (std::size_t r = 0; r < c.cells.size(); ++r) {
            calc::BattleRow row;
            row.cells = {"Zeile " + std::to_string(r), c.inResults ? "" : c.cells[r]};
            // The carried column is left empty in this case, so a sort that looked there would
            // leave the rows as they are and fail.
            if (c.inResults) row.texts[resultColumn(Field::ESchlaege)] = c.cells[r];
            table.rows.push_back(row);
        }
        // The header has two columns, so the results start at column 2.
        const std::size_t column = c.inResults ? 2 + resultColumn(Field::ESchlaege) : 1;
        EXPECT_EQ(calc::sortedOrder(table, calc::SortKey{column, false}), c.ascending) << c.name;
        EXPECT_EQ(calc::sortedOrder(table, calc::SortKey{column, true}), c.descending) << c.name;

        std::vector<std::size_t> input(c.cells.size());
        for (std::size_t r = 0; r < input.size(); ++r) input[r] = r;
        EXPECT_EQ(calc::sortedOrder(table, std::nullopt), input) << c.name;
        // The rows are named Zeile 0, Zeile 1 and so on, which as texts are in input order as long
        // as a case has no more than ten rows.
        EXPECT_EQ(calc::sortedOrder(table, calc::SortKey{0, false}), input) << c.name << ": sorted by name";
    }
}

// ---- Cells a spreadsheet would run ----

struct GuardCase {
    const char* cell;
    // Decides what counts as a number, and with it whether a leading sign is harmless.
    rtl::Separator separator;
    const char* written;
};

// The first character raises the question and the number test settles it: -1,5 stays under a comma
// but becomes '-1,5 under a full stop. A sign alone is no number, and -1E400, beyond the range of
// a double, is expected with an apostrophe too. A tab or carriage return in front is guarded,
// while a blank before the equals sign or an equals sign further in is left alone.
const GuardCase guardCases[] = {
    {"-5", U',', "-5"},
    {"+3", U',', "+3"},
    {"-1,5", U',', "-1,5"},
    {"-1,5", U'.', "'-1,5"},
    {"-1.5E3", U'.', "-1.5E3"},
    {"-A1", U',', "'-A1"},
    {"=1+1", U',', "'=1+1"},
    {"=SUMME(A1:A3)", U'.', "'=SUMME(A1:A3)"},
    {"+", U',', "'+"},
    {"-", U',', "'-"},
    {"@x", U',', "'@x"},
    {"\tx", U',', "'\tx"},
    {"\r=1", U',', "'\r=1"},
    {"-1E400", U',', "'-1E400"},
    {"Ork", U',', "Ork"},
    {" =1", U',', " =1"},
    {"1=1", U',', "1=1"},
    {"Unbesiegbar!", U',', "Unbesiegbar!"},
    {"", U',', ""},
};

TEST(BattleFormulaGuard, AnApostropheBeforeWhatIsNoNumber) {
    for (const GuardCase& c : guardCases) {
        EXPECT_EQ(calc::guardFormula(c.cell, c.separator), c.written) << "„" << c.cell << "“";
    }
}

// ---- The clipboard text and the file ----

std::string resultCaptions(std::string_view between) {
    // The separator goes before each caption and not after it, so the result can be appended
    // straight to the last input heading.
    std::string captions;
    for (Field field : calc::seriesColumns) captions.append(between).append(calc::fieldCaption(field));
    return captions.append(between).append("Hinweis");
}

// Two rows that between them need each treatment the writers have: quotes and the separator inside
// a cell, a tab and a line break, a cell too many, and a heading and a hint that begin like
// formulas.
calc::BattleTable writtenTable(rtl::Separator separator) {
    calc::BattleTable table;
    table.header = {"Name", "=Stufe"};
    table.separator = separator;
    calc::BattleRow ork;
    ork.cells = {"Ork; \"der Große\"", "-1,5"};
    ork.texts[resultColumn(Field::ESchlaege)] = "3";
    // Set as text, so it keeps its comma whatever separator the table is given.
    ork.texts[resultColumn(Field::ETrefferwahrscheinlichkeit)] = "82,65";
    calc::BattleRow wolf;
    // The third cell has no heading and must not appear in any output.
    wolf.cells = {"Wolf\tim\r\nWald", "+2", "zu viel"};
    wolf.hint = "@Hinweis";
    table.rows = {ork, wolf};
    return table;
}

TEST(BattleWritten, TabTextInTheOrderShownEveryCellGuarded) {
    // The reverse of the input order, so that the text has to follow this list and not the table.
    const std::vector<std::size_t> order = {1, 0};
    // Tab, carriage return and line feed inside a cell each become a blank, hence the two blanks
    // before Wald, while quotes stay as they are. After +2 come eight tabs, for seven empty
    // results and the hint.
    EXPECT_EQ(calc::battleTabText(writtenTable(U','), order),
              "Name\t'=Stufe" + resultCaptions("\t") + "\r\n" +
                  "Wolf im  Wald\t+2\t\t\t\t\t\t\t\t'@Hinweis\r\n" +
                  "Ork; \"der Große\"\t-1,5\t3\t\t\t\t\t\t82,65\t\r\n");
    // The cells are parted by tabs under a full stop as well; the eight characters cover the first
    // heading, the tab and the guarded start of the second.
    EXPECT_EQ(calc::battleTabText(writtenTable(U'.'), order).substr(0, 8), "Name\t'=S");
}

TEST(BattleWritten, CsvByTheSeparatorQuotedAndGuarded) {
    const std::vector<std::size_t> order = {0, 1};
    // A semicolon parts the cells because the comma is the decimal separator. Quotes inside a cell
    // are doubled, and the tab and the line break are kept, which the quotes around the cell
    // allow.
    EXPECT_EQ(calc::battleCsv(writtenTable(U','), order, calc::ByteOrderMark::with),
              "\xEF\xBB\xBF" "Name;'=Stufe" + resultCaptions(";") + "\r\n" +
                  "\"Ork; \"\"der Große\"\"\";-1,5;3;;;;;;82,65;\r\n" +
                  "\"Wolf\tim\r\nWald\";+2;;;;;;;;'@Hinweis\r\n");
    // With a comma between the cells, -1,5 needs both treatments: it is no number under a full
    // stop, so it gets the apostrophe, and it holds a comma, so it is quoted. 82,65 is quoted too
    // but gets no apostrophe, as it begins with a digit. The text starts directly with the first
    // heading, without the three bytes of the mark.
    EXPECT_EQ(calc::battleCsv(writtenTable(U'.'), order, calc::ByteOrderMark::without),
              "Name,'=Stufe" + resultCaptions(",") + "\r\n" +
                  "\"Ork; \"\"der Große\"\"\",\"'-1,5\",3,,,,,,\"82,65\",\r\n" +
                  "\"Wolf\tim\r\nWald\",+2,,,,,,,,'@Hinweis\r\n");
}

}  // namespace
