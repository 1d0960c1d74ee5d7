/*
 * Turns a tagged text into placed characters and lines. `Of` parses the tags, `Shape` gives each
 * character its glyph and advance, a `Typesetter` breaks lines at full size, and `PlaceLine`
 * scales them into the box. The typesetter writes pens into the shared characters and starts
 * afresh in each `Set`, so its lines belong to the last box tried; the final `Set`, at the chosen
 * scale, must come before placing.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/sprite.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

// In ems, and the same for every font, so that capitals stand in the middle of their line.
constexpr float kAscent = 0.955f, kDescent = 0.245f;
/// The part of a line's height that no ink reaches, and which may therefore stick out of the box.
constexpr float kLeading = 0.2f;
constexpr float kRuledBlankWidth = 2.6f;
constexpr float kLeastGapBeforeIndent = 0.15f;

constexpr float kTolerance = 0.01f;
constexpr int kShrinkSteps = 6;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

using Characters = std::vector<Markup::Character>;

// The run must not be empty, and its first character picks the font for all. Control characters
// are shaped as spaces; glyph i belongs to character i.
void ShapeRun(std::span<Markup::Character> run, const TextLayout::Source& source) {
  std::u32string codes;
  for (const auto& character : run) codes += character.code < U' ' ? U' ' : character.code;
  const auto glyphs = Typeface::Of(run.front().font).Shape(codes);
  for (std::size_t i = 0; i < run.size(); ++i) {
    Markup::Character& character = run[i];
    character.glyph = glyphs[i].index;
    character.advance = glyphs[i].advance * character.size + source.style.spacing;
    if (character.sprite < 0) continue;
    // A number past the end of the list means a ruled blank, at size 30 one of 2.6 * 30 = 78.
    const bool ruled = character.sprite >= std::ssize(source.sprites);
    character.advance = ruled ? kRuledBlankWidth * character.size : source.sprites[character.sprite]->size.x;
  }
}

// Fonts are settled before runs are cut, because a character that falls back to Regular must leave
// its neighbours' run.
void Shape(Characters& characters, const TextLayout::Source& source) {
  for (auto& character : characters) {
    if (character.code > U'~' && !Typeface::Of(character.font).Has(character.code))
      character.font = Font::Regular;
  }
  for (auto first = characters.begin(); first != characters.end();) {
    const auto end = std::find_if(first, characters.end(), [&](const auto& each) {
      return each.font != first->font || each.size != first->size;
    });
    ShapeRun({first, end}, source);
    first = end;
  }
}

// A no-break space lies above U' ' and is not listed, so it holds its words together.
bool MayBreakAfter(char32_t code) {
  return code <= U' ' || code == U'-' || code == U'\u2013' || code == U'\u2014';
}
/// How much of the spare room goes before what is aligned.
float ShareBefore(auto align) { return static_cast<int>(align) / 2.f; }

/// Breaks shaped characters into lines, at their full size: a text shrinks by being set in a larger box.
class Typesetter {
 public:
  struct Line {
    int first = 0, end = 0;
    float width = 0, baseline = 0, em = 0;
  };

  Typesetter(Characters& characters, const TextStyle& style) : _characters(characters), _style(style) {}

  /// Sets each character's `pen.x`, from the start of its line. True if the text fits.
  bool Set(Vec2 box) {
    lines.clear();
    size = Vec2(0);
    _brokeWord = false;
    for (int first = 0; first < std::ssize(_characters); first = lines.back().end) {
      Add(first, EndOfLine(first, _style.wrap ? box.x + kTolerance : kUnbounded));
    }
    // A line of size 30 is (0.955 + 0.245) * 30 = 36 high, but with 0.2 * 30 = 6 to spare it fits
    // a box of 30.
    const float spare = lines.empty() ? 0 : kLeading * lines.back().em;
    return !_brokeWord && size.x <= box.x + kTolerance && size.y - spare <= box.y + kTolerance;
  }

  std::vector<Line> lines;
  Vec2 size{0};

 private:
  // The result is above `first`, so `Set` gets on even when one character is wider than the box.
  // Pens set beyond the returned end are set again with the next line.
  int EndOfLine(int first, float width) {
    int lastBreak = first;
    float x = _characters[first].indent;
    for (int i = first; i < std::ssize(_characters); ++i) {
      Markup::Character& character = _characters[i];
      if (i > first && character.indent > _characters[i - 1].indent) {
        x = std::max(x + kLeastGapBeforeIndent * character.size, character.indent);
      }
      character.pen.x = x;
      x += character.advance;
      if (character.code == U'\n') return i + 1;
      // Blanks may hang over the edge, and spacing after the last letter does not count.
      if (character.visible() && x - _style.spacing > width && i > first) {
        _brokeWord |= lastBreak == first;
        return lastBreak == first ? i : lastBreak;
      }
      if (MayBreakAfter(character.code)) lastBreak = i + 1;
    }
    return static_cast<int>(_characters.size());
  }

  void Add(int first, int end) {
    Line line{first, end};
    for (int i = first; i < end; ++i) {
      const Markup::Character& character = _characters[i];
      // A line break lends its size only to a line that holds nothing else, which thus keeps its
      // height.
      if (character.code != U'\n' || i == first) line.em = std::max(line.em, character.size);
      if (character.visible()) line.width = character.pen.x + character.advance - _style.spacing;
    }
    line.baseline = kAscent * line.em;
    if (!lines.empty()) {
      line.baseline =
          lines.back().baseline + (kDescent * lines.back().em + line.baseline) * _style.lineSpacing;
    }
    size = {std::max(size.x, line.width), line.baseline + kDescent * line.em};
    lines.push_back(line);
  }

  Characters& _characters;
  const TextStyle& _style;
  bool _brokeWord = false;
};

float LargestFittingScale(Typesetter& typesetter, const TextStyle& style, Vec2 limit) {
  if (style.minSize <= 0 || style.minSize >= style.size || typesetter.Set(limit)) return 1;
  float fits = style.minSize / style.size, tooLarge = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (fits + tooLarge) / 2;
    (typesetter.Set(limit / middle) ? fits : tooLarge) = middle;
  }
  return fits;
}

void PlaceLine(TextLayout& layout, const Characters& characters, const Typesetter::Line& line, float width,
               float top) {
  const float scale = layout.scale;
  const Vec2 start((width - line.width * scale) * ShareBefore(characters[line.first].align),
                   top - line.baseline * scale);
  for (int i = line.first; i < line.end; ++i) {
    TextLayout::Character& placed = layout.characters.emplace_back(characters[i]);
    placed.pen = start + placed.pen * scale;
    placed.size *= scale;
    placed.advance *= scale;
    placed.line = static_cast<int>(layout.lines.size());
  }
  const Rect extent{Vec2(0, -kDescent * line.em), Vec2(line.width, kAscent * line.em)};
  layout.lines.push_back({line.first, line.end, Affine::From(start, 0, Vec2(scale)).Bounds(extent)});
}

}  // namespace

TextLayout TextLayout::Of(const Source& source, Vec2 box) {
  Markup markup = Markup::Parse(source.text, source.style, source.rich);
  Shape(markup.characters, source);

  const Vec2 limit(box.x > 0 ? box.x : kUnbounded, box.y > 0 ? box.y : kUnbounded);
  Typesetter typesetter(markup.characters, source.style);
  TextLayout layout{.links = std::move(markup.links)};
  layout.scale = LargestFittingScale(typesetter, source.style, limit);
  layout.overflows = !typesetter.Set(limit / layout.scale);
  layout.size = typesetter.size * layout.scale;

  // A text 36 high in the middle of a box of 100 gets (36 - 100) * 0.5 = -32, so it starts 32
  // below the box's top.
  const float top = (layout.size.y - box.y) * ShareBefore(source.style.valign);
  layout.characters.reserve(markup.characters.size());
  for (const auto& line : typesetter.lines) PlaceLine(layout, markup.characters, line, box.x, top);
  return layout;
}

Rect TextLayout::BoundsOf(const Character& character) const {
  const Rect& line = lines[character.line].bounds;
  return {{character.pen.x, line.min.y}, {character.pen.x + character.advance, line.max.y}};
}

}  // namespace engine
