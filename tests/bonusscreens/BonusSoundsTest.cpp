// The sounds of the screens loaded over the game come from their sound bank, synthesized once per
// run by the worker the game scene starts: every sound source of each real screen holds a bank
// clip, opening the screens synthesizes nothing on the frame loop's thread, the worker's samples
// are those of the recipes, and the clips come back after an engine reset without synthesis.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bonus/common/BancoDeSons.h"
#include "bonusscreens/BonusScreenFixture.h"
#include "platform/AudioSource.h"
#include "platform/Resources.h"
#include "platform/Synth.h"

namespace {

bool NoBanco(const std::string& nome) {
  const auto& nomes = BancoDeSons::Nomes();
  return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

class BonusSoundsTest : public bonus_testing::BonusScreenTest {
 protected:
  // The sound sources of a loaded scene.
  static std::vector<const engine::AudioSource*> Fontes(const std::string& cena) {
    std::vector<const engine::AudioSource*> out;
    if (engine::Scene* s = engine::SceneManager::GetSceneByName(cena))
      for (engine::GameObject* o : s->Objects())
        for (const engine::AudioSource* a : o->GetComponents<engine::AudioSource>()) out.push_back(a);
    return out;
  }
};

TEST_F(BonusSoundsTest, EveryScreenPlaysBankClipsAndOpeningItSynthesizesNothing) {
  const int antes = BancoDeSons::SintesesNaHora();
  for (const std::string cena : {"morango", "Caldeirao", "dados", "roleta", "dobra"}) {
    SCOPED_TRACE(cena);
    ASSERT_TRUE(Abre(cena));
    int comClip = 0;
    for (const engine::AudioSource* a : Fontes(cena)) {
      if (!a->clip) continue;  // a source for one-shot clips handed to it later
      ++comClip;
      EXPECT_TRUE(NoBanco(a->clip->name)) << a->clip->name << " is not a sound of the bank";
      EXPECT_GT(a->clip->length, 0.0) << a->clip->name;
    }
    EXPECT_GT(comClip, 0) << "the screen has no sound";
    if (cena != "dobra") Fecha(cena);
  }
  EXPECT_TRUE(BancoDeSons::Pronto());
  EXPECT_EQ(BancoDeSons::SintesesNaHora(), antes) << "a screen synthesized a sound while it loaded";
  EXPECT_FALSE(Logged("Unknown bonus sound"));
}

TEST_F(BonusSoundsTest, TheWorkersSamplesAreTheRecipesAndClipsOutliveAnEngineReset) {
  BancoDeSons::Prepara();  // the game scene started it already: nothing more happens
  const int antes = BancoDeSons::SintesesNaHora();
  const auto& receitas = engine::synth::SynthRecipeNames();
  engine::Resources::Clear();  // an engine reset forgets every clip
  for (const std::string& nome : BancoDeSons::Nomes()) {
    SCOPED_TRACE(nome);
    const std::vector<int16_t> amostras = BancoDeSons::Amostras(nome);
    ASSERT_FALSE(amostras.empty());
    if (std::find(receitas.begin(), receitas.end(), nome) != receitas.end())
      EXPECT_EQ(amostras, engine::synth::SynthRecipe(nome));
    const engine::AudioClipPtr clip = BancoDeSons::Clip(nome);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, nome);
    EXPECT_DOUBLE_EQ(clip->length, static_cast<double>(amostras.size()) / engine::synth::kSampleRate);
    EXPECT_EQ(BancoDeSons::Clip(nome), clip) << "a second call makes a second clip";
  }
  EXPECT_EQ(BancoDeSons::SintesesNaHora(), antes) << "the bank synthesized again after the reset";
}

TEST_F(BonusSoundsTest, ANameOutsideTheBankGivesNoClipAndALoggedError) {
  for (const char* nome : {"", "jackpot", "dados_chocalho2"}) {
    SCOPED_TRACE(nome);
    EXPECT_EQ(BancoDeSons::Clip(nome), nullptr);
    EXPECT_TRUE(BancoDeSons::Amostras(nome).empty());
    EXPECT_TRUE(Logged("Unknown bonus sound \"" + std::string(nome) + "\""));
  }
}

}  // namespace
