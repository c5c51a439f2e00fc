// The out-of-service screen "ForaDeServico", loaded in place of the first scene when the machine
// store cannot keep the money or the game's art is not whole (ForaDeServico.h says why). It shows
// words, no bet, no credit entry, no pay-out, and no routine of the operator server (the game
// scene that would start them is never loaded). When the cause is a fresh store that replaced a
// damaged one, its one button lets the operator accept the fresh start behind the password gate
// (as `--accept-fresh-store` does); the machine then plays from the next start.
#include <string>

#include "operator_menu/Security.h"
#include "platform/Button.h"
#include "platform/Scene.h"
#include "scenes/BonusScreenParts.h"
#include "scenes/OperatorScreenParts.h"
#include "store/ForaDeServico.h"
#include "store/FreshStoreMarker.h"

namespace scenes {

namespace {

const engine::Color kAlerta = engine::Color::Hex(0xff5a4d);
const engine::Color kBranco = engine::Color::Hex(0xf4f0ff);
const engine::Color kCinza = engine::Color::Hex(0xb8b0c8);

constexpr float kLargura = 720;  // width of the text boxes (pixels)
// The notice once the operator accepted the fresh store.
constexpr const char* kAceita = "Loja nova aceita pelo operador: a máquina volta ao jogo no próximo início.";

engine::Text* Linha(engine::Scene& scene, const char* nome, float y, const std::string& texto, float tamanho,
                    engine::Color cor, float altura) {
  engine::Text* t = ScreenText(scene, nullptr, nome, {400, y}, texto, {tamanho, cor, {kLargura, altura}});
  t->wrap = true;
  return t;
}

// The button that accepts the fresh store, behind the password gate.
void AceitarLoja(engine::Scene& scene, engine::Text* aviso) {
  using operator_menu::Security;
  Security* gate = operator_parts::BuildSecurityGate(scene);
  const operator_parts::Tela t{scene, "foraDeServico"};
  engine::Button* b = operator_parts::Botao(t, nullptr, "AceitarLoja", {400, 572}, {320, 44}, "ACEITAR A LOJA NOVA",
                                            [gate] { gate->showLogin(Security::kAceitarLoja); });
  engine::GameObject* botao = b->gameObject();
  gate->onUnlocked.AddListener([botao, aviso](int action) {
    if (action != Security::kAceitarLoja) return;
    botao->SetActive(false);
    if (aviso) aviso->text = kAceita;
  });
}

void BuildForaDeServico(engine::Scene& scene) {
  const bool arte = ForaDeServico::causa() == ForaDeServico::Causa::Arte;
  Linha(scene, "Titulo", 110, "FORA DE SERVIÇO", 56, kAlerta, 80);
  Linha(scene, "Loja", 210, (arte ? "Arquivo: " : "Loja: ") + ForaDeServico::arquivo(), 20, kBranco, 60);
  Linha(scene, "Motivo", 300, "Motivo: " + ForaDeServico::motivo(), 22, kBranco, 110);
  Linha(scene, "Detalhe", 410, ForaDeServico::detalhe(), 15, kCinza, 90);
  engine::Text* aviso = Linha(scene, "Aviso", 520,
        std::string("Sem apostas, créditos nem pagamentos até o operador reparar ") +
            (arte ? "a arte do jogo." : "a loja."),
        20, kAlerta, 50);
  if (FreshStoreMarker::Pending()) AceitarLoja(scene, aviso);
}

}  // namespace

// Registers the builder of the scene "ForaDeServico".
void RegisterForaDeServicoScene() { engine::SceneManager::Register("ForaDeServico", BuildForaDeServico); }

}  // namespace scenes
