#pragma once

#include "engine/Bitmap.h"
#include "engine/Clip.h"

// Spare routines for clips and pictures. Nothing in the game calls them yet.

namespace game::Tutility {

/// Switches off the input of every child; an exception loses only that of its own children.
void mcExceptAllMouseEnaChildFalse(engine::Clip& clip, const std::vector<const engine::Clip*>& exceptions = {});
/// Every clip below this one.
void mcAnimAllStop(engine::Clip& clip);

} // namespace game::Tutility

namespace game::MyUtil {

/// Without smoothing.
engine::ImagePtr createReSizeBitmapData(const engine::Image& source, double scale);
/// On black.
engine::ImagePtr movieClipToBitmapData(const engine::Clip& clip, const engine::Rect& area, double scale);

} // namespace game::MyUtil

namespace game::Sutility {

// Every clip below this one plays from frame 2, or stops.
void childStart(engine::Clip& clip);
inline void childStop(engine::Clip& clip) { Tutility::mcAnimAllStop(clip); }
/// Traces the children's names, topmost first.
void getNokoriObj(const engine::Clip& clip);
/// Tints towards "黒", "赤", "青", "黄", "緑", "紫" or "茶"; false for any other name.
bool changeColor(engine::Clip& clip, std::string_view colourName, double ratio);

/// White where there is no blue, black elsewhere.
engine::ImagePtr threshold_filter(const engine::Image& source);
/// Equal tiles, row by row, each placed where it was cut.
std::vector<std::shared_ptr<engine::Bitmap>> getSliceBmpList(const engine::Image& source, int columns, int rows);
/// Stores a PNG snapshot with `MyFile`; whether that worked.
bool toru_camera(const engine::Clip& clip, engine::Point centre, int width, int height, const std::string& path);
/// Shares a snapshot around the clip's origin.
void tw_photo(const engine::Clip& clip, const std::string& message, int width, int height);

} // namespace game::Sutility
