#pragma once
// The driver's picture host: a web server on 127.0.0.1 of the least kind, on a thread of its own.
// It takes one connection at a time, reads the request's head, answers a GET of /NAME/picture
// (with any query) with the one picture it was given and anything else with 404, and closes.

#include <string>
#include <thread>

namespace brisvane::drive {

class PictureHost {
 public:
  // Listens on a free loopback port; throws LineFailed when there is none.
  explicit PictureHost(std::string png);
  // Stops serving and waits for the thread.
  ~PictureHost();
  PictureHost(const PictureHost&) = delete;
  PictureHost& operator=(const PictureHost&) = delete;

  int Port() const { return port_; }

 private:
  void Serve();
  void Answer(int client) const;
  void Close();

  std::string png_;
  int listen_ = -1;
  int stop_ = -1;  // an event descriptor, written once to end the thread
  int port_ = 0;
  std::thread thread_;
};

}  // namespace brisvane::drive
