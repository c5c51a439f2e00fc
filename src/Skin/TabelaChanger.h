// Keeps the theme's pay-table pages and, late in every frame, re-skins the page renderer by the
// name of the page its animator shows.
#pragma once
#include <vector>

#include "Skin/Changer.h"

namespace engine {
class SpriteRenderer;
}

namespace Skin {

class TabelaChanger : public Changer {
 public:
  // The page renderer (set by the scene builder; may be null).
  engine::SpriteRenderer* tabela = nullptr;

  // Keeps the pay-table pages of the configuration.
  void OnGameConfigUpdate(const GameConfig& gameConfig) override;
  // Re-skins the page by name, once a configuration was applied.
  void LateUpdate() override;

  // The kept pages.
  const std::vector<engine::SpritePtr>& tabelas() const { return tabelas_; }

 private:
  std::vector<engine::SpritePtr> tabelas_;
};

}  // namespace Skin
