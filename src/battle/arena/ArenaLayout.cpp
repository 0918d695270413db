/*
 * Reads an arena's scenery from JSON into plain data. Parse takes the sky and then the layers in
 * file order, each layer with its pieces, and checks values that the view's arithmetic relies on
 * as it goes. A value that breaks a rule stops the whole load, so no half-read layout is returned.
 */
#include "battle/arena/ArenaLayout.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Fault.h"
#include "engine/platform/Assets.h"

namespace astrion {
namespace {

using Json = nlohmann::json;

void Require(bool holds, const char* complaint) {
  if (!holds) throw Fault(complaint);
}

Vec2 ReadPair(const Json& json) {
  const auto [x, y] = json.get<std::array<float, 2>>();
  return {x, y};
}

ArenaLayout::Piece ReadPiece(const Json& json) {
  ArenaLayout::Piece piece{.sprite = Sprite::Load(json.at("sprite").get<std::string>()),
                           .at = ReadPair(json.at("at")),
                           .size = ReadPair(json.at("size")),
                           .mirrored = json.value("mirrored", false),
                           .opacity = json.value("opacity", 1.f),
                           .bob = json.value("bob", 0.f),
                           .twinkle = json.value("twinkle", 0.f),
                           .flashEvery = json.value("flashEvery", 0.f)};
  Require(piece.size.x > 0 && piece.size.y > 0, "a piece's size must be positive");
  return piece;
}

ArenaLayout::Ground ReadGround(const Json& json) {
  // Without a colour the ground is clear: it draws nothing itself, yet still hides what lies
  // behind it.
  const std::optional<Color> colour = ParseColor(json.value("colour", "#00000000"));
  Require(colour.has_value(), "a ground's colour must be #rrggbb");
  return {json.at("y").get<float>(), *colour};
}

ArenaLayout::Layer ReadLayer(const Json& json) {
  ArenaLayout::Layer layer;
  layer.parallax = json.at("parallax").get<float>();
  if (json.contains("repeat")) layer.repeat = ReadPair(json["repeat"]);
  if (json.contains("drift")) layer.drift = ReadPair(json["drift"]);
  if (json.contains("ground")) layer.ground = ReadGround(json["ground"]);
  for (const Json& piece : json.at("pieces")) layer.pieces.push_back(ReadPiece(piece));

  Require(layer.parallax >= 0 && layer.parallax <= 1, "parallax must be from 0 to 1");
  for (const int axis : {0, 1}) {
    // The number of copies is roughly the view's length over the repeat, so a tiny repeat would
    // flood the view with them.
    Require(layer.repeat[axis] == 0 || layer.repeat[axis] >= 1, "a repeat must be 0, or at least 1");
    // The view wraps a drift to one repeat, so without a repeat the drift would have no effect.
    Require(layer.drift[axis] == 0 || layer.repeat[axis] != 0, "a layer must repeat along its drift");
  }
  return layer;
}

}  // namespace

std::vector<Sprite> ArenaLayout::Sprites() const {
  std::vector<Sprite> sprites{sky};
  for (const Layer& layer : layers) {
    for (const Piece& piece : layer.pieces) {
      // Keeps the order of first use, with the sky at the front.
      if (std::ranges::find(sprites, piece.sprite) == sprites.end()) sprites.push_back(piece.sprite);
    }
  }
  return sprites;
}

ArenaLayout ArenaLayout::Load(std::string_view name) {
  const std::string file = fmt::format("arenas/{}.json", name);
  // The file is read before Parse is entered, so a failure to read it is not reported as
  // malformed.
  return Parse(Assets::Read(file), file);
}

ArenaLayout ArenaLayout::Parse(std::string_view text, std::string_view file) try {
  const Json json = Json::parse(text);
  ArenaLayout layout;
  layout.sky = Sprite::Load(json.at("sky").get<std::string>());
  for (const Json& layer : json.at("layers")) layout.layers.push_back(ReadLayer(layer));
  return layout;
} catch (const std::exception& error) {
  // The JSON library's errors do not know the file, so its name is added here.
  throw Fault(fmt::format("{} is malformed: {}", file, error.what()));
}

}  // namespace astrion
