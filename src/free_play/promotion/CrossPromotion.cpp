// The cross-promotion banner (see CrossPromotion.h).
#include "free_play/promotion/CrossPromotion.h"

#include <vector>

#include "platform/AppInfo.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SpriteRenderer.h"

namespace {

// Downloads a promotion record and then its picture, and reveals the banner only when both are
// good. Start launches the Download routine, which waits for each request without blocking the
// frame, checks the text with ReadRecord and the picture with TakePicture, and sets the tap
// address last. Failures are logged and end the routine. The component owns the decoded texture
// through texture_, which TakePicture replaces and OnDestroy releases.
std::string Bytes(std::size_t n) { return std::to_string(n) + " bytes"; }

}  // namespace

void CrossPromotion::Start() {
  auto placeholder = std::make_shared<engine::Sprite>();
  placeholder->name = "cross";
  placeholder->width = 800;
  placeholder->height = 600;
  // The placeholder has a size but no texture and goes into tex alone; display gets its sprite in
  // TakePicture.
  tex = placeholder;
  cross = CrossP{};
  StartRoutine(Download(), "Download");
}

engine::Routine CrossPromotion::Download() {
  auto record = engine::HttpRequest::Get(promotionUrl);
  const engine::HttpRequest* pendingRecord = record.get();
  // The condition holds a plain pointer; the local record keeps the request alive while the
  // routine is suspended.
  co_await engine::WaitUntil{[pendingRecord] { return pendingRecord->isDone(); }};
  if (record->isError()) {
    engine::Debug::LogError("ERROR: " + record->error());
    co_return;
  }
  const auto read = ReadRecord(record->text());
  if (!read) co_return;
  cross = *read;
  engine::Debug::Log(engine::RedactUrl(promotionUrl));
  // Both preferences are written before the picture is requested, so they stay set even when the
  // picture is refused afterwards.
  engine::PlayerPrefs::SetInt(kVersionKey, cross.Versao);
  engine::PlayerPrefs::SetInt(kShownKey, 1);
  engine::Debug::Log(engine::RedactUrl(cross.urlPath));
  auto picture = engine::HttpRequest::GetTexture(cross.urlPath);
  const engine::HttpRequest* pendingPicture = picture.get();
  co_await engine::WaitUntil{[pendingPicture] { return pendingPicture->isDone(); }};
  if (picture->isError()) {
    Hide();
    engine::Debug::LogError("ERR:" + picture->error());
    co_return;
  }
  if (!TakePicture(*picture)) co_return;
  url = cross.sponorURl;
  if (croosobject) croosobject->SetActive(true);
}

std::optional<CrossP> CrossPromotion::ReadRecord(const std::string& text) const {
  std::string why;
  std::optional<CrossP> read;
  // The size is tested first, so an oversized text never reaches the parser. A text of exactly
  // maxRecordBytes is still read.
  if (text.size() > maxRecordBytes)
    why = "the promotion record has " + Bytes(text.size()) + ", more than " + Bytes(maxRecordBytes);
  else
    read = CrossP::Read(text, why);
  if (!read) engine::Debug::LogError("CrossPromotion: " + why + "; no banner");
  return read;
}

bool CrossPromotion::TakePicture(const engine::HttpRequest& request) {
  std::string why;
  const auto bytes = request.bytes();
  // The checks run from cheap to costly: size, then picture type, then decoding, which is tried
  // only while why is empty.
  if (bytes.size() > maxPictureBytes)
    why = "has " + Bytes(bytes.size()) + ", more than " + Bytes(maxPictureBytes);
  else if (!request.isImage())
    why = "is not a PNG or JPEG picture";
  int width = 0, height = 0;
  engine::TextureId texture = 0;
  if (why.empty()) {
    texture = engine::Engine::backend().LoadTextureFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()), width,
                                                              height);
    if (texture == 0) why = "does not decode";
  }
  if (!why.empty()) {
    Hide();
    engine::Debug::LogError("ERR: the promotion picture " + why + "; no banner");
    return false;
  }
  // The previous texture is released only after the new one has decoded, so a refused picture
  // leaves texture_ and tex as they were.
  engine::Engine::backend().UnloadTexture(texture_);
  texture_ = texture;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "cross";
  sprite->texture = texture;
  sprite->width = static_cast<float>(width);
  sprite->height = static_cast<float>(height);
  tex = sprite;
  if (display) display->sprite = tex;
  return true;
}

void CrossPromotion::Hide() {
  if (croosobject) croosobject->SetActive(false);
}

void CrossPromotion::OnDestroy() {
  // The backend is used only while the engine runs, since this can be called during shutdown.
  // Zeroing texture_ afterwards keeps a second call from releasing the same texture again.
  if (texture_ != 0 && engine::Engine::IsRunning()) engine::Engine::backend().UnloadTexture(texture_);
  texture_ = 0;
}

void CrossPromotion::ClickOpen() { engine::AppInfo::OpenURL(url); }
