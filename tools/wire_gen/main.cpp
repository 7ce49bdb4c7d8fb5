// protoc-gen-wire: writes the record and builder classes of every message in the wire schema, over
// the shared machinery of src/game/wire/record.h and codec.h. For each game/wire/NAME.proto it
// writes game/wire/NAME.wire.h and NAME.wire.cpp, and game/wire/messages.wire.h lists every
// message. With the parameter "oracle" it writes instead wire_oracle.cpp, which fills builders from
// protobuf's own dynamic messages and checks records against them, for the tests.

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::compiler::GeneratorContext;
using google::protobuf::io::Printer;

// Names that the bases already use, which no accessor may take.
const std::set<std::string> kTaken = {
    "Build",          "BuildPartial",    "Clear",          "Clone",       "CreateBuilder",
    "Current",        "DefaultInstance", "Equals",         "GetHashCode", "IsInitialized",
    "MergeFrom",      "ParseFrom",       "PrepareBuilder", "PrintTo",     "SameObject",
    "SerializedSize", "ThisBuilder",     "ThisMessage",    "ToBuilder",   "ToByteArray",
    "ToString",       "WriteTo"};

// "round_end_timestamp" -> "RoundEndTimestamp".
std::string Prop(const std::string& name) {
  std::string out;
  bool upper = true;
  for (char c : name) {
    if (c == '_') {
      upper = true;
    } else {
      // The first character after an underscore uses up the raise even when it has no upper case:
      // "pos_2d" gives "Pos2d". The cast to unsigned char matters because toupper is undefined for
      // most negative values.
      out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    }
  }
  return out;
}

// Turns a Prop name into the start of a member name: "RoundEndTimestamp" becomes
// "roundEndTimestamp", to which Vars adds an underscore. That underscore also keeps a field called
// "class" from becoming a C++ keyword in the generated struct.
std::string LowerFirst(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Keeps the folder and cuts the last six characters without looking at them, so the name must end
// in ".proto": "game/wire/shop.proto" gives "game/wire/shop". Output names and include lines are
// both built on it, which is why they agree.
std::string Stem(const FileDescriptor* file) {
  const std::string& name = file->name();
  return name.substr(0, name.size() - std::string(".proto").size());
}

bool IsMessage(const FieldDescriptor* field) {
  return field->type() == FieldDescriptor::TYPE_MESSAGE;
}

// The C++ type of one value of the field.
std::string ValueType(const FieldDescriptor* field) {
  // An empty answer marks a type the generator doesn't handle, such as an enum, bytes or a double;
  // GenerateAll tests for it before anything is written. A type added here needs a look at
  // Default, WireType and Getter too, since their default branches would accept it without
  // complaint.
  switch (field->type()) {
    case FieldDescriptor::TYPE_INT32: return "std::int32_t";
    case FieldDescriptor::TYPE_INT64: return "std::int64_t";
    case FieldDescriptor::TYPE_BOOL: return "bool";
    case FieldDescriptor::TYPE_FLOAT: return "float";
    case FieldDescriptor::TYPE_STRING: return "std::string";
    case FieldDescriptor::TYPE_MESSAGE: return field->message_type()->name();
    default: return "";
  }
}

// How a getter hands the value out.
std::string ReturnType(const FieldDescriptor* field) {
  std::string type = ValueType(field);
  if (IsMessage(field) || field->type() == FieldDescriptor::TYPE_STRING) {
    return "const " + type + "&";
  }
  return type;
}

// Writes the schema's default as C++ source. The result lands both in the member's initialiser and
// in the accessor that clears it, so a fresh field and a cleared one agree. Empty means a text or
// record, which is default-constructed instead.
std::string Default(const FieldDescriptor* field) {
  switch (field->type()) {
    case FieldDescriptor::TYPE_INT32: return std::to_string(field->default_value_int32());
    case FieldDescriptor::TYPE_INT64: return std::to_string(field->default_value_int64());
    case FieldDescriptor::TYPE_BOOL: return field->default_value_bool() ? "true" : "false";
    case FieldDescriptor::TYPE_FLOAT: {
      char text[32];
      // Nine significant digits bring a finite float back to exactly the same value: 0.1f is
      // written as 0.100000001.
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(field->default_value_float()));
      return text;
    }
    default: return "";
  }
}

