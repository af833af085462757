/*
 * Checks what a new canvas background colour wipes and what it spares: drawn points go, the
 * background picture stays.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"

namespace {

constexpr platform::Color Red = 0x0000ff, Blue = 0xff0000;

TEST(CanvasBackground, ANewBackgroundErasesThePersistentImageWhateverTheSwitch) {
  for (bool switchOn : {false, true}) {
    SCOPED_TRACE(switchOn);
    platform::Canvas c;
    c.resize(40, 30);
    c.setAutoRedraw(true);
    // At 15 twips to the pixel this is pixel (10, 10), read back below.
    c.pset(150, 150, Red);  // kept
    c.setAutoRedraw(switchOn);
    c.setBackColor(Blue);
    EXPECT_EQ(c.pixel(10, 10), Blue);
    EXPECT_EQ(c.pixel(39, 29), Blue);
    c.setAutoRedraw(true);
    EXPECT_EQ(c.pixel(10, 10), Blue) << "the kept point went too";
    EXPECT_EQ(platform::FromPixel(c.image().at(0, 0)), Blue);
  }
}

TEST(CanvasBackground, ANewBackgroundKeepsTheBackgroundPicture) {
  platform::Canvas c;
  c.resize(40, 30);
  c.setPicture(platform::Bitmap(20, 10, platform::ToPixel(Red)));
  c.setBackColor(Blue);
  // The 20 by 10 picture covers (5, 5) but not (30, 20).
  EXPECT_EQ(c.pixel(5, 5), Red);
  EXPECT_EQ(c.pixel(30, 20), Blue);
}

}  // namespace
