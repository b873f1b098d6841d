/*
 * Checks a typing effect that shows one more character of a UTF-16 text at each fixed step and,
 * after the full text, begins again from nothing. One helper builds the object and another steps
 * it and collects what is shown, so a whole run is compared as one list. The effect keeps the
 * plain prefix and gives the label its shaped form.
 */
#include "framework/ui/TypeWriterEffect.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"

namespace vajeh {
namespace {

class TypeWriterTest : public ::testing::Test {
 protected:
  TypeWriterEffect& Make(std::u16string text) {
    engine::GameObject& o = world.CreateObject("typed");
    // Label and text are set while the object is inactive, so the effect starts with both.
    o.SetActive(false);
    label = &o.AddComponent<engine::Text>();
    auto& typer = o.AddComponent<TypeWriterEffect>();
    typer.RtlText = label;
    typer.fullText = std::move(text);
    o.SetActive(true);
    return typer;
  }
  // The texts shown at the start and after each of `steps` fixed steps.
  std::vector<std::u16string> Typed(TypeWriterEffect& typer, int steps) {
    std::vector<std::u16string> shown{typer.currentText()};
    for (int i = 0; i < steps; ++i) {
      // Stepping by exactly the fixed interval makes each entry of the list one typed step.
      world.Step(world.time().fixedDeltaTime);
      shown.push_back(typer.currentText());
    }
    return shown;
  }
  engine::World world{engine::WorldOptions::Seeded(1)};
  engine::Text* label = nullptr;
};

TEST_F(TypeWriterTest, TypesOneLetterAFixedStepAndStartsAgainFromNothing) {
  TypeWriterEffect& typer = Make(u"abc");
  // Three letters make a cycle of four states, the empty one included, so steps 4 and 8 show
  // nothing and step 9 shows "a" again.
  EXPECT_EQ(Typed(typer, 9),
            (std::vector<std::u16string>{u"", u"a", u"ab", u"abc", u"", u"a", u"ab", u"abc", u"", u"a"}));
}

TEST_F(TypeWriterTest, ShowsThePersianPrefixShapedAndANewTextFromTheStart) {
  TypeWriterEffect& typer = Make(u"سلام");
  Typed(typer, 2);
  EXPECT_EQ(typer.currentText(), u"سل");
  // The prefix is cut first and shaped afterwards. Arabic letters change form with their
  // neighbours, so cutting a shaped string could leave a joining form at its end.
  EXPECT_EQ(label->text, engine::ShapeRtl(u"سل"));
  typer.ShowText(u"دو");
  // ShowText clears the label at once, without waiting for a step.
  EXPECT_EQ(label->text, u"");
  EXPECT_EQ(Typed(typer, 3), (std::vector<std::u16string>{u"", u"د", u"دو", u""}));
}

TEST_F(TypeWriterTest, NeverShowsHalfOfASurrogatePair) {
  // "a", U+1F331 (two code units), "b"; a lone high half at the end stays one step.
  const std::u16string text = u"a\U0001F331b\xD83D";
  TypeWriterEffect& typer = Make(text);
  EXPECT_EQ(Typed(typer, 5), (std::vector<std::u16string>{u"", u"a", u"a\U0001F331", u"a\U0001F331b", text, u""}));
  struct Case {
    std::u16string text;
    size_t cut, next;
  };
  // The cut moves by two units only where a high half is directly followed by a low one. A high
  // half before "a", or a low half in front, counts as a single step.
  const Case cases[] = {{u"ab", 0, 1}, {u"\U0001F331", 0, 2}, {u"\xD83D\x61", 0, 1}, {u"\xDF31\xD83D", 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(NextTypedCut(c.text, c.cut), c.next) << c.cut;
}

TEST_F(TypeWriterTest, AnEmptyTextStaysEmpty) {
  TypeWriterEffect& typer = Make(u"");
  EXPECT_EQ(Typed(typer, 3), (std::vector<std::u16string>{u"", u"", u"", u""}));
}

}  // namespace
}  // namespace vajeh
