#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/base/error.h"

namespace content {

/// An XML element as a plain value that remembers where it was written. The typed readers throw a
/// ContentError at that place when an attribute is missing or malformed.
struct Element {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes = {};
  std::vector<Element> children = {};
  std::string text = {};
  Location where = {};

  bool Has(std::string_view attribute) const { return attributes.contains(attribute); }
  std::string Get(std::string_view attribute, std::string_view fallback = {}) const;
  const std::string& Require(std::string_view attribute) const;
  float Number(std::string_view attribute) const { return Numbers(attribute, 1)[0]; }
  float Number(std::string_view attribute, float fallback) const;
  int Integer(std::string_view attribute) const;
  /// Exactly `count` numbers, separated by commas or spaces.
  std::vector<float> Numbers(std::string_view attribute, size_t count) const;

  Element& Set(const std::string& attribute, std::string value);
  Element& Set(const std::string& attribute, float value);

  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(where, message); }

  std::string ToXml() const;
};

/// The root element of a file, which must be called `rootName` if one is given.
Element LoadXml(const std::filesystem::path& file, std::string_view rootName = {});
Element ParseXml(std::string_view text, const Location& file, std::string_view rootName = {});

}  // namespace content
