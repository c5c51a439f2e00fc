// The parameter sync of the game scene: a new parameter set moves the pools once, the same version
// does not; the meter reset on a changed payout target and on field 29; the skip while there is
// credit; and, on fixed answers of a loopback server of the test, the sync applying its fields in
// order and stopping at the first one it cannot read.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "operatorlink/LinkFixture.h"
#include "operator_link/protocol/AnswerForms.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "support/CaseName.h"

namespace link_test {
namespace {

namespace pa = operator_protocol::parameters_answer;

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

// The sync's log line for an answer it stopped reading.
constexpr const char* kUnreadable = "SincronizarParametros: resposta ilegível";

std::string TextOf(const std::string& name) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "";
}

class ParameterSyncTest : public LinkTest {
 protected:
  bool Synced(MainScript& m, int version) {
    return FramesUntil([&] { return m.lastversion == version; }, 10);
  }
};

TEST_F(ParameterSyncTest, ANewVersionMovesThePoolsAndShowsThem) {
  Queue(Admin().SetParameters(kDevice, {{"acum1", "12.5"}, {"acum2", "800.25"}, {"acum3", "1300"},
                                        {"acum1_ini", "10"}, {"acum1_max", "600"}, {"acupor", "7"}}));
  MainScript& m = OpenGame(0);
  ASSERT_TRUE(Synced(m, 2)) << logs.Dump();
  Database store;
  store.GetAdmin();
  EXPECT_DOUBLE_EQ(store.GetAcumulado(0), 12.5);
  EXPECT_DOUBLE_EQ(store.GetAcumulado(1), 800.25);
  EXPECT_DOUBLE_EQ(store.GetAcumulado(2), 1300);
  EXPECT_FLOAT_EQ(m.acumMin, 12.5f);
  EXPECT_FLOAT_EQ(m.acumMed, 800.25f);
  EXPECT_DOUBLE_EQ(store.acum1ini, 10);
  EXPECT_DOUBLE_EQ(store.acum1max, 600);
  EXPECT_DOUBLE_EQ(store.AcuPor(), 7);
  EXPECT_EQ(Pref("lastversion"), 2);
  engine::Engine::Step();
  EXPECT_EQ(TextOf("TextAcum_1"), "12,50");
  EXPECT_EQ(TextOf("TextAcum_2"), "800,25");
  EXPECT_TRUE(Logged("Parâmetros sincronizados"));
  EXPECT_TRUE(Logged("ENTRADA: 0"));
  EXPECT_TRUE(Logged("SAIDA: 0"));
}

TEST_F(ParameterSyncTest, TheSameVersionKeepsThePoolsButAppliesTheRest) {
  Queue(Admin().SetParameters(kDevice, {{"acum1", "12.5"}, {"acum1_ini", "10"}, {"dificul", "70"}}));  // version 2
  PlayerPrefs::SetInt("lastversion", 2);
  Database().SetAcumulado(0, 3.25);
  MainScript& m = OpenGame(0);
  ASSERT_TRUE(FramesUntil([&] { return Logged("Parâmetros sincronizados"); }, 10)) << logs.Dump();
  Database store;
  store.GetAdmin();
  EXPECT_DOUBLE_EQ(store.GetAcumulado(0), 3.25) << "the pools of a version are applied once";
  EXPECT_FLOAT_EQ(m.acumMin, 3.25f);
  EXPECT_DOUBLE_EQ(store.acum1ini, 10);
  EXPECT_EQ(store.Dificul(), 70);
  EXPECT_EQ(m.lastversion, 2);
}

TEST_F(ParameterSyncTest, SkippedInTheGameSceneWhileThereIsCredit) {
  Queue(Admin().SetParameters(kDevice, {{"dificul", "70"}}));
  MainScript& m = OpenGame(500);
  RunSeconds(12);  // two poll cycles: every request of the start has long been answered
  EXPECT_TRUE(ServerDevice().lastPoll.has_value());
  EXPECT_EQ(Database().Dificul(), 85);
  EXPECT_EQ(m.lastversion, 0);
  EXPECT_FALSE(Logged("Parâmetros sincronizados"));
}

// ---- The meter reset ---------------------------------------------------------------------------

struct ResetCase {
  const char* name;
  morvane_server::ParameterChanges changes;  // on the server before the game starts
  bool reset;                                // the money meters move into old_entrada / old_saida
};
using testing_support::PrintTo;

class MeterResetTest : public LinkTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(MeterResetTest, MovesTheMetersAndReportsThemOnlyWhenAsked) {
  const ResetCase& c = GetParam();
  Queue(Admin().SetParameters(kDevice, c.changes));
  PlayerPrefs::SetInt("entrada", 500);
  PlayerPrefs::SetInt("saida", 200);
  PlayerPrefs::SetInt("old_entrada", 1000);
  PlayerPrefs::SetInt("old_saida", 300);
  MainScript& m = OpenGame(0);
  // The sync's answer is read in a later frame; the meters are as the balance adjustment left them.
  const int entrada = Pref("entrada"), saida = Pref("saida");
  ASSERT_TRUE(FramesUntil([&] { return m.lastversion == 2; }, 10)) << logs.Dump();
  EXPECT_EQ(Logged("ZERANDO LEITURA VIRTUAL"), c.reset);
  EXPECT_EQ(Pref("entrada"), c.reset ? 0 : entrada);
  EXPECT_EQ(Pref("saida"), c.reset ? 0 : saida);
  EXPECT_EQ(Pref("old_entrada"), c.reset ? 1000 + entrada : 1000);
  EXPECT_EQ(Pref("old_saida"), c.reset ? 300 + saida : 300);
  // The totals are the same either way; the meters since the reset tell the two apart.
  const long long virtualIn = c.reset ? 0 : entrada;
  ASSERT_TRUE(FramesUntil(
      [&] {
        const auto reading = ServerDevice().lastReading;
        return reading && reading->meters.entradaVirtual == virtualIn;
      },
      10));
  const auto meters = ServerDevice().lastReading->meters;
  EXPECT_EQ(meters.entrada, 1000 + entrada);
  EXPECT_EQ(meters.saida, 300 + saida);
  EXPECT_EQ(meters.saidaVirtual, c.reset ? 0 : saida);
}

INSTANTIATE_TEST_SUITE_P(Sync, MeterResetTest,
                         ::testing::Values(ResetCase{"ChangedTarget", {{"dificul", "70"}}, true},
                                           ResetCase{"Field29WithTheSameTarget", {{"zerar_leitura", "1"}}, true},
                                           ResetCase{"SameTargetNoRequest", {{"acupor", "6"}}, false}),
                         testing_support::CaseName());

// ---- Fixed answers: the order of the fields and the first unreadable one -------------------------

// A parameters answer of version 5 whose every field differs from the store's defaults.
std::array<std::string, pa::kFieldCount> FixedFields() {
  std::array<std::string, pa::kFieldCount> f;
  f.fill("0");
  f[pa::kVersion] = "5";
  f[pa::kDificul] = "70";
  f[pa::kAcum1Ini] = "10", f[pa::kAcum1] = "11.5", f[pa::kAcum1Max] = "600";
  f[pa::kAcum2Ini] = "20", f[pa::kAcum2] = "21.25", f[pa::kAcum2Max] = "900";
  f[pa::kAcum3Ini] = "30", f[pa::kAcum3] = "31", f[pa::kAcum3Max] = "1400";
  f[pa::kAcuPor] = "6";
  f[pa::kDestrava] = "3";
  f[pa::kCreditosPorTeclado] = "0";
  f[pa::kCentavosBingo] = "2";
  f[pa::kMatematicaSlot] = "2";
  f[pa::kModoSlot] = "3";
  return f;
}

// What the store holds after a sync, read back field by field.
struct Applied {
  bool pools, acum1Ini, acum3Ini, acum1Max, acum2Max, acuPor, dificul, teclado, matematica, modo, destrava,
      version;
};

Applied ReadApplied() {
  Database s;
  s.GetAdmin();
  return Applied{s.GetAcumulado(0) == 11.5 && s.GetAcumulado(1) == 21.25 && s.GetAcumulado(2) == 31,
                 s.acum1ini == 10, s.acum3ini == 30, s.acum1max == 600, s.acum2max == 900, s.AcuPor() == 6,
                 s.Dificul() == 70, !s.GetCreditosPorTeclado(), s.GetMatematicaSlot() == 2, s.GetModoSlot() == 3,
                 s.GetDestrava() == 3, Pref("lastversion") == 5};
}

struct OrderCase {
  const char* name;
  int cutAt;            // the answer ends before this field (-1: all 32 fields)
  int spoil;            // this field's text is not a number (-1: none)
  Applied expected;
};

class SyncOrderTest : public LinkTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SyncOrderTest, AppliesFieldsInOrderUntilTheFirstUnreadable) {
  const OrderCase& c = GetParam();
  auto fields = FixedFields();
  if (c.spoil >= 0) fields[c.spoil] = "abc";
  std::string body = operator_protocol::ParametersAnswer(fields);
  for (int n = pa::kFieldCount; c.cutAt >= 0 && n > c.cutAt; --n) body.erase(body.rfind('#'));
  UseFixedAnswers(body);
  OpenGame(0);
  ASSERT_TRUE(FramesUntil([&] { return Logged("Parâmetros sincronizados") || Logged(kUnreadable); }, 10));
  const Applied a = ReadApplied();
  const Applied& e = c.expected;
  EXPECT_EQ(a.pools, e.pools);
  EXPECT_EQ(a.acum1Ini, e.acum1Ini);
  EXPECT_EQ(a.acum3Ini, e.acum3Ini);
  EXPECT_EQ(a.acum1Max, e.acum1Max);
  EXPECT_EQ(a.acum2Max, e.acum2Max);
  EXPECT_EQ(a.acuPor, e.acuPor);
  EXPECT_EQ(a.dificul, e.dificul);
  EXPECT_EQ(a.teclado, e.teclado);
  EXPECT_EQ(a.matematica, e.matematica);
  EXPECT_EQ(a.modo, e.modo);
  EXPECT_EQ(a.destrava, e.destrava) << "field 13 comes after 30 and 31";
  EXPECT_EQ(a.version, e.version) << "the version is stored last";
  EXPECT_EQ(Logged(kUnreadable), !e.version) << logs.Dump();
}

constexpr Applied kAll{true, true, true, true, true, true, true, true, true, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Sync, SyncOrderTest,
    ::testing::Values(
        OrderCase{"AllThirtyTwoFields", -1, -1, kAll},
        OrderCase{"ThirtyOneFields", 31, -1,
                  {true, true, true, true, true, true, true, true, true, false, false, false}},
        OrderCase{"UnreadableCeilingOfPool2", -1, pa::kAcum2Max,
                  {true, true, true, true, false, false, false, false, false, false, false, false}},
        OrderCase{"UnreadablePool2", -1, pa::kAcum2,
                  {false, false, false, false, false, false, false, false, false, false, false, false}},
        OrderCase{"UnreadableVersion", -1, pa::kVersion,
                  {false, false, false, false, false, false, false, false, false, false, false, false}},
        OrderCase{"UnreadableReleaseOrder", -1, pa::kDestrava,
                  {true, true, true, true, true, true, true, true, true, true, false, false}}),
    testing_support::CaseName());

}  // namespace
}  // namespace link_test
