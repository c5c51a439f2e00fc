// The states of a die's animator from the dice sheet.
#include "bonus/dados/DadoAnimacoes.h"

#include <string>

#include "platform/Animator.h"

namespace dado_animacoes {

namespace {

bool Contem(const engine::SpritePtr& s, const std::string& part) {
  // A null picture matches nothing, so gaps in the sheet are passed over.
  return s && s->name.find(part) != std::string::npos;
}

engine::SpritePtr Face(const std::vector<engine::SpritePtr>& sheet, int n) {
  const std::string a = "face" + std::to_string(n), b = "face_" + std::to_string(n);
  for (const auto& s : sheet)
    if (Contem(s, a) || Contem(s, b)) return s;
  return nullptr;
}

}  // namespace

Quadros Separa(const std::vector<engine::SpritePtr>& sheet) {
  Quadros q;
  bool porNome = false;
  for (int n = 1; n <= 5; ++n) {
    q.faces.push_back(Face(sheet, n));
    // One face found by name is enough to turn off the fallback by position; other faces without a
    // picture then stay null.
    porNome = porNome || q.faces.back();
  }
  for (const auto& s : sheet)
    if (Contem(s, "rola")) q.rolando.push_back(s);
  if (!porNome) {
    // faces already holds five entries from the loop above, so they can be assigned by index. A
    // sheet of eight unnamed pictures gives faces from 0 to 4 and tumbling frames from 5 to 7.
    for (size_t i = 0; i < 5; ++i) q.faces[i] = i < sheet.size() ? sheet[i] : nullptr;
    if (q.rolando.empty())
      for (size_t i = 5; i < sheet.size(); ++i) q.rolando.push_back(sheet[i]);
  }
  // Last resort, so the tumbling clip has frames whenever at least one face was found.
  if (q.rolando.empty())
    for (const auto& f : q.faces)
      if (f) q.rolando.push_back(f);
  return q;
}

void Monta(engine::Animator& animator, const Quadros& quadros) {
  animator.AddState({"rolando", quadros.rolando, kQuadrosPorSegundo, true});
  using Cond = engine::AnimatorCondition;
  animator.AddTransition({"", "rolando", {{"state", Cond::Mode::Equals, 0}}});
  for (int n = 1; n <= 5; ++n) {
    const std::string nome = "face" + std::to_string(n);
    std::vector<engine::SpritePtr> frames;
    // Needs the five entries that Separa makes. A null face still gets its state and transition,
    // only without a frame.
    if (quadros.faces[n - 1]) frames.push_back(quadros.faces[n - 1]);
    animator.AddState({nome, frames, 1.0f, false});
    animator.AddTransition({"", nome, {{"state", Cond::Mode::Equals, n}}});
  }
}

}  // namespace dado_animacoes
