#include "form/chart.h"

namespace form::chart {

Chart layoutChart(const Input&, Box) { return {}; }

}  // namespace form::chart