// The low three bits of a protobuf tag: 0 for a varint, 2 for a length-prefixed value, 5 for four
// fixed bytes. WriteClass builds its tag table from them.
int WireType(const FieldDescriptor* field) {
  switch (field->type()) {
    case FieldDescriptor::TYPE_FLOAT: return 5;
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_MESSAGE: return 2;
    default: return 0;
  }
}

// Whether a record of this type can lack a required field, here or further down.
bool NeedsCheck(const Descriptor* message, std::map<const Descriptor*, bool>& known) {
  if (auto it = known.find(message); it != known.end()) return it->second;
  // The provisional answer goes in before the fields are walked: a message that contains itself,
  // directly or through others, then finds an entry and the recursion ends.
  known[message] = false;
  bool needs = false;
  for (int i = 0; i < message->field_count(); ++i) {
    const FieldDescriptor* field = message->field(i);
    if (field->is_required()) needs = true;
    // An optional or repeated field counts as well, since a nested record that is present may
    // itself lack something required.
    if (IsMessage(field) && NeedsCheck(field->message_type(), known)) needs = true;
  }
  return known[message] = needs;
}

// Gathers the substitutions for the Printer templates below. With a null field only the class name
// is set, so a template for a whole message can use $cls$ alone unless its caller adds more, as
// WriteSource does with $initialized$. A required int32 field round_id gives prop RoundId, member
// roundId_, type std::int32_t and label Required.
std::map<std::string, std::string> Vars(const Descriptor* message, const FieldDescriptor* field) {
  std::map<std::string, std::string> vars = {{"cls", message->name()}};
  if (field) {
    const std::string prop = Prop(field->name());
    vars["prop"] = prop;
    vars["member"] = LowerFirst(prop) + "_";
    vars["name"] = field->name();
    vars["number"] = std::to_string(field->number());
    vars["type"] = ValueType(field);
    vars["ret"] = ReturnType(field);
    vars["default"] = Default(field);
    vars["label"] = field->is_required()   ? "Required"
                    : field->is_repeated() ? "Repeated"
                                           : "Optional";
  }
  return vars;
}

// Writes either the record classes or the test oracle, chosen by the parameter. The writers are
// static and hold nothing between calls. A declaration written to a header and its definition
// written to a source come from separate templates, so the two have to change together.
class WireGenerator : public google::protobuf::compiler::CodeGenerator {
 public:
  // The base class demands this overload. It writes nothing and reports success, because the work
  // needs the whole set of files at once and is done in GenerateAll.
  bool Generate(const FileDescriptor*, const std::string&, GeneratorContext*,
                std::string*) const override {
    return true;
  }

  // Checks the fields of every top-level message first and writes afterwards, so a refused schema
  // returns false, with its reason in error, before a single output is opened.
  bool GenerateAll(const std::vector<const FileDescriptor*>& files, const std::string& parameter,
                   GeneratorContext* context, std::string* error) const override {
    for (const FileDescriptor* file : files) {
      for (int i = 0; i < file->message_type_count(); ++i) {
        const Descriptor* message = file->message_type(i);
        for (int j = 0; j < message->field_count(); ++j) {
          const FieldDescriptor* field = message->field(j);
          // Four things are refused: a type without a C++ form, a name such as clear, whose
          // accessor Clear would clash with the bases, a packed list, and a text with its own
          // default, which would be lost because Default returns nothing for strings.
          if (ValueType(field).empty() || kTaken.count(Prop(field->name())) || field->is_packed() ||
              (field->has_default_value() && field->type() == FieldDescriptor::TYPE_STRING)) {
            *error = message->full_name() + "." + field->name() + " has no form here";
            return false;
          }
        }
      }
    }
    if (parameter == "oracle") {
      WriteOracle(files, context);
      return true;
    }
    for (const FileDescriptor* file : files) {
      WriteHeader(file, context);
      WriteSource(file, context);
    }
    WriteList(files, context);
    return true;
  }

