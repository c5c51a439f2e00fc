// The keyboard cabinet's strawberry pick: the marker walk of the keys Y, J, H, M, N, the pick by B
// (also in the scene's first frame), keys ignored during a reveal, and the marker shown only on
// the keyboard cabinet.
#include "morango/MorangoFixture.h"

#include "platform/Animator.h"

namespace morango_test {
namespace {

using engine::Input;
using engine::Key;

void Tecla(Key k) {
  Input::PressKey(k);
  engine::Engine::Step();
}

TEST_F(MorangoTest, MoveKeysWalkTheBoardRowByRowAndWrap) {
  AbreJogo(Folgado(), "GameClassico");
  ScriptMorango* s = Abre(1);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->seletor, nullptr);
  const Key teclas[] = {Key::Y, Key::J, Key::H, Key::M, Key::N};
  for (int passo = 1; passo <= ScriptMorango::kMorangos; ++passo) {
    Tecla(teclas[passo % 5]);
    const int esperado = passo % ScriptMorango::kMorangos;
    ASSERT_EQ(s->morIndex, esperado) << "after " << passo << " moves";
    const engine::Vec2 tela = ScriptMorango::ParaTela(s->PosicaoMorango(esperado));
    EXPECT_NEAR(s->seletor->transform.localPosition.x, tela.x, 0.01f) << passo;
    EXPECT_NEAR(s->seletor->transform.localPosition.y, tela.y, 0.01f) << passo;
    const engine::Vec2 morango =
        engine::GameObject::Find("Abre_no_touch_" + std::to_string(esperado))->transform.localPosition;
    EXPECT_NEAR(tela.x, morango.x, 0.01f) << "the marker stands on the strawberry it selects";
    EXPECT_NEAR(tela.y, morango.y, 0.01f);
  }
  EXPECT_FALSE(s->aberto[0]) << "moving opens nothing";
}

TEST_F(MorangoTest, KeyBOpensTheSelectedStrawberry) {
  AbreJogo(Folgado(), "GameClassico");
  ScriptMorango* s = Abre(1);
  ASSERT_NE(s, nullptr);
  Tecla(Key::M);
  Tecla(Key::M);
  Tecla(Key::B);
  EXPECT_TRUE(s->aberto[2]);
  EXPECT_EQ(s->escolhas, 1);
  EXPECT_TRUE(s->abrindo);
  Tecla(Key::Y);  // ignored while the reveal runs
  EXPECT_EQ(s->morIndex, 2);
  Tecla(Key::B);
  EXPECT_EQ(s->escolhas, 1);
}

TEST_F(MorangoTest, KeyBInTheFirstFrameOpensTheFirstStrawberry) {
  AbreJogo(Folgado(), "GameClassico");
  ScriptMorango* s = Carrega(1);
  ASSERT_NE(s, nullptr);
  ASSERT_FALSE(s->hasStarted());
  Tecla(Key::B);  // the scene's first frame: start, then the keys
  EXPECT_TRUE(s->aberto[0]);
  EXPECT_EQ(s->escolhas, 1);
  EXPECT_TRUE(s->abrindo);
  ASSERT_TRUE(Until([s] { return !s->abrindo; }, 3));
  EXPECT_FALSE(s->premios[0]->text.empty()) << "the first pick always pays";
}

// The marker belongs to the keyboard cabinet only.
class MorangoSeletor : public MorangoTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MorangoSeletor, ShownOnlyOnTheKeyboardCabinet) {
  AbreJogo(Folgado(), GetParam());
  ScriptMorango* s = Abre(1);
  ASSERT_NE(s, nullptr);
  engine::GameObject* sel = engine::GameObject::FindIncludingInactive(ScriptMorango::kSeletor);
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(sel->activeSelf(), main->keyboard);
  EXPECT_EQ(main->keyboard, std::string(GetParam()) == "GameClassico");
}

INSTANTIATE_TEST_SUITE_P(Cabinets, MorangoSeletor, ::testing::Values("Morvane", "GameClassico"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace morango_test
