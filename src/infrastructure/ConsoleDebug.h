// ConsoleDebug shows the end of the engine's log in a text area at the top left of the screen and
// appends every message to a log file of its own, "log-NNNN.txt" (NNNN a random number from 1000
// to 9998, chosen at the first message) in LogFolder (the desktop's "YOUR_LOGS", else the data
// folder's). Space shows and hides the text area. The text area is hidden where OnScreenLogs does
// not allow on-screen logs (a cabinet, unless the settings turn them on); the file is written
// either way. A file that cannot be written is skipped silently. Passwords in URLs are hidden.
// Lives with its scene; listens to the log while enabled.
#pragma once
#include <fstream>
#include <string>

#include "platform/Object.h"

class ConsoleDebug : public engine::Component {
 public:
  // The most characters (not bytes) kept in myLog.
  int kChars = 700;
  // The text shown: "*begin log", then a line break and the text of every message, cut to its
  // last kChars characters.
  std::string myLog = "*begin log";
  // Whether the text area is drawn; Space toggles it. Default true.
  bool doShow = true;
  // The log file's full path; "" until the first message chooses it.
  std::string filename;

  // The text area, in a 1200 x 800 coordinate system scaled to the screen.
  static constexpr float kAreaX = 10, kAreaY = 10, kAreaWidth = 540, kAreaHeight = 370;
  // Text size of the area, in its own coordinates.
  static constexpr float kTextSize = 16;

  // Starts and stops listening to the log.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Space toggles doShow.
  void Update() override;
  // Draws myLog while doShow (when allowed).
  void OnGUI() override;

 private:
  // Adds one message to myLog and to the file.
  void HandleLog(const std::string& text);
  // Creates the folder and chooses the file name.
  void ChooseFile();
  void StopListening();

  int listener_ = 0;
  std::ofstream file_;
};
