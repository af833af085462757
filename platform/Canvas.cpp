#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Numeric.h"

namespace platform {

Bitmap::Bitmap(int w, int h, std::uint32_t fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

std::uint32_t ApplyMode(int mode, std::uint32_t pen, std::uint32_t dst) {
  std::uint32_t p = pen & 0xffffffu, d = dst & 0xffffffu, r;
  switch (mode) {
    case Blackness: r = 0; break;
    case NotMergePen: r = ~(d | p); break;
    case MaskNotPen: r = d & ~p; break;
    case NotCopyPen: r = ~p; break;
    case MaskPenNot: r = p & ~d; break;
    case Invert: r = ~d; break;
    case XorPen: r = d ^ p; break;
    case NotMaskPen: r = ~(d & p); break;
    case MaskPen: r = d & p; break;
    case NotXorPen: r = ~(d ^ p); break;
    case Nop: r = d; break;
    case MergeNotPen: r = d | ~p; break;
    case CopyPen: r = p; break;
    case MergePenNot: r = p | ~d; break;
    case MergePen: r = d | p; break;
    default: r = 0xffffffu; break;  // Whiteness
  }
  return 0xff000000u | (r & 0xffffffu);
}

Canvas::Canvas() = default;

void Canvas::resize(int widthPx, int heightPx) {
  widthPx = std::max(0, widthPx);
  heightPx = std::max(0, heightPx);
  width_ = widthPx;
  height_ = heightPx;
  auto grow = [&](Bitmap& b) {
    int w = std::max(b.width, widthPx), h = std::max(b.height, heightPx);
    if (w == b.width && h == b.height) return;
    Bitmap n(w, h, ToPixel(backColor_));
    for (int y = 0; y < b.height; ++y)
      std::copy_n(&b.pixels[static_cast<std::size_t>(y) * b.width], b.width,
                  &n.pixels[static_cast<std::size_t>(y) * w]);
    b = std::move(n);
  };
  grow(image_);
  grow(screen_);
  markDirty(0, 0, width_, height_);
}

void Canvas::setDrawMode(int mode) {
  if (mode < 1 || mode > 16) vb::Raise(vb::ErrInvalidProperty);
  drawMode_ = mode;
}

void Canvas::setDrawWidth(int width) {
  if (width < 1 || width > 32767) vb::Raise(vb::ErrInvalidProperty);
  drawWidth_ = width;
}

void Canvas::setDrawStyle(int style) {
  if (style < 0 || style > 6) vb::Raise(vb::ErrInvalidProperty);
  drawStyle_ = style;
}

void Canvas::setFillStyle(int style) {
  if (style < 0 || style > 7) vb::Raise(vb::ErrInvalidProperty);
  fillStyle_ = style;
}

void Canvas::setBackColor(Color c) {
  backColor_ = c & 0xffffff;
  // A new background erases everything drawn, the persistent image too,
  // whatever the switch: a plain cls() with the switch off would show the
  // old persistent image in the old colour again.
  fillWithBackground(image_);
  if (!autoRedraw_) screen_ = image_;
  markDirty(0, 0, width_, height_);
}

void Canvas::setAutoRedraw(bool on) {
  if (on == autoRedraw_) return;
  if (!on) screen_ = image_;
  autoRedraw_ = on;
  markDirty(0, 0, width_, height_);
}

void Canvas::fillWithBackground(Bitmap& b) {
  std::fill(b.pixels.begin(), b.pixels.end(), ToPixel(backColor_));
  if (!hasPicture_) return;
  int w = std::min(b.width, picture_.width), h = std::min(b.height, picture_.height);
  for (int y = 0; y < h; ++y)
    std::copy_n(&picture_.pixels[static_cast<std::size_t>(y) * picture_.width], w,
                &b.pixels[static_cast<std::size_t>(y) * b.width]);
}

void Canvas::cls() {
  if (autoRedraw_) {
    fillWithBackground(image_);
  } else {
    // What was kept while the persistent image was on stays.
    screen_ = image_;
  }
  markDirty(0, 0, width_, height_);
}

void Canvas::setPicture(const Bitmap& picture) {
  picture_ = picture;
  hasPicture_ = true;
  fillWithBackground(image_);
  if (!autoRedraw_) screen_ = image_;
  markDirty(0, 0, width_, height_);
}

void Canvas::clearPicture() {
  hasPicture_ = false;
  picture_ = Bitmap();
}

void Canvas::markDirty(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_);
  y1 = std::min(y1, height_);
  if (x1 <= x0 || y1 <= y0) return;
  if (!isDirty_) {
    dirty_ = {x0, y0, x1, y1};
    isDirty_ = true;
    if (onDirty) onDirty();
    return;
  }
  dirty_.left = std::min(dirty_.left, x0);
  dirty_.top = std::min(dirty_.top, y0);
  dirty_.right = std::max(dirty_.right, x1);
  dirty_.bottom = std::max(dirty_.bottom, y1);
}

PixelRect Canvas::takeDirty() {
  PixelRect r = isDirty_ ? dirty_ : PixelRect{};
  isDirty_ = false;
  return r;
}

}  // namespace platform
