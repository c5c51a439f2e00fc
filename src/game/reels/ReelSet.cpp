// The five reels as the round controller drives them.
#include "game/reels/ReelSet.h"

#include "game/reels/Roll.h"
#include "game/reels/Slot.h"
#include "platform/Log.h"
#include "platform/Object.h"

using reel_layout::kReels;
using reel_layout::kRows;

std::string ReelSet::CellName(int k) { return "slot_" + std::to_string(k); }

std::string ReelSet::CoverName(int r) { return "rolo_" + std::to_string(r); }

namespace {

// The component T on the object of this name (inactive objects too), or null with an error.
template <class T>
T* FindNamed(const std::string& name, const char* what) {
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
  T* t = o ? o->GetComponent<T>() : nullptr;
  if (!t) engine::Debug::LogError(std::string(what) + " '" + name + "' not found");
  return t;
}

}  // namespace

bool ReelSet::InitSlot() {
  bool all = true;
  for (int k = 0; k < reel_layout::kCells; ++k) {
    // Numbers run down each reel before moving to the next, so k = 7 lands in reel 2, row 1.
    Slot*& cell = slots[k / kRows][k % kRows];
    cell = FindNamed<Slot>(CellName(k), "Reel cell");
    // A miss only clears the result and the loop goes on, so one call reports every absent object;
    // the null entry stays and the other methods skip it.
    all = all && cell;
  }
  for (int r = 0; r < kReels; ++r) {
    // A linked cover is kept, whereas the cells above are looked up again on each call.
    if (!rolos[r]) rolos[r] = FindNamed<Roll>(CoverName(r), "Reel cover");
    all = all && rolos[r];
  }
  return all;
}

void ReelSet::SetSlot(int reel, int a, int b, int c) {
  if (reel < 0 || reel >= kReels) return;
  const int symbols[kRows] = {a, b, c};
  for (int row = 0; row < kRows; ++row)
    if (Slot* cell = slots[reel][row]) cell->SpriteIndex(symbols[row]);
}

void ReelSet::SetGrid(const Grid& grid) {
  for (int r = 0; r < kReels; ++r) SetSlot(r, grid[r][0], grid[r][1], grid[r][2]);
}

void ReelSet::RandSlot() {
  for (int r = 0; r < kReels; ++r) {
    // Separate declarations fix the order of the draws from top to bottom; as call arguments their
    // order would be unspecified, and a seeded sequence could fill the rows differently.
    const int a = random_.Next(10), b = random_.Next(10), c = random_.Next(10);
    SetSlot(r, a, b, c);
  }
}

void ReelSet::StartRolls() {
  for (int r = 0; r < kReels; ++r) {
    if (rolos[r]) rolos[r]->StartAnimation();
    // Set even for a reel without a cover, because Rodando reads these flags and not the covers'
    // animation state.
    rolo[r] = true;
  }
}

void ReelSet::StopReel(int i) {
  if (i < 0 || i >= kReels) return;
  if (rolos[i]) rolos[i]->StopAnimation();
  rolo[i] = false;
}

void ReelSet::StopAll() {
  // Reels stopped earlier are passed to StopReel again, where the cover logs its warning and the
  // flag stays false.
  for (int r = 0; r < kReels; ++r) StopReel(r);
}

void ReelSet::RemoveAnimSlot() {
  for (auto& reel : slots)
    for (Slot* cell : reel)
      if (cell) cell->StopWinAnimation();
}

bool ReelSet::Rodando() const {
  for (bool spinning : rolo)
    if (spinning) return true;
  return false;
}
