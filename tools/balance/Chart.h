// The lab's picture for a designer: chart.png in the report folder, drawn by gnuplot from the
// summary (its data files and script stay beside it, so the chart can be redrawn or changed).
// Top: energy spent per quest along the graph, in hand-in order; middle: game time per quest
// with the share spent waiting; bottom: each room's energy and hours, spread over the seeds.
// Boxes are the quartiles over the seeds, whiskers the extremes, the thick line the median.
#pragma once

#include <string>

#include "tools/balance/LabOptions.h"
#include "tools/balance/LabReport.h"

namespace balance {

// Writes chart-quests.dat, chart-rooms.dat and chart.gp and runs gnuplot on them. Returns
// an empty string when chart.png was drawn, else why not (gnuplot missing or failing); the
// CSV and JSON do not depend on it.
std::string DrawChart(const LabOptions& options, const LabSummary& summary);

}  // namespace balance
