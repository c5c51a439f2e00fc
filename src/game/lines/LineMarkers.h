// The line markers beside the reels ("lcut_0" ... "lcut_24"; marker i belongs to line i + 1) and
// which lines are lit. A lit line has its marker shown and is drawn over the reels.
#pragma once
#include <array>
#include <string>

#include "game/lines/LineTable.h"

namespace engine {
class GameObject;
}

class LineMarkers {
 public:
  // Name of marker i: "lcut_<i>".
  static std::string MarkerName(int i);

  // The marker objects by line index (null until InitMarkers found them).
  std::array<engine::GameObject*, paylines::kLines> lcut{};
  // Which lines are lit (all false at start).
  paylines::LineFlags linhas{};

  // Finds the 25 markers by name (inactive ones too) and hides them; logs each missing marker as an
  // error. Returns true when all were found.
  bool InitMarkers();
  // All lines unlit and their markers hidden; nothing at all before InitMarkers ran.
  void LimpaLinhas();
  // Line index l lit and its marker shown (a bad index is ignored).
  void ShowLine(int l);
  // Each marker shown exactly when its line is lit.
  void showCut();
  // All lines unlit, then only line index l lit and shown.
  void TestaLinha(int l);
  // The line selection: all unlit, then lines 1 ... count lit and shown when count is 1, 5, 9,
  // 15 or 25 (any other count lights none).
  void LightFirst(int count);
  // True when line index l is lit.
  bool IsLit(int l) const { return l >= 0 && l < paylines::kLines && linhas[l]; }
  // Number of lit lines.
  int LitCount() const;

 private:
  bool ready_ = false;  // InitMarkers ran
};
