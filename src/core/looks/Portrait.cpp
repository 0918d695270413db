/*
 * Draws a costume's plain pieces, posed and cropped around the head, into one square SVG. The
 * bones are placed first, since the crop depends on where the head ends up.
 */
#include "core/looks/Portrait.h"

#include "core/looks/LookFiles.h"
#include "core/looks/PoseBook.h"
#include "core/looks/Rig.h"

namespace astrion::Looks {

std::string DrawPortrait(const Costume& costume) {
  const Rig& rig = Rig::Get();
  // "stance" here means the pose named "portrait", so the costume's own stance plays no part.
  const std::vector<Affine> bones =
      PlaceBones(costume.bones, PoseBook("portrait").Read({{"pose", "stance"}}));
  const Vec2 centre = bones[rig.BoneIndex("head")].origin + rig.portraitCentre + costume.portraitShift;
  // Moves the centre to the origin before zooming, so it stays in the middle at any zoom.
  const Affine crop = Affine::From({0, 0}, 0, Vec2(costume.portraitZoom)) * Affine::From(-centre);

  PartSheet sheet(Rect::Around({0, 0}, Vec2(rig.portraitSide)), kInk);
  // No aura: at a medallion's size it only fogs the face.
  for (const DrawPass pass : {DrawPass::silhouette, DrawPass::art}) {
    for (const Piece& piece : costume.pieces) {
      const RigSlot& slot = rig.slots[piece.slot];
      if (!slot.inPortrait) continue;
      for (const Layer& layer : piece.drawings.at(0).layers) sheet.Add(layer, pass, crop * bones[slot.bone]);
    }
  }
  return sheet.Document();
}

}  // namespace astrion::Looks
