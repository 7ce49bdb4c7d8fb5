#pragma once
// MD5 digests, fed in pieces, as 32 lower-case hex characters. The resource check compares files
// against the digests a server lists; nothing here is for security.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace brisvane {

class DigestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Md5 {
 public:
  // Throws DigestError when the digest is not available.
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void Update(const void* data, std::size_t size);
  // The digest of everything fed so far; the object is then spent.
  std::string Hex();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace brisvane
