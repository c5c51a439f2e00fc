// VisibleLog shows lines handed to VisibleLog::Add on the right half of the screen, one label per
// line, oldest at the top (lines below the screen's bottom edge are not drawn). The list has no
// limit and lives for the whole run (KeptInstance). Hidden where OnScreenLogs does not allow
// on-screen logs (a cabinet, unless the settings turn them on).
#pragma once
#include <string>
#include <vector>

#include "infrastructure/KeptInstance.h"

class VisibleLog : public KeptInstance<VisibleLog> {
 public:
  // Height of one line in picture units.
  static constexpr float kLineHeight = 16;
  // Text size in pixels.
  static constexpr float kTextSize = 14;

  // The lines, oldest first.
  std::vector<std::string> logs;

  // Appends a line to the instance's list (nothing without an instance). Passwords in URLs are
  // hidden.
  static void Add(const std::string& text);

  // Draws the lines (when allowed).
  void OnGUI() override;
};
