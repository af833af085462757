// The panel as designed, before its load runs.
#include "PanelTestSupport.h"

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using paneltest::PanelFixture;

namespace {

// Looks at the panel just as PanelFixture creates it. No test here calls Load, so the expected
// values are the design ones and may differ from what a started program shows.
class PanelLayout : public PanelFixture {
 protected:
  // Finds a control by name at run time, so the tables can hold plain strings. A name the panel
  // lacks throws and fails the test with that name, where a null pointer would crash it.
  platform::Control& Get(const std::string& name) {
    platform::Control* c = panel->find(name);
    if (!c) throw std::runtime_error("no control " + name);
    return *c;
  }
};

TEST_F(PanelLayout, PlacesTheCommandsListsAndCaptions) {
  // Places and sizes are in twips, 15 to a pixel, so the usual button of 855 by 315 is 57 by 21
  // pixels.
  struct {
    const char* name;
    const char* caption;
    double left, top, width, height;
  } places[] = {
      {"Command6", "&Backgnd", 2820, 4080, 855, 315},
      {"Command7", "&Color", 2820, 4500, 855, 315},
      {"cmdInk", "In&k", 2820, 4920, 855, 315},
      {"Command4", "&Save", 2820, 5400, 855, 315},
      {"Command5", "&Load", 2820, 5820, 855, 315},
      {"Command16", "&Print", 2820, 6240, 855, 315},
      {"Command3", "&Clean", 2820, 7080, 855, 315},
      {"Command8", "&Undo", 2820, 7500, 855, 315},
      {"Command9", "Preser&ve", 2820, 7920, 855, 315},
      {"Command1", "Draw", 1860, 7080, 855, 315},
      {"Command17", "Autorun", 1860, 7500, 855, 315},
      {"Command10", "&?", 1860, 7920, 375, 315},
      {"Command2", "Exit", 2280, 7920, 435, 315},
      {"lstPenMode", "", 1020, 5400, 1695, 315},
      {"lstPenstyle", "", 1020, 5820, 1695, 315},
      {"lstPattern", "", 1020, 6240, 1680, 315},
      {"Label12", "", 2580, 0, 315, 195},
      {"Label11", "", 1680, 0, 315, 315},
      {"chkSliders", "Sliders", 2820, 60, 855, 195},
      {"Check1", "Check1", 120, 7080, 195, 195},
      {"Check2", "Check2", 1460, 7080, 195, 195},
      {"Check3", "Check3", 1440, 8040, 195, 195},
      {"Check4", "Check4", 120, 8040, 195, 195},
      {"chkXMirror", "X Mirror", 2820, 420, 855, 195},
      {"chkYMirror", "Y Mirror", 2820, 780, 855, 195},
      {"chkRotate", "X <-> Y", 2820, 1140, 975, 195},
      {"chkCentreMirror", "Centre", 2820, 1500, 855, 195},
      {"chkAltPower", "Power", 2820, 1860, 855, 195},
      {"chkAltSpiral", "Spiral", 2820, 2220, 855, 195},
      {"chkPropeller", "Propeller", 2820, 2580, 915, 195},
      {"chkSqueeze", "Squeeze", 2820, 2940, 975, 195},
      {"chkRibbon", "Ribbon", 2820, 3300, 975, 195},
      {"chkFlower", "Flower", 2820, 3660, 975, 195},
      {"chkAutoClean", "Auto Clean", 2820, 6600, 795, 375},
  };
  // Lists have an empty caption in the table, so one loop can check buttons, lists and switches
  // alike.
  for (const auto& p : places) {
    platform::Control& c = Get(p.name);
    EXPECT_EQ(c.caption(), p.caption) << p.name;
    EXPECT_EQ(c.left(), p.left) << p.name;
    EXPECT_EQ(c.top(), p.top) << p.name;
    EXPECT_EQ(c.width(), p.width) << p.name;
    EXPECT_EQ(c.height(), p.height) << p.name;
  }
  // Captions at their places: left and top.
  struct {
    const char* name;
    const char* caption;
    double left, top;
  } captions[] = {
      {"Label1", "X", 1320, 60},           {"Label2", "Y", 2220, 60},
      {"Label13", "&Amplitude:", 120, 420}, {"Label14", "&Frequency:", 120, 780},
      {"Label15", "Power &1:", 120, 1140}, {"Label16", "Power &2:", 120, 1500},
      {"Label5", "&Rotation:", 120, 1860}, {"Label6", "Stretc&h:", 120, 2220},
      {"Label7", "Ra&dius:", 120, 2580},   {"Label8", "Offse&t:", 120, 2940},
      {"Label19", "Spiral fi&xed:", 120, 3300}, {"Label20", "Spiral &move:", 120, 3660},
      {"Label4", "Pen M&ode:", 120, 5460}, {"lblPenstyle", "Pen St&yle:", 120, 5880},
      {"lblPattern", "Patter&n:", 120, 6300},
  };
  // Only the corner is compared, so the size of these captions can change without failing the
  // test.
  for (const auto& p : captions) {
    platform::Control& c = Get(p.name);
    EXPECT_EQ(c.caption(), p.caption) << p.name;
    EXPECT_EQ(c.left(), p.left) << p.name;
    EXPECT_EQ(c.top(), p.top) << p.name;
  }
  // The first entry spells out std::pair so that the type of the whole list can be deduced from
  // it. No place is checked here, but the access key test still ties Label3, Label9 and Label10 to
  // the row of their entry.
  for (auto [name, caption] : {std::pair{"Label17", "Cyclo:"}, {"Label21", "Cyclo power:"},
                               {"Label18", "Combine:"}, {"Label3", "Pen Si&ze:"},
                               {"Label9", "St&ep size:"}, {"Label10", "T&imes:"}})
    EXPECT_EQ(Get(name).caption(), caption) << name;
}

TEST_F(PanelLayout, EachSliderSharesItsBoxsPlace) {
  // The first column is the common end of two names: AmplitudeX stands for the slider
  // scrAmplitudeX and the box txtAmplitudeX. The last column is the slider's value before the
  // load, which lies within its range, as 10 does in 0 to 50.
  struct {
    const char* pair;
    double left, top;
    int min, max, largeChange, design;
  } sliders[] = {
      {"AmplitudeX", 1020, 420, 0, 50, 2, 10},   {"AmplitudeY", 1920, 420, 0, 50, 2, 10},
      {"FrequencyX", 1020, 780, 2, 50, 2, 2},    {"FrequencyY", 1920, 780, 2, 50, 2, 2},
      {"PenSize", 1020, 5100, 1, 10, 1, 1},      {"Power1X", 1020, 1140, 2, 30, 2, 10},
      {"Power1Y", 1920, 1140, 2, 30, 2, 10},     {"Power2X", 1020, 1500, 2, 30, 2, 10},
      {"Power2Y", 1920, 1500, 2, 30, 2, 10},     {"RadiusX", 1020, 2580, 1, 10, 2, 10},
      {"RadiusY", 1920, 2580, 1, 10, 2, 10},     {"RotationX", 1020, 1860, 0, 10, 2, 0},
      {"RotationY", 1920, 1860, 0, 10, 2, 0},    {"OffsetX", 1020, 2940, -10, 10, 2, 0},
      {"OffsetY", 1920, 2940, -10, 10, 2, 0},    {"SpiralFixedX", 1020, 3300, 0, 10, 2, 10},
      {"SpiralFixedY", 1920, 3300, 0, 10, 2, 10}, {"SpiralMoveX", 1020, 3660, 0, 10, 2, 10},
      {"SpiralMoveY", 1920, 3660, 0, 10, 2, 10}, {"StretchX", 1020, 2220, 0, 10, 2, 0},
      {"StretchY", 1920, 2220, 0, 10, 2, 0},     {"CycloX", 1020, 4020, 0, 50, 2, 0},
      {"CycloY", 1920, 4020, 0, 50, 2, 0},       {"CycloPowerX", 1020, 4380, 2, 30, 2, 10},
      {"CycloPowerY", 1920, 4380, 2, 30, 2, 10}, {"CombineX", 1020, 4740, 0, 10, 2, 0},
      {"CombineY", 1920, 4740, 0, 10, 2, 0},
  };
  for (const auto& s : sliders) {
    // The casts are unchecked, so a name added to the table must belong to a ScrollBar under "scr"
    // and to a TextBox under "txt".
    auto& bar = static_cast<platform::ScrollBar&>(Get(std::string("scr") + s.pair));
    auto& box = static_cast<platform::TextBox&>(Get(std::string("txt") + s.pair));
    EXPECT_EQ(bar.left(), s.left) << s.pair;
    EXPECT_EQ(bar.top(), s.top) << s.pair;
    EXPECT_EQ(bar.width(), 795) << s.pair;
    EXPECT_EQ(bar.height(), 255) << s.pair;
    EXPECT_EQ(bar.min(), s.min) << s.pair;
    EXPECT_EQ(bar.max(), s.max) << s.pair;
    EXPECT_EQ(bar.smallChange(), 1) << s.pair;
    EXPECT_EQ(bar.largeChange(), s.largeChange) << s.pair;
    EXPECT_EQ(bar.value(), s.design) << s.pair;
    // Slider and box lie over each other, so the design shows the box and hides the slider.
    EXPECT_FALSE(bar.visible()) << s.pair;
    EXPECT_EQ(box.left(), bar.left()) << s.pair;
    EXPECT_EQ(box.width(), bar.width()) << s.pair;
    // The box starts 60 twips above its slider: for AmplitudeX the slider is at 420 and the box at
    // 360.
    EXPECT_EQ(box.top(), bar.top() - 60) << s.pair;
    EXPECT_TRUE(box.visible()) << s.pair;
  }
}

TEST_F(PanelLayout, NoTwoEntryControlsOverlap) {
  // Boxes, lists, buttons and switches shown in text mode. (The wider
  // switches reach past the panel's right edge by design: their captions are
  // cut there.)
  std::vector<platform::Control*> shown;
  for (platform::Control* c : panel->controls()) {
    // Leaving out hidden controls removes the sliders, which would otherwise be reported as
    // overlapping their own boxes.
    if (c->kind() == platform::Control::Kind::Label || !c->visible()) continue;
    shown.push_back(c);
  }
  // Starting j after i compares each pair once and keeps a control from being compared with
  // itself.
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const platform::Control &a = *shown[i], &b = *shown[j];
      // Two controls are apart when one ends at or before the start of the other on either axis,
      // so touching edges pass. Command10 ends at 1860 + 375 = 2235, left of Command2 at 2280,
      // which is enough although both stand on the same row.
      bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() ||
                   a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
      EXPECT_TRUE(apart) << a.name() << " and " << b.name();
    }
}

