#include "calc/matchup.h"

namespace calc {

struct MatchupRunner::State {};

std::string commandLineName(Field) { return {}; }
std::string& Matchup::text(Field) { return texts[0]; }
const std::string& Matchup::text(Field) const { return texts[0]; }
Matchup startingMatchup() { return {}; }
MatchupRunner::MatchupRunner(rtl::Separator) {}
MatchupRunner::~MatchupRunner() = default;
void MatchupRunner::run(const Matchup&, MatchupResult&) {}

}  // namespace calc
