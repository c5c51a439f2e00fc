// Test scenes of the reels: a theme of ten symbols with distinct named pictures, and builders of
// the fifteen cells "slot_0" ... "slot_14" and the five covers "rolo_0" ... "rolo_4" as the game
// scenes lay them out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/reels/ReelLayout.h"
#include "game/reels/ReelSet.h"
#include "game/reels/Roll.h"
#include "game/reels/Slot.h"
#include "game/reels/SlotSprites.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace reel_test {

// A picture with this name (no texture).
inline engine::SpritePtr Pic(const std::string& name) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  s->width = s->height = 100;
  return s;
}

// Names of the five pictures of symbol k: "s<k>_top", "s<k>_mid", "s<k>_bot", "s<k>_a", "s<k>_b".
inline std::string PicName(int k, const char* part) { return "s" + std::to_string(k) + "_" + part; }

// A theme of `count` symbols.
inline std::vector<SlotSprites> Theme(int count = 10) {
  std::vector<SlotSprites> out;
  for (int k = 0; k < count; ++k)
    out.push_back({Pic(PicName(k, "top")), Pic(PicName(k, "mid")), Pic(PicName(k, "bot")), Pic(PicName(k, "a")),
                   Pic(PicName(k, "b"))});
  return out;
}

// Name of the picture a cell shows ("" when none).
inline std::string Shown(const Slot* s) {
  auto p = s ? s->Sprite() : nullptr;
  return p ? p->name : "";
}

// A cell object with its renderer and Slot at the given row.
inline Slot* AddCell(engine::Scene& scene, const std::string& name, Slot::Position row, engine::Rect r) {
  engine::GameObject* o = scene.CreateObject(name);
  o->transform.localPosition = {r.x + r.w / 2, r.y + r.h / 2};
  o->AddComponent<engine::SpriteRenderer>()->size = {r.w, r.h};
  Slot* s = o->AddComponent<Slot>();
  s->position = row;
  return s;
}

// A cover object with its renderer and Roll over reel r, showing `images` blurred pictures.
inline Roll* AddCover(engine::Scene& scene, int r, int images) {
  const engine::Rect rect = reel_layout::kMorvane.Reel(r);
  engine::GameObject* o = scene.CreateObject(ReelSet::CoverName(r));
  o->transform.localPosition = {rect.x + rect.w / 2, rect.y + rect.h / 2};
  o->AddComponent<engine::SpriteRenderer>()->size = {rect.w, rect.h};
  Roll* roll = o->AddComponent<Roll>();
  for (int i = 0; i < images; ++i) roll->Sprites.push_back(Pic("blur" + std::to_string(i)));
  return roll;
}

// The fifteen cells and five covers of the touch scene; every cell gets the ten-symbol theme.
inline void BuildReels(engine::Scene& scene, int coverImages = 4) {
  for (int k = 0; k < reel_layout::kCells; ++k) {
    const int reel = k / reel_layout::kRows, row = k % reel_layout::kRows;
    AddCell(scene, ReelSet::CellName(k), static_cast<Slot::Position>(row), reel_layout::kMorvane.Cell(reel, row));
  }
  for (int r = 0; r < reel_layout::kReels; ++r) AddCover(scene, r, coverImages);
}

// Gives every Slot of the loaded scenes the theme (what the game screen's changer does).
inline void ApplyTheme(ReelSet& reels) {
  for (auto& reel : reels.slots)
    for (Slot* s : reel)
      if (s) s->Sprites(Theme());
}

}  // namespace reel_test
