// The main window's description: the rules the front-ends derive texts and the
// window's place by, the relations within the control table that they build
// on, and what the buttons run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/buttons.h"
#include "form/layout.h"
#include "form/placement.h"
#include "form/text_rules.h"
#include "rtl/failure.h"

namespace {

using form::mainWindow;

// The lowering handed to applicationTitle. It changes A to Z alone, so the units of a surrogate
// pair and letters such as Ä pass through untouched.
std::u16string asciiLower(std::u16string_view text) {
    std::u16string lowered(text);
    for (char16_t& c : lowered) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lowered;
}

// Traced for "D:\spiele/MY.CALC.EXE": the name after the last separator is "MY.CALC.EXE", cut at
// its first full stop it is "MY", and with all but the first character lowered it is "My". The
// first character is kept as it stands, not raised, hence "kleingross". A name that begins with a
// full stop leaves an empty title.
TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopWithTheRestLowered) {
    struct Case { std::u16string path; std::u16string title; };
    const Case cases[] = {
        {u"C:\\Programme\\Project1.exe", u"Project1"},
        {u"/usr/lib/x/Project1", u"Project1"},
        {u"D:\\spiele/MY.CALC.EXE", u"My"},
        {u"mixed\\CaSe", u"Case"},
        {u"kleinGROSS.exe", u"kleingross"},
        {u"C:\\x.y\\ohne_punkt", u"ohne_punkt"},  // a full stop in a folder does not count
        {u"C:\\x\\.versteckt", u""},
        {u"\U0001D400BC.exe", u"\U0001D400bc"},  // the first character whole, though it takes two units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(form::applicationTitle(c.path, u"\\/", asciiLower), c.title);
    }
    EXPECT_EQ(form::applicationTitle(u"a\\b/Name.exe", u"/", asciiLower), u"Name");
}

// The last character is compared with the full stop, U+002E, by its code. "!" is U+0021 and sorts
// before it, so nothing is added; "7" is U+0037 and "é" U+00E9, so both get one. A text already
// ending in a full stop is equal, not greater, and stays. An empty text has no last character and
// stays empty.
TEST(ErrorBoxText, AddsAFullStopAfterACharacterThatSortsAfterIt) {
    struct Case { std::u16string failure; std::u16string shown; };
    const Case cases[] = {
        {u"Gleitkommaüberlauf", u"Gleitkommaüberlauf."},
        {u"'x' ist kein gültiger Gleitkommawert", u"'x' ist kein gültiger Gleitkommawert."},
        {u"Schon ein Satz.", u"Schon ein Satz."},
        {u"Ausruf!", u"Ausruf!"},
        {u"Ziffer 7", u"Ziffer 7."},
        {u"", u""},
        {u"\u00e9", u"\u00e9."},
    };
    for (const Case& c : cases) EXPECT_EQ(form::errorBoxText(c.failure), c.shown);
}

// In UTF-8 "é" ends in the byte 0xA9. Taken as a signed char that is -87, which would sort before
// the full stop and lose it, so the comparison has to be made on unsigned bytes.
TEST(ErrorBoxText, IsTheSameRuleInUtf8) {
    struct Case { std::string failure; std::string shown; };
    const Case cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Ausruf!", "Ausruf!"},
        {"Endet auf \u00e9", "Endet auf \u00e9."},  // a byte above 0x7F, which a signed char holds as negative
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(form::errorBoxText(c.failure), c.shown) << c.failure;
}

// A small window of its own: the pieces take any window class and its table.
struct Recorder {
    void write() { written += "w"; }
    // The last append comes after the throw and is not reached, so a written text of just "f"
    // proves that the failure ended the handler there.
    void fail() {
        written += "f";
        throw rtl::Failure("Gleitkommaüberlauf");
        written += "never";
    }
    void failOtherwise() { throw std::runtime_error("anders"); }
    // The length is given because a string built from the bare literal would end at the NUL. The
    // eight characters are the quote, 1, NUL, quote, blank, i, s and t.
    void failWithNul() { throw rtl::Failure(std::string("'1\0' ist", 8)); }
    std::string written;
};

// Pairs a button's name with a pointer to a member function, so one table serves every instance of
// the class. The array size is written out and has to grow with the entries.
constexpr std::array<form::ClickHandler<Recorder>, 4> recorderClicks = {{
    {"Write", &Recorder::write},
    {"Fail", &Recorder::fail},
    {"FailOtherwise", &Recorder::failOtherwise},
    {"FailWithNul", &Recorder::failWithNul},
}};

