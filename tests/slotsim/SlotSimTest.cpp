// The slot-sim tool, run as a program: the eval output, the rejection of bad input, the exact
// return of par against a brute-force sum over every line of symbols, the agreement of par and
// run for both band sets, reproducible runs and the balanced machine.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "generator/BandTables.h"
#include "generator/GeneratorNew2.h"
#include "generator/PayTable.h"
#include "support/CaseName.h"

#ifndef SLOT_SIM_PATH
#error "SLOT_SIM_PATH must name the slot-sim program"
#endif

namespace {

using Json = nlohmann::json;
using i128 = __int128;
using testing_support::PrintTo;

// Runs the slot-sim program through the shell and judges it by its exit code, its text and its
// JSON report. Run puts both output streams into files in a directory made for the test and reads
// them back; RunJson builds on it and parses the report. The expected values come from three
// places: the generator library called directly, a brute-force sum over the band and pay tables,
// and figures pinned for fixed seeds. Other tests compare two runs of the program with each other,
// such as the scalar and the wide path.
struct Outcome {
  int code = -1;
  std::string out, err;
};

class SlotSim : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. The name of a
    // parameterised test contains a slash, so the path can be two levels deep, which
    // create_directories makes in one call.
    dir_ = std::filesystem::temp_directory_path() /
           ("slotsim_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The arguments go to the shell as they are, so it splits them at spaces and a caller must put
  // its own quotes around a grid. A second call in the same test overwrites both files, which is
  // why their text is copied into the result.
  Outcome Run(const std::string& args) const {
    const auto out = dir_ / "out.txt", err = dir_ / "err.txt";
    const std::string cmd = std::string("\"") + SLOT_SIM_PATH + "\" " + args + " >\"" +
                            out.string() + "\" 2>\"" + err.string() + "\"";
    const int status = std::system(cmd.c_str());
    Outcome o;
    // Real exit codes run from 0 to 255, so -1 can stand for a command that did not exit normally.
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = Read(out);
    o.err = Read(err);
    return o;
  }
  // The option is appended, so the subcommand has to come first in the arguments. A non-zero exit
  // is recorded without stopping the function, and Json::parse then throws if the output is not
  // JSON.
  Json RunJson(const std::string& args) const {
    const Outcome o = Run(args + " --json");
    EXPECT_EQ(o.code, 0) << o.err;
    return Json::parse(o.out);
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path dir_;
};

// A screen text for slot-sim (symbol indices, reel by reel, top to bottom).
std::string GridText(const std::array<int, 15>& cells) {
  std::string s;
  for (int v : cells) s += std::to_string(v) + " ";
  return s;
}

TEST_F(SlotSim, EvalReportsTheGameEvaluationZeroBased) {
  // Reel 2 full of index 1 (value 2, the roulette), the rest winning nothing.
  const std::array<int, 15> cells = {0, 2, 3, 4, 5, 6, 1, 1, 1, 7, 8, 9, 0, 2, 3};
  const Json j = RunJson("eval --grid \"" + GridText(cells) + "\" --bet 3 --lines 25");
  EXPECT_EQ(j["nBonus"], 210);
  EXPECT_EQ(j["ctrbc"], 210);
  EXPECT_EQ(j["ctrba"], 0);
  ASSERT_EQ(j["premios"].size(), 1u);
  // Index 22 is the column prize of reel 2: the twenty lines across the reels take 0 to 19 and the
  // five full reels 20 to 24.
  EXPECT_EQ(j["premios"][0]["linha"], 22);
  EXPECT_EQ(j["premios"][0]["valor"], 1);
  EXPECT_EQ(j["premios"][0]["caseId"], -1);
  EXPECT_EQ(j["saiuac1"], false);

  // Random screens: the tool's report equals the library's evaluation.
  std::mt19937 rng(3);
  // The generator's sequence for a given seed is fixed by the C++ standard, so the same five
  // screens are tested on each run.
  for (int i = 0; i < 5; ++i) {
    std::array<int, 15> g{};
    // Yields the indices 0, 2, 4 and 6.
    for (int& v : g) v = static_cast<int>(rng() % 4) * 2;  // few values: many wins
    GeneratorNew2 gen;
    // The library counts both cells and symbols from 1, the tool from 0: index 0 in cell 0 becomes
    // value 1 in tabela[1].
    for (int p = 0; p < 15; ++p) gen.tabela[p + 1] = g[static_cast<size_t>(p)] + 1;
    gen.aposta = 2;
    gen.linhas = 25;
    gen.Calcula_premios();
    const Json r = RunJson("eval --grid \"" + GridText(g) + "\" --bet 2 --lines 25");
    EXPECT_EQ(r["nBonus"], gen.nBonus);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same k.
    ASSERT_EQ(r["premios"].size(), gen.premios.size());
    for (size_t k = 0; k < gen.premios.size(); ++k) {
      // The library's line and value are lowered by one to match the tool's zero-based report.
      EXPECT_EQ(r["premios"][k]["linha"], gen.premios[k].linha - 1);
      EXPECT_EQ(r["premios"][k]["valor"], gen.premios[k].valor - 1);
    }
    EXPECT_EQ(r["ctrbb"], gen.ctrbb);
    EXPECT_EQ(r["saiuac2"], gen.saiuac2);
  }
}

struct BadInput {
  const char* name;
  const char* args;
  // For a bad option this is just the option's name, so the wording around it may change without
  // breaking the case.
  const char* message;  // part of the error text
};

class SlotSimBadInput : public SlotSim, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SlotSimBadInput, IsRejectedWithAMessageAndANonZeroExit) {
  const Outcome o = Run(GetParam().args);
  EXPECT_NE(o.code, 0);
  // Run gives -1 for a command that did not exit normally, which would otherwise pass as a
  // non-zero exit.
  EXPECT_NE(o.code, -1) << "crashed";
  // The two streams are joined, so the message may appear on either.
  EXPECT_NE((o.out + o.err).find(GetParam().message), std::string::npos) << o.out << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    SlotSim, SlotSimBadInput,
    ::testing::Values(
        BadInput{"GridOfThreeSymbols", "eval --grid \"1 2 3\"", "15 needed"},
        BadInput{"GridOfSixteenSymbols", "eval --grid \"0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5\"", "more than 15"},
        BadInput{"GridWithALetter", "eval --grid \"0 1 2 3 4 5 6 7 8 9 0 1 2 3 x\"", "not a symbol"},
        BadInput{"GridWithSymbol10", "eval --grid \"0 1 2 3 4 5 6 7 8 9 0 1 2 3 10\"", "outside 0-9"},
        BadInput{"GridWithANegativeSymbol", "eval --grid \"0 1 2 3 4 5 6 7 8 9 0 1 2 3 -1\"", "outside 0-9"},
        BadInput{"EvalBetOf0", "eval --grid \"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\" --bet 0", "--bet"},
        BadInput{"EvalBetOf41", "eval --grid \"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\" --bet 41", "--bet"},
        BadInput{"EvalOn31Lines", "eval --grid \"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\" --lines 31", "--lines"},
        BadInput{"UnknownVectorPath", "run --bands easy --spins 1000 --simd sse9", "--simd"},
        BadInput{"ParOn0Lines", "par --lines 0", "--lines"},
        BadInput{"ParOfUnknownBands", "par --bands medium", "--bands"},
        BadInput{"RunOf0Spins", "run --spins 0", "--spins"}, BadInput{"RunWithABetInWords", "run --bet two", "--bet"},
        BadInput{"BonusGamesNeitherOnNorOff", "run --bands balanced --bonus-games maybe", "--bonus-games"},
        BadInput{"ReleasesEveryMinusOneRounds", "run --bands balanced --release-every -1", "--release-every"},
        BadInput{"NoSubcommand", "", "subcommand"}),
    testing_support::CaseName());

// The return of 25 lines at 1 credit by brute force: every line of five symbol values weighted
// by its number of draws, every full reel likewise; the reduced numerator and denominator.
std::pair<i128, i128> BruteForceReturn(slotmath::BandSet set) {
  const auto& bands = slotmath::Bands(set);
  // w[r][v - 1] is the weight of symbol value v on reel r; values run from 1 to 10, the array from
  // 0 to 9.
  std::array<std::array<int, 10>, 5> w{};
  for (int r = 0; r < 5; ++r) w[r] = slotmath::BandWeights(bands[r]);
  const slotmath::PayTable& pay = slotmath::PayTable::Get();
  long long line = 0;
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b)
      for (int c = 1; c <= 10; ++c)
        for (int d = 1; d <= 10; ++d)
          for (int e = 1; e <= 10; ++e) {
            // The leading 1LL makes the whole product 64-bit; five int weights multiplied as int
            // could overflow.
            const long long ways =
                1LL * w[0][a - 1] * w[1][b - 1] * w[2][c - 1] * w[3][d - 1] * w[4][e - 1];
            line += ways * pay.Line(a, b, c, d, e).pay;
          }
  // d5 is the number of equally likely draws of one symbol per reel, d15 that of three symbols per
  // reel. With bounds of 100, d15 would be 10^30: too large for 64 bits, but well within __int128.
  i128 d5 = 1, d15 = 1;
  for (const auto& band : bands) d5 *= band.drawBound;
  for (const auto& band : bands)
    d15 *= static_cast<i128>(band.drawBound) * band.drawBound * band.drawBound;
  // Σ = 20 · line / d5 + Σ_r col_r / N_r³, over the common denominator d15 (d5 divides it).
  i128 num = 20 * static_cast<i128>(line) * (d15 / d5);
  for (int r = 0; r < 5; ++r) {
    const i128 n3 = static_cast<i128>(bands[r].drawBound) * bands[r].drawBound * bands[r].drawBound;
    i128 col = 0;
    // A column pays here for three equal symbols, and the three cells are drawn independently, so
    // value v fills the reel in weight cubed ways. With a weight of 5 that is 125 ways.
    for (int v = 1; v <= 10; ++v) {
      const i128 wv = w[r][v - 1];
      col += wv * wv * wv * pay.Column(v, v, v).pay;
    }
    // The division is exact because n3 is one of the factors of d15.
    num += col * (d15 / n3);
  }
  // A spin stakes 25 credits, one on each line, hence the factor 25. The loop is Euclid's
  // algorithm and leaves the greatest common divisor in a: 12 and 18 become 18 and 12, then 12 and
  // 6, then 6 and 0, so 12/18 is returned as 2/3.
  i128 den = d15 * 25, a = num, b = den;
  while (b != 0) {
    const i128 t = a % b;
    a = b;
    b = t;
  }
  return {num / a, den / a};  // reduced: equal fractions have equal terms
}

