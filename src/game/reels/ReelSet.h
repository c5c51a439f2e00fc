// The five reels of the game screen as the round controller drives them: the fifteen cells found by
// name ("slot_0" ... "slot_14"; "slot_<k>" is reel k / 3, row k % 3), the five covers (linked by the
// scene builder or found as "rolo_0" ... "rolo_4"), and the spinning flag of each reel.
// Setting the outcome on the cells happens under the spinning covers; stopping reel i only hides
// its cover.
#pragma once
#include <array>
#include <string>

#include "infrastructure/base/RandomSource.h"
#include "game/reels/ReelLayout.h"

class Slot;
class Roll;

class ReelSet {
 public:
  // Symbol index by reel 0 ... 4 and row 0 ... 2 (row 0 at the top).
  using Grid = std::array<std::array<int, reel_layout::kRows>, reel_layout::kReels>;

  // Name of the object of cell k (0 ... 14): "slot_<k>".
  static std::string CellName(int k);
  // Name of the cover object of reel r when it is not linked: "rolo_<r>".
  static std::string CoverName(int r);

  // The cells by reel and row (null where the scene has none).
  std::array<std::array<Slot*, reel_layout::kRows>, reel_layout::kReels> slots{};
  // The covers by reel (linked by the scene builder; null ones are looked up by InitSlot).
  std::array<Roll*, reel_layout::kReels> rolos{};
  // Reel i is still spinning.
  std::array<bool, reel_layout::kReels> rolo{};

  // Finds the fifteen cells by name and the covers not linked yet; logs each missing object as an
  // error. Returns true when every cell and cover was found.
  bool InitSlot();
  // Row 0 of reel shows a, row 1 b, row 2 c (through Slot::SpriteIndex); a bad reel is ignored.
  void SetSlot(int reel, int a, int b, int c);
  // Sets every reel from the grid.
  void SetGrid(const Grid& grid);
  // Every reel: three symbols drawn uniformly from 0 to 9.
  void RandSlot();
  // Starts the cover of every reel and marks it spinning (the spinning half of AnimaRolos).
  void StartRolls();
  // Stops the cover of reel i and marks it stopped (a cover that is not spinning logs a warning).
  void StopReel(int i);
  // Stops all five reels at once (the quick stop).
  void StopAll();
  // Stops the win animation of all fifteen cells.
  void RemoveAnimSlot();
  // True while any reel is marked spinning.
  bool Rodando() const;
  // Reseeds the source of RandSlot (tests; default seeded from the system's entropy).
  void Seed(std::uint64_t seed) { random_.Seed(seed); }

 private:
  RandomSource random_;
};
