#include "form/chart_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace form::chart {
namespace {

// A round step: 1, 2 or 5 times 10^exponent.
struct Step {
    int mantissa;
    int exponent;
};

// 10^exponent, exact where a double holds it exactly (up to 10^22).
double powerOfTen(int exponent) {
    static constexpr std::array<double, 23> exact = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
    };
    if (exponent >= 0 && exponent < static_cast<int>(exact.size())) return exact[static_cast<std::size_t>(exponent)];
    return std::pow(10.0, exponent);
}

// units × 10^exponent, correctly rounded while both factors are exact.
double valueOf(std::int64_t units, int exponent) {
    const double u = static_cast<double>(units);
    if (exponent < 0 && exponent >= -22) return u / powerOfTen(-exponent);
    return u * powerOfTen(exponent);
}

double stepValue(Step step) { return valueOf(step.mantissa, step.exponent); }

Step nextStep(Step step) {
    if (step.mantissa == 1) return {2, step.exponent};
    if (step.mantissa == 2) return {5, step.exponent};
    return {1, step.exponent + 1};
}

// Half the distance between two values, without overflow.
double halfSpan(double low, double high) { return high / 2 - low / 2; }

// A range of one value, or too narrow to label, widened around its middle.
void widenNarrowRange(double& low, double& high, bool wholeSteps) {
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (halfSpan(low, high) > magnitude * 0.5e-12) return;
    const double middle = std::isfinite(high - low) ? low + (high - low) / 2 : low / 2 + high / 2;
    double half = middle == 0 ? 1 : std::fabs(middle) / 10;
    if (wholeSteps) half = std::max(half, 1.0);
    if (!(half > 0)) half = std::numeric_limits<double>::denorm_min();  // around a denormal
    constexpr double largest = std::numeric_limits<double>::max();
    low = std::max(middle - half, -largest);
    high = std::min(middle + half, largest);
}

// The first and last tick, as multiples of the step: inside the range, or
// just outside it. A small tolerance keeps a tick that lies on an end but
// whose quotient came out a hair beyond it.
struct TickRange {
    double first, last;
};
TickRange tickRange(double low, double high, double step, Ends ends) {
    constexpr double tolerance = 1e-9;
    if (ends == Ends::Data) return {std::ceil(low / step - tolerance), std::floor(high / step + tolerance)};
    return {std::floor(low / step + tolerance), std::ceil(high / step - tolerance)};
}

// Multiples of the step beyond this lose their units' last digits.
constexpr double largestMultiple = 1e17;

Step chooseStep(double low, double high, const ScaleRequest& request) {
    const double span = 2 * halfSpan(low, high);  // may overflow to infinity: then the first guess is large
    constexpr int smallest = std::numeric_limits<double>::min_exponent10 - 17;
    constexpr int largest = std::numeric_limits<double>::max_exponent10 - 1;
    const double perTick = span / request.maxTicks;
    const int guess = !std::isfinite(span) ? largest
                      : perTick > 0        ? static_cast<int>(std::floor(std::log10(perTick))) - 1
                                           : smallest;
    Step step = {1, std::max(guess, smallest)};
    if (request.wholeSteps) step.exponent = std::max(step.exponent, 0);
    for (;;) {
        const double size = stepValue(step);
        const TickRange range = tickRange(low, high, size, request.ends);
        const bool countable = std::fabs(range.first) <= largestMultiple && std::fabs(range.last) <= largestMultiple;
        if (countable && range.last - range.first + 1 <= request.maxTicks) return step;
        if (step.exponent >= std::numeric_limits<double>::max_exponent10) return step;
        step = nextStep(step);
    }
}

std::uint64_t magnitudeOf(std::int64_t units) {
    const auto bits = static_cast<std::uint64_t>(units);
    return units < 0 ? 0 - bits : bits;
}

// Exponent notation for magnitudes the fixed form would write with more than
// ten digits before the separator, or with four zeros after it: judged by the
// largest tick's power of ten, from its digits (a denormal's value may have
// rounded away), or by the step's where every tick is zero.
bool needsExponentForm(const std::vector<std::int64_t>& units, int exponent) {
    std::uint64_t largest = 0;
    for (const std::int64_t u : units) largest = std::max(largest, magnitudeOf(u));
    const int power = exponent + (largest == 0 ? 0 : static_cast<int>(std::to_string(largest).size()) - 1);
    return power >= 10 || power <= -5;
}

}  // namespace

double Scale::position(double value, double from, double to) const {
    const double span = high - low;
    const double share = std::isfinite(span) ? (value - low) / span : halfSpan(low, value) / halfSpan(low, high);
    return from + share * (to - from);
}

Scale niceScale(const ScaleRequest& request) {
    double low = std::min(request.low, request.high);
    double high = std::max(request.low, request.high);
    widenNarrowRange(low, high, request.wholeSteps);

    const Step step = chooseStep(low, high, request);
    const TickRange range = tickRange(low, high, stepValue(step), request.ends);
    Scale scale = {low, high, {}};
    std::vector<std::int64_t> units;
    if (std::fabs(range.first) <= largestMultiple && std::fabs(range.last) <= largestMultiple) {
        for (auto k = static_cast<std::int64_t>(range.first); k <= static_cast<std::int64_t>(range.last); ++k) {
            const std::int64_t tickUnits = k * step.mantissa;
            const double value = valueOf(tickUnits, step.exponent);
            if (!std::isfinite(value)) continue;
            units.push_back(tickUnits);
            scale.ticks.push_back({value, {}});
        }
    }
    // Also a tick a hair outside the data's range stays on the axis.
    if (!scale.ticks.empty()) {
        scale.low = std::min(low, scale.ticks.front().value);
        scale.high = std::max(high, scale.ticks.back().value);
    }
    const bool exponentForm = needsExponentForm(units, step.exponent);
    for (std::size_t i = 0; i < units.size(); ++i) {
        scale.ticks[i].label = tickLabel(units[i], step.exponent, exponentForm, request.separator);
    }
    return scale;
}

std::string tickLabel(std::int64_t units, int exponent, bool exponentForm, rtl::Separator separator) {
    if (units == 0 && exponentForm) return "0";
    const std::string sign = units < 0 ? "-" : "";
    std::string digits = std::to_string(magnitudeOf(units));
    const std::string mark = rtl::utf8(separator);

    if (exponentForm) {
        const std::size_t significant = digits.find_last_not_of('0') + 1;
        const int power = exponent + static_cast<int>(digits.size()) - 1;
        digits.resize(significant);
        std::string text = sign + digits.substr(0, 1);
        if (digits.size() > 1) text += mark + digits.substr(1);
        return text + "E" + std::to_string(power);
    }
    if (exponent >= 0) return units == 0 ? "0" : sign + digits + std::string(static_cast<std::size_t>(exponent), '0');
    const auto decimals = static_cast<std::size_t>(-exponent);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    return sign + digits.substr(0, digits.size() - decimals) + mark + digits.substr(digits.size() - decimals);
}

}  // namespace form::chart
