/*
 * Turns what a layer says about movement into one pose per frame. `posesOf` starts from the
 * resting pose and lays keys, path, waves, visibility, spin, flip, pivot and offset over it, in
 * that order, since the later steps work on the results of the earlier ones. Frames are counted
 * from 1 and stored from index 0; `frameOf` does the range check that lets the rest index without
 * one. Glides and arrivals are read here too, with the same easings.
 */
#include "bake/Motion.h"

namespace bake {
namespace {

using engine::Point;
using engine::Pose;
using engine::Symbol;
using Property = double Pose::*;
using Easing = double (*)(double);
constexpr double pi = std::numbers::pi;

// Runs from 0 to 1 and passes its goal by about a tenth near t = 0.58 before it settles.
double overshoot(double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }

/// A fall and two ever smaller hops.
double bounce(double t) {
  // A parabola that leaves 1, dips by `height` halfway and comes back to 1. The fall reaches 1 at
  // t = 0.5, where the first hop takes over; that one is down to 0.84 at t = 0.66.
  const auto hop = [t](double from, double to, double height) {
    const double part = (t - from) / (to - from);
    return 1 - 4 * height * part * (1 - part);
  };
  return t < 0.5 ? 4 * t * t : t < 0.82 ? hop(0.5, 0.82, 0.16) : hop(0.82, 1, 0.04);
}

Easing easingOf(const Value& name, Easing fallback) {
  // Each easing ends at 1, so a movement arrives where it should. `jump` stays at 0 until then,
  // which holds the old pose up to the next key.
  static const std::map<std::string, Easing> easings = {
      {"linear", [](double t) { return t; }},
      {"in", [](double t) { return t * t; }},
      {"out", [](double t) { return t * (2 - t); }},
      {"inOut", [](double t) { return (1 - std::cos(t * pi)) / 2; }},
      {"overshoot", overshoot},
      {"anticipate", [](double t) { return 1 - overshoot(1 - t); }},
      {"bounce", bounce},
      {"elastic", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(t * 4.5 * pi); }},
      {"jump", [](double t) { return std::floor(t); }}};
  // Never returns null, so a null `fallback` simply means `inOut`.
  if (!name) return fallback ? fallback : easings.at("inOut");
  if (!easings.contains(name.text())) name.fail("no easing '" + name.text() + "'");
  return easings.at(name.text());
}

// The order counts: `scale` comes before its two halves, so {scale: 2, scaleX: 3} ends as 3 by 2.
const std::vector<std::pair<std::string, std::vector<Property>>> propertyNames = {
    {"x", {&Pose::x}},           {"y", {&Pose::y}},           {"scale", {&Pose::scaleX, &Pose::scaleY}},
    {"scaleX", {&Pose::scaleX}}, {"scaleY", {&Pose::scaleY}}, {"rotate", {&Pose::rotation}},
    {"alpha", {&Pose::alpha}}};

/// Applies what `fields` says to the pose, and notes which properties it spoke of.
void change(Pose& pose, const Fields& fields, std::vector<Property>& touched) {
  const auto set = [&](Property property, double value) {
    pose.*property = value;
    touched.push_back(property);
  };
  // `at` wins over `by`, which counts from where the pose stands. Both come before the single
  // properties, so an `x` beside them has the last word.
  if (const Value at = get(fields, "at"), by = get(fields, "by"); at || by) {
    const Point to = at ? at.point() : Point{pose.x, pose.y} + by.point();
    set(&Pose::x, to.x);
    set(&Pose::y, to.y);
  }
  for (const auto& [name, properties] : propertyNames)
    if (const Value value = get(fields, name))
      for (const Property property : properties) set(property, value.number());
}

/// How a layer gets to one key from the one before.
struct Key {
  Pose pose;
  // Has to be set before `between` calls it; `applyTrack` fills it from `easingOf`.
  Easing easing = nullptr;
  double arc = 0;
  std::optional<Point> via;
};

Pose between(const Pose& from, const Key& key, double time) {
  const double t = key.easing(time);
  Pose pose;
  for (const Property p : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
    pose.*p = std::lerp(from.*p, key.pose.*p, t);
  // The bend is 0 at both ends and full at t = 0.5, so the curve goes right through `via`. From x
  // = 0 to 10 via 8, the middle is 5 and the bend 3, which gives 8 halfway.
  if (key.via) {
    const Point middle{(from.x + key.pose.x) / 2, (from.y + key.pose.y) / 2};
    const Point bend = (*key.via - middle) * (4 * t * (1 - t));
    pose.x += bend.x;
    pose.y += bend.y;
  }
  // Follows the plain time and not the eased one, so an arc of 20 takes its full 20 off y halfway
  // through the frames, whatever the easing.
  pose.y -= key.arc * 4 * time * (1 - time);
  return pose;
}

/// Each key starts from the one before it. A track only moves the properties that it speaks of.
void applyTrack(std::vector<Pose>& poses, const Value& track, Pose pose, Easing easing, const Symbol& timeline) {
  // Sorts the keys by frame, however they are written. If two name the same frame, as a number and
  // a label may, the later one counts.
  std::map<int, Value> written;
  for (const auto& [frame, key] : track.entries()) written[frameOf(frame, timeline)] = key;

  std::map<int, Key> keys;
  std::vector<Property> touched;
  for (const auto& [frame, key] : written) {
    if (!key.isList()) checkKeys(key, "at by x y scale scaleX scaleY rotate alpha ease arc via");
    const Fields fields = key.isList() ? Fields{{"at", key}} : key.fields();
    // `pose` is carried from key to key: what a key leaves out stays as the one before it had it.
    change(pose, fields, touched);
    const Value via = get(fields, "via"), arc = get(fields, "arc");
    // A bend moves the layer even if no key gives a position, so x and y have to be copied below
    // as well.
    if (via || arc) touched.insert(touched.end(), {&Pose::x, &Pose::y});
    keys[frame] = {pose, easingOf(get(fields, "ease"), easing), arc.numberOr(0),
                   via ? std::optional(via.point()) : std::nullopt};
  }

  for (int frame = 1; frame <= timeline.frames && !keys.empty(); ++frame) {
    // `next` is the first key after this frame and `last` the one at or before it. Ahead of the
    // first key both are that key, and behind the final one `next` is the end; the pose stands
    // still in either case. With keys at 1 and 5, frame 3 is at time 2 / 4 = 0.5.
    const auto next = keys.upper_bound(frame), last = next == keys.begin() ? next : std::prev(next);
    const Pose now =
        next == keys.end() || next == last
            ? last->second.pose
            : between(last->second.pose, next->second, double(frame - last->first) / (next->first - last->first));
    // Copying the touched properties alone lets one track move x while another turns the layer.
    for (const Property property : touched) poses[size_t(frame - 1)].*property = now.*property;
  }
}

void applyWave(std::vector<Pose>& poses, const Value& wave) {
  checkKeys(wave, "x y scale scaleX scaleY rotate alpha period phase");
  // By default one swing fills the timeline, so it loops without a seam. The phase counts in whole
  // swings: 0.25 starts at the peak. With a period of 8 and an amplitude of 2, the third frame
  // gets sin(2 * pi * 2 / 8) * 2 = 2 added.
  const double period = wave["period"].numberOr(double(poses.size())), phase = wave["phase"].numberOr(0);
  for (const auto& [name, properties] : propertyNames) {
    const double amplitude = wave[name].numberOr(0);
    for (size_t i = 0; i < poses.size() && amplitude != 0; ++i)
      for (const Property property : properties)
        poses[i].*property += amplitude * std::sin(2 * pi * (double(i) / period + phase));
  }
}

/// "6-14", "6-" or "6"; a sum at either end goes in brackets.
std::pair<int, int> rangeOf(const Value& range, const Symbol& timeline) {
  const std::string& text = range.text();
  // Looks for the first dash outside brackets: "(last-2)-last" splits into "(last-2)" and "last".
  size_t dash = 0;
  for (int depth = 0; dash < text.size() && (text[dash] != '-' || depth > 0); ++dash)
    depth += (text[dash] == '(') - (text[dash] == ')');
  const int first = frameOf(range.reworded(text.substr(0, dash)), timeline);
  if (dash == text.size()) return {first, first};
  const int last = dash + 1 == text.size() ? timeline.frames : frameOf(range.reworded(text.substr(dash + 1)), timeline);
  if (last < first) range.fail("the frames '" + text + "' run backwards");
  return {first, last};
}

void applyShown(std::vector<Pose>& poses, const Value& shown, const Symbol& timeline) {
  // Everything is hidden first, so a frame is seen only if some range names it.
  for (Pose& pose : poses) pose.shown = false;
  for (const Value& range : shown.items())
    for (auto [frame, last] = rangeOf(range, timeline); frame <= last; ++frame) poses[size_t(frame - 1)].shown = true;
}

} // namespace

std::vector<double> glideOf(const Value& glide) {
  const bool lands = !glide.isMap() && glide.text() == "land";
  if (glide.isMap()) checkKeys(glide, "frames ease");
  const Value frames = glide.isMap() ? glide["frames"] : glide;
  const int length = lands ? 10 : int(frames.numberOr(0));
  if (length < 1) glide.fail("a glide needs at least one frame, or is `land`");
  const Easing easing = lands ? overshoot : easingOf(glide["ease"], nullptr);
  std::vector<double> progress;
  // The start itself is left out and the end is included: four linear frames give 0.25, 0.5, 0.75
  // and 1.
  for (int frame = 1; frame <= length; ++frame) progress.push_back(easing(double(frame) / length));
  return progress;
}

Pose arrivalOf(const Value& arrive) {
  if (!arrive.isMap() && arrive.text() == "drop") return {0, -10, 1.15, 1.15};
  if (!arrive.isMap()) arrive.fail("'" + arrive.text() + "' is neither `drop` nor {by: [x, y], scale: ...}");
  checkKeys(arrive, "by scale scaleX scaleY rotate alpha");
  const engine::Point by = arrive["by"] ? arrive["by"].point() : engine::Point{};
  const double scale = arrive["scale"].numberOr(1);
  return {by.x,
          by.y,
          arrive["scaleX"].numberOr(scale),
          arrive["scaleY"].numberOr(scale),
          arrive["rotate"].numberOr(0),
          arrive["alpha"].numberOr(1)};
}

int frameOf(const Value& value, const Symbol& timeline) {
  // Gives words their numbers for the sum: on a timeline of 20 frames "last-2" comes to 18. Words
  // that are no label yield nothing.
  const auto frame = int(std::lround(value.number([&](const std::string& word) -> std::optional<double> {
    if (word == "last") return timeline.frames;
    const auto label = timeline.labels.find(word);
    return label == timeline.labels.end() ? std::nullopt : std::optional<double>(label->second);
  })));
  if (frame < 1 || frame > timeline.frames)
    value.fail("no frame " + value.text() + " in '" + timeline.name + "', which has " +
               std::to_string(timeline.frames));
  return frame;
}

std::vector<Pose> posesOf(const Fields& layer, const Symbol& timeline) {
  Pose rest;
  std::vector<Property> unused;
  change(rest, layer, unused);
  std::vector<Pose> poses(size_t(timeline.frames), rest);

  const Value ease = get(layer, "ease");
  for (const Value& track : get(layer, "keys").items())
    applyTrack(poses, track, rest, easingOf(ease, nullptr), timeline);
  // Unlike keys, a path without an `ease` runs at an even pace.
  if (const Value path = get(layer, "path"))
    applyTrack(poses, path, rest, easingOf(ease ? ease : path.reworded("linear"), nullptr), timeline);
  for (const Value& wave : get(layer, "wave").items()) applyWave(poses, wave);
  if (const Value shown = get(layer, "shown")) applyShown(poses, shown, timeline);

  const double turns = get(layer, "spin").numberOr(0);
  const bool flip = get(layer, "flip").flag();
  const Point pivot = get(layer, "pivot") ? get(layer, "pivot").point() : Point{};
  for (size_t i = 0; i < poses.size(); ++i) {
    Pose& pose = poses[i];
    // Divides by the number of frames and not by one less, so the last frame does not repeat the
    // first: one turn in 4 frames stands at 0, 90, 180 and 270 degrees.
    pose.rotation += turns * 360 * double(i) / double(poses.size());
    if (flip) pose.scaleX = -pose.scaleX;
    // Measures how far turning and scaling have carried the pivot, and moves the pose back by
    // that. It must come after spin and flip, which change the matrix.
    const Point drift = pose.matrix()(pivot) - Point{pose.x, pose.y} - pivot;
    pose.x -= drift.x;
    pose.y -= drift.y;
  }

  const int offset = int(get(layer, "offset").numberOr(0));
  // The double remainder brings negative offsets into range: with 8 frames, -1 becomes 7, so frame
  // 1 shows what frame 8 had. The timeline needs at least one frame here.
  std::ranges::rotate(poses, poses.begin() + (offset % timeline.frames + timeline.frames) % timeline.frames);
  // A layer that never changes keeps a single pose, so callers get either one pose or one for each
  // frame.
  if (std::ranges::count(poses, poses.front()) == timeline.frames) poses.resize(1);
  return poses;
}

} // namespace bake
