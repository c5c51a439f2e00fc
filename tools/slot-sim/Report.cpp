// Tables and JSON documents of the slot-sim subcommands.
#include "Report.h"

#include <nlohmann/json.hpp>
#include <string>

namespace slotsim {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps keys in the order they were added, so the documents come out in the
// order written in this file.
void Emit(const Json& j, std::FILE* out) {
  const std::string text = j.dump(2);
  std::fprintf(out, "%s\n", text.c_str());
}

// Every interval in the documents takes this form: a two-element array, lower bound first.
Json Pair(const Interval& i) { return Json::array({i.lo, i.hi}); }

// Rates of a run's counts, with intervals.
Json Rates(const RunCounts& c) {
  auto rate = [&](long long n) {
    return Json{{"rate", Rate(n, c.spins)}, {"ci95", Pair(RateInterval(n, c.spins))}};
  };
  return Json{{"hit_frequency", rate(c.hits)},
              {"pay_frequency", rate(c.pays)},
              {"triggers",
               {{"strawberry", rate(c.strawberry)},
                {"cauldron", rate(c.cauldron)},
                {"roulette", rate(c.roulette)},
                {"dice", rate(c.dice)}}},
              {"jackpots",
               {{"five_pumpkins", rate(c.fivePumpkins)},
                {"four_pumpkins", rate(c.fourPumpkins)},
                {"five_devils", rate(c.fiveDevils)}}}};
}

// The common part of the run documents.
Json RunJson(const RunCounts& c, int bet, int lines, double seconds) {
  Json j;
  j["spins"] = c.spins;
  j["bet"] = bet;
  j["lines"] = lines;
  j["rtp"] = Rtp(c, bet * lines);
  j["ci95"] = Pair(RtpInterval(c, bet * lines));
  const Json rates = Rates(c);
  // The hit frequency is flattened into two top-level fields, and the pay frequency keeps its rate
  // alone. Triggers and jackpots stay nested, each with rate and interval.
  j["hit_frequency"] = rates["hit_frequency"]["rate"];
  j["hit_frequency_ci95"] = rates["hit_frequency"]["ci95"];
  j["pay_frequency"] = rates["pay_frequency"]["rate"];
  j["triggers"] = rates["triggers"];
  j["jackpots"] = rates["jackpots"];
  j["redrawn_grids"] = c.redrawn;
  j["seconds"] = seconds;
  // A run too short to measure reports 0 instead of dividing by zero.
  j["spins_per_second"] = seconds > 0 ? static_cast<double>(c.spins) / seconds : 0.0;
  return j;
}

// The text counterpart of Rates. Eight decimals keep rare events visible: one hit in a million
// spins prints as 0.00000100.
void PrintRateTable(const RunCounts& c, std::FILE* out) {
  auto line = [&](const char* name, long long n) {
    const Interval i = RateInterval(n, c.spins);
    std::fprintf(out, "  %-22s %12.8f  [%.8f, %.8f]\n", name, Rate(n, c.spins), i.lo, i.hi);
  };
  line("hit frequency", c.hits);
  line("pay frequency", c.pays);
  line("strawberry pick", c.strawberry);
  line("cauldron", c.cauldron);
  line("roulette", c.roulette);
  line("dice", c.dice);
  line("five pumpkins", c.fivePumpkins);
  line("four pumpkins", c.fourPumpkins);
  line("five devils", c.fiveDevils);
}

}  // namespace

// The JSON branch returns before the table, so the output is either one whole document or plain
// text, never both. The other printers follow the same pattern.
void PrintEval(const EvalResult& r, bool json, std::FILE* out) {
  if (json) {
    Json premios = Json::array();
    for (const auto& p : r.premios) {
      premios.push_back({{"linha", p.linha}, {"valor", p.valor}, {"caseId", p.caseId}});
    }
    Emit(Json{{"nBonus", r.nBonus},
              {"premios", premios},
              {"ctrba", r.ctrba},
              {"ctrbb", r.ctrbb},
              {"ctrbc", r.ctrbc},
              {"ctrbd", r.ctrbd},
              {"saiuac1", r.saiuac1},
              {"saiuac2", r.saiuac2},
              {"saiuac3", r.saiuac3}},
         out);
    return;
  }
  std::fprintf(out, "line pay (nBonus): %d credits\n", r.nBonus);
  std::fprintf(out, "  %-6s %-7s %-6s\n", "linha", "valor", "caseId");
  for (const auto& p : r.premios)
    std::fprintf(out, "  %-6d %-7d %-6d\n", p.linha, p.valor, p.caseId);
  std::fprintf(out, "ctrba %d  ctrbb %d  ctrbc %d  ctrbd %d\n", r.ctrba, r.ctrbb, r.ctrbc, r.ctrbd);
  std::fprintf(out, "saiuac1 %s  saiuac2 %s  saiuac3 %s\n", r.saiuac1 ? "true" : "false",
               r.saiuac2 ? "true" : "false", r.saiuac3 ? "true" : "false");
}

