/*
 * Turns tagged text into characters that each carry their full style. The text is cut into tokens,
 * tags without a partner are turned back into plain text, and `Reader` then walks the tokens in
 * order. It relies on the earlier steps: values have been checked and each closing tag has an
 * opening one, so it does neither check again. Tokens are views into the source text, which must
 * outlive them; the result holds copies.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The order matters. A kind is the index of its name in `kTagNames`, the kinds before `kSprite`
// are those with a closing tag, and `kPlain` is the index that a failed search gives.
enum Kind { kBold, kSize, kColor, kAlign, kIndent, kLink, kSprite, kPlain };
constexpr std::array<std::string_view, kPlain> kTagNames = {"b",      "size", "color", "align",
                                                            "indent", "link", "sprite"};
// `Reader` casts an index in this list to `TextAlign`, so the two orders must agree.
constexpr std::array<std::string_view, 3> kAlignNames = {"left", "center", "right"};
constexpr float kLongestLength = 10000;

struct Token {
  std::string_view source;
  Kind kind = kPlain;
  bool closes = false;
  std::string_view value;
};

// The whole text has to be the number: "12" gives 12, while "12px" and "" give nothing.
template <class T, class... Base>
std::optional<T> Number(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// "26", "1.3em" or "80%".
std::optional<float> Length(std::string_view text, float em) {
  const std::string_view unit = text.ends_with("em") ? "em" : text.ends_with("%") ? "%" : "";
  const auto number = Number<float>(text.substr(0, text.size() - unit.size()));
  // Written as a negated range so that "nan", which `from_chars` accepts, is refused too.
  if (!number || !(*number >= 0 && *number <= kLongestLength)) return std::nullopt;
  // With an em of 20, "26" and "1.3em" both give 26, and "80%" gives 16.
  return *number * (unit.empty() ? 1 : unit == "em" ? em : em / 100);
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> HexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto bits = Number<unsigned>(text.substr(1), 16);
  if (!bits) return std::nullopt;
  // "#C8641480" splits into the colour C86414 and an alpha of 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(*bits) : Color::Hex(*bits >> 8, (*bits & 0xFF) / 255.f);
}

std::size_t IndexIn(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) - names.begin();
}

// What passes here can be parsed again by `Reader` without a check. A link may have any value,
// even none. The em of 1 does not matter, as only the form of the length is tested.
bool IsWellFormed(const Token& tag) {
  if (tag.closes || tag.kind == kBold) return tag.value.empty() && tag.kind != kSprite;
  if (tag.kind == kSize || tag.kind == kIndent) return Length(tag.value, 1).has_value();
  if (tag.kind == kColor) return HexColor(tag.value).has_value();
  if (tag.kind == kAlign) return IndexIn(kAlignNames, tag.value) < kAlignNames.size();
  if (tag.kind == kSprite) return Number<std::uint8_t>(tag.value).has_value();
  return true;
}

// Needs a source from "<" to ">". `<size="40">` gives `kSize` with the value 40; a tag that is
// unknown or malformed becomes a plain token of the same source.
Token ReadTag(std::string_view source) {
  Token tag{.source = source, .closes = source[1] == '/'};
  const std::string_view inside = source.substr(0, source.size() - 1).substr(tag.closes ? 2 : 1);
  const std::size_t equals = inside.find('=');
  tag.kind = static_cast<Kind>(IndexIn(kTagNames, inside.substr(0, equals)));
  if (equals != inside.npos) tag.value = inside.substr(equals + 1);
  if (tag.value.size() >= 2 && tag.value.starts_with('"') && tag.value.ends_with('"')) {
    tag.value = tag.value.substr(1, tag.value.size() - 2);
  }
  return IsWellFormed(tag) ? tag : Token{source};
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  while (!text.empty()) {
    // Searching from the second character makes each token at least one character long, so the
    // loop ends. "a < b<b>" splits into "a ", "< b" and the tag "<b>".
    const std::size_t next = text.find_first_of("<>", 1);
    const bool isTag = text.starts_with('<') && next != text.npos && text[next] == '>';
    tokens.push_back(isTag ? ReadTag(text.substr(0, next + 1)) : Token{text.substr(0, next)});
    text.remove_prefix(tokens.back().source.size());
  }
  return tokens;
}

// Each kind is matched by itself, so tags of different kinds may overlap. In "<b>x<b>y</b>" the
// closing tag takes the second opening one, and the first shows as text. An indent left open is
// kept and holds to the end.
void DemoteUnbalanced(std::vector<Token>& tokens) {
  std::array<std::vector<Token*>, kSprite> open;
  for (Token& token : tokens) {
    if (token.kind >= kSprite) continue;
    if (!token.closes) {
      open[token.kind].push_back(&token);
    } else if (open[token.kind].empty()) {
      token.kind = kPlain;
    } else {
      open[token.kind].pop_back();
    }
  }
  open[kIndent].clear();
  for (const auto& unclosed : open) {
    for (Token* token : unclosed) token->kind = kPlain;
  }
}

// Nested bold tags get heavier: regular turns bold, then black. A serif font stops at its one
// bold.
Font BoldOf(Font font) {
  if (font == Font::Regular) return Font::Bold;
  return font == Font::Serif || font == Font::SerifBold ? Font::SerifBold : Font::Black;
}

/// Follows the tags, keeping the style that each open one replaced.
class Reader {
 public:
  explicit Reader(const TextStyle& style) {
    _style.font = style.font;
    _style.size = style.size;
    _style.align = style.align;
  }

  void Read(const Token& token) {
    if (token.kind == kPlain) {
      for (const char32_t code : Utf8::Decode(token.source)) Add(code);
    } else if (token.kind == kSprite) {
      // The sprite is set on the added character and not on `_style`, so the next character does
      // not inherit it.
      Add(U'_').sprite = *Number<std::uint8_t>(token.value);
    } else if (token.closes) {
      Restore(token.kind, _replaced[token.kind].back());
      _replaced[token.kind].pop_back();
    } else {
      _replaced[token.kind].push_back(_style);
      Apply(token);
    }
  }

  Markup markup;

 private:
  Markup::Character& Add(char32_t code) {
    _style.code = code;
    return markup.characters.emplace_back(_style);
  }

  void Apply(const Token& tag) {
    if (tag.kind == kBold) _style.font = BoldOf(_style.font);
    // Relative sizes build on the size in force: at 40, "80%" gives 32, and another inside it
    // 25.6.
    if (tag.kind == kSize) _style.size = *Length(tag.value, _style.size);
    if (tag.kind == kColor) _style.color = HexColor(tag.value);
    if (tag.kind == kAlign) _style.align = static_cast<TextAlign>(IndexIn(kAlignNames, tag.value));
    if (tag.kind == kIndent) _style.indent = *Length(tag.value, _style.size);
    if (tag.kind == kLink) {
      _style.link = static_cast<int>(markup.links.size());
      markup.links.emplace_back(tag.value);
    }
  }

  // Puts back one field and not the whole style, because a tag of another kind that opened in
  // between may still be open.
  void Restore(Kind kind, const Markup::Character& before) {
    if (kind == kBold) _style.font = before.font;
    if (kind == kSize) _style.size = before.size;
    if (kind == kColor) _style.color = before.color;
    if (kind == kAlign) _style.align = before.align;
    if (kind == kIndent) _style.indent = before.indent;
    if (kind == kLink) _style.link = before.link;
  }

  Markup::Character _style;
  std::array<std::vector<Markup::Character>, kSprite> _replaced;
};

}  // namespace

Markup Markup::Parse(std::string_view text, const TextStyle& style, bool rich) {
  std::vector<Token> tokens = rich ? Tokenize(text) : std::vector{Token{text}};
  DemoteUnbalanced(tokens);
  Reader reader(style);
  for (const Token& token : tokens) reader.Read(token);
  return std::move(reader.markup);
}

}  // namespace engine
