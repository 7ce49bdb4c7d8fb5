/*
 * Holds only compile-time constants, so it has no state and needs no order of use. The groups
 * reuse the same small numbers: 2 is at once RESULT_ERR_GEM_NOT_EH, TOKEN_STATE_NEW and API_LOGIN.
 * As they are plain integers, the compiler does not notice when a value of one group is compared
 * with another's.
 */
#pragma once
// Constants of the online design: versions, heartbeat and round times, the older result codes and
// token states, and the older request numbering. The wire protocol numbers messages by wire::Msg
// and reports results by State's ResponseResult.

#include <cstdint>
#include <string_view>

namespace brisvane {

struct NetVar {
  static constexpr int32_t VERSION = 1;
  // No unit stands in the type or the name, so check what the code that takes the value counts in;
  // RequestMessage's constructor, for one, takes its time-out in seconds.
  static constexpr int32_t TIME_HEAR_BEAT_SOCKET = 30000;
  static constexpr int32_t TIMEOUT_LOGIN = 10;
  static constexpr int32_t TIMEOUT_RECONNECT = 15;
  static constexpr int32_t MAX_TRYTIMES_LOGIN = 3;
  static constexpr int32_t MAX_TRYTIMES_RECONNECT = 3;
  static constexpr int32_t SERVER_CLIENT_ROUND_TIME_OFF = 10;
  static constexpr int32_t SERVER_ROUND_TIME = 25;
  static constexpr int32_t CLIENT_ROUND_TIME = 20;
  static constexpr int32_t CLIENT_TIMING_MODE_TIME = 60;
  static constexpr int32_t RESERVED_BULLET_TIME = 6;

  // The RESULT_ERR names run from 1 to 14, while the RESULT_OK names are 0 and 100 to 102, so a
  // test for 0 alone leaves three of them out.
  static constexpr int32_t RESULT_OK = 0;
  static constexpr int32_t RESULT_ERR_COIN_NOT_EH = 1;
  static constexpr int32_t RESULT_ERR_GEM_NOT_EH = 2;
  static constexpr int32_t RESULT_ERR_METRAIL_NOT_EH = 3;
  static constexpr int32_t RESULT_ERR_OWNED = 4;
  static constexpr int32_t RESULT_ERR_BAD_DATA = 5;
  static constexpr int32_t RESULT_ERR_USER_NOT_FOUND = 6;
  static constexpr int32_t RESULT_ERR_INVALID = 7;
  static constexpr int32_t RESULT_ERR_OTHER = 8;
  static constexpr int32_t RESULT_ERR_NOT_OWNED = 9;
  static constexpr int32_t RESULT_ERR_FACEBOOK_AUTH_FAILED = 10;
  static constexpr int32_t RESULT_ERR_FACEBOOK_LINK_FAILED = 11;
  static constexpr int32_t RESULT_ERR_FACEBOOK_NOT_LINKED = 12;
  static constexpr int32_t RESULT_ERR_FACEBOOK_UNLINK_FAILED = 13;
  static constexpr int32_t RESULT_ERR_FACEBOOK_UNLINK_NOTMATCH = 14;
  static constexpr int32_t RESULT_OK_INSTEAD = 100;
  static constexpr int32_t RESULT_OK_FACEBOOK_ALREADY_LINKED = 101;
  static constexpr int32_t RESULT_OK_FACEBOOK_ALREADY_TAKEN = 102;

  // Marks an account token as invalid.
  static constexpr std::string_view INVALID_TOKEN = "invalid-token";
  // A uid left at zero therefore reads as invalid.
  static constexpr int64_t INVALID_UID = 0;
  // Here zero is the valid state, so a state variable that is merely zeroed reads as valid.
  static constexpr int32_t TOKEN_STATE_VALID = 0;
  static constexpr int32_t TOKEN_STATE_NEW_CHECK = 1;
  static constexpr int32_t TOKEN_STATE_NEW = 2;
  static constexpr int32_t TOKEN_STATE_INVALID = 3;
};

struct ApiCode {
  static constexpr int32_t API_MATCHROOM = 1;
  static constexpr int32_t API_LOGIN = 2;
  static constexpr int32_t API_TURN = 3;
  static constexpr int32_t API_PLAYER_ACTION = 4;
  static constexpr int32_t API_SCORE = 5;
  static constexpr int32_t API_HEART_BEAT = 6;
  // Stands inside the run of 1 to 21, not at its end, so it is no bound for a range check; 0 has
  // no name here.
  static constexpr int32_t API_UNDEFINED = 7;
  static constexpr int32_t API_RESULT = 8;
  static constexpr int32_t API_QUITROOM = 9;
  static constexpr int32_t API_SHOOTINFO = 10;
  static constexpr int32_t API_PLAYRDIR = 11;
  static constexpr int32_t API_PLAYERSTATE = 12;
  static constexpr int32_t API_READY_TO_PLAY = 13;
  static constexpr int32_t API_CONNECT_CONFIRM = 14;
  static constexpr int32_t API_BULLETTIME_FINISH = 15;
  static constexpr int32_t API_LADDER_GET = 16;
  static constexpr int32_t API_FILE_HASH_GET = 17;
  static constexpr int32_t API_TOP200 = 18;
  static constexpr int32_t API_GET_COUNTRY = 19;
  static constexpr int32_t API_PLAYER_DIE = 20;
  static constexpr int32_t API_CHECK_SHOOT_VALID = 21;
};

}  // namespace brisvane
