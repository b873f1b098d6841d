#include "engine/render/demo/RenderDemo.h"

#include "engine/core/World.h"
#include "engine/render/ArtLibrary.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

GameObject& Element(World& world, const char* name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& o = world.CreateObject(name, &parent);
  o.rect().anchoredPosition = position;
  o.rect().sizeDelta = size;
  return o;
}

Text& Label(GameObject& o, std::u16string text, const char* font, float size, Color color) {
  Text& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.font = font;
  t.fontSize = size;
  t.color = color;
  return t;
}

void AddMesh(World& world, GameObject& canvas) {
  GameObject& o = Element(world, "Mesh", canvas, {-330, -560}, {200, 200});
  auto& mesh = o.AddComponent<MeshGraphic>();
  mesh.vertices = {
      {{-100, -90}, Color::Hex("#ff5252")}, {{100, -90}, Color::Hex("#40c4ff")}, {{0, 100}, Color::Hex("#ffee58")}};
  mesh.indices = {0, 1, 2};
}

// A stored caption (shaped, in display order), shown as it is.
const std::u16string kCaption =
    u"\uFEC9\uFEEE\uFEBF\uFEEE\uFEE3 \uFE8E\uFE91 \uFEC2\uFE92\uFE97\uFEAE\uFEE3 \uFBFC\uFE8E\uFEEB "
    u"\uFEEA\uFEE4\uFEE0\uFB90";

}  // namespace

void AddRenderDemoAssets(Paths& paths) { paths.assetRoots.push_back(VAJEH_RENDER_DEMO_DIR); }

void BuildRenderDemo(World& world) {
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.rect().StretchToParent();
  GameObject& background = world.CreateObject("Background", &canvas);
  background.rect().StretchToParent();
  background.AddComponent<Image>().color = Color::Hex("#26324a");

  GameObject& panel = Element(world, "Panel", canvas, {0, 600}, {960, 440});
  SetArt(panel.AddComponent<Image>(), "demo_panel", Color::Hex("#2bb3a3"));
  Label(Element(world, "Caption", panel, {0, 90}, {900, 120}), kCaption, "bold", 72, Color::White());
  Label(Element(world, "Level", panel, {0, -70}, {900, 110}), ShapeRtl(u"مرحله 12 از 200"), "regular", 64,
        Color::Hex("#10302c"));

  Label(Element(world, "Latin", canvas, {0, 250}, {900, 140}), u"Vajeh", "bold", 110, Color::Hex("#ffd54f"));

  GameObject& tile = Element(world, "Tile", canvas, {-260, -150}, {240, 240});
  tile.rect().localRotationZ = 30;
  SetArt(tile.AddComponent<Image>(), "demo_tile");
  Label(Element(world, "Letter", tile, {0, 0}, {240, 240}), u"\uFEED", "bold", 150, Color::Hex("#5d2a00"));

  GameObject& disc = Element(world, "Disc", canvas, {260, -150}, {260, 260});
  Image& fill = disc.AddComponent<Image>();
  SetArt(fill, "demo_disc");
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Radial360;
  fill.fillOrigin = 2;
  fill.fillAmount = 0.7f;

  GameObject& bar = Element(world, "Bar", canvas, {0, -400}, {900, 60});
  bar.AddComponent<Image>().color = Color::Hex("#3c4a66");
  Image& progress = Element(world, "Fill", bar, {0, 0}, {900, 60}).AddComponent<Image>();
  progress.color = Color::Hex("#8bc34a");
  progress.type = Image::Type::Filled;
  progress.fillAmount = 0.6f;

  AddMesh(world, canvas);

  GameObject& faded = Element(world, "Faded", canvas, {200, -560}, {500, 200});
  faded.AddComponent<CanvasGroup>().alpha = 0.5f;
  SetArt(faded.AddComponent<Image>(), "demo_panel", Color::White());
  Label(Element(world, "Note", faded, {0, 0}, {460, 180}), u"alpha 0.5", "regular", 56, Color::Hex("#26324a"));

  Text& paragraph = Label(Element(world, "Paragraph", canvas, {0, -800}, {900, 240}),
                          ShapeRtl(u"این متن بلند فارسی باید در چند خط شکسته شود و خط اول از راست آغاز شود"), "regular",
                          54, Color::White());
  paragraph.alignment = TextAnchor::UpperRight;
}

}  // namespace engine
