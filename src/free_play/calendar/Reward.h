// One day's reward of the reward calendar: its name, its credit amount and its picture.
#pragma once
#include <string>

struct Reward {
  // The reward's name, for example "créditos".
  std::string unit;
  // The credit amount (doubled when the calendar starts); 0 or less: no amount, only the unit.
  int reward = 0;
  // Resource path of its picture ("Calendar/moedas"); "" for none.
  std::string sprite;

  // True when the reward has an amount to show and grant.
  bool HasAmount() const { return reward > 0; }
  // The record's text for log lines: "Reward(unit: créditos, reward: 1000)".
  std::string ToString() const { return "Reward(unit: " + unit + ", reward: " + std::to_string(reward) + ")"; }
};
