/*
 * Pins how a computed series is laid out and written as text: captions, alignment, the
 * tab-separated clipboard text and the CSV file. twoRows computes a small real series whose hints
 * hold awkward characters, and the tests compare the whole text made from it, so a change of a
 * single byte shows. Expected lines that are needed under more than one delimiter are written with
 * '|', which delimited replaces.
 */
#include "calc/series_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::Field;

TEST(SeriesTable, HeaderNamesTheVariedFieldThenTheResultsThenTheHint) {
    const std::pair<Field, const char*> captions[] = {
        {Field::EATK, "ATK"}, {Field::EWaffe, "Waffe"}, {Field::EElement, "Elementresistenz"},
        {Field::EDex, "TEM (Dex)"}, {Field::EHitrate, "Hit-Rate (Waffe)"}, {Field::EDEF, "DEF"},
        {Field::EHP, "HP"}, {Field::EAgi, "Tem (Agi)"}, {Field::EEVA, "Ausweichrate (EVA)"},
    };
    for (auto [field, caption] : captions) {
        // Only the first caption depends on the varied field; the other eight are the same for
        // each choice.
        const calc::SeriesTableRow expected = {
            caption, "Schläge", "Reiner Schaden", "Kritischer Schaden", "Schaden mit Elementresistenz",
            "Höchstmöglicher Schaden", "Geringstmöglicher Schaden", "absolute Trefferwahrscheinlichkeit", "Hinweis",
        };
        EXPECT_EQ(calc::seriesHeader(field), expected) << caption;
    }
}

TEST(SeriesTable, NumbersRightAlignedTheHintNot) {
    // Alignment goes by column and not by content, so a text such as Unbesiegbar! is right-aligned
    // as well. The hint is the last column.
    for (std::size_t column = 0; column + 1 < calc::seriesTableColumns; ++column) EXPECT_TRUE(calc::rightAligned(column));
    EXPECT_FALSE(calc::rightAligned(calc::seriesTableColumns - 1));
}

// ATK 10.5 (no damage) and 40.5 against DEF 50 and HP 500; the hit
// probability fails on an agility text holding a quote, a tab and a line feed.
calc::Series twoRows(rtl::Separator separator) {
    // Von and Bis have to be typed with the separator that the inputs carry, or reading them
    // fails.
    const std::string point = rtl::utf8(separator);
    calc::SeriesInputs inputs = calc::startingInputs(separator);
    inputs.text(Field::EDEF) = "50";
    inputs.text(Field::EHP) = "500";
    inputs.text(Field::EAgi) = "1\"\t2\n";
    inputs.varied = Field::EATK;
    inputs.from = "10" + point + "5";
    inputs.to = "40" + point + "5";
    // 10.5 + 30 is exactly Bis, which still counts, so there are two rows.
    inputs.step = "30";
    return calc::computeSeries(inputs);
}

const std::string noDamage =
    "Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet keinen Schaden an!";

TEST(SeriesTable, TabTextHasTheHeaderAndBlanksForTabsAndLineBreaks) {
    // The tab and the line feed each become one blank, while the quote stays single and nothing is
    // quoted. The first row has two messages joined by " / ", and the failed hit probability
    // leaves its column empty, hence two tabs in a row. 9 hits follow from 8 × 62 = 496, just
    // short of 500.
    EXPECT_EQ(calc::seriesTabText(twoRows(U',')),
              "ATK\tSchläge\tReiner Schaden\tKritischer Schaden\tSchaden mit Elementresistenz\t"
              "Höchstmöglicher Schaden\tGeringstmöglicher Schaden\tabsolute Trefferwahrscheinlichkeit\tHinweis\r\n"
              "10,5\tUnbesiegbar!\t0\t0\t0\t0\t0\t\t" + noDamage + " / '1\" 2 ' ist kein gültiger Gleitkommawert.\r\n"
              "40,5\t9\t62\t124\t62\t74\t50\t\t'1\" 2 ' ist kein gültiger Gleitkommawert.\r\n");
}

const std::string header =
    "ATK|Schläge|Reiner Schaden|Kritischer Schaden|Schaden mit Elementresistenz|"
    "Höchstmöglicher Schaden|Geringstmöglicher Schaden|absolute Trefferwahrscheinlichkeit|Hinweis\r\n";

std::string delimited(std::string text, char delimiter) {
    // Works because no caption or value in the expected texts contains '|' itself.
    for (char& c : text) if (c == '|') c = delimiter;
    return text;
}

TEST(SeriesTable, CsvUnderDecimalCommaSeparatesBySemicolon) {
    // Unlike the tab text, CSV keeps the tab and the line feed as they are; the field is put in
    // quotes and the quote inside it is doubled.
    EXPECT_EQ(calc::seriesCsv(twoRows(U','), calc::ByteOrderMark::with),
              "\xEF\xBB\xBF" + delimited(header, ';') +
              "10,5;Unbesiegbar!;0;0;0;0;0;;\"" + noDamage + " / '1\"\"\t2\n' ist kein gültiger Gleitkommawert.\"\r\n"
              "40,5;9;62;124;62;74;50;;\"'1\"\"\t2\n' ist kein gültiger Gleitkommawert.\"\r\n");
}

TEST(SeriesTable, CsvUnderFullStopSeparatesByCommaAndQuotesFieldsWithOne) {
    EXPECT_EQ(calc::seriesCsv(twoRows(U'.'), calc::ByteOrderMark::without),
              delimited(header, ',') +
              "10.5,Unbesiegbar!,0,0,0,0,0,,\"" + noDamage + " / '1\"\"\t2\n' ist kein gültiger Gleitkommawert.\"\r\n"
              "40.5,9,62,124,62,74,50,,\"'1\"\"\t2\n' ist kein gültiger Gleitkommawert.\"\r\n");
}

TEST(SeriesTable, CsvQuotesOnlyWhereAFieldNeedsIt) {
    struct Case {
        rtl::Separator separator;
        const char* agility;
        const char* hintField;
    };
    // The delimiter is the semicolon under a decimal comma and the comma otherwise, so the same
    // 1;2 needs quotes in one case and none in the other. 1,2,3 has two commas because 1,2 would
    // be a valid number there and give no hint. A carriage return needs quotes under either
    // delimiter.
    const Case cases[] = {
        {U',', "x", "'x' ist kein gültiger Gleitkommawert."},
        {U',', "1;2", "\"'1;2' ist kein gültiger Gleitkommawert.\""},
        {U',', "1,2,3", "'1,2,3' ist kein gültiger Gleitkommawert."},
        {U'.', "1,2", "\"'1,2' ist kein gültiger Gleitkommawert.\""},
        {U'.', "1;2", "'1;2' ist kein gültiger Gleitkommawert."},
        {U'.', "1\r2", "\"'1\r2' ist kein gültiger Gleitkommawert.\""},
    };
    for (const Case& c : cases) {
        calc::SeriesInputs inputs = calc::startingInputs(c.separator);
        inputs.text(Field::EAgi) = c.agility;
        inputs.varied = Field::EATK;
        // Von equal to Bis gives exactly one row.
        inputs.from = inputs.to = inputs.step = "1";
        const std::string csv = calc::seriesCsv(calc::computeSeries(inputs), calc::ByteOrderMark::without);
        const char d = calc::csvDelimiter(c.separator);
        // Skips the header line. Its length does not depend on the delimiter, as '|', ';' and ','
        // are one byte each.
        EXPECT_EQ(csv.substr(header.size()),
                  delimited("1||4|8|4|5|3||", d) + c.hintField + "\r\n") << c.agility;
    }
}

}  // namespace