void PrintPar(const ParResult& r, bool json, std::FILE* out) {
  // The pointer goes to %s and into the JSON as a C string, so the name must end in a zero and
  // outlive this call.
  const char* bands = slotmath::BandSetName(r.options.bands).data();
  if (json) {
    Json shares = Json::array();
    for (const auto& s : r.shares) {
      shares.push_back({{"kind", s.column ? "column" : "line"},
                        {"symbol", s.symbol},
                        {"match", s.match},
                        {"award", s.award},
                        {"amount", s.amount},
                        {"per_line", s.perLine},
                        {"per_spin", s.perSpin},
                        {"rtp", s.rtp}});
    }
    // Rates here are bare numbers, unlike the rate and ci95 objects of the run documents: they are
    // calculated, not sampled, and have no interval. The redraw_modelled field is a constant
    // because ComputePar leaves redraws out whatever the bet.
    Emit(Json{{"bands", bands},
              {"bet", r.options.bet},
              {"lines", r.options.lines},
              {"rtp", r.rtp},
              {"rtp_exact", r.rtpExact},
              {"expected_pay_per_spin", r.expectedPayPerSpin},
              {"hit_frequency", r.hitFrequency},
              {"pay_frequency", r.payFrequency},
              {"triggers",
               {{"strawberry", r.strawberry},
                {"cauldron", r.cauldron},
                {"roulette", r.roulette},
                {"dice", r.dice}}},
              {"jackpots",
               {{"five_pumpkins", r.fivePumpkins},
                {"four_pumpkins", r.fourPumpkins},
                {"five_devils", r.fiveDevils}}},
              {"redraw_modelled", false},
              {"qualifying", r.qualifying},
              {"contributions", shares}},
         out);
    return;
  }
  std::fprintf(out, "bands %s, %d credit(s) per line, %d line(s)%s\n", bands, r.options.bet,
               r.options.lines,
               r.qualifying ? " (qualifying: the game redraws jackpots; not modelled)" : "");
  std::fprintf(out, "return to player (line and column pays): %.10f  = %s\n", r.rtp,
               r.rtpExact.c_str());
  std::fprintf(out, "expected pay per spin: %.6f credits\n", r.expectedPayPerSpin);
  std::fprintf(out, "per spin: hit frequency %.8f, pay frequency %.8f\n", r.hitFrequency,
               r.payFrequency);
  // Scientific form keeps four significant digits however rare the event: 0.00001234 prints as
  // 1.234e-05.
  std::fprintf(out, "  triggers: strawberry %.3e, cauldron %.3e, roulette %.3e, dice %.3e\n",
               r.strawberry, r.cauldron, r.roulette, r.dice);
  std::fprintf(out,
               "  jackpot combinations: five pumpkins %.3e, four pumpkins %.3e, five devils %.3e\n",
               r.fivePumpkins, r.fourPumpkins, r.fiveDevils);
  std::fprintf(out, "\n  %-6s %-6s %-40s %-16s %6s %12s %12s %10s\n", "kind", "symbol", "match",
               "award", "amount", "per line", "per spin", "rtp");
  // The rows keep the order in which ExpectedPays added them, lines before columns. Adding up the
  // rtp column gives the return above, apart from rounding.
  for (const auto& s : r.shares) {
    std::fprintf(out, "  %-6s %-6d %-40s %-16s %6d %12.4e %12.4e %10.6f\n",
                 s.column ? "column" : "line", s.symbol, s.match.c_str(), s.award.c_str(), s.amount,
                 s.perLine, s.perSpin, s.rtp);
  }
}

