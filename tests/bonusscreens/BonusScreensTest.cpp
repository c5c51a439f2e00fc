// The screens loaded over the game, built by their real scene builders over the real game scene
// and looked at as a player sees them: every number stands in the window the background picture
// draws for it, no text repeats a caption or title the pictures already carry, the choice made
// stands out (the chosen cauldron is tagged and the others dim, the dice not chosen dim, the stop
// control dims once the wheel stops), and the keys of the choices show on the keyboard cabinet only.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "Skin/ScreenLayout.h"
#include "bonus/tabela/TabelaPaginas.h"
#include "bonusscreens/BonusScreenFixture.h"
#include "platform/Button.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

namespace {

namespace L = Skin::layout;
using engine::GameObject;
using engine::Key;
using engine::Rect;

const engine::Color kBranco{};

// The words every screen's pictures carry: window captions and the labels of the controls.
const std::set<std::string> kLegendas = {"PRÊMIO", "CRÉDITO", "BÔNUS", "MULTIPLICADOR", "VOLTAR",
                                         "PARAR", "MENU", "FIM DO BÔNUS"};

// The text in capitals (ASCII letters; the accented capitals are already capitals in the art).
std::string Maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class BonusScreensTest : public bonus_testing::BonusScreenTest {
 protected:
  // The active texts of a loaded scene.
  static std::vector<const engine::Text*> Textos(const std::string& cena) {
    std::vector<const engine::Text*> out;
    engine::Scene* s = engine::SceneManager::GetSceneByName(cena);
    if (!s) return out;
    for (GameObject* o : s->Objects())
      if (o->activeInHierarchy())
        if (const auto* t = o->GetComponent<engine::Text>()) out.push_back(t);
    return out;
  }
  static engine::SpriteRenderer* Figura(const std::string& nome) {
    GameObject* o = GameObject::Find(nome);
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  // The text stands centred in the window and its box fits in it.
  static void ExpectNaJanela(const std::string& nome, const Rect& janela) {
    SCOPED_TRACE(nome);
    GameObject* o = GameObject::Find(nome);
    ASSERT_NE(o, nullptr);
    const auto* t = o->GetComponent<engine::Text>();
    ASSERT_NE(t, nullptr);
    const engine::Vec2 p = o->WorldPosition(), c = L::Center(janela);
    EXPECT_NEAR(p.x, c.x, 0.5f);
    EXPECT_NEAR(p.y, c.y, 0.5f);
    EXPECT_LE(t->size.x, janela.w);
    EXPECT_LE(t->size.y, janela.h);
    EXPECT_LE(t->fontSize, janela.h);
  }
};

TEST_F(BonusScreensTest, NumbersStandInTheWindowsOfTheArtAndNoTextRepeatsItsCaptions) {
  struct Janela {
    const char* texto;
    Rect janela;
  };
  struct Caso {
    const char* cena;
    std::vector<Janela> janelas;
    std::set<std::string> titulos;  // the title and hints of the screen's background
  };
  const Caso casos[] = {
      {"dobra",
       {{"txtCredito", L::kDobraCreditText}, {"txtPremio", L::kDobraPrizeText}},
       {"DOBRE SEU PRÊMIO", "ESCOLHA UM MORANGO: DOBRA OU PERDE"}},
      {"morango",
       {{"txtBonus", L::kMorangoBonusText}, {"txtPremio", L::kMorangoPrizeText}, {"txtCredito", L::kMorangoCreditText},
        {"premio_0", L::kMorangoLabels[0]}, {"premio_11", L::kMorangoLabels[11]}},
       {"MORANGOS PREMIADOS", "ACHE OS PRÊMIOS"}},
      {"Caldeirao",
       {{"txtBonus", L::kCaldeiraoBonusText}, {"txtPremio", L::kCaldeiraoPrizeText},
        {"txtCredito", L::kCaldeiraoCreditText}},
       {"CALDEIRÃO", "FAÇA SUA ESCOLHA"}},
      {"dados", {{"txtPremio", L::kDicePrizeText}}, {"DADOS DA SORTE", "ESCOLHA UM DADO"}},
      {"roleta",
       {{"txtPremio", L::kRoletaPrizeText}, {"someDifferentName", L::kRoletaMultiplierText}},
       {"ROLETA", "DA SORTE", "APERTE PARAR"}},
      {"tabela", {{"titulo_0", L::kTabelaTitle}}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cena);
    ASSERT_TRUE(Abre(c.cena));
    for (const Janela& j : c.janelas) ExpectNaJanela(j.texto, j.janela);
    const std::vector<const engine::Text*> textos = Textos(c.cena);
    EXPECT_FALSE(textos.empty());
    for (const engine::Text* t : textos) {
      const std::string texto = Maiusculas(t->text);
      EXPECT_TRUE(kLegendas.count(texto) == 0 && c.titulos.count(texto) == 0)
          << t->gameObject()->name << " repeats \"" << t->text << "\", which the screen's picture carries";
    }
    // Back to the idle game for the next screen.
    engine::SceneManager::UnloadScene(c.cena);
    Frames(2);
    Variaveis::curScene = Variaveis::mainScene;
    main->bonusToCall = {0, 0, 0, 0};
    main->bonusShow = false;
    main->canDouble = false;
    main->pgAgendado = false;
    Seconds(0.5);
  }
}

TEST_F(BonusScreensTest, PayTableRulesStayInsideTheTextAreaOfTheirCard) {
  ASSERT_TRUE(Abre("tabela"));
  const auto paginas = TabelaPaginas::Monta();
  for (int p = 0; p < TabelaPaginas::kPaginas; ++p) {
    // Only the page shown has its contents active; a key turns to the next page.
    if (p > 0) {
      engine::Input::PressKey(Key::K);
      Frames(2);
    }
    ASSERT_NE(GameObject::Find("titulo_" + std::to_string(p)), nullptr);
    for (size_t k = 0; k < paginas[p].simbolos.size(); ++k) {
      const Rect& area = L::kTabelaCardText[p][k];
      for (size_t j = 0; j < paginas[p].simbolos[k].linhas.size(); ++j) {
        const std::string id = std::to_string(p) + "_" + std::to_string(k) + "_" + std::to_string(j);
        for (const std::string& nome : {"regra_" + id, "premio_" + id}) {
          SCOPED_TRACE(nome);
          GameObject* o = GameObject::Find(nome);
          ASSERT_NE(o, nullptr);
          const engine::Vec2 at = o->WorldPosition(), box = o->GetComponent<engine::Text>()->size;
          EXPECT_GE(at.x - box.x / 2, area.x);
          EXPECT_LE(at.x + box.x / 2, area.x + area.w);
          EXPECT_GE(at.y - box.y / 2, area.y - 0.5f);
          EXPECT_LE(at.y + box.y / 2, area.y + area.h + 0.5f);
        }
      }
    }
  }
}

TEST_F(BonusScreensTest, TheChosenCauldronIsTaggedAndTheOthersDim) {
  ASSERT_TRUE(Abre("Caldeirao"));
  GameObject* tag = GameObject::FindIncludingInactive("suaEscolha");
  ASSERT_NE(tag, nullptr);
  EXPECT_FALSE(tag->activeInHierarchy()) << "no tag before the choice";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Figura("caldera_" + std::to_string(i))->color, kBranco);
  engine::Input::PressKey(Key::M);  // cauldron 3
  Seconds(0.5);
  ASSERT_TRUE(tag->activeInHierarchy());
  const engine::Vec2 at = tag->WorldPosition(), c = L::Center(L::kCaldeiraoChoice[3]);
  EXPECT_NEAR(at.x, c.x, 0.5f);
  EXPECT_NEAR(at.y, c.y, 0.5f);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const bool escolhido = i == 3;
    EXPECT_EQ(Figura("caldera_" + std::to_string(i))->color == kBranco, escolhido);
    EXPECT_EQ(Figura("num_" + std::to_string(i))->color == kBranco, escolhido);
  }
}