// failureBoxText runs the handler and answers nullopt when it finishes, or the exception's text
// passed through the full stop rule. An exception that is not an rtl::Failure is turned into a box
// as well.
TEST(Buttons, AFailureEndsTheHandlerAndBecomesTheErrorBoxText) {
    struct Case { const char* button; std::optional<std::string> box; const char* written; };
    const Case cases[] = {
        {"Write", std::nullopt, "w"},
        {"Fail", "Gleitkommaüberlauf.", "f"},
        {"FailOtherwise", "anders.", ""},
        {"FailWithNul", std::string("'1\0' ist.", 9), ""},  // the whole text, past the NUL
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so written holds the trace of this one handler.
        Recorder recorder;
        const auto handler = form::handlerFor(recorderClicks, c.button);
        ASSERT_NE(handler, nullptr) << c.button;
        // The handler is a pointer to member and needs an object to run on, so the call is wrapped
        // in a lambda that failureBoxText can invoke without arguments.
        EXPECT_EQ(form::failureBoxText([&] { (recorder.*handler)(); }), c.box) << c.button;
        EXPECT_EQ(recorder.written, c.written) << c.button;
    }
    // An unknown name gives a null pointer, which a caller has to check before calling through it.
    EXPECT_EQ(form::handlerFor(recorderClicks, "Button1"), nullptr);
}

// Supplies the member names that form::clicks takes pointers to. The bodies are empty because the
// test compares the pointers and does not call them.
struct MainWindow {
    void Button1Click() {}
    void Button2Click() {}
    void Button3Click() {}
};

// Compares the click table with the window's description in both directions: a button without a
// handler, a handler for a missing button or a button listed twice makes the two lists differ.
TEST(Buttons, EveryButtonOfTheWindowRunsItsOwnHandler) {
    std::vector<std::string> handled;
    for (const auto& click : form::clicks<MainWindow>) {
        EXPECT_EQ(form::control(mainWindow, click.button).kind, form::Kind::Button) << click.button;
        handled.emplace_back(click.button);
    }
    std::vector<std::string> buttons;
    for (const form::Control& c : mainWindow.controls) {
        if (c.kind == form::Kind::Button) buttons.emplace_back(c.name);
    }
    // The two tables may list the buttons in different orders, so both are sorted first. Sorting
    // keeps duplicates, which a set would hide.
    std::sort(handled.begin(), handled.end());
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(handled, buttons);
    EXPECT_EQ(form::handlerFor(form::clicks<MainWindow>, "Button3"), &MainWindow::Button3Click);
}

TEST(FitForBox, KeepsShortTextsAndShortensLongOnesAroundAnEllipsis) {
    // Exactly at the limit: the longest text that has to come back unchanged.
    const std::u16string exact(form::boxCharacters, u'x');
    EXPECT_EQ(form::fitForBox(exact), exact);

    // 1200 units become 500 from the front, the ellipsis and 500 from the back, 1001 in all. The
    // different letters show which end each half came from.
    const std::u16string longer = std::u16string(600, u'a') + std::u16string(600, u'b');
    const std::u16string fitted = form::fitForBox(longer);
    EXPECT_EQ(fitted, std::u16string(500, u'a') + u'\u2026' + std::u16string(500, u'b'));
}

TEST(FitForBox, NeverSplitsACharacterOfTwoUnits) {
    const std::u16string pair = u"\U0001F600";
    // The pair takes units 499 and 500, so a plain cut after 500 units would keep its first half
    // alone. The whole pair is dropped instead, and the ellipsis moves up to index 499.
    std::u16string text = std::u16string(499, u'a') + pair + std::u16string(1000, u'b');
    std::u16string fitted = form::fitForBox(text);
    EXPECT_EQ(fitted.substr(0, 500), std::u16string(499, u'a') + u'\u2026');

    // The mirror case: the last 500 units would begin with the second half of the pair, so the
    // kept tail shrinks to the 499 letters behind it.
    text = std::u16string(1000, u'a') + pair + std::u16string(499, u'b');
    fitted = form::fitForBox(text);
    EXPECT_EQ(fitted.substr(fitted.size() - 500), u'\u2026' + std::u16string(499, u'b'));
}

