// The Morvane theme's sounds: the synthesizer's ready-made recipes plus the theme's own, composed
// here from the synthesizer's primitives (per-reel stop thuds, credit in and out, count-up ticks,
// the strawberry, cauldron, pumpkin, dice and roulette effects). Scene builders take a clip by
// name and bind it to the event it belongs to; every clip is made once per run, from samples a
// worker synthesizes at start (Prepare).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace Skin {

class SoundBank {
 public:
  // Sound names by the moment they belong to (the synthesizer's recipes keep their own names).
  static constexpr const char* kSpinStart = "spin_start";         // the reels start
  static constexpr const char* kReelStop = "reel_stop";           // any reel stops (see ReelStop)
  static constexpr const char* kJackpot = "jackpot";              // a jackpot pool is won
  static constexpr const char* kBonus = "bonus";                  // a bonus game is won
  static constexpr const char* kDoubleWin = "double_win";         // a double-up pick wins
  static constexpr const char* kDoubleLoss = "double_loss";       // a double-up pick loses
  static constexpr const char* kCoinTick = "coin_tick";           // one step of a count-up payment
  static constexpr const char* kClick = "click";                  // a button press
  static constexpr const char* kNotEnough = "not_enough";         // a spin refused for lack of credit
  static constexpr const char* kCreditIn = "credit_in";           // credit entered
  static constexpr const char* kPayout = "payout";                // the credit paid out
  static constexpr const char* kCountTick = "count_tick";         // a quick, soft count-up tick
  static constexpr const char* kCountEnd = "count_end";           // a count-up payment finished
  static constexpr const char* kDoubleOffer = "double_offer";     // the double-up is offered
  static constexpr const char* kBonusStart = "bonus_start";       // a bonus screen opens
  static constexpr const char* kStrawberryPrize = "strawberry_prize";  // a strawberry hides a prize
  static constexpr const char* kStrawberryEmpty = "strawberry_empty";  // the rotten strawberry
  static constexpr const char* kPotOpen = "pot_open";             // a cauldron's lid flies off
  static constexpr const char* kPumpkinLaugh = "pumpkin_laugh";   // the pumpkin round begins
  static constexpr const char* kPumpkinOpen = "pumpkin_open";     // a pumpkin opens
  static constexpr const char* kDiceRoll = "dice_roll";           // the chosen die tumbles
  static constexpr const char* kDiceLand = "dice_land";           // the die hits the table
  static constexpr const char* kWheelTick = "wheel_tick";         // the wheel passes a sector
  static constexpr const char* kWheelStop = "wheel_stop";         // the wheel stops on a sector

  // Name of the award sound of level 0 ... 4 ("award0" ... "award4").
  static std::string Award(int level);
  // Name of the stop thud of reel 0 ... 4 ("reel_stop_0" ...), higher for later reels.
  static std::string ReelStop(int reel);

  // Mono 16-bit samples at the synthesizer's rate: the theme's own recipe, else the
  // synthesizer's; empty for an unknown name.
  static std::vector<int16_t> Samples(std::string_view name);
  // The clip of a name, made once per run (from Prepare's samples when it started, waiting for
  // them if they are not ready yet); null (with a logged error) for an unknown name.
  static engine::AudioClipPtr Clip(std::string_view name);
  // Starts synthesizing every sound Has knows on a worker thread, once per run, so that the scenes
  // that bind them find them made (the program calls it before it opens the window). Later calls
  // do nothing; where no thread can start, Clip synthesizes as before.
  static void Prepare();
  // How many clips Clip synthesized on the calling thread: without Prepare, or for a name its
  // worker had not reached yet.
  static int SynthesizedInPlace();
  // True when Samples knows the name.
  static bool Has(std::string_view name);
  // The theme's own recipe names, in a fixed order.
  static const std::vector<std::string>& OwnNames();
};

}  // namespace Skin
