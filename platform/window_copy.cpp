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

// Runs are looked for sixteen pixels at a time: finer would cost more looking than it saves.
constexpr int kChunk = 16;

// Whether the `n` (at most kChunk) pixels at a and b are the same.
inline bool SameChunk(const uint16_t* a, const uint16_t* b, int n) {
#if defined(__SSE2__)
  if (n == kChunk) {
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 8));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 8));
    const __m128i same = _mm_and_si128(_mm_cmpeq_epi16(a0, b0), _mm_cmpeq_epi16(a1, b1));
    return _mm_movemask_epi8(same) == 0xFFFF;
  }
#endif
  return std::memcmp(a, b, static_cast<size_t>(n) * 2) == 0;
}

#if defined(__x86_64__)
// Steps from `from` over blocks of 64 pixels that are the same in both; returns where the first
// block that differs (or the last shorter one) begins. Most of a frame is the same as before,
// and this is the loop that passes over it.
__attribute__((target("avx2"))) int SkipSameAvx2(const uint16_t* a, const uint16_t* b, int from,
                                                 int n) {
  int i = from;
  for (; i + 64 <= n; i += 64) {
    const auto* p = reinterpret_cast<const __m256i*>(a + i);
    const auto* q = reinterpret_cast<const __m256i*>(b + i);
    const __m256i d0 = _mm256_xor_si256(_mm256_loadu_si256(p), _mm256_loadu_si256(q));
    const __m256i d1 = _mm256_xor_si256(_mm256_loadu_si256(p + 1), _mm256_loadu_si256(q + 1));
    const __m256i d2 = _mm256_xor_si256(_mm256_loadu_si256(p + 2), _mm256_loadu_si256(q + 2));
    const __m256i d3 = _mm256_xor_si256(_mm256_loadu_si256(p + 3), _mm256_loadu_si256(q + 3));
    const __m256i any = _mm256_or_si256(_mm256_or_si256(d0, d1), _mm256_or_si256(d2, d3));
    if (!_mm256_testz_si256(any, any)) break;
  }
  return i;
}
#endif

// The start of the first chunk from `from` on (stepping by kChunk) in which the row `in` differs
// from `kept`, or n when none does.
int FirstDiffering(const uint16_t* in, const uint16_t* kept, int from, int n, bool avx2) {
#if defined(__x86_64__)
  if (avx2) from = SkipSameAvx2(in, kept, from, n);
#else
  (void)avx2;
#endif
  for (int i = from; i < n; i += kChunk)
    if (!SameChunk(in + i, kept + i, std::min(kChunk, n - i))) return i;
  return n;
}

// The start of the first chunk after the differing one at `from` in which they are the same
// again, or n.
int FirstMatching(const uint16_t* in, const uint16_t* kept, int from, int n) {
  for (int i = from + kChunk; i < n; i += kChunk)
    if (SameChunk(in + i, kept + i, std::min(kChunk, n - i))) return i;
  return n;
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
  row_.resize(kSurfaceWidth);
  stale_.assign(kSurfaceHeight, true);
  last_.resize(static_cast<size_t>(kSurfaceWidth) * kSurfaceHeight);
  // Alpha, where the format has it, fills the top byte.
  const bool alphaOnTop = alpha_ == 0 || alpha_ == 0xFF000000u;
  xrgb_ = direct_ && rShift_ == 16 && gShift_ == 8 && bShift_ == 0 && alphaOnTop;
  xbgr_ = direct_ && rShift_ == 0 && gShift_ == 8 && bShift_ == 16 && alphaOnTop;
#if defined(__x86_64__)
  avx2_ = HasAvx2();
#endif
}

SDL_Rect WindowCopy::Cover(const SDL_Rect& area) const {
  const int x0 = FirstShowing(area.x, box_.w, kSurfaceWidth);
  const int x1 = FirstShowing(area.x + area.w, box_.w, kSurfaceWidth);
  const int y0 = FirstShowing(area.y, box_.h, kSurfaceHeight);
  const int y1 = FirstShowing(area.y + area.h, box_.h, kSurfaceHeight);
  return {box_.x + x0, box_.y + y0, x1 - x0, y1 - y0};
}

void WindowCopy::ConvertRun(const uint16_t* in, uint8_t* to, int n) const {
  if (same_) {
    std::memcpy(to, in, static_cast<size_t>(n) * 2);
    return;
  }
  auto* out = reinterpret_cast<uint32_t*>(to);
  if (xrgb_ || xbgr_) {
    int done = 0;
#if defined(__x86_64__)
    if (avx2_)
      done = xrgb_ ? ConvertRowAvx2<false>(in, out, n, alpha_)
                   : ConvertRowAvx2<true>(in, out, n, alpha_);
#endif
#if defined(__SSE2__)
    done += xrgb_ ? ConvertRowSse2<false>(in + done, out + done, n - done, alpha_)
                  : ConvertRowSse2<true>(in + done, out + done, n - done, alpha_);
#endif
    if (xrgb_)
      ConvertRow<16, 8, 0>(in + done, out + done, n - done, alpha_);
    else
      ConvertRow<0, 8, 16>(in + done, out + done, n - done, alpha_);
    return;
  }
  ConvertRowAnyShift(in, out, n, alpha_, rShift_, gShift_, bShift_);
}