 private:
  static void WriteHeader(const FileDescriptor* file, GeneratorContext* context) {
    // The stream must outlive the Printer, which gives unused buffer space back to it on
    // destruction. Declaring it first ensures that, as locals are destroyed in reverse order; the
    // other writers do the same.
    std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(
        context->Open(Stem(file) + ".wire.h"));
    Printer p(stream.get(), '$');
    p.Print("// Made from $file$ by protoc-gen-wire. The records and builders of its messages.\n",
            "file", file->name());
    p.Print("#pragma once\n\n#include \"game/wire/record.h\"\n");
    for (int i = 0; i < file->dependency_count(); ++i) {
      p.Print("#include \"$dep$.wire.h\"\n", "dep", Stem(file->dependency(i)));
    }
    p.Print("\nnamespace brisvane::wire {\n\n");
    std::vector<const Descriptor*> messages;
    messages.reserve(file->message_type_count());
    for (int i = 0; i < file->message_type_count(); ++i) messages.push_back(file->message_type(i));
    // Every class is announced before the first is written, so messages of one file can refer to
    // each other in whatever order the schema has them. The Fields structs stay incomplete in the
    // header.
    for (const Descriptor* message : messages) {
      p.Print("class $cls$;\nstruct $cls$Fields;\n", "cls", message->name());
    }
    for (const Descriptor* message : messages) WriteClass(p, message);
    // The builders need a loop of their own after the records: their setters name the nested
    // Builder of other messages, and for that the enclosing record class must be complete.
    for (const Descriptor* message : messages) WriteBuilderClass(p, message);
    // Only the file name goes into this line: "game/wire/shop" becomes "shop". Without a slash
    // rfind returns npos, and adding 1 wraps to 0, which keeps the whole stem.
    p.Print("\n// Made in $stem$.wire.cpp, the only place that sees the fields.\n", "stem",
            Stem(file).substr(Stem(file).rfind('/') + 1));
    // Code that includes the header can't see the fields, so it must not instantiate these
    // templates itself. Each line relies on the matching explicit instantiation from WriteSource;
    // without it, code that uses the members wouldn't link.
    for (const Descriptor* message : messages) {
      p.Print(Vars(message, nullptr),
              "extern template class Message<$cls$, $cls$Fields>;\n"
              "extern template class MessageBuilder<$cls$::Builder, $cls$, $cls$Fields>;\n");
    }
    p.Print("\n}  // namespace brisvane::wire\n");
  }

  // Writes the read-only record class: constants, the name and tag tables, getter declarations and
  // a private constructor. Outside the class only the befriended MessageBuilder can call that
  // constructor, so making a record from fields goes through a builder.
  static void WriteClass(Printer& p, const Descriptor* message) {
    const auto vars = Vars(message, nullptr);
    std::vector<const FieldDescriptor*> sorted;
    sorted.reserve(message->field_count());
    for (int i = 0; i < message->field_count(); ++i) sorted.push_back(message->field(i));
    // One sorted list feeds both tables, which is what keeps a name and its tag at the same index.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
    std::string names, tags;
    for (const FieldDescriptor* field : sorted) {
      names += (names.empty() ? "\"" : ", \"") + field->name() + "\"";
      // A tag is the field number times 8 plus the wire type: a string with number 3 gives 3 * 8 +
      // 2 = 26, an int32 with number 1 gives 8. A repeated field takes the wire type of its
      // elements, which fits because packed lists were refused.
      tags += (tags.empty() ? "" : ", ") + std::to_string(field->number() * 8 + WireType(field));
    }
    p.Print(vars,
            "\nclass $cls$ final : public Message<$cls$, $cls$Fields> {\n"
            " public:\n"
            "  class Builder;\n");
    p.Print("  static constexpr std::string_view kFullName = \"$full$\";\n", "full",
            message->full_name());
    for (int i = 0; i < message->field_count(); ++i) {
      p.Print(Vars(message, message->field(i)),
              "  static constexpr int $prop$FieldNumber = $number$;\n");
    }
    const std::string count = std::to_string(message->field_count());
    p.Print("  // Every field's name in byte order, and at the same index its tag.\n");
    p.Print(
        "  static constexpr std::array<std::string_view, $n$> _$lower$FieldNames = {$names$};\n",
        "n", count, "lower", LowerFirst(message->name()), "names", names);
    p.Print("  static constexpr std::array<std::uint32_t, $n$> _$lower$FieldTags = {$tags$};\n\n",
            "n", count, "lower", LowerFirst(message->name()), "tags", tags);
    p.Print(vars, "  $cls$() = default;\n");
    for (int i = 0; i < message->field_count(); ++i) {
      const FieldDescriptor* field = message->field(i);
      // A list has no presence of its own, only a count, so the Has getter is written for single
      // fields alone.
      if (field->is_repeated()) {
        p.Print(Vars(message, field),
                "  const std::vector<$type$>& $prop$List() const;\n"
                "  int $prop$Count() const;\n"
                "  const $type$& Get$prop$(int index) const;\n");
      } else {
        p.Print(Vars(message, field),
                "  bool Has$prop$() const;\n"
                "  $ret$ $prop$() const;\n");
      }
    }
    p.Print(vars,
            "\n private:\n"
            "  friend class MessageBuilder<Builder, $cls$, $cls$Fields>;\n"
            "  explicit $cls$(std::shared_ptr<const void> fields)\n"
            "      : Message(std::move(fields)) {}\n"
            "};\n");
  }

