// drive-seed-wire: reads a gallery seed in protobuf's text format of the Seed message on standard
// input and writes the Seed's wire bytes to standard output, for the driver to decode with the
// game's own codec. It knows the schema from the descriptor set beside it (seed.proto and the
// wire's). Where the text is not a Seed it writes the first reason instead ("line 3:7: ...") and
// exits with 1, so that the driver itself never loads protobuf's full runtime.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace pb = google::protobuf;

class Collector : public pb::io::ErrorCollector {
 public:
  void AddError(int line, pb::io::ColumnNumber column, const std::string& message) override {
    if (first.empty())
      first =
          "line " + std::to_string(line + 1) + ":" + std::to_string(column + 1) + ": " + message;
  }
  std::string first;
};

// The Seed's wire bytes, or throws with the reason the text is not one.
std::string ToWire(const std::string& text) {
  const fs::path file = fs::read_symlink("/proc/self/exe").parent_path() / "drive-seed.desc";
  std::ifstream input(file, std::ios::binary);
  pb::FileDescriptorSet set;
  if (!input || !set.ParseFromIstream(&input))
    throw std::runtime_error("the seeds' schema " + file.string() + " cannot be read");
  pb::DescriptorPool pool;
  for (const pb::FileDescriptorProto& proto : set.file())
    if (pool.BuildFile(proto) == nullptr)
      throw std::runtime_error("the seeds' schema " + file.string() + " is broken at " +
                               proto.name());
  const pb::Descriptor* seed = pool.FindMessageTypeByName("brisvane.drive.Seed");
  if (seed == nullptr) throw std::runtime_error("the seeds' schema has no brisvane.drive.Seed");
  pb::DynamicMessageFactory factory(&pool);
  std::unique_ptr<pb::Message> message(factory.GetPrototype(seed)->New());
  Collector errors;
  pb::TextFormat::Parser parser;
  parser.RecordErrorsTo(&errors);
  if (!parser.ParseFromString(text, message.get()))
    throw std::runtime_error(errors.first.empty() ? "not a seed" : errors.first);
  return message->SerializePartialAsString();
}

}  // namespace

int main() {
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  int status = 0;
  std::string out;
  try {
    out = ToWire(text);
  } catch (const std::exception& e) {
    out = e.what();
    status = 1;
  }
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  std::cout.flush();
  return std::cout ? status : 2;
}
