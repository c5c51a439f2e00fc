// The art of the scenes and its loading at start (see SceneArt.h). The scenes' own pictures are
// listed here beside the theme's catalogue; tests/startup checks that every picture a scene builder
// asks for is on the list.
#include "scenes/SceneArt.h"

#include <algorithm>
#include <optional>

#include "Skin/Catalogue.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace scenes {

namespace {

// Pictures the scene builders load by path, beyond the theme's catalogue.
constexpr const char* kOwnPictures[] = {
    // the game scenes: keyboard background, buttons, double-up sign, signs, notice band and
    // pay-out panel
    "Game/telabot_teclado", "Game/menu", "Game/pagar", "Game/linha_menos", "Game/aposta_menos",
    "Game/credito", "Game/dobrar", "Game/dobrar_a", "Game/dobrar_b", "Game/ic", "Game/aviso", "Game/pgt",
    "Game/pgt_confirmar", "Game/pgt_cancelar",
    // the bonus screens
    "Game/dobra_info", "Game/morango_fim", "Game/roleta_ponteiro",
    // the start-up, enrolment, blocked and menu screens (the 27 avatars are added in Build)
    "Login/fundo", "Login/painel", "Login/aviso", "Login/entrar", "Login/confirmar", "Login/cancelar", "Login/ok",
    "Login/seta_esquerda", "Login/seta_direita", "Bloqueado/fundo", "Bloqueado/restaurar", "Versao/loja",
    "Versao/continuar", "Menu/jogar", "Menu/sair", "Menu/abobora",
    // the free-play menu, its credit packs, the store dialog and the rewarded advert
    "Menu/anuncio", "Menu/outros_jogos", "Menu/restaurar", "Menu/pacote20", "Menu/pacote50", "Menu/pacote100",
    "Menu/pacote200", "Menu/pacote500", "Menu/pacote1000", "Loja/painel", "Loja/comprar", "Loja/cancelar",
    "Anuncio/fundo", "Anuncio/abobora", "Anuncio/fechar",
    // the free-play tournament: badge, panels, strip buttons, pop-ups, ranking table
    "Torneio/placar", "Torneio/top5", "Torneio/pote", "Torneio/premio", "Torneio/sorteio", "Torneio/tabela",
    "Torneio/anonimo", "Torneio/btn_top5", "Torneio/btn_pote", "Torneio/btn_ranking", "Torneio/btn_acumulados",
    "Torneio/apostar", "Torneio/resgatar", "Torneio/fechar", "Torneio/aba_dia", "Torneio/aba_semana",
    "Torneio/aba_mes", "Torneio/aba_geral", "Torneio/aba_amigos",
    // the reward calendar's window over the menu
    "Calendar/janela", "Calendar/dia", "Calendar/dia_ativo", "Calendar/resgatado", "Calendar/moedas", "Calendar/bau",
    "Calendar/premio", "Calendar/resgatar", "Calendar/fechar", "Calendar/ok", "Calendar/mais_dia", "Calendar/mais_hora",
    "Calendar/zerar", "Calendar/recarregar"};
// Number of player avatars, "Avatar/avatar0" to "Avatar/avatar26".
constexpr int kAvatars = 27;

// Adds a piece, or raises the entries needed of one listed already (screens share sheets).
void Add(std::vector<ArtPiece>& art, ArtPiece piece) {
  for (ArtPiece& p : art)
    if (p.path == piece.path) {
      p.minimumSprites = std::max(p.minimumSprites, piece.minimumSprites);
      return;
    }
  art.push_back(std::move(piece));
}

std::vector<ArtPiece> Build() {
  std::vector<ArtPiece> out;
  for (const Skin::CatalogueEntry& e : Skin::Catalogue())
    Add(out, {e.path, e.kind == Skin::ResourceKind::Sheet, e.minimumSprites});
  for (const char* path : kOwnPictures) Add(out, {path, false, 0});
  for (int n = 0; n < kAvatars; ++n) Add(out, {"Avatar/avatar" + std::to_string(n), false, 0});
  return out;
}

// The sheet's problem: its own, its image's, or too few entries.
std::optional<ArtFault> SheetFault(const ArtPiece& piece) {
  const std::vector<engine::SpritePtr> sprites = engine::Resources::LoadSheet(piece.path);
  if (auto p = engine::Resources::ProblemOf(piece.path)) return ArtFault{piece.path, p->file, p->message};
  const size_t needed = piece.minimumSprites > 0 ? static_cast<size_t>(piece.minimumSprites) : 1;
  if (sprites.size() >= needed) return std::nullopt;
  const std::string file = engine::Resources::AssetRoot() + "/" + piece.path + ".sheet.json";
  ArtFault fault{piece.path, file,
                 "Sheet \"" + piece.path + "\" (" + file + ") has " + std::to_string(sprites.size()) +
                     " entries; its screens need " + std::to_string(needed)};
  engine::Debug::LogError(fault.message);
  return fault;
}

std::optional<ArtFault> PictureFault(const ArtPiece& piece) {
  engine::Resources::LoadSprite(piece.path);
  if (auto p = engine::Resources::ProblemOf(piece.path)) return ArtFault{piece.path, p->file, p->message};
  return std::nullopt;
}

}  // namespace

const std::vector<ArtPiece>& SceneArt() {
  static const std::vector<ArtPiece> art = Build();
  return art;
}

std::vector<ArtFault> LoadSceneArt() {
  std::vector<ArtFault> faults;
  for (const ArtPiece& piece : SceneArt())
    if (auto f = piece.sheet ? SheetFault(piece) : PictureFault(piece)) faults.push_back(std::move(*f));
  return faults;
}

}  // namespace scenes
