/*
 * Checks the conversions between the program's own conventions and Qt's, for captions, mouse
 * codes, colours and the decimal separator, by calling each with fixed values and no window.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/qt/QtBridge.h"
#include "platform/qt/QtServices.h"

namespace cyclo_test {
namespace {

using namespace platform::qt;

TEST(AccessKeyText, UnderlinesTheKeyAndShowsOtherCharactersAsTheyAre) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  // A doubled ampersand gives one literal one, and a trailing one has no key to mark and stays
  // visible. Only the first marked key is underlined; a later marker is dropped.
  for (Case c : {Case{"Ra&dius:", "Ra<u>d</u>ius:"}, Case{"&Amplitude:", "<u>A</u>mplitude:"},
                 Case{"Fish && Chips", "Fish &amp; Chips"}, Case{"X <-> Y", "X &lt;-&gt; Y"},
                 Case{"end&", "end&amp;"}, Case{"&a&b", "<u>a</u>b"}, Case{"", ""},
                 Case{"\xc2\xa4", "\xc2\xa4"}}) {
    EXPECT_EQ(AccessKeyRichText(c.caption).toStdString(), c.shown) << c.caption;
  }
}

TEST(MouseCodes, ButtonsAndShiftStateAsTheHandlersNumberThem) {
  EXPECT_EQ(ButtonCode(Qt::LeftButton), 1);
  EXPECT_EQ(ButtonCode(Qt::RightButton), 2);
  EXPECT_EQ(ButtonCode(Qt::MiddleButton), 4);
  EXPECT_EQ(ButtonCode(Qt::BackButton), 0);
  // Held buttons add up as bits: left 1 plus middle 4.
  EXPECT_EQ(ButtonMask(Qt::LeftButton | Qt::MiddleButton), 5);
  EXPECT_EQ(ShiftCode(Qt::ShiftModifier), 1);
  EXPECT_EQ(ShiftCode(Qt::ControlModifier | Qt::AltModifier), 6);
  // Keypad has no bit of its own, so the sum stays 1 + 6.
  EXPECT_EQ(ShiftCode(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 7);
}

TEST(Colours, ProgramColourToQt) {
  EXPECT_EQ(ToQColor(0x0000ff), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0x00ff00), QColor(0, 255, 0));
  // Red sits in the lowest byte, here 0x56, and blue in the highest.
  EXPECT_EQ(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST(UserLocale, DecimalSeparatorComesFromTheLocale) {
  EXPECT_EQ(UserDecimalSeparator(QLocale(QLocale::German, QLocale::Germany)), ',');
  EXPECT_EQ(UserDecimalSeparator(QLocale(QLocale::Danish, QLocale::Denmark)), ',');
  EXPECT_EQ(UserDecimalSeparator(QLocale::c()), '.');
  EXPECT_EQ(UserDecimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
}

}  // namespace
}  // namespace cyclo_test