// The break is the two characters in the order LF CR, the reverse of the usual CR LF. Blanks
// around a break belong to their line and survive, leading ones included. The headings are picked
// by index, so reordering them in the description changes what is tested here.
TEST(CaptionLines, BreakAtEachLineFeedCarriageReturnPairKeepingBlanks) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(form::captionLines("ATK"), Lines{"ATK"});
    EXPECT_EQ(form::captionLines(mainWindow.headings[1].caption),
              (Lines{"Ausgabe des Schadens ", "und der ", "Trefferwahrscheinlichkeit"}));
    EXPECT_EQ(form::captionLines(mainWindow.headings[3].caption),
              (Lines{"            absolute ", "Trefferwahrscheinlichkeit"}));
    EXPECT_EQ(form::captionLines("a\r\nb"), Lines{"a\r\nb"});  // only LF CR breaks
}

// In "  a  * " the mark is not the last character: the trailing blank has to go first, then the
// mark, then the blanks that stood before it, which leaves "a". An asterisk handled before the
// trimming would be missed.
TEST(SpokenName, JoinsLinesTrimsBlanksAndDropsAFootnoteMark) {
    EXPECT_EQ(form::spokenName("Schaden mit Zerstreuung*"), "Schaden mit Zerstreuung");
    EXPECT_EQ(form::spokenName(mainWindow.headings[3].caption), "absolute Trefferwahrscheinlichkeit");
    EXPECT_EQ(form::spokenName("Schläge"), "Schläge");
    EXPECT_EQ(form::spokenName("  a  * "), "a");
}

// The window's frame at its designed place, 537 x 592 with title bar and
// borders, and at twice the resolution; the work areas are screens less
// their taskbars.
TEST(PlaceInside, KeepsTheDesignedPlaceWhereTheFrameFitsAndMovesItJustEnoughElsewhere) {
    struct Case {
        const char* what;
        form::Rect designed, workArea;
        form::Point topLeft;
    };
    const form::Rect frame = {477, 184, 537, 592};
    const form::Rect doubled = {477, 184, 1074, 1184};
    // Each rectangle is left, top, width, height. The designed frame ends at 477 + 537 = 1014 and
    // 184 + 592 = 776, which gives the exact fit. Too far down on 728 rows means 728 - 592 = 136.
    // Where the frame is larger than the area the left or top edge wins: 984 - 1184 = -200 becomes
    // 0. For the area at -1280, -1024 the right edge is 0 and the bottom edge -40, so the frame
    // lands at -537, -632.
    const Case cases[] = {
        {"fits", frame, {0, 0, 1920, 1040}, {477, 184}},
        {"fits exactly to the right and bottom edges", frame, {0, 0, 1014, 776}, {477, 184}},
        {"too far down: above a taskbar", frame, {0, 0, 1366, 728}, {477, 136}},
        {"too far right", frame, {0, 0, 900, 1040}, {363, 184}},
        {"too far right and down", frame, {0, 0, 800, 600}, {263, 8}},
        {"taller than the work area: at its top", doubled, {0, 0, 1280, 984}, {206, 0}},
        {"larger than the work area: at its top left", doubled, {0, 0, 1024, 728}, {0, 0}},
        {"fits beside a taskbar on the left and one at the top", frame, {60, 30, 1306, 746}, {477, 184}},
        {"too far down above a bottom edge that is not the screen's", frame, {60, 30, 1306, 700}, {477, 138}},
        {"taller than a work area below a top taskbar", doubled, {0, 40, 1280, 984}, {206, 40}},
        {"larger than a work area away from 0,0: at its top left", doubled, {1920, 30, 1024, 738}, {1920, 30}},
        {"on a screen right of the designed place: brought onto it", frame, {1920, 0, 1280, 1024}, {1920, 184}},
        {"on a screen above and left of 0,0", frame, {-1280, -1024, 1280, 984}, {-537, -632}},
    };
    for (const Case& c : cases) {
        const form::Point placed = form::placeInside(c.designed, c.workArea);
        EXPECT_EQ(placed.x, c.topLeft.x) << c.what;
        EXPECT_EQ(placed.y, c.topLeft.y) << c.what;
    }
}

// Covers every Edit control, so a field added to the table without a label over it fails here by
// name.
TEST(Layout, EveryFieldHasALabelAbove) {
    for (const form::Control& c : mainWindow.controls) {
        if (c.kind != form::Kind::Edit) continue;
        EXPECT_NE(form::labelAbove(mainWindow, c), nullptr) << c.name;
    }
}

