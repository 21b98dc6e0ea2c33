#include "net/frame_reader.h"

namespace vlm::net {

namespace {

// A comma, a space, a control character or a zero byte ends a plain item.
bool EndsItem(char c) {
  return c == ',' || static_cast<unsigned char>(c) <= 32;
}

}  // namespace

void FrameReader::Reset() {
  state_ = State::Between;
  item_.clear();
  kept_ = 0;
  failed_ = false;
}

void FrameReader::Finish(std::vector<std::string>& out) {
  if (!item_.empty()) out.push_back(std::move(item_));
  item_.clear();
  kept_ = 0;
  state_ = State::Between;
}

std::vector<std::string> FrameReader::Feed(std::string_view bytes) {
  std::vector<std::string> out;
  if (failed_) return out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    switch (state_) {
      case State::Between:
        if (c == '"') {
          state_ = State::Quoted;
          kept_ = 1;
        } else if (!EndsItem(c)) {
          state_ = State::Plain;
          item_ += c;
          kept_ = 1;
        }
        continue;
      case State::Plain:
        if (EndsItem(c)) {
          Finish(out);
          continue;
        }
        item_ += c;
        break;
      case State::Quoted:
        if (c == '"') {
          state_ = State::QuoteInQuoted;  // closing, unless another quote follows
        } else {
          item_ += c;
        }
        break;
      case State::QuoteInQuoted:
        if (c == '"') {
          item_ += '"';  // two quotes in a row stand for one
          state_ = State::Quoted;
          break;
        }
        Finish(out);
        --i;  // the character after the closing quote starts what follows
        continue;
    }
    if (++kept_ > kMaxKept) {
      failed_ = true;
      item_.clear();
      item_.shrink_to_fit();
      kept_ = 0;
      return out;
    }
  }
  return out;
}

}  // namespace vlm::net