// Builds the number digit by digit, since the standard conversions do not go up to 128 bits: "407"
// gives 4, 40, 407. It expects digits alone, as a sign or space would be added in as if it were a
// digit.
i128 ParseI128(const std::string& s) {
  i128 v = 0;
  for (char ch : s) v = v * 10 + (ch - '0');
  return v;
}

class SlotSimPar : public SlotSim, public ::testing::WithParamInterface<const char*> {};

TEST_P(SlotSimPar, ExactReturnEqualsTheBruteForceSumAndRunAgrees) {
  const std::string bands = GetParam();
  const Json par = RunJson("par --bands " + bands + " --bet 1 --lines 25");
  const std::string exact = par["rtp_exact"];
  const auto slash = exact.find('/');
  ASSERT_NE(slash, std::string::npos);
  const i128 n = ParseI128(exact.substr(0, slash)), d = ParseI128(exact.substr(slash + 1));
  const auto [bn, bd] =
      BruteForceReturn(bands == "easy" ? slotmath::BandSet::Easy : slotmath::BandSet::Hard);
  // Both fractions must be in lowest terms, so comparing their parts is an exact test with no
  // rounding.
  EXPECT_TRUE(n == bn && d == bd) << "par " << exact;

  const Json run = RunJson("run --bands " + bands +
                           " --spins 4000000 --seed 17 --threads 2 "
                           "--bet 1 --lines 25 --quiet");
  EXPECT_EQ(run["spins"], 4000000);
  EXPECT_GT(run["spins_per_second"].get<double>(), 0);
  const double rtp = par["rtp"];
  // The exact return has to lie inside the simulated 95 % interval. Such an interval misses the
  // true value for about one seed in twenty, so the fixed seed is what keeps the result
  // repeatable; a new seed may fail without any fault in the program.
  EXPECT_GE(rtp, run["ci95"][0].get<double>());
  EXPECT_LE(rtp, run["ci95"][1].get<double>());
  const double hit = par["hit_frequency"];
  EXPECT_GE(hit, run["hit_frequency_ci95"][0].get<double>());
  EXPECT_LE(hit, run["hit_frequency_ci95"][1].get<double>());
  for (const char* trigger : {"strawberry", "cauldron", "roulette", "dice"}) {
    const Json& t = run["triggers"][trigger];
    const double half = (t["ci95"][1].get<double>() - t["ci95"][0].get<double>()) / 2;
    // The tolerance is the full width of the interval, twice its half width, because four rates
    // are checked per band set. An interval from 0.016 to 0.018 allows a difference of 0.002.
    EXPECT_NEAR(par["triggers"][trigger].get<double>(), t["rate"].get<double>(), 2 * half)
        << trigger;
  }
}

