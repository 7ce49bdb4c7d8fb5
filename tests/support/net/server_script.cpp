/*
 * Turns the text of a server script into the steps a scripted server runs, one line at a time. The
 * first word of a line picks the step, and the words after it give ids, a record kind and
 * whole-number arguments. A record comes from one of two places: a table of fixed records, encoded
 * while the text is read, or the match set up by an earlier "pvp" line, whose records are made
 * only when the step runs. A line that cannot be read ends the parse with std::invalid_argument,
 * which names the line.
 */
#include "support/net/server_script.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/convert.h"
#include "game/wire/login.wire.h"
#include "game/wire/match.wire.h"
#include "support/net/match_server.h"
#include "support/net/server_records.h"

namespace brisvane::testing {
namespace {

using Args = std::vector<int64_t>;

// Lets a script leave out trailing arguments: a missing one takes the fallback, and extra ones are
// ignored. The value is cut to 32 bits, so anything larger, such as a time in milliseconds, must
// be read from the list directly.
int32_t Arg(const Args& args, size_t i, int32_t fallback) {
  return i < args.size() ? static_cast<int32_t>(args[i]) : fallback;
}

Bytes Notice() {
  return wire::CCNoticeResponse::CreateBuilder()
      .SetResult(0)
      .SetItem(wire::CCNoticeItem::CreateBuilder()
                   .SetType(1)
                   .SetTitle("Range news")
                   .SetContent("The autumn league opens on Monday."))
      .Build()
      .ToByteArray();
}

// The opponent's quick-chat message: a face (type 1) or a phrase (type 0) by its id.
Bytes Chat(int32_t type, int32_t id) {
  return wire::CCChatRequest::CreateBuilder()
      .SetChatInfo(wire::CCChatInfo::CreateBuilder()
                       .SetTime(records::kServerTime)
                       .SetMsgType(type)
                       .SetMsgId(id))
      .Build()
      .ToByteArray();
}

// The account road's answers: RESULT and the account kind (0 social, 1 e-mail, 2 phone).
template <class Response>
Bytes AccountAnswer(int32_t result, int32_t type) {
  // One body serves the token, link and restore answers because their builders share these two
  // setters. The account item goes along even when the result is not 0.
  return Response::CreateBuilder()
      .SetResult(result)
      .SetItem(wire::CCThirdAccountItem::CreateBuilder().SetType(type))
      .Build()
      .ToByteArray();
}

// The fixed records by the name a script uses for them. The table is built on the first call and
// kept, so the iterators Body takes from two calls belong to the same map.
const std::map<std::string, std::function<Bytes(const Args&)>, std::less<>>& Kinds() {
  static const std::map<std::string, std::function<Bytes(const Args&)>, std::less<>> kinds = {
      {"checkrs", [](const Args& a) { return records::CheckRs(Arg(a, 0, 0), Arg(a, 1, 0)); }},
      {"account", [](const Args&) { return records::Account(); }},
      {"login", [](const Args& a) { return records::Login(Arg(a, 0, 1200), Arg(a, 1, 35)); }},
      {"require", [](const Args&) { return records::RequireData(); }},
      {"playerstate",
       [](const Args& a) { return records::PlayerState(Arg(a, 0, 0), Arg(a, 1, 0)); }},
      {"result", [](const Args& a) { return records::Result(Arg(a, 0, 0)); }},
      {"boughtsight",
       [](const Args& a) {
         return records::BoughtSight(Arg(a, 0, 4030), Arg(a, 1, 1200), Arg(a, 2, 35));
       }},
      {"timebox",
       [](const Args& a) {
         // The fifth argument, the time the opening ends, skips Arg because server times in ms,
         // about 6.4e13, do not fit 32 bits. For example, "timebox 1 0 1005 2" opens slot 0 with
         // time 0, a wallet of 1200 and 35, and the reward.
         return records::TimeBox(Arg(a, 0, 0), Arg(a, 1, 0), Arg(a, 2, 1005), Arg(a, 3, 2),
                                 a.size() > 4 ? a[4] : 0, Arg(a, 5, 1200), Arg(a, 6, 35));
       }},
      {"match", [](const Args& a) { return records::Match(Arg(a, 0, 0)); }},
      {"confirm", [](const Args&) { return records::MatchConfirm(); }},
      {"roomstatus", [](const Args& a) { return records::RoomStatus(Arg(a, 0, 2), Arg(a, 1, 1)); }},
      {"startplay", [](const Args& a) { return records::StartPlay(Arg(a, 0, 0)); }},
      {"shot", [](const Args& a) { return records::ShotResult(Arg(a, 0, 10)); }},
      {"gameresult", [](const Args& a) { return records::GameResult(Arg(a, 0, 0)); }},
      {"recover",
       [](const Args& a) {
         // Without arguments the match is at its start; with them it is under way, so "recover 3"
         // means round 3 on the local player's turn.
         return a.empty() ? records::Recover() : records::RecoverAt(Arg(a, 0, 1), Arg(a, 1, 0));
       }},
      {"roomat",
       [](const Args& a) { return records::RoomStatusAtBytes(Arg(a, 0, 1), Arg(a, 1, 0)); }},
      {"rematchrefused",
       [](const Args&) {
         return wire::CCRematchResponse::CreateBuilder()
             .SetResult(0)
             .SetState(2)
             .Build()
             .ToByteArray();
       }},
      {"notice", [](const Args&) { return Notice(); }},
      {"empty", [](const Args&) { return Bytes{}; }},
      {"chat", [](const Args& a) { return Chat(Arg(a, 0, 1), Arg(a, 1, 1)); }},
      {"token",
       [](const Args& a) {
         return AccountAnswer<wire::CCGetThirdTokenResponse>(Arg(a, 0, 0), Arg(a, 1, 1));
       }},
      {"link",
       [](const Args& a) {
         return AccountAnswer<wire::CCLinkThirdAccountResponse>(Arg(a, 0, 0), Arg(a, 1, 1));
       }},
      {"restore",
       [](const Args& a) {
         return AccountAnswer<wire::CCRestoreAccountResponse>(Arg(a, 0, 0), Arg(a, 1, 1));
       }},
  };
  return kinds;
}

// Splits at any whitespace, so tabs, repeated spaces and a carriage return at the line's end do no
// harm. There is no quoting. A blank line gives an empty list, which the parser skips.
std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int64_t Number(const std::string& word, int number) {
  if (std::optional<int64_t> value = TryParseInt64(word)) return *value;
  throw std::invalid_argument(fmt::format("line {}: \"{}\" is not a number", number, word));
}

// kindAt is the place of the kind among the words: 1 after "answer", 2 after "push" and "always",
// where an id comes first. Every word after it must be a number, even one the kind ignores.
Bytes Body(const std::vector<std::string>& words, size_t kindAt, int number) {
  if (words.size() <= kindAt)
    throw std::invalid_argument(fmt::format("line {}: no record kind", number));
  auto kind = Kinds().find(words[kindAt]);
  if (kind == Kinds().end())
    throw std::invalid_argument(
        fmt::format("line {}: no record kind \"{}\"", number, words[kindAt]));
  Args args;
  for (size_t i = kindAt + 1; i < words.size(); ++i) args.push_back(Number(words[i], number));
  return kind->second(args);
}

// The records of a whole match, made from the match server's tally as each step runs; none for a
// kind that is not a match's.
std::optional<Script::Body> MatchBody(const std::vector<std::string>& words, size_t kindAt,
                                      int number, const std::shared_ptr<MatchServer>& match) {
  // "shot" is in this set and in Kinds. For "answer" and "push" this one wins and needs a "pvp"
  // line, while "always" goes straight to Kinds. A name added here needs a branch below too, or
  // its body stays empty and throws std::bad_function_call when the step runs.
  static const std::set<std::string, std::less<>> kinds = {
      "found", "start", "room", "turn", "shot", "oppshot", "aim", "final", "rematch"};
  // A missing kind also gives no body here, which leaves it to Body to report the error.
  if (words.size() <= kindAt || !kinds.contains(words[kindAt])) return std::nullopt;
  if (!match)
    throw std::invalid_argument(fmt::format("line {}: a match's record before \"pvp\"", number));
  const std::string& kind = words[kindAt];
  Args args;
  for (size_t i = kindAt + 1; i < words.size(); ++i) args.push_back(Number(words[i], number));
  Script::Body body;
  if (kind == "found") body = match->Found();
  if (kind == "start") body = match->StartPlay();
  if (kind == "room") body = match->Room();
  if (kind == "turn") body = match->ChangeTurn();
  // Side 0 is the local player and side 1 the opponent; without an argument either shot scores 10.
  if (kind == "shot") body = match->Shot(0, Arg(args, 0, 10));
  if (kind == "oppshot") body = match->Shot(1, Arg(args, 0, 10));
  if (kind == "final") {
    std::optional<MatchServer::Reward> reward;
    // A reward is made only when a second argument is there: "final 0" passes none, and "final 0
    // 2" passes {2, -1, 0, 0}.
    if (args.size() > 1)
      reward =
          MatchServer::Reward{Arg(args, 1, 0), Arg(args, 2, -1), Arg(args, 3, 0), Arg(args, 4, 0)};
    body = match->GameResult(Arg(args, 0, 0), reward);
  }
  if (kind == "rematch") body = match->Rematch();
  // Script numbers are whole, so the aim is given in thousandths: "aim 250 -100" becomes (0.25,
  // -0.1, 1), and a bare "aim" points straight along Z.
  if (kind == "aim")
    body = match->Aim(glm::vec3(Arg(args, 0, 0), Arg(args, 1, 0), Arg(args, 2, 1000)) / 1000.0f);
  // The bodies point into the match server; each keeps it alive.
  return [match, body](const ServerRequest& request) { return body(request); };
}

// pvp round|timing robot|person [ARENA]
std::shared_ptr<MatchServer> NewMatch(const std::vector<std::string>& words, int number) {
  MatchServer::Options options;
  if (words.size() < 3 || (words[1] != "round" && words[1] != "timing") ||
      (words[2] != "robot" && words[2] != "person"))
    throw std::invalid_argument(
        fmt::format("line {}: pvp round|timing robot|person [ARENA]", number));
  options.roomType = words[1] == "round" ? 0 : 1;
  options.robot = words[2] == "robot";
  // Without an ARENA word the match takes the second arena of its mode, one of those the arena
  // records show as open.
  options.arenaId = options.roomType == 0 ? 7001 : 8001;
  if (words.size() > 3) options.arenaId = static_cast<int32_t>(Number(words[3], number));
  return std::make_shared<MatchServer>(options);
}

}  // namespace

// A "pvp" line holds for the lines after it. A second one starts a new match, while bodies made
// earlier keep the old one alive. The caller's pointer is set as each such line is read, so it
// ends up with the last match, and it is left as it was when the script has none.
Script ParseServerScript(std::string_view text, std::shared_ptr<MatchServer>* match) {
  Script script;
  std::shared_ptr<MatchServer> pvp;
  int number = 0;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Cuts a comment before the words are split, so it may follow a step on the same line. Lines
    // with nothing left still count, which keeps the numbers in errors true to the text.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const std::string& verb = words[0];
    // The word count is part of the test: an "expect" with no id falls through to the last branch
    // and is reported as unreadable.
    if (verb == "expect" && words.size() == 2) {
      script.Expect(static_cast<int32_t>(Number(words[1], number)));
    } else if (verb == "pvp") {
      pvp = NewMatch(words, number);
      if (match != nullptr) *match = pvp;
    } else if (verb == "answer") {
      // The match's kinds are tried first, and only a kind that is not one of them is looked up
      // among the fixed records.
      if (std::optional<Script::Body> body = MatchBody(words, 1, number, pvp))
        script.Answer(std::move(*body));
      else
        script.Answer(Body(words, 1, number));
    } else if (verb == "push" && words.size() >= 3) {
      const auto id = static_cast<int32_t>(Number(words[1], number));
      if (std::optional<Script::Body> body = MatchBody(words, 2, number, pvp))
        script.Push(id, std::move(*body));
      else
        script.Push(id, Body(words, 2, number));
    } else if (verb == "always" && words.size() >= 3) {
      // Always takes finished bytes, not a function, so only the fixed records can be used here.
      // It adds no step, so its place among the other lines does not matter.
      script.Always(static_cast<int32_t>(Number(words[1], number)), Body(words, 2, number));
    } else if (verb == "raw" && words.size() >= 2) {
      Bytes bytes;
      for (size_t i = 1; i < words.size(); ++i) {
        unsigned value = 0;
        const std::string& word = words[i];
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        // Exactly two hex digits make a byte. "7" fails on its length and "7g" because reading
        // stops at the g. Two digits are at most 255, so the cast below loses nothing.
        if (word.size() != 2 || error != std::errc() || end != word.data() + word.size())
          throw std::invalid_argument(fmt::format("line {}: \"{}\" is not a byte", number, word));
        bytes.push_back(static_cast<uint8_t>(value));
      }
      script.Raw(std::move(bytes));
    } else if (verb == "drop" && words.size() == 1) {
      script.Drop();
    } else if (verb == "wait" && words.size() == 2) {
      std::optional<float> seconds = TryParseFloat(words[1]);
      // A wait of 0 is accepted; unlike the other numbers of a script, this one may have a
      // fraction.
      if (!seconds || *seconds < 0)
        throw std::invalid_argument(fmt::format("line {}: \"{}\" is not a time", number, words[1]));
      script.Wait(*seconds);
    } else {
      throw std::invalid_argument(fmt::format("line {}: cannot read \"{}\"", number, line));
    }
  }
  return script;
}

}  // namespace brisvane::testing