  // Declares the builder's accessors; their bodies come from WriteAccessors. Both branch alike on
  // repeated and message fields, and a signature changed in one has to be changed in the other.
  static void WriteBuilderClass(Printer& p, const Descriptor* message) {
    p.Print(Vars(message, nullptr),
            "\nclass $cls$::Builder final\n"
            "    : public MessageBuilder<$cls$::Builder, $cls$, $cls$Fields> {\n"
            " public:\n"
            "  using MessageBuilder::MessageBuilder;\n");
    for (int i = 0; i < message->field_count(); ++i) {
      const FieldDescriptor* field = message->field(i);
      const auto vars = Vars(message, field);
      if (field->is_repeated()) {
        p.Print(vars,
                "  std::vector<$type$>& $prop$List();\n"
                "  int $prop$Count() const;\n"
                "  const $type$& Get$prop$(int index) const;\n"
                "  Builder& Set$prop$(int index, $type$ value);\n"
                "  Builder& Add$prop$($type$ value);\n"
                "  Builder& AddRange$prop$(std::span<const $type$> values);\n"
                "  Builder& AddRange$prop$(std::initializer_list<$type$> values);\n"
                "  Builder& Clear$prop$();\n");
        // std::string can be built from a pointer to characters, so a bare nullptr might otherwise
        // be taken as a text; the deleted overload makes it a compile error.
        if (field->type() == FieldDescriptor::TYPE_STRING) {
          p.Print(vars,
                  "  Builder& Add$prop$(std::nullptr_t) = delete;  // a text is never null\n");
        }
        // Both kinds of reference are needed: chained setters return Builder&, while a builder
        // just constructed is a temporary and can't bind to that.
        if (IsMessage(field)) {
          p.Print(vars,
                  "  Builder& Set$prop$(int index, $type$::Builder& builderForValue);\n"
                  "  Builder& Set$prop$(int index, $type$::Builder&& builderForValue);\n"
                  "  Builder& Add$prop$($type$::Builder& builderForValue);\n"
                  "  Builder& Add$prop$($type$::Builder&& builderForValue);\n");
        }
      } else {
        p.Print(vars,
                "  bool Has$prop$() const;\n"
                "  $ret$ $prop$() const;\n"
                "  Builder& Set$prop$($type$ value);\n"
                "  Builder& Clear$prop$();\n");
        if (field->type() == FieldDescriptor::TYPE_STRING) {
          p.Print(vars,
                  "  Builder& Set$prop$(std::nullptr_t) = delete;  // a text is never null\n");
        }
        if (IsMessage(field)) {
          p.Print(vars,
                  "  Builder& Set$prop$($type$::Builder& builderForValue);\n"
                  "  Builder& Set$prop$($type$::Builder&& builderForValue);\n"
                  "  Builder& Merge$prop$(const $type$& value);\n");
        }
      }
    }
    p.Print("};\n");
  }