// The bet per spin passed to Rtp and RtpInterval must be the same product that RunJson uses, or
// table and document would disagree on the same run.
void PrintRun(const RunResult& r, bool json, std::FILE* out) {
  const RunOptions& o = r.options;
  if (json) {
    Json j{{"mode", slotmath::BandSetName(o.bands)}, {"seed", o.seed}, {"threads", o.threads},
           {"simd", o.wide ? "avx2" : "off"}};
    // Adds the shared fields after the ones that identify the run. The two sets of keys do not
    // overlap, so nothing is overwritten.
    j.update(RunJson(r.counts, o.bet, o.lines, r.seconds));
    Emit(j, out);
    return;
  }
  const Interval ci = RtpInterval(r.counts, o.bet * o.lines);
  std::fprintf(out, "bands %s, %d credit(s) per line, %d line(s), seed %llu, %d thread(s)%s\n",
               slotmath::BandSetName(o.bands).data(), o.bet, o.lines,
               static_cast<unsigned long long>(o.seed), o.threads, o.wide ? ", AVX2" : "");
  std::fprintf(out, "spins %lld in %.3f s (%.2fM spins/s)\n", r.counts.spins, r.seconds,
               r.seconds > 0 ? r.counts.spins / r.seconds / 1e6 : 0.0);
  std::fprintf(out, "return to player %.8f  95%% CI [%.8f, %.8f]\n", Rtp(r.counts, o.bet * o.lines),
               ci.lo, ci.hi);
  PrintRateTable(r.counts, out);
  std::fprintf(out, "  grids redrawn for a jackpot combination: %lld\n", r.counts.redrawn);
}

// The whole machine's return and payout ratio with their intervals, and the return of each source.
Json MachineJson(const BalancedResult& r) {
  Json sources = Json::object();
  // Return times credits bet gives back the prize total that the shares divide by. With a return
  // of 0.9 on 1000 credits the total is 900, and a source that won 450 has a share of 0.5.
  const double prizes = r.returnBatches.Value() * static_cast<double>(r.bets);
  for (int s = 0; s < kSources; ++s) {
    const RatioBatches& b = r.sourceBatches[static_cast<std::size_t>(s)];
    const long long won = r.won[static_cast<std::size_t>(s)];
    // The loop number serves as enumerator and as index into both arrays, so their order must
    // follow Source. A run without prizes gives every source the share 0.
    sources[SourceName(static_cast<Source>(s))] = {
        {"credits", won}, {"share", prizes > 0 ? won / prizes : 0.0}, {"return", b.Value()}, {"ci95", Pair(b.Ci95())}};
  }
  const Interval payout = r.payoutBatches.Ci95();
  return Json{{"bets", r.bets},
              {"return", r.returnBatches.Value()},
              {"return_ci95", Pair(r.returnBatches.Ci95())},
              {"payout_ratio_ci95", Json::array({payout.lo * 100, payout.hi * 100})},
              {"payout_ratio_with_accumulator_ci95",
               Json::array({r.steeredBatches.Ci95().lo * 100, r.steeredBatches.Ci95().hi * 100})},
              {"sources", sources},
              {"bonus_games", r.options.bonusGames},
              {"release_every", r.options.releaseEvery},
              {"releases", r.releases},
              {"pools", Json::array({r.pools[0], r.pools[1], r.pools[2]})}};
}

// The table of the whole machine's sources.
void PrintSources(const BalancedResult& r, std::FILE* out) {
  const Interval ret = r.returnBatches.Ci95(), payout = r.payoutBatches.Ci95(), steered = r.steeredBatches.Ci95();
  std::fprintf(out, "whole machine: return %.4f%%  95%% CI [%.4f, %.4f]\n", r.returnBatches.Value() * 100,
               ret.lo * 100, ret.hi * 100);
  std::fprintf(out, "  payout ratio 95%% CI [%.4f, %.4f]; with the accumulator [%.4f, %.4f]\n", payout.lo * 100,
               payout.hi * 100, steered.lo * 100, steered.hi * 100);
  const double prizes = r.returnBatches.Value() * static_cast<double>(r.bets);
  std::fprintf(out, "%-12s %16s %8s %10s  %s\n", "source", "credits", "share", "return", "95% CI");
  for (int s = 0; s < kSources; ++s) {
    const RatioBatches& b = r.sourceBatches[static_cast<std::size_t>(s)];
    const long long won = r.won[static_cast<std::size_t>(s)];
    const Interval ci = b.Ci95();
    // Share and return answer different questions: share is the part of all prizes, return is
    // measured against the bets. A source with half the prizes at a total return of 90% shows 50%
    // and 45%.
    std::fprintf(out, "%-12s %16lld %7.2f%% %9.4f%%  [%.4f, %.4f]\n", SourceName(static_cast<Source>(s)), won,
                 prizes > 0 ? 100.0 * won / prizes : 0.0, b.Value() * 100, ci.lo * 100, ci.hi * 100);
  }
  // Tells the reader that the totals above were reached without the bonus games being played.
  if (!r.options.bonusGames) std::fprintf(out, "bonus games not played (--bonus-games off)\n");
}

