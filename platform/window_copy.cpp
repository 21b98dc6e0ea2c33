#include "platform/window_copy.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/display.h"

namespace vlm {

namespace {

// The 8-bit channels of an RGB565 pixel, the low bits repeating the high ones so that white
// stays white.
inline uint32_t Expand5(uint32_t v) {
  return (v << 3) | (v >> 2);
}
inline uint32_t Expand6(uint32_t v) {
  return (v << 2) | (v >> 4);
}

bool EightBitChannels(const SDL_PixelFormat* f) {
  auto byteMask = [](uint32_t m, int shift) { return m == (0xFFu << shift) && shift % 8 == 0; };
  return f->BytesPerPixel == 4 && byteMask(f->Rmask, f->Rshift) && byteMask(f->Gmask, f->Gshift) &&
         byteMask(f->Bmask, f->Bshift);
}

// Smallest n with n * size / whole >= s: the first window pixel showing surface pixel s or one
// after it.
int FirstShowing(int s, int size, int whole) {
  return static_cast<int>((int64_t{s} * size + whole - 1) / whole);
}

}  // namespace

void WindowCopy::Prepare(SDL_Surface* window, const SDL_Rect& box) {
  window_ = window;
  box_ = box;
  const SDL_PixelFormat* f = window->format;
  same_ = f->format == SDL_PIXELFORMAT_RGB565;
  direct_ = !same_ && EightBitChannels(f);
  rShift_ = f->Rshift;
  gShift_ = f->Gshift;
  bShift_ = f->Bshift;
  alpha_ = f->Amask;
  scaled_ = box.w != kSurfaceWidth || box.h != kSurfaceHeight;
  columns_.resize(static_cast<size_t>(std::max(box.w, 0)));
  for (int i = 0; i < box.w; ++i)
    columns_[static_cast<size_t>(i)] = static_cast<int>(int64_t{i} * kSurfaceWidth / box.w);
  if (scaled_ && (direct_ || same_))
    shadow_.resize(static_cast<size_t>(kSurfaceWidth) * kSurfaceHeight);
  else
    shadow_.clear();
}

SDL_Rect WindowCopy::Cover(const SDL_Rect& area) const {
  const int x0 = FirstShowing(area.x, box_.w, kSurfaceWidth);
  const int x1 = FirstShowing(area.x + area.w, box_.w, kSurfaceWidth);
  const int y0 = FirstShowing(area.y, box_.h, kSurfaceHeight);
  const int y1 = FirstShowing(area.y + area.h, box_.h, kSurfaceHeight);
  return {box_.x + x0, box_.y + y0, x1 - x0, y1 - y0};
}

namespace {

// One row of RGB565 pixels in a 32-bit format with 8-bit channels; the shifts are template
// arguments for the usual formats so that the compiler turns the loop into vector code.
template <int R, int G, int B>
void ConvertRow(const uint16_t* __restrict in, uint32_t* __restrict out, int n, uint32_t alpha) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = in[i];
    out[i] =
        (Expand5(p >> 11) << R) | (Expand6((p >> 5) & 63) << G) | (Expand5(p & 31) << B) | alpha;
  }
}

void ConvertRowAnyShift(const uint16_t* __restrict in, uint32_t* __restrict out, int n,
                        uint32_t alpha, int r, int g, int b) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = in[i];
    out[i] =
        (Expand5(p >> 11) << r) | (Expand6((p >> 5) & 63) << g) | (Expand5(p & 31) << b) | alpha;
  }
}

#if defined(__SSE2__)
// The same for red and blue at bits 16 and 0 (or 0 and 16 with `redLow`), eight pixels at a
// time in 16-bit lanes: a channel masked in place and multiplied so that the high half of the
// product is its 8-bit value with the low bits repeated.
template <bool RedLow>
int ConvertRowSse2(const uint16_t* __restrict in, uint32_t* __restrict out, int n, uint32_t alpha) {
  const __m128i redMask = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i greenMask = _mm_set1_epi16(0x07E0);
  const __m128i five = _mm_set1_epi16(0x0108);  // (v << 11) * 0x108 >> 16 = v << 3 | v >> 2
  const __m128i six = _mm_set1_epi16(0x2080);   // (v << 5) * 0x2080 >> 16 = v << 2 | v >> 4
  const __m128i top = _mm_set1_epi16(static_cast<short>(alpha >> 16));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i r = _mm_mulhi_epu16(_mm_and_si128(p, redMask), five);
    const __m128i g = _mm_mulhi_epu16(_mm_and_si128(p, greenMask), six);
    const __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(p, 11), five);
    const __m128i low = _mm_or_si128(RedLow ? r : b, _mm_slli_epi16(g, 8));
    const __m128i high = _mm_or_si128(RedLow ? b : r, top);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(low, high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(low, high));
  }
  return i;
}
#endif

#if defined(__x86_64__)
// The same sixteen pixels at a time, on processors that have AVX2 (asked once at run time). The
// 256-bit unpacks work within each 128-bit half, so the halves are put back in order at the end.
template <bool RedLow>
__attribute__((target("avx2"))) int ConvertRowAvx2(const uint16_t* __restrict in,
                                                   uint32_t* __restrict out, int n,
                                                   uint32_t alpha) {
  const __m256i redMask = _mm256_set1_epi16(static_cast<short>(0xF800));
  const __m256i greenMask = _mm256_set1_epi16(0x07E0);
  const __m256i five = _mm256_set1_epi16(0x0108);
  const __m256i six = _mm256_set1_epi16(0x2080);
  const __m256i top = _mm256_set1_epi16(static_cast<short>(alpha >> 16));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    const __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(p, redMask), five);
    const __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(p, greenMask), six);
    const __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(p, 11), five);
    const __m256i low = _mm256_or_si256(RedLow ? r : b, _mm256_slli_epi16(g, 8));
    const __m256i high = _mm256_or_si256(RedLow ? b : r, top);
    const __m256i a = _mm256_unpacklo_epi16(low, high);  // pixels 0-3 and 8-11
    const __m256i c = _mm256_unpackhi_epi16(low, high);  // pixels 4-7 and 12-15
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_permute2x128_si256(a, c, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8),
                        _mm256_permute2x128_si256(a, c, 0x31));
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

