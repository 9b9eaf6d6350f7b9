// Whether the mouse is over a control, as the platform's mouse tracking
// reports it: the first mouse move asks for one hover and one leave
// notification; the hover marks the control hovered; the leave clears both
// the hover and the tracking, so that the next move asks again.
#pragma once

namespace panelkit {

class MouseHoverState {
 public:
  // On a mouse move: whether tracking is to be asked for now.
  bool NeedsTracking() const { return !tracking_; }
  // The platform accepted the request.
  void TrackingStarted() { tracking_ = true; }
  void OnHover() { hovered_ = true; }
  void OnLeave() {
    hovered_ = false;
    tracking_ = false;
  }
  bool IsHovered() const { return hovered_; }
  bool IsTracking() const { return tracking_; }

 private:
  bool hovered_ = false;
  bool tracking_ = false;
};

}  // namespace panelkit
