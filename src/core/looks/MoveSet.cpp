/*
 * Builds a fighter's clips from several JSON files, where later files override earlier ones by
 * name. `ReadMoves` first gathers all poses and clips, and only then reads the clips, so a clip
 * from the common file uses a pose that the look's own file replaces. Each clip is checked as it
 * is read, and the set as a whole at the end.
 */
#include "core/looks/MoveSet.h"

#include "core/looks/LookFiles.h"
#include "core/looks/MoveRules.h"
#include "core/looks/PoseBook.h"
#include "engine/platform/Assets.h"

namespace astrion::Looks {
namespace {

using nlohmann::json;

Keyframe ReadKey(const json& key, const PoseBook& poses) {
  const std::string easeName = key.value("ease", "InOutSine");
  const std::optional<Ease> ease = ParseEase(easeName);
  if (!ease) throw Fault("unknown ease " + easeName);
  return {key.at("at"), *ease, poses.Read(key)};
}

AnimClip ReadClip(const std::string& name, const json& written, const PoseBook& poses) {
  AnimClip clip;
  clip.name = name;
  // Absent settings keep the defaults of `AnimClip`.
  clip.blend = written.value("blend", clip.blend);
  clip.lag = written.value("lag", clip.lag);
  clip.flutter = written.value("flutter", clip.flutter);
  for (const json& key : written.at("keys")) clip.keys.push_back(ReadKey(key, poses));
  for (const json& event : FieldOf(written, "events")) {
    // An event is [time, name] or [time, name, payload].
    clip.events.push_back({event.at(0), event.at(1), event.size() > 2 ? event.at(2).get<int>() : 0});
  }
  CheckClip(clip);
  return clip;
}

}  // namespace

std::vector<AnimClip> ReadMoves(const std::vector<const json*>& files, const std::string& stance) {
  PoseBook poses(stance);
  // Points into the callers' files, which must stay alive until the clips are read.
  std::map<std::string, const json*> written;
  for (const json* file : files) {
    poses.Add(FieldOf(*file, "poses"));
    for (const auto& [name, clip] : file->at("clips").items()) written[name] = &clip;
  }

  std::vector<AnimClip> clips;
  clips.reserve(written.size());
  // The map is sorted, so the clips come out in the order of their names, whatever file they are
  // from.
  for (const auto& [name, clip] : written) {
    // An alias is read under its own name, so it must meet that name's rules. Only one step is
    // followed: an alias of an alias faults.
    clips.push_back(Blaming(name, [&, name = name, clip = clip] {
      // A clip may be just the name of another.
      return ReadClip(
          name, clip->is_string() ? *Named(written, clip->get<std::string>(), "animation") : *clip, poses);
    }));
  }
  CheckComplete(clips);
  return clips;
}

std::vector<AnimClip> LoadMoves(const std::string& moveSet, const std::string& look,
                                const std::string& stance) {
  return Blaming("move set " + moveSet, [&] {
    std::vector files{&ReadJson("moves/common"), &ReadJson("moves/" + moveSet)};
    if (Assets::Exists("fighters/moves/" + look + ".json")) files.push_back(&ReadJson("moves/" + look));
    return ReadMoves(files, stance);
  });
}

}  // namespace astrion::Looks
