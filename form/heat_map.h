#pragma once
// The Kreuztabelle's colours, computed once for every front-end: each cell's
// background from the viridis scale (perceptually uniform, readable with
// every common colour-vision deficiency) over the range of the cells'
// values, its text black or white by contrast, the two kinds of cell without
// a number in their own colours, and the legend that explains them. Under
// forced colours (a high-contrast theme) nothing is painted: the cells keep
// the system's colours and the text carries everything.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "form/chart_scale.h"
#include "form/window.h"
#include "rtl/decimal_separator.h"

namespace form::heat {

// The scale's colour at t from 0 (its dark, blue-violet end) to 1 (its light,
// yellow end); t outside is taken at the nearer end.
Rgb viridis(double t);

// The contrast ratio of two colours as the accessibility guidelines define
// it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, at least 1.
double contrastRatio(Rgb a, Rgb b);
inline constexpr double minimumContrast = 4.5;

inline constexpr Rgb black = {0, 0, 0};
inline constexpr Rgb white = {255, 255, 255};

// Black or white, whichever stands out more against the background.
Rgb textColourOn(Rgb background);

// What a cell holds, as far as its colour goes.
struct CellValue {
    enum class Kind { number, unbeatable, empty };
    Kind kind = Kind::empty;
    double value = 0;  // for Kind::number
};

// A colour and the legend's name for it.
struct Swatch {
    Rgb colour;
    const char* name;
};
// "Unbesiegbar!" cells, and cells without a result (their calculation
// failed or left the field empty): without hue, and darker and lighter
// than the scale's two ends, so that no reading of colours mistakes them.
inline constexpr Swatch unbeatableSwatch = {{0, 0, 0}, "Unbesiegbar!"};
inline constexpr Swatch emptySwatch = {{255, 255, 255}, "Kein Ergebnis (Fehler)"};

enum class Mode { colours, forced };

struct CellColours {
    bool painted = false;  // false: no background, the system's colours
    Rgb background = white;
    Rgb text = black;
};

// A part of the legend's bar from `from` to `to` (in values), its colour
// running from `fromColour` to `toColour` (equal for a step).
struct Band {
    double from, to;
    Rgb fromColour, toColour;
};

struct Legend {
    double low = 0, high = 1;  // the bar's ends, in values
    std::vector<Band> bands;   // none under forced colours or without numbers
    std::vector<chart::TickMark> ticks;
    std::vector<Swatch> specials;  // the special colours that occur, named

    // Where a value (a band's end, a tick) goes along a bar painted from
    // `from` (at low) to `to`.
    double position(double value, double from, double to) const {
        return from + (value - low) / (high - low) * (to - from);
    }
};

struct HeatMap {
    std::vector<CellColours> cells;  // in the order of the values given
    Legend legend;
};

struct Request {
    bool wholeSteps = false;  // one colour per whole number (Schläge)
    rtl::Separator separator = U'.';
    Mode mode = Mode::colours;
    int maxTicks = 6;
};

// The colours of every cell and the legend. Numbers run over the scale from
// the lowest to the highest; with whole steps, each whole number between
// them gets its own colour, the same for equal numbers; a single value (or
// one step) takes the scale's middle.
HeatMap heatMap(std::span<const CellValue> cells, const Request& request);

}  // namespace form::heat