  // Writes the struct that holds the values, one member per field plus a presence flag for those
  // that aren't repeated. It goes into the source, so a change of layout stays out of the header.
  static void WriteFields(Printer& p, const Descriptor* message) {
    p.Print(Vars(message, nullptr), "\nstruct $cls$Fields {\n");
    for (int i = 0; i < message->field_count(); ++i) {
      const FieldDescriptor* field = message->field(i);
      const auto vars = Vars(message, field);
      if (field->is_repeated()) {
        p.Print(vars, "  std::vector<$type$> $member$;\n");
      } else {
        p.Print(vars, "  bool has$prop$ = false;\n");
        p.Print(vars, vars.at("default").empty() ? "  $type$ $member$;\n"
                                                 : "  $type$ $member$ = $default$;\n");
      }
    }
    p.Print(
        "  SizeMemo memoizedSerializedSize;\n\n"
        "  bool IsInitialized() const;\n"
        "  template <class V, class... S>\n"
        "  static void Visit(V&& visit, S&... fields);\n"
        "};\n");
  }

  // Writes the accessor bodies. Records read through fields(), builders read through Current(),
  // and whatever may change a value goes through PrepareBuilder(), including the builder's List
  // getter, since its caller receives a list it can modify. A new setter has to go the same way.
  static void WriteAccessors(Printer& p, const Descriptor* message) {
    p.Print("\n");
    for (int i = 0; i < message->field_count(); ++i) {
      const FieldDescriptor* field = message->field(i);
      const auto vars = Vars(message, field);
      // Positions are checked by at(), which throws std::out_of_range. A negative index becomes a
      // huge std::size_t in the cast and is caught in the same way.
      if (field->is_repeated()) {
        p.Print(vars,
                "const std::vector<$type$>& $cls$::$prop$List() const {\n"
                "  return fields().$member$;\n}\n"
                "int $cls$::$prop$Count() const {\n"
                "  return static_cast<int>(fields().$member$.size());\n}\n"
                "const $type$& $cls$::Get$prop$(int index) const {\n"
                "  return fields().$member$.at(static_cast<std::size_t>(index));\n}\n"
                "std::vector<$type$>& $cls$::Builder::$prop$List() {\n"
                "  return PrepareBuilder().$member$;\n}\n"
                "int $cls$::Builder::$prop$Count() const {\n"
                "  return static_cast<int>(Current().$member$.size());\n}\n"
                "const $type$& $cls$::Builder::Get$prop$(int index) const {\n"
                "  return Current().$member$.at(static_cast<std::size_t>(index));\n}\n"
                "$cls$::Builder& $cls$::Builder::Set$prop$(int index, $type$ value) {\n"
                "  PrepareBuilder().$member$.at(static_cast<std::size_t>(index)) = "
                "std::move(value);\n"
                "  return *this;\n}\n"
                "$cls$::Builder& $cls$::Builder::Add$prop$($type$ value) {\n"
                "  PrepareBuilder().$member$.push_back(std::move(value));\n"
                "  return *this;\n}\n"
                "$cls$::Builder& $cls$::Builder::AddRange$prop$("
                "std::span<const $type$> values) {\n"
                "  auto& list = PrepareBuilder().$member$;\n"
                "  list.insert(list.end(), values.begin(), values.end());\n"
                "  return *this;\n}\n"
                "$cls$::Builder& $cls$::Builder::AddRange$prop$("
                "std::initializer_list<$type$> values) {\n"
                "  return AddRange$prop$(std::span<const $type$>(values.begin(), values.size()));\n"
                "}\n"
                "$cls$::Builder& $cls$::Builder::Clear$prop$() {\n"
                "  PrepareBuilder().$member$.clear();\n"
                "  return *this;\n}\n");
        if (IsMessage(field)) {
          p.Print(vars,
                  "$cls$::Builder& $cls$::Builder::Set$prop$(int index, "
                  "$type$::Builder& builderForValue) {\n"
                  "  return Set$prop$(index, builderForValue.Build());\n}\n"
                  "$cls$::Builder& $cls$::Builder::Set$prop$(int index, "
                  "$type$::Builder&& builderForValue) {\n"
                  "  return Set$prop$(index, builderForValue.Build());\n}\n"
                  "$cls$::Builder& $cls$::Builder::Add$prop$("
                  "$type$::Builder& builderForValue) {\n"
                  "  return Add$prop$(builderForValue.Build());\n}\n"
                  "$cls$::Builder& $cls$::Builder::Add$prop$("
                  "$type$::Builder&& builderForValue) {\n"
                  "  return Add$prop$(builderForValue.Build());\n}\n");
        }
      } else {
        // Setting stores the value and raises the flag together, so a field set to its default
        // still counts as present. Clearing lowers the flag and puts the default back: a default
        // of 5 gives std::int32_t(5), a text gives std::string().
        p.Print(vars,
                "bool $cls$::Has$prop$() const { return fields().has$prop$; }\n"
                "$ret$ $cls$::$prop$() const { return fields().$member$; }\n"
                "bool $cls$::Builder::Has$prop$() const { return Current().has$prop$; }\n"
                "$ret$ $cls$::Builder::$prop$() const { return Current().$member$; }\n"
                "$cls$::Builder& $cls$::Builder::Set$prop$($type$ value) {\n"
                "  auto& fields = PrepareBuilder();\n"
                "  fields.$member$ = std::move(value);\n"
                "  fields.has$prop$ = true;\n"
                "  return *this;\n}\n"
                "$cls$::Builder& $cls$::Builder::Clear$prop$() {\n"
                "  auto& fields = PrepareBuilder();\n"
                "  fields.$member$ = $type$($default$);\n"
                "  fields.has$prop$ = false;\n"
                "  return *this;\n}\n");
        if (IsMessage(field)) {
          p.Print(vars,
                  "$cls$::Builder& $cls$::Builder::Set$prop$("
                  "$type$::Builder& builderForValue) {\n"
                  "  return Set$prop$(builderForValue.Build());\n}\n"
                  "$cls$::Builder& $cls$::Builder::Set$prop$("
                  "$type$::Builder&& builderForValue) {\n"
                  "  return Set$prop$(builderForValue.Build());\n}\n"
                  "$cls$::Builder& $cls$::Builder::Merge$prop$(const $type$& value) {\n"
                  "  auto& fields = PrepareBuilder();\n"
                  "  internal::MergeMessage(fields.has$prop$, fields.$member$, value);\n"
                  "  return *this;\n}\n");
        }
      }
    }
  }

