// What the round controller asks of the operator link of its scene. The link lives in a layer
// above the game (src/operator_link/), so the controller knows it only through this interface and
// the starter the link installs (MainScript::operatorLink).
#pragma once

class ServerLink {
 public:
  virtual ~ServerLink() = default;
  // Money moved: start a readings upload of the meters.
  virtual void StartReadingsUpload() = 0;
  // A jackpot lock happened (the release order is already 0): tell the operator server.
  virtual void ReportJackpotLock() = 0;
};