void WindowCopy::ConvertRows(const SDL_Surface* source, const SDL_Rect& area, uint8_t* to,
                             int toPitch) const {
  const int w = area.w, h = area.h, fromPitch = source->pitch;
  const int r = rShift_, g = gShift_, b = bShift_;
  const uint32_t alpha = alpha_;
  // Alpha, where the format has it, fills the top byte.
  const bool alphaOnTop = alpha == 0 || alpha == 0xFF000000u;
  const bool xrgb = r == 16 && g == 8 && b == 0 && alphaOnTop;
  const bool xbgr = r == 0 && g == 8 && b == 16 && alphaOnTop;
  const auto* from = static_cast<const uint8_t*>(source->pixels) + area.y * fromPitch + area.x * 2;
#if defined(__x86_64__)
  const bool avx2 = HasAvx2();
#endif
  for (int row = 0; row < h; ++row) {
    const auto* in = reinterpret_cast<const uint16_t*>(from + row * fromPitch);
    auto* out = reinterpret_cast<uint32_t*>(to + row * toPitch);
    int done = 0;
#if defined(__x86_64__)
    if (avx2 && xrgb) done = ConvertRowAvx2<false>(in, out, w, alpha);
    if (avx2 && xbgr) done = ConvertRowAvx2<true>(in, out, w, alpha);
#endif
#if defined(__SSE2__)
    if (xrgb) done += ConvertRowSse2<false>(in + done, out + done, w - done, alpha);
    if (xbgr) done += ConvertRowSse2<true>(in + done, out + done, w - done, alpha);
#endif
    if (xrgb)
      ConvertRow<16, 8, 0>(in + done, out + done, w - done, alpha);
    else if (xbgr)
      ConvertRow<0, 8, 16>(in + done, out + done, w - done, alpha);
    else
      ConvertRowAnyShift(in, out, w, alpha, r, g, b);
  }
}

SDL_Rect WindowCopy::Copy(SDL_Surface* source, const SDL_Rect& area) {
  SDL_Rect cover = Cover(area);
  if (cover.w <= 0 || cover.h <= 0 || !window_) return {0, 0, 0, 0};
  auto* window = static_cast<uint8_t*>(window_->pixels);
  const int pitch = window_->pitch;
  if (!direct_ && !same_) {
    // A format of its own (24 or 15 bits): SDL converts and scales, rarely enough to not matter.
    SDL_Rect from = area;
    SDL_BlitScaled(source, &from, window_, &cover);
    return cover;
  }
  const int bytes = same_ ? 2 : 4;
  if (!scaled_) {
    uint8_t* to = window + cover.y * pitch + cover.x * bytes;
    if (same_) {
      const auto* from =
          static_cast<const uint8_t*>(source->pixels) + area.y * source->pitch + area.x * 2;
      for (int row = 0; row < area.h; ++row)
        std::memcpy(to + row * pitch, from + row * source->pitch, static_cast<size_t>(area.w) * 2);
    } else {
      ConvertRows(source, area, to, pitch);
    }
    return cover;
  }
  // Scaled: the part is brought into the window's format once, then every window pixel of its
  // cover picks its surface pixel; a window row showing the same surface row as the one above
  // is a copy of it.
  auto* shadow = reinterpret_cast<uint8_t*>(shadow_.data());
  const int shadowPitch = kSurfaceWidth * 4;
  if (same_) {
    for (int row = 0; row < area.h; ++row) {
      const auto* in = reinterpret_cast<const uint16_t*>(
          static_cast<const uint8_t*>(source->pixels) + (area.y + row) * source->pitch);
      auto* out = reinterpret_cast<uint32_t*>(shadow + (area.y + row) * shadowPitch);
      for (int i = area.x; i < area.x + area.w; ++i) out[i] = in[i];
    }
  } else {
    ConvertRows(source, area, shadow + area.y * shadowPitch + area.x * 4, shadowPitch);
  }
  int previous = -1;
  const uint8_t* previousRow = nullptr;
  for (int y = cover.y; y < cover.y + cover.h; ++y) {
    const int sy = static_cast<int>(int64_t{y - box_.y} * kSurfaceHeight / box_.h);
    uint8_t* to = window + y * pitch + cover.x * bytes;
    if (sy == previous) {
      std::memcpy(to, previousRow, static_cast<size_t>(cover.w) * bytes);
    } else {
      const auto* in = reinterpret_cast<const uint32_t*>(shadow + sy * shadowPitch);
      const int* column = columns_.data() + (cover.x - box_.x);
      if (same_) {
        auto* out = reinterpret_cast<uint16_t*>(to);
        for (int i = 0; i < cover.w; ++i) out[i] = static_cast<uint16_t>(in[column[i]]);
      } else {
        auto* out = reinterpret_cast<uint32_t*>(to);
        for (int i = 0; i < cover.w; ++i) out[i] = in[column[i]];
      }
      previous = sy;
    }
    previousRow = to;
  }
  return cover;
}

}  // namespace vlm