  // Writes one source file. The field structs come first, in a loop of their own, so each is
  // complete before a visitor or an instantiation uses it; then each message gets its visitor,
  // accessors and the instantiations its header declared extern.
  static void WriteSource(const FileDescriptor* file, GeneratorContext* context) {
    std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(
        context->Open(Stem(file) + ".wire.cpp"));
    Printer p(stream.get(), '$');
    p.Print(
        "// Made from $file$ by protoc-gen-wire: each message's fields, their visitor, and the\n"
        "// accessors over them.\n"
        "#include \"$stem$.wire.h\"\n\n"
        "#include \"game/wire/record_impl.h\"\n\n"
        "namespace brisvane::wire {\n\n"
        "using internal::FieldDef;\n"
        "using internal::Label;\n"
        "using internal::Repeated;\n"
        "using internal::Singular;\n",
        "file", file->name(), "stem", Stem(file));
    std::map<const Descriptor*, bool> known;
    for (int i = 0; i < file->message_type_count(); ++i) WriteFields(p, file->message_type(i));
    for (int i = 0; i < file->message_type_count(); ++i) {
      const Descriptor* message = file->message_type(i);
      auto vars = Vars(message, nullptr);
      // When NeedsCheck finds no required field the test becomes a constant true, and the walk
      // over the fields is spared.
      vars["initialized"] =
          NeedsCheck(message, known) ? "internal::IsInitializedOf(*this)" : "true";
      p.Print(vars,
              "\ntemplate <class V, class... S>\n"
              "void $cls$Fields::Visit(V&& visit, S&... fields) {\n");
      if (message->field_count() == 0) p.Print("  (void)visit;\n");
      for (int j = 0; j < message->field_count(); ++j) {
        const FieldDescriptor* field = message->field(j);
        // Each field becomes one visit call with its description and then one holder per struct
        // passed in, as the pack expands at "...". Visiting structs a and b over a required field
        // round_id with number 3 passes FieldDef{3, "round_id", Label::Required}, a Singular of a
        // and a Singular of b, so both are seen side by side, in schema order.
        p.Print(Vars(message, field),
                field->is_repeated() ? "  visit(FieldDef{$number$, \"$name$\", Label::$label$}, "
                                       "Repeated{fields.$member$}...);\n"
                                     : "  visit(FieldDef{$number$, \"$name$\", Label::$label$}, "
                                       "Singular{fields.has$prop$, fields.$member$}...);\n");
      }
      p.Print("}\n");
      p.Print(vars, "bool $cls$Fields::IsInitialized() const { return $initialized$; }\n");
      WriteAccessors(p, message);
      p.Print(vars,
              "\ntemplate class Message<$cls$, $cls$Fields>;\n"
              "template class MessageBuilder<$cls$::Builder, $cls$, $cls$Fields>;\n");
    }
    p.Print("\n}  // namespace brisvane::wire\n");
  }