void PrintBalanced(const BalancedResult& r, bool json, std::FILE* out) {
  const BalancedOptions& o = r.options;
  if (json) {
    // The thread count is a constant here, not an option as in PrintRun.
    Json j{{"mode", "balanced"}, {"seed", o.seed}, {"threads", 1}};
    j.update(RunJson(r.counts, o.bet, o.lines, r.seconds));
    j["machine"] = MachineJson(r);
    j["target"] = o.target;
    j["credit"] = o.credit;
    // A fraction of the spins in the document; the table multiplies it by 100.
    j["easy_share"] = Rate(r.easySpins, r.counts.spins);
    j["session"] = o.session;
    j["sessions"] = r.sessions;
    j["refills"] = r.refills;
    j["money_in"] = r.moneyIn;
    j["money_out"] = r.moneyOut;
    j["final_credit"] = r.finalCredit;
    j["accumulator"] = r.accumulator;
    j["payout_ratio"] = r.payoutRatio;
    j["payout_ratio_with_accumulator"] = r.ratioWithAccumulator;
    j["mean_payout_ratio_last_half"] = r.meanRatioLastHalf;
    j["max_deviation_last_half"] = r.maxDeviationLastHalf;
    // Both terms are in percent, so this is a difference in percentage points: a ratio of 91.5
    // against a target of 92 gives −0.5.
    j["distance_to_target"] = r.payoutRatio - o.target;
    Emit(j, out);
    return;
  }
  // Covers the line and column pays of the counted spins, not the whole machine; PrintSources
  // prints the machine's own intervals.
  const Interval ci = RtpInterval(r.counts, o.bet * o.lines);
  std::fprintf(
      out,
      "balanced machine, target %d%%, credit %d, %d credit(s) per line, %d line(s), seed %llu\n",
      o.target, o.credit, o.bet, o.lines, static_cast<unsigned long long>(o.seed));
  std::fprintf(out, "spins %lld in %.3f s (%.2fM spins/s), easy bands on %.2f%% of the spins\n",
               r.counts.spins, r.seconds, r.seconds > 0 ? r.counts.spins / r.seconds / 1e6 : 0.0,
               Rate(r.easySpins, r.counts.spins) * 100);
  PrintSources(r, out);
  std::fprintf(out, "spins alone (lines and columns): return %.8f  95%% CI [%.8f, %.8f]\n",
               Rtp(r.counts, o.bet * o.lines), ci.lo, ci.hi);
  // The + in the format prints the sign on positive distances too, so above and below the target
  // are told apart at a glance.
  std::fprintf(out, "payout ratio (credit + out) / in: %.4f%% (target %d%%, distance %+.4f)\n",
               r.payoutRatio, o.target, r.payoutRatio - o.target);
  std::fprintf(out, "  counting the accumulator (as the spin test does): %.4f%%\n",
               r.ratioWithAccumulator);
  std::fprintf(out, "  second half: mean %.4f%%, largest distance %.4f\n", r.meanRatioLastHalf,
               r.maxDeviationLastHalf);
  // The accumulator is cast to double to match %.1f, since a variadic call does not convert an
  // integer to the type its format expects.
  std::fprintf(out,
               "money in %lld, money out %lld, final credit %d, sessions %lld of %d spins, refills "
               "%lld, accumulator %.1f\n",
               r.moneyIn, r.moneyOut, r.finalCredit, r.sessions, o.session, r.refills,
               static_cast<double>(r.accumulator));
  PrintRateTable(r.counts, out);
}

}  // namespace slotsim
