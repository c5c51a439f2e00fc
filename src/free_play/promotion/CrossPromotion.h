// The cross-promotion banner of the free-play menu: downloads the record of another of the maker's
// apps ("play/cross/cross.txt" on the maker's site), then its picture, shows the picture and opens
// the promoted app's page when tapped. A record or picture that fails, is malformed, is no image
// or is larger than its limit is refused with a logged error; the banner then stays hidden and
// the menu goes on.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "free_play/promotion/CrossP.h"
#include "platform/Backend.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace engine {
class HttpRequest;
class SpriteRenderer;
}  // namespace engine

class CrossPromotion : public engine::Component {
 public:
  // Preference keys it writes (nothing reads them).
  static constexpr const char* kVersionKey = "CrossPVersion";
  static constexpr const char* kShownKey = "alreadyShow";

  // ---- Set by the scene ---------------------------------------------------------------------------

  // The address of the record, ending in "play/cross/cross.txt".
  std::string promotionUrl;
  // The banner (shown once its picture is in) and the element that shows the picture.
  engine::GameObject* croosobject = nullptr;
  engine::SpriteRenderer* display = nullptr;
  // Largest record and picture taken, in bytes (defaults 64 KiB and 4 MiB).
  std::size_t maxRecordBytes = 64 * 1024;
  std::size_t maxPictureBytes = 4 * 1024 * 1024;

  // ---- State --------------------------------------------------------------------------------------

  // The address a tap opens ("sponorURl" of the record).
  std::string url;
  // The last record read.
  CrossP cross;
  // The picture's texture (an 800 x 600 placeholder until the picture arrives).
  engine::SpritePtr tex;

  // Starts the download.
  void Start() override;
  // Frees the picture's texture.
  void OnDestroy() override;
  // Opens url with the platform's URL opener (the banner's button).
  void ClickOpen();

 private:
  engine::Routine Download();
  // The record in text, or nullopt (logged) when it is too big or no record.
  std::optional<CrossP> ReadRecord(const std::string& text) const;
  bool TakePicture(const engine::HttpRequest& request);
  void Hide();
  engine::TextureId texture_ = 0;
};