  // Writes the header that names each top-level message in one type list, so that templates can
  // expand over the whole schema. It includes the header of every file given, which makes those
  // types known.
  static void WriteList(const std::vector<const FileDescriptor*>& files,
                        GeneratorContext* context) {
    std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(
        context->Open("game/wire/messages.wire.h"));
    Printer p(stream.get(), '$');
    p.Print(
        "// Made by protoc-gen-wire: every message of the schema, for code that goes over them "
        "all.\n#pragma once\n\n");
    for (const FileDescriptor* file : files) {
      p.Print("#include \"$stem$.wire.h\"\n", "stem", Stem(file));
    }
    p.Print(
        "\nnamespace brisvane::wire {\n\ntemplate <class... T>\nstruct MessageList {};\n\n"
        "using AllMessages = MessageList<");
    // Declared outside both loops because the commas run across files: only the very first name
    // goes without one. With no messages the list closes as MessageList<>, which is still valid.
    bool first = true;
    for (const FileDescriptor* file : files) {
      for (int i = 0; i < file->message_type_count(); ++i) {
        p.Print(first ? "\n    $cls$" : ",\n    $cls$", "cls", file->message_type(i)->name());
        first = false;
      }
    }
    p.Print(">;\n\n}  // namespace brisvane::wire\n");
  }