INSTANTIATE_TEST_SUITE_P(SlotSim, SlotSimPar, ::testing::Values("easy", "hard"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(SlotSim, ARunIsReproducibleFromItsSeedAndThreadCount) {
  const std::string args = "run --bands hard --spins 300000 --seed 5 --threads 3 --bet 2 --quiet";
  const Json a = RunJson(args), b = RunJson(args);
  EXPECT_EQ(a["rtp"], b["rtp"]);
  EXPECT_EQ(a["hit_frequency"], b["hit_frequency"]);
  EXPECT_EQ(a["seed"], 5);
  ASSERT_TRUE(a["ci95"].is_array());
  EXPECT_EQ(a["ci95"].size(), 2u);
  // Differs from the first run in its seed alone, so an equal return would mean the seed has no
  // effect.
  const Json c = RunJson("run --bands hard --spins 300000 --seed 6 --threads 3 --bet 2 --quiet");
  EXPECT_NE(a["rtp"], c["rtp"]);
  // Shows that grids were redrawn in at least one of the two runs, so the comparison covers spins
  // that take that path.
  EXPECT_GT(a["redrawn_grids"].get<long long>() + c["redrawn_grids"].get<long long>(), 0);
}

TEST_F(SlotSim, TheBalancedMachineHoldsItsTarget) {
  // The spins alone (the bonus games left out) hold a low target.
  const Json j = RunJson("run --bands balanced --spins 400000 --target 40 --seed 9 --bonus-games off --quiet");
  EXPECT_EQ(j["spins"], 400000);
  // No thread count is passed, so this checks what the balanced run uses by itself.
  EXPECT_EQ(j["threads"], 1);
  const double easy = j["easy_share"];
  EXPECT_GT(easy, 0.0);
  EXPECT_LT(easy, 1.0);  // both band sets are used
  // Ratios are in percent: 37 to 43 passes.
  EXPECT_NEAR(j["payout_ratio"].get<double>(), 40.0, 3.0);
  EXPECT_GT(j["money_in"].get<long long>(), 0);
  EXPECT_GT(j["money_out"].get<long long>(), 0);
}

TEST_F(SlotSim, TheWholeMachineHoldsAReachableTargetAndNotOneBelowItsFloor) {
  // At 85 % the spin test's ratio (with the accumulator) stays at the target.
  const Json high = RunJson(std::string("run --bands balanced --spins 400000 --target 85 --bet 4 --session 300 "
                                        "--adjust --seed 5 --quiet"));
  EXPECT_NEAR(high["payout_ratio_with_accumulator"].get<double>(), 85.0, 2.0);
  EXPECT_GT(high["easy_share"].get<double>(), 0.1);
  // At 40 % with 1 credit per line the hard bands and the bonus games' smallest prizes still pay
  // more than the target: the machine stays above it, on the hard bands nearly always.
  const Json low = RunJson("run --bands balanced --spins 400000 --target 40 --seed 9 --quiet");
  EXPECT_GT(low["payout_ratio"].get<double>(), 45.0);
  EXPECT_LT(low["easy_share"].get<double>(), 0.01);
  const Json::array_t ci = low["machine"]["payout_ratio_ci95"];
  // Checking the lower end of the interval, not just the mean, rules out that the excess over the
  // target is chance.
  EXPECT_GT(ci[0].get<double>(), 40.0) << "the interval lies above the target";
}

// ---- Results pinned for fixed seeds ----------------------------------------------------------

struct Pinned {
  const char* name;
  const char* args;  // of a run printed as JSON
  const char* field;  // a JSON pointer into the document
  // Counts are stored as double too; whole numbers up to 2^53 are exact in it, so a value such as
  // 19503556 loses nothing.
  double value;
};

class SlotSimPinned : public SlotSim, public ::testing::WithParamInterface<Pinned> {};

// The spin kernel, the tool's counts and the whole machine without its bonus games give, for a
// seed, exactly what they gave before the store's resolved keys and the spin's own jackpot bits.
TEST_P(SlotSimPinned, AFixedSeedGivesTheResultItAlwaysGave) {
  const Json j = RunJson(std::string(GetParam().args) + " --quiet");
  // A pointer such as /triggers/dice/rate walks down one key at a time to the rate inside dice
  // inside triggers.
  const Json::json_pointer at(GetParam().field);
  // Reports a missing field by its path; reading it below would throw instead.
  ASSERT_TRUE(j.contains(at)) << GetParam().field;
  EXPECT_DOUBLE_EQ(j[at].get<double>(), GetParam().value) << GetParam().args;
}

// Each pinned value belongs to the whole command. Changing the spins, seed, threads or bet in one
// of these strings means taking new values for every case that uses it.
constexpr const char* kEasy = "run --bands easy --spins 2000000 --seed 17 --threads 2";
constexpr const char* kHardQualifying = "run --bands hard --spins 1000000 --seed 5 --bet 2";
constexpr const char* kBalanced40 = "run --bands balanced --spins 400000 --target 40 --seed 9 --bonus-games off";
constexpr const char* kBalanced85 = "run --bands balanced --spins 400000 --target 85 --seed 9 --bonus-games off";
// The whole machine at a qualifying bet near the soak's target.
constexpr const char* kMachine =
    "run --bands balanced --spins 400000 --target 85 --bet 4 --session 300 --adjust --seed 5";

// The machine's figures hang together: its six sources add up to 34722068 credits, and 400000
// spins at 4 credits on 25 lines stake 40000000, which gives the pinned return of 0.8680517. A
// change to one of them should show up in the others.
INSTANTIATE_TEST_SUITE_P(
    SlotSim, SlotSimPinned,
    ::testing::Values(Pinned{"EasyReturn", kEasy, "/rtp", 0.70914366},
                      Pinned{"EasyHitFrequency", kEasy, "/hit_frequency", 0.490631},
                      Pinned{"EasyDiceRate", kEasy, "/triggers/dice/rate", 0.017762},
                      Pinned{"HardQualifyingReturn", kHardQualifying, "/rtp", 0.66217836},
                      Pinned{"HardQualifyingRedrawnGrids", kHardQualifying, "/redrawn_grids", 97},
                      Pinned{"SpinsAloneAt40MoneyIn", kBalanced40, "/money_in", 5420000},
                      Pinned{"SpinsAloneAt40MoneyOut", kBalanced40, "/money_out", 2235409},
                      Pinned{"SpinsAloneAt40Return", kBalanced40, "/rtp", 0.6817409},
                      Pinned{"SpinsAloneAt40EasyShare", kBalanced40, "/easy_share", 0.2631475},
                      Pinned{"SpinsAloneAt85MoneyIn", kBalanced85, "/money_in", 5444000},
                      Pinned{"SpinsAloneAt85MoneyOut", kBalanced85, "/money_out", 2545017},
                      Pinned{"SpinsAloneAt85Refills", kBalanced85, "/refills", 721},
                      Pinned{"MachineReturn", kMachine, "/machine/return", 0.8680517},
                      Pinned{"MachineMoneyIn", kMachine, "/money_in", 9136353},
                      Pinned{"MachineMoneyOut", kMachine, "/money_out", 3854816},
                      Pinned{"MachineFinalCredit", kMachine, "/final_credit", 3252},
                      Pinned{"MachineLines", kMachine, "/machine/sources/lines/credits", 19503556},
                      Pinned{"MachineColumns", kMachine, "/machine/sources/columns/credits", 7475000},
                      Pinned{"MachineStrawberry", kMachine, "/machine/sources/strawberry/credits", 430008},
                      Pinned{"MachineCauldron", kMachine, "/machine/sources/cauldron/credits", 2505800},
                      Pinned{"MachineRoulette", kMachine, "/machine/sources/roulette/credits", 2943024},
                      Pinned{"MachineDice", kMachine, "/machine/sources/dice/credits", 1864680}),
    testing_support::CaseName());

TEST_F(SlotSim, ParAndEvalGiveTheExactResultsTheyAlwaysGave) {
  EXPECT_EQ(RunJson("par --bands easy --bet 2")["rtp_exact"], "25651842702060719/36175122885510000");
  EXPECT_EQ(RunJson("par --bands hard --bet 7")["rtp_exact"], "1738480408474553/2583937348965000");
  const Json e = RunJson("eval --grid \"4 4 4 9 9 9 4 2 2 4 9 1 4 0 0\" --bet 5 --lines 9");
  EXPECT_EQ(e["nBonus"], 0);
  EXPECT_EQ(e["ctrba"], 10);
  ASSERT_EQ(e["premios"].size(), 1u);
  EXPECT_EQ(e["premios"][0]["linha"], 1);
}

// ---- The wide-vector path ---------------------------------------------------------------------

struct WideReport {
  const char* name;
  const char* args;  // of a fixed-band run
};

class SlotSimWideReport : public SlotSim, public ::testing::WithParamInterface<WideReport> {};

// The report without the figures of the run's speed and the path it took.
Json WithoutSpeed(Json j) {
  // These fields differ between runs that are otherwise equal. The report is taken by value, so
  // the caller's copy keeps them.
  for (const char* key : {"seconds", "spins_per_second", "simd"}) j.erase(key);
  return j;
}

// Where the CPU has AVX2, `--simd auto` takes the wide path, which gives the scalar path's report.
TEST_P(SlotSimWideReport, IsTheReportOfTheScalarPath) {
  const std::string args = std::string(GetParam().args) + " --quiet";
  const Json scalar = RunJson(args + " --simd off");
  EXPECT_EQ(scalar["simd"], "off");
  // Exit code 2 is taken as the program refusing the vector path on this CPU. The scalar run has
  // been checked by then; the comparison is skipped.
  if (Run(args + " --simd avx2").code == 2) GTEST_SKIP() << "this CPU has no AVX2";
  const Json wide = RunJson(args + " --simd auto");
  EXPECT_EQ(wide["simd"], "avx2");
  EXPECT_EQ(WithoutSpeed(wide), WithoutSpeed(scalar));
  EXPECT_EQ(WithoutSpeed(RunJson(args + " --simd avx2")), WithoutSpeed(scalar));
}

// Some spin counts do not divide evenly among the threads: 500001 over five and 300007 over three
// each leave one spin over, so uneven shares are compared as well.
INSTANTIATE_TEST_SUITE_P(
    SlotSim, SlotSimWideReport,
    ::testing::Values(WideReport{"EasySeed17TwoThreads", "run --bands easy --spins 600000 --seed 17 --threads 2"},
                      WideReport{"EasySeed3FiveThreads", "run --bands easy --spins 500001 --seed 3 --threads 5"},
                      WideReport{"HardQualifyingSeed5", "run --bands hard --spins 400000 --seed 5 --bet 2"},
                      WideReport{"HardNineLinesSeed11ThreeThreads",
                                 "run --bands hard --spins 300007 --seed 11 --threads 3 --bet 4 --lines 9"}),
    testing_support::CaseName());

// ---- The whole machine -----------------------------------------------------------------------

// The credits a source paid in a report of the whole machine.
long long SourceCredits(const Json& machine, const char* source) {
  // The report is const, and reading a missing key from a const JSON object is undefined, so the
  // source must be one that the report lists.
  return machine["sources"][source]["credits"].get<long long>();
}

TEST_F(SlotSim, TheWholeMachineSplitsItsReturnBySourceAndTheSourcesAddUp) {
  // Both runs use the same command and seed and differ in the bonus games alone.
  const Json on = RunJson(std::string(kMachine) + " --quiet")["machine"];
  const Json off = RunJson(std::string(kMachine) + " --bonus-games off --quiet")["machine"];
  long long prizes = 0;
  double shares = 0;
  // Walks whatever sources the report lists, so an added source is included in both sums.
  for (const auto& [name, source] : on["sources"].items()) {
    prizes += source["credits"].get<long long>();
    shares += source["share"].get<double>();
    // Equality is allowed because a source that paid nothing, as the jackpots here, can have an
    // interval of zero width.
    EXPECT_LE(source["ci95"][0].get<double>(), source["return"].get<double>()) << name;
    EXPECT_GE(source["ci95"][1].get<double>(), source["return"].get<double>()) << name;
  }
  EXPECT_NEAR(static_cast<double>(prizes) / on["bets"].get<double>(), on["return"].get<double>(), 1e-9);
  EXPECT_NEAR(shares, 1.0, 1e-9);
  for (const char* bonus : {"strawberry", "cauldron", "roulette", "dice"}) {
    EXPECT_GT(SourceCredits(on, bonus), 0) << bonus << " is played";
    EXPECT_EQ(SourceCredits(off, bonus), 0) << bonus << " is not played with --bonus-games off";
  }
  EXPECT_EQ(SourceCredits(on, "jackpots"), 0) << "no release was ordered";
  // The gap must exceed ten points of return: with 0.868 for the whole machine, the run without
  // bonus games has to stay below 0.768.
  EXPECT_GT(on["return"].get<double>(), off["return"].get<double>() + 0.1) << "the bonus games pay a large part";
  const Json::array_t ci = on["return_ci95"];
  EXPECT_LT(ci[0].get<double>(), on["return"].get<double>());
  EXPECT_GT(ci[1].get<double>(), on["return"].get<double>());
}

TEST_F(SlotSim, OrderedReleasesPayThePoolsAndStartThemAgain) {
  const Json j = RunJson(std::string(kMachine) + " --release-every 20000 --quiet")["machine"];
  EXPECT_GT(j["releases"].get<long long>(), 0);
  // An order every 20000 rounds over 400000 spins makes 20 orders, which bounds the releases.
  EXPECT_LE(j["releases"].get<long long>(), 20) << "at most one release per order";
  // A single release of 700 units at 100 credits each already reaches these 70000 credits.
  EXPECT_GE(SourceCredits(j, "jackpots"), 100 * 700) << "a pool pays its whole units × 100 credits";
  EXPECT_EQ(j["release_every"], 20000);
}

TEST_F(SlotSim, TheWholeMachineKeepsItsLogLinesOutOfTheReport) {
  // Runs without --json and --quiet, so the ordinary printed output is what gets searched.
  const Outcome o = Run("run --bands balanced --spins 200000 --target 85 --bet 8 --session 300 --seed 3");
  EXPECT_EQ(o.code, 0) << o.err;
  for (const char* line : {"PERCE SOBRA", "Cald. F:", "Roleta: ", "Dado", "Valor no Morango", "evitado"}) {
    EXPECT_EQ(o.out.find(line), std::string::npos) << line;
    EXPECT_EQ(o.err.find(line), std::string::npos) << line;
  }
  // Without these two checks an empty output would pass the search for unwanted lines above.
  EXPECT_NE(o.out.find("strawberry"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("whole machine: return"), std::string::npos) << o.out;
}

TEST_F(SlotSim, TablesArePrintedWithoutJson) {
  const Outcome o = Run("par --bands easy");
  EXPECT_EQ(o.code, 0);
  EXPECT_NE(o.out.find("return to player"), std::string::npos);
  // A JSON report would contain an opening brace, so its absence shows that the plain table was
  // printed.
  EXPECT_EQ(o.out.find('{'), std::string::npos);
}

}  // namespace
