// Watches an X window's mapping and size on a connection of its own: every
// map, unmap and change of size the X server made to the window since the
// watch began (or was last read), in order. So a test sees at which size a
// window came on the screen and whether it changed size after that, as the
// server did it, whatever the program's toolkit made of it.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace sizewatch {

struct Change {
  enum Kind { Map, Unmap, Size } kind;
  int width = 0, height = 0;  // the window's size then
  bool operator==(const Change&) const = default;
};

class SizeWatch {
 public:
  SizeWatch() {
    conn_ = xcb_connect(nullptr, nullptr);
    ok_ = !xcb_connection_has_error(conn_);
  }
  ~SizeWatch() {
    if (conn_) xcb_disconnect(conn_);
  }
  SizeWatch(const SizeWatch&) = delete;
  SizeWatch& operator=(const SizeWatch&) = delete;
  bool ok() const { return ok_; }

  // Starts watching `window` (its size now is the first one known).
  bool watch(xcb_window_t window) {
    if (!ok_) return false;
    window_ = window;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, window), nullptr);
    if (!g) return false;
    width_ = g->width;
    height_ = g->height;
    free(g);
    changes_.clear();
    return true;
  }

  // What happened to the window since watch() or the last read, up to the
  // requests the server has handled by now.
  std::vector<Change> read() {
    // A round trip: every event the server sent before its answer is queued.
    free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
      switch (e->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
          if (reinterpret_cast<xcb_map_notify_event_t*>(e)->window == window_)
            changes_.push_back({Change::Map, width_, height_});
          break;
        case XCB_UNMAP_NOTIFY:
          if (reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window == window_)
            changes_.push_back({Change::Unmap, width_, height_});
          break;
        case XCB_CONFIGURE_NOTIFY: {
          auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
          if (c->window == window_ && (c->width != width_ || c->height != height_)) {
            width_ = c->width;
            height_ = c->height;
            changes_.push_back({Change::Size, width_, height_});
          }
          break;
        }
        default:
          break;
      }
      free(e);
    }
    std::vector<Change> out;
    out.swap(changes_);
    return out;
  }

  static std::string Text(const std::vector<Change>& changes) {
    std::string s;
    for (const Change& c : changes) {
      if (!s.empty()) s += ", ";
      s += c.kind == Change::Map ? "mapped at " : c.kind == Change::Unmap ? "unmapped at " : "sized ";
      s += std::to_string(c.width) + "x" + std::to_string(c.height);
    }
    return s.empty() ? "nothing" : s;
  }

 private:
  xcb_connection_t* conn_ = nullptr;
  bool ok_ = false;
  xcb_window_t window_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<Change> changes_;
};

}  // namespace sizewatch
