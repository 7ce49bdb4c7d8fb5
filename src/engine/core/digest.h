#pragma once
// MD5 digests, fed in pieces, as 32 lower-case hex characters. The resource check compares files
// against the digests a server lists; nothing here is for security.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brisvane {

class Md5 {
 public:
  void Update(const void* data, std::size_t size);
  // The digest of everything fed so far; the object is then spent.
  std::string Hex();

 private:
  void Block(const uint8_t* block);

  std::array<uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::array<uint8_t, 64> pending_{};  // the start of a block not yet full
  uint64_t length_ = 0;                // bytes fed
};

}  // namespace brisvane
