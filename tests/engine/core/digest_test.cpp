/*
 * Compares Md5 with known digests, first for short texts given in one call and then for long
 * inputs fed in pieces. An Md5 collects bytes through Update and gives the digest as lowercase
 * hex, and the result must depend on the bytes alone, not on how the calls divide them.
 */
#include "engine/core/digest.h"

#include <gtest/gtest.h>

#include <string_view>

namespace brisvane {
namespace {

std::string Md5Hex(std::string_view text) {
  Md5 digest;
  digest.Update(text.data(), text.size());
  return digest.Hex();
}

TEST(Md5, DigestsTheReferenceSuiteAndEveryPaddingLength) {
  const std::string digits = "1234567890";
  std::string eighty;
  for (int i = 0; i < 8; ++i) eighty += digits;
  // Padding adds at least one byte and an eight-byte length to fill blocks of 64. So 55 + 1 + 8 =
  // 64 just fits and 56 spills into another block; 119 and 120 repeat this one block later.
  for (auto [text, hex] : std::vector<std::pair<std::string, std::string_view>>{
           {"", "d41d8cd98f00b204e9800998ecf8427e"},
           {"a", "0cc175b9c0f1b6a831c399e269772661"},
           {"abc", "900150983cd24fb0d6963f7d28e17f72"},
           {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            "d174ab98d277d9f5a5611c2c9f419d9f"},
           {eighty, "57edf4a22be3c955ac49da2e2107b67a"},
           // Lengths where the length field just fits in the last block or needs another.
           {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
           {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
           {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
           {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
           {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
           {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
           {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
       }) {
    EXPECT_EQ(Md5Hex(text), hex) << text.size() << " bytes";
  }
}

TEST(Md5, GivesTheSameDigestHoweverALongInputIsCut) {
  std::string text;
  for (int i = 0; i < 4099; ++i)
    for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
  // Sizes 63, 64 and 65 fall just short of, on and just past a block, so leftover bytes are
  // carried between calls in different amounts. The input is 4099 * 256 = 1,049,344 bytes.
  for (size_t piece : {size_t{1}, size_t{7}, size_t{63}, size_t{64}, size_t{65}, size_t{4096},
                       size_t{100000}, text.size()}) {
    Md5 digest;
    for (size_t at = 0; at < text.size(); at += piece)
      digest.Update(text.data() + at, std::min(piece, text.size() - at));
    EXPECT_EQ(digest.Hex(), "5904ba4cc89513dbed12b0d5933e8e3a") << "pieces of " << piece;
  }
  Md5 million;
  const std::string thousand(1000, 'a');
  // 1000 is 15 blocks and 40 bytes, so the first call already leaves a part-filled block.
  for (int i = 0; i < 1000; ++i) million.Update(thousand.data(), thousand.size());
  EXPECT_EQ(million.Hex(), "7707d6ae4e027c70eea2a935c2296f21");
}

}  // namespace
}  // namespace brisvane
