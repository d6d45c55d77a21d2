// A port that keeps what the printer writes and answers with bytes that a test queues.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "platform/ports.h"

namespace zarvo::test {

class FakePort {
 public:
  FakePort();

  /// Every write, in order.
  std::string written;
  /// Answers, each handed out whole to the next read; a read with none waits in vain.
  std::deque<std::string> answers;
  /// When set, each write lets one more answer come, as a printer answers a command.
  bool answers_follow_writes = false;
  /// How long reads have waited in vain, all together.
  std::chrono::milliseconds waited{0};
  int opened = 0;
  int closed = 0;

 private:
  class Open;
  int come_ = 0;
  platform::ScopedChannelOpener replacement_;
};

class FakePort::Open final : public platform::Channel {
 public:
  explicit Open(FakePort& port) : port_(port) {}
  Open(const Open&) = delete;
  Open& operator=(const Open&) = delete;
  ~Open() override { ++port_.closed; }

  void Write(std::string_view bytes) override {
    port_.written += bytes;
    if (port_.answers_follow_writes) ++port_.come_;
  }
  std::string ReadSome(std::size_t most, std::chrono::milliseconds timeout) override {
    if (port_.answers.empty() || (port_.answers_follow_writes && port_.come_ == 0)) {
      port_.waited += timeout;
      return {};
    }
    std::string& next = port_.answers.front();
    std::string piece = next.substr(0, most);
    next.erase(0, piece.size());
    if (next.empty()) {
      port_.answers.pop_front();
      if (port_.answers_follow_writes) --port_.come_;
    }
    return piece;
  }

 private:
  FakePort& port_;
};

inline FakePort::FakePort()
    : replacement_([this](const platform::ChannelRequest&) -> std::unique_ptr<platform::Channel> {
        ++opened;
        return std::make_unique<Open>(*this);
      }) {}

}  // namespace zarvo::test