TEST_F(BonusScreensTest, TheDiceNotChosenDimAndTheStopControlDimsOnceTheWheelStops) {
  ASSERT_TRUE(Abre("dados"));
  engine::Input::PressKey(Key::H);  // die 2, the object "dado_3"
  Step();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Figura("dado_" + std::to_string(i + 1))->color == kBranco, i == 2) << "die " << i;
  Fecha("dados");
  Seconds(0.5);

  ASSERT_TRUE(Abre("roleta"));
  engine::SpriteRenderer* parar = GameObject::Find("Parar")->GetComponent<engine::Button>()->image();
  ASSERT_NE(parar, nullptr);
  EXPECT_EQ(parar->color, kBranco) << "the stop control is lit while the wheel turns";
  engine::Input::PressKey(Key::B);
  Seconds(0.1);
  EXPECT_NE(parar->color, kBranco);
}

TEST_F(BonusScreensTest, TheKeysOfTheChoicesShowOnTheKeyboardCabinetOnly) {
  for (const char* jogo : {"Morvane", "GameClassico"}) {
    SCOPED_TRACE(jogo);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(jogo));
    Step();
    main = GameObject::Find("Main Camera")->GetComponent<MainScript>();
    const bool teclado = std::string(jogo) == "GameClassico";
    ASSERT_EQ(main->keyboard, teclado);
    ASSERT_TRUE(Abre("dados"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GameObject::Find("tecla_" + std::to_string(i)) != nullptr, teclado);
    Fecha("dados");
    Seconds(0.5);
    ASSERT_TRUE(Abre("roleta"));
    EXPECT_EQ(GameObject::Find("teclaParar") != nullptr, teclado);
    Fecha("roleta");
    Seconds(0.5);
  }
}

}  // namespace
