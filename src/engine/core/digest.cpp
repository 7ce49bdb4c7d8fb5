#include "engine/core/digest.h"

#include <openssl/evp.h>

namespace brisvane {

struct Md5::Context {
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> md{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Md5::Md5() : context_(std::make_unique<Context>()) {
  if (!context_->md || EVP_DigestInit_ex(context_->md.get(), EVP_md5(), nullptr) != 1)
    throw DigestError("MD5 is not available");
}

Md5::~Md5() = default;

void Md5::Update(const void* data, std::size_t size) {
  EVP_DigestUpdate(context_->md.get(), data, size);
}

std::string Md5::Hex() {
  static constexpr char kDigits[] = "0123456789abcdef";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_DigestFinal_ex(context_->md.get(), digest, &size);
  std::string text;
  for (unsigned i = 0; i < size; ++i) {
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 15];
  }
  return text;
}

}  // namespace brisvane
