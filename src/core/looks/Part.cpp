/*
 * Takes the kit's SVG files apart into passes, gradients and tokens, and puts parts back together
 * as new SVG documents. `Part::Find` reads a file once and keeps it for the run; `PartSheet::Add`
 * then colours, scales and places a copy of one pass's markup, and `Document` wraps all that was
 * added. Layers are painted in the order they are added.
 */
#include "core/looks/Part.h"

#include <sstream>

#include "core/looks/LookFiles.h"
#include "core/looks/Rig.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"

namespace astrion::Looks {
namespace {

constexpr std::string_view kPassNames[] = {"aura", "silhouette", "art"};

// An empty entry records that the kit has no such part, so the assets are not asked again.
struct Kit : std::map<std::string, std::optional<Part>> {};

// The generator writes every part the same way, so a search is all the parsing they need.
std::string Between(std::string_view text, std::string_view open, std::string_view close) {
  const std::size_t at = text.find(open);
  // Without `open` the result is empty, which callers take as absent. Without `close` it runs to
  // the end of the text.
  if (at == text.npos) return {};
  text.remove_prefix(at + open.size());
  return std::string(text.substr(0, text.find(close)));
}

std::istringstream Attribute(std::string_view text, std::string_view name) {
  return std::istringstream(Between(text, fmt::format("{}=\"", name), "\""));
}

Part ReadPart(std::string_view text) {
  Part part;
  Vec2 size{0, 0};
  if (!(Attribute(text, "viewBox") >> part.bounds.min.x >> part.bounds.min.y >> size.x >> size.y)) {
    throw Fault("no viewBox");
  }
  // The viewBox gives a corner and a size: "-20 -30 40 60" becomes bounds from (-20, -30) to (20,
  // 30), with the pivot at the origin.
  part.bounds.max = part.bounds.min + size;
  if (const std::string motion = Attribute(text, "data-motion").str(); !motion.empty()) {
    // A copy of the rig's motion, since the root set next is this part's own.
    part.sway = Named(Rig::Get().motions, motion, "motion");
    Attribute(text, "data-root") >> part.sway->root.x >> part.sway->root.y;
  }
  // Searches the whole file, gradients included. Tokens are kept as written, steps and all, and
  // repeats fall together in the set.
  for (std::size_t at = 0; (at = text.find('{', at)) != text.npos; ++at) {
    part.tokens.insert(Between(text.substr(at), "{", "}"));
  }
  part.gradients = Between(text, "<defs>", "</defs>");
  for (std::size_t i = 0; i < part.passes.size(); ++i) {
    // A pass ends at the first "</g>", so its markup must not contain groups of its own.
    part.passes[i] = Between(text, fmt::format("<g id=\"{}\">", kPassNames[i]), "</g>");
  }
  return part;
}

// Replaces what stands between each `open` and the next `close` with what `change` makes of it.
template <class Change>
std::string Rewrite(std::string_view text, std::string_view open, char close, const Change& change) {
  std::string result;
  for (std::size_t at; (at = text.find(open)) != text.npos;) {
    result += text.substr(0, at + open.size());
    text.remove_prefix(at + open.size());
    const std::string value(text.substr(0, text.find(close)));
    result += change(value);
    // Leaves `close` in the text, to be copied with the next stretch. What `change` returns is not
    // searched again.
    text.remove_prefix(value.size());
  }
  return result.append(text);
}

}  // namespace

const Part* Part::Find(const std::string& kindAndName) {
  auto& kit = PerRun<Kit>();
  if (!kit.contains(kindAndName)) {
    const std::string path = "fighters/parts/" + kindAndName + ".svg";
    std::optional<Part> part;
    if (Assets::Exists(path)) part = Blaming(path, [&path] { return ReadPart(Assets::Read(path)); });
    kit.emplace(kindAndName, std::move(part));
  }
  const std::optional<Part>& part = kit.at(kindAndName);
  // The pointer stays good for the run, as the map does not move its entries. Layers rely on that.
  return part ? &*part : nullptr;
}

void PartSheet::Add(const Layer& layer, DrawPass pass, const Affine& placement) {
  if (!layer.part->Has(pass)) return;
  std::string markup = layer.part->passes[static_cast<int>(pass)];
  if (pass == DrawPass::silhouette) {
    // Matches only fixed colours in attributes; tokens are not filled in this pass. The "#"
    // belongs to the text searched for and stays, so it is cut from the new colour.
    markup = Rewrite(markup, "=\"#", '"', [this](const std::string&) { return silhouetteHex.substr(1); });
  } else {
    // Two layers of one part may differ in palette, so each gets gradients of its own.
    const auto own = [number = layersAdded++](const std::string& id) {
      return fmt::format("{}-{}", id, number);
    };
    markup = "<defs>" + Rewrite(layer.part->gradients, " id=\"", '"', own) + "</defs>" +
             Rewrite(markup, "url(#", ')', own);
    markup = layer.palette.Fill(markup);
  }

  // Lines keep their weight however the build stretches the part.
  const float stretch = (layer.scale.x + layer.scale.y) / 2;
  // With scale (2, 1) the mean is 1.5, so a width of 3 is written as 2.00 and comes out near 3
  // again once the matrix stretches it.
  markup = Rewrite(markup, "stroke-width=\"", '"', [stretch](const std::string& width) {
    return fmt::format("{:.2f}", std::stof(width) / stretch);
  });

  // Read from right to left: the part is scaled about its pivot, placed, then shifted so that the
  // view's corner lands on 0, 0, where the document's viewBox begins.
  const Affine m = Affine::From(-view.min) * placement * Affine::From({0, 0}, 0, layer.scale);
  body += fmt::format(R"svg(<g transform="matrix({:f} {:f} {:f} {:f} {:f} {:f})">{}</g>)svg", m.x.x, m.x.y,
                      m.y.x, m.y.y, m.origin.x, m.origin.y, markup);
}

std::string PartSheet::Document() const {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
      R"(<g stroke-linejoin="round" stroke-linecap="round">{2}</g></svg>)",
      view.Size().x, view.Size().y, body);
}

}  // namespace astrion::Looks
