// Watches the X server's screen from a thread of its own, on a connection of
// its own, while the program's thread works: a few thin bands of the screen
// are read again and again, each reading kept as a hash with its time. So the
// frames a user could see while a window comes up are known, including those
// shown while the program is busy and cannot look itself.
#pragma once

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

namespace screenwatch {

using Clock = std::chrono::steady_clock;

struct Band {
  int x = 0, y = 0, w = 0, h = 0;
};

// One reading: whether the watched window is viewable (mapped inside its
// frame), and the hash of the title band and of the body bands.
struct Look {
  bool viewable = false;
  std::size_t title = 0, body = 0;
  std::vector<std::size_t> bands;  // each body band's hash
  bool operator==(const Look&) const = default;
  // Some body band shows what it showed in `other`.
  bool sharesABandWith(const Look& other) const {
    for (std::size_t i = 0; i < bands.size() && i < other.bands.size(); ++i)
      if (bands[i] == other.bands[i]) return true;
    return false;
  }
};

struct Sample {
  Clock::time_point at;
  Look look;
};

class ScreenWatch {
 public:
  ScreenWatch() {
    conn_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    ok_ = true;
  }
  ~ScreenWatch() {
    stop();
    if (conn_) xcb_disconnect(conn_);
  }
  bool ok() const { return ok_; }

  // The title band (where a window's frame shows its title) and the body
  // bands (inside its client area).
  void setBands(xcb_window_t window, Band title, std::vector<Band> body) {
    window_ = window;
    title_ = title;
    body_ = std::move(body);
  }

  // What the bands show now.
  Look look() {
    Look l;
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, window_), nullptr);
    if (a) {
      l.viewable = a->map_state == XCB_MAP_STATE_VIEWABLE;
      free(a);
    }
    l.title = hash(title_);
    for (const Band& b : body_) {
      l.bands.push_back(hash(b));
      l.body = l.body * 1000003u ^ l.bands.back();
    }
    return l;
  }

  // Reads the bands until stop(), as fast as the server answers.
  void start() {
    samples_.clear();
    samples_.reserve(4096);
    running_ = true;
    thread_ = std::thread([this] {
      while (running_) samples_.push_back({Clock::now(), look()});
    });
  }
  std::vector<Sample> stop() {
    if (thread_.joinable()) {
      running_ = false;
      thread_.join();
    }
    return std::move(samples_);
  }

 private:
  std::size_t hash(const Band& b) {
    if (b.w <= 0 || b.h <= 0) return 0;
    xcb_get_image_cookie_t c = xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(b.x),
                                             static_cast<int16_t>(b.y), static_cast<uint16_t>(b.w),
                                             static_cast<uint16_t>(b.h), ~0u);
    xcb_get_image_reply_t* r = xcb_get_image_reply(conn_, c, nullptr);
    if (!r) return 0;
    const std::string_view data(reinterpret_cast<const char*>(xcb_get_image_data(r)),
                                static_cast<std::size_t>(xcb_get_image_data_length(r)));
    const std::size_t h = std::hash<std::string_view>{}(data);
    free(r);
    return h;
  }

  xcb_connection_t* conn_ = nullptr;
  xcb_window_t root_ = 0, window_ = 0;
  bool ok_ = false;
  Band title_;
  std::vector<Band> body_;
  std::atomic<bool> running_{false};
  std::thread thread_;
  std::vector<Sample> samples_;
};

}  // namespace screenwatch