  // Test code: OracleFill copies a protobuf message into a builder through the named setters, and
  // OracleCheck compares a record's named getters with a protobuf message.
  static void WriteOracle(const std::vector<const FileDescriptor*>& files,
                          GeneratorContext* context) {
    std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(
        context->Open("wire_oracle.cpp"));
    Printer p(stream.get(), '$');
    p.Print(
        "// Made by protoc-gen-wire: fills builders from protobuf's dynamic messages and checks\n"
        "// every getter of the records against them.\n"
        "#include \"game/wire/oracle.h\"\n\n"
        "namespace brisvane::wire {\n\n");
    std::vector<const Descriptor*> all;
    for (const FileDescriptor* file : files) {
      for (int i = 0; i < file->message_type_count(); ++i) all.push_back(file->message_type(i));
    }
    // Both functions are declared for every message before the first body, so code that leads to a
    // nested message's pair doesn't depend on the order of definition.
    for (const Descriptor* message : all) {
      p.Print(
          Vars(message, nullptr),
          "void OracleFill(const google::protobuf::Message& from, $cls$::Builder& to);\n"
          "void OracleCheck(const google::protobuf::Message& expected, const $cls$& actual);\n");
    }
    for (const Descriptor* message : all) {
      p.Print(Vars(message, nullptr),
              "\nvoid OracleFill(const google::protobuf::Message& from, $cls$::Builder& to) {\n"
              "  [[maybe_unused]] const auto& reflection = *from.GetReflection();\n"
              "  [[maybe_unused]] const auto& descriptor = *from.GetDescriptor();\n");
      for (int j = 0; j < message->field_count(); ++j) {
        const FieldDescriptor* field = message->field(j);
        auto vars = Vars(message, field);
        vars["get"] = Getter(field);
        p.Print(vars, "  {\n    const auto* field = descriptor.FindFieldByNumber($number$);\n");
        if (field->is_repeated()) {
          p.Print(
              vars,
              "    std::vector<$type$> values;\n"
              "    for (int i = 0; i < reflection.FieldSize(from, field); ++i) {\n"
              "      values.push_back(OracleValue<$type$>(reflection.GetRepeated$get$(from, "
              "field, i)));\n"
              "    }\n"
              "    AddAll(\n"
              "        to, values, [](auto& b, auto&& v) -> auto& { return b.Add$prop$(v); },\n"
              "        [](auto& b, auto range) -> auto& { return b.AddRange$prop$(range); });\n");
        } else {
          // Only fields that are present get set. An absent one must leave the builder's flag
          // down, or the presence comparison in OracleCheck would fail.
          p.Print(vars,
                  "    if (reflection.HasField(from, field)) {\n"
                  "      SetOne(to, OracleValue<$type$>(reflection.Get$get$(from, field)),\n"
                  "             [](auto& b, auto&& v) -> auto& { return b.Set$prop$(v); });\n"
                  "    }\n");
        }
        p.Print("  }\n");
      }
      p.Print("}\n");
      p.Print(Vars(message, nullptr),
              "\nvoid OracleCheck(const google::protobuf::Message& expected, const $cls$& actual) "
              "{\n"
              "  [[maybe_unused]] const auto& reflection = *expected.GetReflection();\n"
              "  [[maybe_unused]] const auto& descriptor = *expected.GetDescriptor();\n");
      for (int j = 0; j < message->field_count(); ++j) {
        const FieldDescriptor* field = message->field(j);
        auto vars = Vars(message, field);
        vars["get"] = Getter(field);
        p.Print(vars, "  {\n    const auto* field = descriptor.FindFieldByNumber($number$);\n");
        if (field->is_repeated()) {
          // ASSERT_EQ leaves the function on a mismatch, so the loop after it doesn't read past
          // the shorter list. The list's size and the count are compared too, as they come from
          // separate getters.
          p.Print(vars,
                  "    ASSERT_EQ(actual.$prop$Count(), reflection.FieldSize(expected, field)) << "
                  "\"$cls$.$name$\";\n"
                  "    ASSERT_EQ(actual.$prop$List().size(), "
                  "static_cast<std::size_t>(actual.$prop$Count()));\n"
                  "    for (int i = 0; i < actual.$prop$Count(); ++i) {\n"
                  "      ExpectSame(reflection.GetRepeated$get$(expected, field, i), "
                  "actual.Get$prop$(i), \"$cls$.$name$\");\n"
                  "    }\n");
        } else {
          // The value is compared even for an absent field: reflection then returns the schema's
          // default, so this also tests what Default wrote into the struct.
          p.Print(vars,
                  "    EXPECT_EQ(actual.Has$prop$(), reflection.HasField(expected, field)) << "
                  "\"$cls$.$name$\";\n"
                  "    ExpectSame(reflection.Get$get$(expected, field), actual.$prop$(), "
                  "\"$cls$.$name$\");\n");
        }
        p.Print("  }\n");
      }
      p.Print("}\n");
    }
    // The table pairs each full name with two test functions instantiated for its class, so a
    // message added to the schema joins it without an edit by hand.
    p.Print(
        "\nconst std::vector<OracleCase>& OracleCases() {\n"
        "  static const std::vector<OracleCase> cases = {\n");
    for (const Descriptor* message : all) {
      p.Print("      {\"$full$\", &RoundTrip<$cls$>, &ReadAlike<$cls$>},\n", "full",
              message->full_name(), "cls", message->name());
    }
    p.Print("  };\n  return cases;\n}\n\n}  // namespace brisvane::wire\n");
  }

  // Gives the part of protobuf's reflection method names that depends on the type: Int32 completes
  // both GetInt32 and GetRepeatedInt32. Falling back to Message fits what GenerateAll lets
  // through, since the other accepted types are listed.
  static std::string Getter(const FieldDescriptor* field) {
    switch (field->type()) {
      case FieldDescriptor::TYPE_INT32: return "Int32";
      case FieldDescriptor::TYPE_INT64: return "Int64";
      case FieldDescriptor::TYPE_BOOL: return "Bool";
      case FieldDescriptor::TYPE_FLOAT: return "Float";
      case FieldDescriptor::TYPE_STRING: return "String";
      default: return "Message";
    }
  }
};

}  // namespace

// protoc starts this program as a plugin. PluginMain reads the request from standard input and
// writes the files back on standard output, so nothing else may print there.
int main(int argc, char* argv[]) {
  WireGenerator generator;
  return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
