/*
 * Computes an MD5 digest from data fed in pieces. Update passes each full 64-byte block to Block,
 * which folds it into state_, and keeps the remainder in pending_ for the next call. Hex sends the
 * padding and bit length through Update too, so the message ends on a block boundary before state_
 * is printed.
 */
#include "engine/core/digest.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace brisvane {
namespace {

// Each step's addend: the integer part of 2^32 |sin(i + 1)|.
const std::array<uint32_t, 64>& Addends() {
  static const std::array<uint32_t, 64> addends = [] {
    std::array<uint32_t, 64> table{};
    for (size_t i = 0; i < table.size(); ++i)
      table[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    return table;
  }();
  return addends;
}

// Each round's four left rotations, used in turn.
constexpr uint8_t kRotations[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t LoadLittle(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

}  // namespace

void Md5::Block(const uint8_t* block) {
  uint32_t words[16];
  for (int i = 0; i < 16; ++i) words[i] = LoadLittle(block + 4 * i);
  const std::array<uint32_t, 64>& addends = Addends();
  auto [a, b, c, d] = state_;
  for (int step = 0; step < 64; ++step) {
    const int round = step / 16;
    uint32_t mix = 0;
    int word = 0;
    switch (round) {
      case 0:
        mix = (b & c) | (~b & d);
        word = step;
        break;
      case 1:
        mix = (b & d) | (c & ~d);
        // Each round reads all sixteen words once in its own order: steps 16, 17 and 18 take words
        // 1, 6 and 11.
        word = (5 * step + 1) % 16;
        break;
      case 2:
        mix = b ^ c ^ d;
        word = (3 * step + 5) % 16;
        break;
      default:
        mix = c ^ (b | ~d);
        word = (7 * step) % 16;
        break;
    }
    const uint32_t sum = a + mix + addends[step] + words[word];
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kRotations[round][step % 4]);
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

void Md5::Update(const void* data, std::size_t size) {
  auto bytes = static_cast<const uint8_t*>(data);
  size_t used = length_ % 64;
  length_ += size;
  // A partial block is topped up first, so that bytes reach Block in the order they were fed.
  if (used > 0) {
    const size_t take = std::min(size, 64 - used);
    std::memcpy(pending_.data() + used, bytes, take);
    bytes += take, size -= take, used += take;
    if (used < 64) return;
    Block(pending_.data());
  }
  for (; size >= 64; bytes += 64, size -= 64) Block(bytes);
  if (size > 0) std::memcpy(pending_.data(), bytes, size);
}

std::string Md5::Hex() {
  // A one bit, zeros up to 8 bytes short of a block, then the length in bits.
  const uint64_t bits = length_ * 8;
  // The bit count is already taken, since the Update below adds the tail to length_.
  uint8_t tail[72] = {0x80};
  // With 3 bytes pending the padding is 53, and 3 + 53 + 8 = 64. With 56 pending the length no
  // longer fits, so the padding is 64 and the tail uses all 72 bytes.
  const size_t padding = (length_ % 64 < 56 ? 56 : 120) - length_ % 64;
  for (int i = 0; i < 8; ++i) tail[padding + i] = static_cast<uint8_t>(bits >> (8 * i));
  Update(tail, padding + 8);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint32_t word : state_) {
    // Low byte first: 0x67452301 prints as 01234567.
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<uint8_t>(word >> (8 * i));
      text += kDigits[byte >> 4];
      text += kDigits[byte & 15];
    }
  }
  return text;
}

}  // namespace brisvane
