// Helpers of the generator tests: working grids with a chosen line or column over a background
// that wins nothing, and a store fixture with an in-memory preference store and a log capture.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "generator/GeneratorNew2.h"
#include "generator/LineTable.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/LogCapture.h"

namespace gen_test {

// Fills every entry of tabela not in `fixed` with values outside `excluded`, each value at most
// twice, so that no line or column gets three equal cells from the background.
inline void FillBackground(int* tabela, std::initializer_list<int> fixed,
                           std::initializer_list<int> excluded) {
  std::vector<int> allowed;
  for (int v = 1; v <= 10; ++v) {
    if (std::find(excluded.begin(), excluded.end(), v) == excluded.end()) allowed.push_back(v);
  }
  int next = 0;
  for (int p = 1; p <= 15; ++p) {
    if (std::find(fixed.begin(), fixed.end(), p) != fixed.end()) continue;
    tabela[p] = allowed[static_cast<size_t>(next++ / 2) % allowed.size()];
  }
  tabela[0] = 0;
}

// Puts five symbol values on line 1 (the middle row) over a background that wins nothing.
inline void SetLine1(GeneratorNew2& g, const std::array<int, 5>& cells) {
  const auto& pos = slotmath::kFiveCell[0].positions;
  for (int r = 0; r < 5; ++r) g.tabela[pos[r]] = cells[r];
  FillBackground(g.tabela, {pos[0], pos[1], pos[2], pos[3], pos[4]},
                 {cells[0], cells[1], cells[2], cells[3], cells[4]});
}

// Evaluates the working grid at a bet and line count (records stay 1-based, values 1 … 10).
inline void Evaluate(GeneratorNew2& g, int aposta, int linhas) {
  g.aposta = aposta;
  g.linhas = linhas;
  g.premios.clear();
  g.Calcula_premios();
}

// An in-memory preference store, echo off, and every log line of the test.
class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::SetInFrame(false);
    ASSERT_TRUE(engine::PlayerPrefs::Open(":memory:"));
    engine::PlayerPrefs::DeleteAll();
    logs.clear();  // the test's log starts here
  }
  void TearDown() override {
    engine::PlayerPrefs::Close();
    engine::Debug::SetEcho(true);
  }
  // Number of logged lines equal to text.
  int Count(const std::string& text) const { return logs.CountEqual(text); }
  testing_support::LogCapture logs;
};

}  // namespace gen_test
