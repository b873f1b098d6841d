// shape [--keep-vowels] [--hex] TEXT...: the display form of a reading-order text.

#include <cstdio>
#include <iostream>

#include "engine/core/Utf.h"
#include "engine/text/Shaping.h"
#include "tools/ToolCommand.h"
#include "tools/levels/ToolArgs.h"

namespace vajeh::tools {
namespace {

int RunShape(const std::vector<std::string>& args) {
  ToolArgs parsed = ParseToolArgs(args, {}, {"--keep-vowels", "--hex"});
  if (!parsed.error.empty() || parsed.positional.empty()) {
    std::cerr << "usage: vajeh-tools shape [--keep-vowels] [--hex] TEXT"
              << (parsed.error.empty() ? "" : " (" + parsed.error + ")") << "\n";
    return 2;
  }
  std::string text;
  // Joins the arguments with single spaces, so a phrase needs no quotes in the shell: the
  // arguments ab and cd become "ab cd". The separator is left out while text is still empty.
  for (const std::string& part : parsed.positional) text += (text.empty() ? "" : " ") + part;
  std::optional<std::u16string> readingOrder = engine::TryUtf8ToUtf16(text);
  if (!readingOrder) {
    std::cerr << "shape: the text is not valid UTF-8\n";
    return 1;
  }
  engine::ShapeOptions options;
  options.keepVowelMarks = parsed.Has("--keep-vowels");
  const std::u16string shaped = engine::ShapeRtl(*readingOrder, options);
  std::cout << engine::Utf16ToUtf8(shaped) << "\n";
  // The codes are taken from the shaped text, not from the input, so they show what shaping
  // produced.
  if (parsed.Has("--hex")) {
    std::string hex;
    for (char16_t c : shaped) {
      char code[12];
      // A char16_t needs at most four hex digits, so the longest piece is a space, "U+", four
      // digits and the terminator: 8 of the 12 bytes. A character beyond U+FFFF is listed as its
      // two surrogates.
      std::snprintf(code, sizeof code, "%sU+%04X", hex.empty() ? "" : " ", static_cast<unsigned>(c));
      hex += code;
    }
    std::cout << hex << "\n";
  }
  return 0;
}

}  // namespace

VAJEH_TOOL_COMMAND(shape, "shape [--keep-vowels] [--hex] TEXT", "prints the display form of a Persian text", RunShape);

}  // namespace vajeh::tools