TEST_F(PanelLayout, HoldsItsDesignValuesAndRoles) {
  EXPECT_EQ(panel->caption(), "Parameters");
  EXPECT_TRUE(panel->fixedBorder);
  // The roles are compared by address: they must point at the panel's own Draw and Exit buttons,
  // not merely at buttons with equal captions.
  EXPECT_EQ(panel->defaultButton(), &panel->Command1);
  EXPECT_EQ(panel->cancelButton(), &panel->Command2);
  EXPECT_FALSE(panel->Command16.enabled());
  EXPECT_FALSE(panel->Command3.enabled());
  // The list is still enabled here. The load selects Dot, a style without an inside, and that
  // disables it.
  EXPECT_TRUE(panel->lstPattern.enabled());
  EXPECT_EQ(panel->Command2.toolTip(), "Exit Cyclotrace");
  EXPECT_EQ(panel->chkSliders.toolTip(),
            "Check this box if you prefer sliders instead of entering numbers");

  // Together with the next loop this covers the sixteen switches of the placement table: five
  // start set and eleven start clear.
  for (platform::CheckBox* b : {&panel->Check1, &panel->Check2, &panel->Check3, &panel->Check4,
                                &panel->chkAutoClean})
    EXPECT_EQ(b->value(), 1) << b->name();
  for (platform::CheckBox* b :
       {&panel->chkSliders, &panel->chkXMirror, &panel->chkYMirror, &panel->chkRotate,
        &panel->chkCentreMirror, &panel->chkAltPower, &panel->chkAltSpiral, &panel->chkPropeller,
        &panel->chkSqueeze, &panel->chkRibbon, &panel->chkFlower})
    EXPECT_EQ(b->value(), 0) << b->name();

  for (platform::TextBox* b : panel->parameterBoxes()) EXPECT_EQ(b->text(), "") << b->name();
  EXPECT_EQ(panel->txtPenSize.text(), "");
  EXPECT_EQ(panel->txtPenStyleValue.text(), "");
  // Step size and times already hold text by design, while the boxes checked just before are blank
  // until something fills them.
  EXPECT_EQ(panel->txtStepSize.text(), "100");
  EXPECT_EQ(panel->txtTimes.text(), "1");

  // Colours keep red in the lowest byte, so 0x00ffff is full red and green without blue.
  EXPECT_EQ(panel->Label12.foreColor(), 0x00ffffu) << "the marker is yellow";
  EXPECT_EQ(panel->Label12.alignment, platform::Label::AlignCenter);
  EXPECT_TRUE(panel->Label12.transparentBack);
  EXPECT_EQ(panel->Label1.foreColor(), 0xffffffu);
}

