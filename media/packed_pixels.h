// The game's own picture form: the RGB565 pixels it draws, compressed with zstd. Reading one is
// a decompression straight into the surface, several times faster than decoding a PNG or JPEG
// and converting it, so start-up no longer waits on picture decoding.
//
//   width   u16   little-endian, 1..kMaxPictureSide
//   height  u16
//   pixels  one zstd frame of width x height u16 (little-endian RGB565), row after row
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vlm {

// The bytes of `picture`, which must be an RGB565 surface no larger than 65535 on a side.
// Returns an empty vector with the reason in `error` otherwise.
std::vector<std::uint8_t> PackPixels(const SDL_Surface* picture, std::string& error);

// The size the packed bytes declare; false when they are too short to hold it.
bool PackedSize(std::span<const std::uint8_t> data, int& width, int& height);

// A new RGB565 surface holding the packed picture, or nullptr with the reason in `error`. The
// size must be `width` x `height` (the declared one, already checked against the decode budget)
// and the frame must hold exactly its pixels and nothing after them.
SDL_Surface* UnpackPixels(std::span<const std::uint8_t> data, int width, int height,
                          std::string& error);

}  // namespace vlm