void WindowCopy::Scale(const SDL_Rect& cover) {
  // Every window pixel of the cover picks its surface pixel from the last copy's row, brought
  // into the window's format once per row (only the columns the cover shows); a window row
  // showing the same surface row as the one above is a copy of it.
  auto* window = static_cast<uint8_t*>(window_->pixels);
  const int pitch = window_->pitch, bytes = same_ ? 2 : 4;
  const int* column = columns_.data() + (cover.x - box_.x);
  const int first = column[0], end = column[cover.w - 1] + 1;
  uint32_t* row = row_.data();
  int previous = -1;
  const uint8_t* previousRow = nullptr;
  for (int y = cover.y; y < cover.y + cover.h; ++y) {
    const int sy = static_cast<int>(int64_t{y - box_.y} * kSurfaceHeight / box_.h);
    uint8_t* to = window + y * pitch + cover.x * bytes;
    if (sy == previous) {
      std::memcpy(to, previousRow, static_cast<size_t>(cover.w) * bytes);
    } else {
      const uint16_t* in = last_.data() + static_cast<size_t>(sy) * kSurfaceWidth;
      if (same_) {
        auto* out = reinterpret_cast<uint16_t*>(to);
        for (int i = 0; i < cover.w; ++i) out[i] = in[column[i]];
      } else {
        ConvertRun(in + first, reinterpret_cast<uint8_t*>(row + first), end - first);
        auto* out = reinterpret_cast<uint32_t*>(to);
        for (int i = 0; i < cover.w; ++i) out[i] = row[column[i]];
      }
      previous = sy;
    }
    previousRow = to;
  }
}

SDL_Rect WindowCopy::Copy(SDL_Surface* source, const SDL_Rect& area, Copying how) {
  const SDL_Rect cover = Cover(area);
  if (cover.w <= 0 || cover.h <= 0 || !window_) return {0, 0, 0, 0};
  if (!direct_ && !same_) {
    // A format of its own (24 or 15 bits): SDL converts and scales, rarely enough to not matter.
    SDL_Rect from = area;
    SDL_Rect to = cover;
    SDL_BlitScaled(source, &from, window_, &to);
    return cover;
  }
  // The runs that differ from the last copy, row by row, go into it and, unscaled, straight to
  // the window's picture; their bounding box is what changed. Scaled, that box is scaled from the
  // last copy afterwards. A row copied untracked since is copied whole.
  if (how == Copying::Untracked && scaled_) how = Copying::All;  // scaling reads the last copy
  auto* window = static_cast<uint8_t*>(window_->pixels);
  const int pitch = window_->pitch, bytes = same_ ? 2 : 4;
  const bool wholeRows = area.x == 0 && area.w == kSurfaceWidth;
  int left = area.w, right = 0, top = -1, bottom = -1;
  for (int row = 0; row < area.h; ++row) {
    const int y = area.y + row;
    const auto* in = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(source->pixels) +
                                                       y * source->pitch) +
                     area.x;
    uint16_t* kept = last_.data() + static_cast<size_t>(y) * kSurfaceWidth + area.x;
    uint8_t* out = window + (cover.y + row) * pitch + cover.x * bytes;
    const bool look = how == Copying::Differing && !stale_[static_cast<size_t>(y)];
    for (int i = 0; i < area.w;) {
      const int first = look ? FirstDiffering(in, kept, i, area.w, avx2_) : i;
      if (first == area.w) break;
      const int end = look ? FirstMatching(in, kept, first, area.w) : area.w;
      if (how != Copying::Untracked)
        std::memcpy(kept + first, in + first, static_cast<size_t>(end - first) * 2);
      if (!scaled_) ConvertRun(in + first, out + first * bytes, end - first);
      left = std::min(left, first);
      right = std::max(right, end);
      if (top < 0) top = row;
      bottom = row;
      i = end;
    }
    if (how == Copying::Untracked)
      stale_[static_cast<size_t>(y)] = true;
    else if (wholeRows)
      stale_[static_cast<size_t>(y)] = false;
  }
  if (top < 0) return {0, 0, 0, 0};
  const SDL_Rect changed =
      how == Copying::Differing
          ? Cover({area.x + left, area.y + top, right - left, bottom - top + 1})
          : cover;
  if (scaled_ && changed.w > 0 && changed.h > 0) Scale(changed);
  return changed;
}

}  // namespace vlm
