// Output of the slot-sim subcommands: a readable table by default, JSON with --json.
#pragma once
#include <cstdio>

#include "BalancedRun.h"
#include "EvalCommand.h"
#include "MonteCarlo.h"
#include "ParCalculator.h"

namespace slotsim {

// Prints an evaluated screen.
void PrintEval(const EvalResult& r, bool json, std::FILE* out = stdout);
// Prints the exact return of a band set.
void PrintPar(const ParResult& r, bool json, std::FILE* out = stdout);
// Prints a fixed-band Monte Carlo run.
void PrintRun(const RunResult& r, bool json, std::FILE* out = stdout);
// Prints a balanced (whole machine) run.
void PrintBalanced(const BalancedResult& r, bool json, std::FILE* out = stdout);

}  // namespace slotsim