// The result of labelAbove is dereferenced unchecked, so each field listed here must have a label.
// The names are compared as text, not as pointers.
TEST(Layout, EveryFieldIsNamedByTheLabelRightAboveIt) {
    struct Case { const char* field; const char* label; };
    const Case cases[] = {
        {"EATK", "LATK"}, {"EHitrate", "Label13"}, {"ESchlaege", "LSchlaege"},
        {"ESchadenStreuung", "Label6"}, {"ETrefferwahrscheinlichkeit", "Label10"}, {"EEVA", "Label14"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(form::labelAbove(mainWindow, form::control(mainWindow, c.field))->name, c.label) << c.field;
    }
}

// The way back from labelAbove: from a label to its field, with a null pointer for a label that
// names none.
TEST(Layout, ALabelNamesTheFieldRightBelowIt) {
    struct Case { const char* label; const char* field; };
    const Case cases[] = {
        {"LATK", "EATK"}, {"Label13", "EHitrate"}, {"Label10", "ETrefferwahrscheinlichkeit"}, {"Label14", "EEVA"},
        {"Label7", nullptr}, {"Label2", nullptr},  // a heading, the footnote
    };
    for (const Case& c : cases) {
        const form::Control* field = form::fieldNamedBy(mainWindow, form::control(mainWindow, c.label));
        // EXPECT_STREQ takes null pointers: two nulls count as equal, and a null never equals a
        // text, so one check serves labels with and without a field.
        EXPECT_STREQ(field ? field->name : nullptr, c.field) << c.label;
    }
}

// The lookup is exact, case included: "EATk" differs from a real name in its last letter and still
// throws. In a constant expression such a throw would stop the build instead.
TEST(Layout, AnUnknownControlNameFailsLoudly) {
    static_assert(form::control(mainWindow, "EATK").kind == form::Kind::Edit);  // a known name in a constant expression
    EXPECT_THROW(form::control(mainWindow, "EATk"), std::out_of_range);
    EXPECT_THROW(form::control(mainWindow, ""), std::out_of_range);
}

// The whole sequence is compared, so a stop that is missing, added or moved fails.
TEST(Layout, TabStopsRunInTheDesignedOrder) {
    const std::vector<std::string> expected = {
        "EATK", "EWaffe", "EElement", "EDex", "EHitrate", "EDEF", "EHP", "EAgi", "EEVA", "ESchlaege", "ESchaden",
        "EKritisch", "ESchadenEle", "ESchadenStreuung", "ETrefferwahrscheinlichkeit", "Button1", "Button3",
        "CBElementresistenz", "Button2", "EHSchaden", "ENSchaden",
    };
    std::vector<std::string> stops;
    for (const form::Control* stop : form::tabStops(mainWindow)) stops.emplace_back(stop->name);
    EXPECT_EQ(stops, expected);
}

// The answer is the letter in lower case, or 0 when the caption has no ampersand or, as in
// "Ende&", nothing after it.
TEST(Layout, ButtonsArePressedByTheLetterAfterTheirAmpersand) {
    EXPECT_EQ(form::accelerator(form::control(mainWindow, "Button1").caption), 's');
    EXPECT_EQ(form::accelerator(form::control(mainWindow, "Button3").caption), 'a');
    EXPECT_EQ(form::accelerator(form::control(mainWindow, "Button2").caption), 'd');
    EXPECT_EQ(form::accelerator(form::control(mainWindow, "CBElementresistenz").caption), 0);
    EXPECT_EQ(form::accelerator("Ende&"), 0);
}

// The letter 0 must find nothing, because accelerator also answers 0 for a caption without a key
// and the two would otherwise match. A letter outside ASCII finds no button either.
TEST(Layout, AltWithALetterFindsItsButtonInEitherCase) {
    struct Case { char32_t letter; const char* button; };
    const Case cases[] = {
        {U's', "Button1"}, {U'S', "Button1"}, {U'a', "Button3"}, {U'D', "Button2"},
        {U'e', nullptr}, {U'x', nullptr}, {U'\u00e4', nullptr}, {U'\u00c4', nullptr}, {0, nullptr},
    };
    for (const Case& c : cases) {
        const form::Control* button = form::buttonForAccelerator(mainWindow, c.letter);
        // The letter is printed as a number, since the cases include 0 and letters that may not
        // print.
        EXPECT_STREQ(button ? button->name : nullptr, c.button) << static_cast<unsigned>(c.letter);
    }
}

}  // namespace