// The letter after a caption's "&", or 0 when it has none.
char AccessKey(const std::string& caption) {
  // Writing the bound as i + 1 keeps the look-ahead inside the text. An empty caption never enters
  // the loop, whereas size() - 1 would wrap to a huge number, and a lone "&" at the end gives no
  // key.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // Upper case lets letters of either case meet under one key: "&Color" gives C, "In&k" gives K,
    // and "&?" stays a question mark.
    if (caption[i + 1] != '&') return static_cast<char>(std::toupper(caption[i + 1]));
    // A doubled "&" is a literal ampersand, so its second half is stepped over. "A&&B&c" gives C;
    // without this step the second "&" would be taken as a marker and give B.
    ++i;
  }
  return 0;
}

// One pass files each control that has a key under its letter and, for labels, also checks where
// the key leads. Shared letters can be judged only after the pass, when the owners are complete.
TEST_F(PanelLayout, EveryCaptionsAccessKeyLeadsToTheFirstEntryOfItsRow) {
  std::map<char, std::vector<std::string>> owners;
  for (platform::Control* c : panel->controls()) {
    const char key = AccessKey(c->caption());
    if (key) owners[key].push_back(c->name());
    // Only a label hands its key on to another control, and the cast below is valid for labels
    // alone.
    if (c->kind() != platform::Control::Kind::Label) continue;
    const auto& targets = static_cast<platform::Label*>(c)->accessKeyTargets;
    if (!key) {
      EXPECT_TRUE(targets.empty()) << c->name();
      continue;
    }
    // This must stop the test, because front() on an empty list is undefined.
    ASSERT_FALSE(targets.empty()) << c->name();
    // The first target is the entry control nearest right of the caption on
    // its row; any further one stands in its place (a slider).
    const platform::Control* first = targets.front();
    EXPECT_TRUE(first->kind() == platform::Control::Kind::TextBox ||
                first->kind() == platform::Control::Kind::ComboBox)
        << c->name();
    // Tops within 90 twips count as one row. Label13 at 420 and the amplitude box at 360 are 60
    // apart and match, while the frequency box at 720 is 300 away.
    EXPECT_LE(std::abs(first->top() - c->top()), 90) << c->name() << " -> " << first->name();
    EXPECT_GT(first->left(), c->left()) << c->name();
    for (const platform::Control* other : panel->controls()) {
      const bool entry = other->kind() == platform::Control::Kind::TextBox ||
                         other->kind() == platform::Control::Kind::ComboBox;
      if (!entry || other == first || std::abs(other->top() - c->top()) > 90 ||
          other->left() < c->left())
        continue;
      // The comparison is strict, so on a row with an X box at 1020 and a Y box at 1920 the key
      // has to lead to X.
      EXPECT_GT(other->left(), first->left()) << c->name() << ": " << other->name();
    }
    // Only the left edge is compared, since a slider stands a little lower than the box it
    // replaces.
    for (const platform::Control* t : targets) {
      EXPECT_EQ(t->left(), first->left()) << c->name() << " -> " << t->name();
    }
  }
  // Only the Color and Clean buttons share a letter, as designed; no caption
  // shares its letter with anything.
  for (const auto& [key, names] : owners) {
    if (key == 'C') {
      // The names are in the order of controls(), so this also depends on Command3 coming before
      // Command7 there.
      EXPECT_EQ(names, (std::vector<std::string>{"Command3", "Command7"}));
      continue;
    }
    // Digits and the question mark are in the map too, so "Power &1:" and "&?" are held to the
    // same rule as letters.
    EXPECT_EQ(names.size(), 1u) << key;
  }
}

}  // namespace
