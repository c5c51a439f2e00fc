// The cross-promotion record downloaded from the maker's web site: a JSON object whose member
// names must match exactly (letter case included). Members left out keep their defaults; a member
// of another type, or a text that is not one JSON object, is no record.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct CrossP {
  // "Versao": the promotion's version.
  int Versao = 0;
  // "urlPath": the picture's address (PNG or JPEG).
  std::string urlPath;
  // "sponorURl": the address a tap on the banner opens.
  std::string sponorURl;
  // "ativo": read, not used.
  bool ativo = false;

  // The record in text, or nullopt with error set to why it is none.
  static std::optional<CrossP> Read(std::string_view text, std::string& error);
};
