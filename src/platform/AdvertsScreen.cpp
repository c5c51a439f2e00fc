// The app's own rewarded advert (see Adverts.h): a full-screen picture promoting the game with a
// bouncing pumpkin, the seconds left, and a close button after the first seconds. The screen lives
// in the scene in front; going with it before the end counts as closed early.
#include <cmath>
#include <string>

#include "platform/Adverts.h"
#include "platform/Button.h"
#include "platform/Draw.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

namespace engine {

namespace {

// Over every screen of the game, and over the store dialog.
constexpr int kSortingLayer = 70;
constexpr int kLayer = kSortingLayer * SpriteRenderer::kOrdersPerLayer;

SpriteRenderer* AddPicture(GameObject* parent, const std::string& name, Vec2 pos, const char* path, Vec2 size, int order) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform.localPosition = pos;
  auto* image = o->AddComponent<SpriteRenderer>(Resources::LoadSprite(path));
  image->sortingLayer = kSortingLayer;
  image->sortingOrder = order;
  image->size = size;
  return image;
}

}  // namespace

// The advert's screen; tells its advert how it ended, once.
class AdvertScreen : public Component {
 public:
  RewardedAd* ad = nullptr;
  Text* countdown = nullptr;
  GameObject* closeButton = nullptr;
  GameObject* pumpkin = nullptr;
  double startedAt = 0;

  void Update() override {
    const double elapsed = Time::time() - startedAt;
    if (elapsed >= RewardedAd::kSeconds) return End(true);
    const int left = static_cast<int>(std::ceil(RewardedAd::kSeconds - elapsed));
    if (countdown) countdown->text = std::to_string(left);
    if (closeButton && !closeButton->activeSelf() && elapsed >= RewardedAd::kCloseAfterSeconds)
      closeButton->SetActive(true);
    if (pumpkin) {  // a bounce of 0.8 s and a slow sway
      const float phase = static_cast<float>(std::fmod(elapsed, 0.8) / 0.8);
      pumpkin->transform.localPosition = {0, 40 - 60 * std::sin(phase * 3.14159f)};
      pumpkin->transform.localRotation = 8 * std::sin(static_cast<float>(elapsed) * 2.1f);
    }
  }
  // Darkens whatever lies behind.
  void Draw(DrawList& list) override { list.FillRect(kLayer - 1, {0, 0, 800, 600}, Color::Hex(0x05020a, 0.92f)); }
  void OnDestroy() override { End(false); }

  void End(bool watched) {
    RewardedAd* owner = ad;
    ad = nullptr;
    if (!gameObject()->isDestroyed()) GameObject::Destroy(gameObject());
    if (owner) owner->ScreenEnded(watched);
  }
};

RewardedAd::RewardedAd(std::string unitId) : unitId_(std::move(unitId)) {}

RewardedAd::~RewardedAd() {
  if (screen_) {
    screen_->ad = nullptr;
    GameObject::Destroy(screen_->gameObject());
  }
}

void RewardedAd::LoadAd() {
  if (unitId_.empty()) {
    Debug::LogWarning("Anúncio: unidade sem identificador, nada carregado");
    return;
  }
  loaded_ = true;
}

bool RewardedAd::IsLoaded() const { return loaded_ && !screen_; }

bool RewardedAd::IsShowing() const { return screen_ != nullptr; }

void RewardedAd::Show() {
  if (!IsLoaded()) return;
  loaded_ = false;
  GameObject* root = GameObject::Create("Anuncio");
  root->transform.localPosition = {400, 300};
  root->AddComponent<Button>(Vec2{800, 600})->layer = kLayer;  // takes every tap behind the advert
  AddPicture(root, "AnuncioFundo", {0, 0}, "Anuncio/fundo", {800, 600}, 0);
  GameObject* pumpkin = AddPicture(root, "AnuncioAbobora", {0, 40}, "Anuncio/abobora", {220, 220}, 10)->gameObject();
  GameObject* counter = GameObject::Create("AnuncioContagem", root);
  counter->transform.localPosition = {340, -255};
  auto* text = counter->AddComponent<Text>(std::to_string(static_cast<int>(kSeconds)));
  text->fontSize = 30;
  text->size = {80, 48};
  text->color = Color::Hex(0xffd27a);
  text->layer = kLayer + 30;
  GameObject* close = AddPicture(root, "AnuncioFechar", {-350, -255}, "Anuncio/fechar", {56, 56}, 20)->gameObject();
  auto* closeButton = close->AddComponent<Button>(Vec2{56, 56});
  closeButton->layer = kLayer + 2;
  close->SetActive(false);
  screen_ = root->AddComponent<AdvertScreen>();
  screen_->ad = this;
  screen_->countdown = text;
  screen_->closeButton = close;
  screen_->pumpkin = pumpkin;
  screen_->startedAt = Time::time();
  AdvertScreen* screen = screen_;
  closeButton->onClick.AddListener([screen] { screen->End(false); });
}

void RewardedAd::ScreenEnded(bool watched) {
  screen_ = nullptr;
  if (watched) {
    Debug::Log("Anúncio: assistido até o fim");
    OnUserEarnedReward.Invoke(Adverts::kRewardAmount, Adverts::kRewardType);
  } else {
    Debug::Log("Anúncio: fechado antes do fim, sem recompensa");
  }
  OnAdClosed.Invoke();
}

void Adverts::Initialize(const std::function<void()>& done) {
  if (done) done();
}

}  // namespace engine
