/*
 * Drives the twisting effect dialog through its controls and checks what it shows, previews and
 * stores in the global TwistSettings. The fixture opens the main windows over fixed settings, and
 * its yield hook notes the effect and the dialog's visibility whenever the curve engine yields. A
 * recording view stands behind each form. Closing the dialog only queues its destruction, so tests
 * call runPosted() to see it go and must not use the dialog's reference after that. TearDown
 * closes a dialog left open before the windows and services go.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "ScriptedServices.h"
#include "TestWindows.h"
#include "app/Module1.h"
#include "drawing_window/FrmEffect.h"
#include "panel/PenLists.h"
#include "platform/NumberText.h"

using namespace Module1;

namespace {

// Stands in for the window on the screen, to see what the dialog asks of it
// and when it goes.
struct RecordingView : platform::FormView {
  int shows = 0, hides = 0, fronts = 0;
  // Can be read after the form is gone, since the view belongs to the services and not to the
  // form.
  bool destroyed = false;
  void modelChanged() override {}
  void showForm() override { ++shows; }
  void hideForm() override { ++hides; }
  void closeForm() override {}
  void bringToFront() override { ++fronts; }
  void setMousePointer(int) override {}
  void formDestroyed() override { destroyed = true; }
};

class DialogServices : public ScriptedServices {
 public:
  void attach(platform::Form& form) override {
    views.emplace_back();
    form.view = &views.back();
  }
  // Forms keep a plain pointer to their element. A deque leaves existing elements in place when
  // one is added at the end, where a growing vector would move them and break the earlier forms'
  // pointers.
  std::deque<RecordingView> views;
};

// Yields inside a run of the curve engine, as opposed to those of the
// parameter boxes' Change handlers.
bool InCurveRun() { return CurveEngine.CurveLoopBusy; }

// Entries are found by their code, as a list position need not equal it. A code that no entry has
// leaves the selection as it was.
void SelectCode(platform::ComboBox& list, long code) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.itemData(i) == code) list.setListIndex(i);
}

// What the figure set-up saw while it drew a preview.
struct PreviewSeen {
  Integer effect;
  bool previewActive;
  bool dialogVisible;
};

// The order is that of the dialog's numberBoxes(): the centre, then X and Y of factors 1 to 5.
// Tests use one index for both, so the two orders must stay equal. The effect is not included.
std::array<Single, 12> Fields(const TwistSettingsRecord& t) {
  return {t.TwistCentreX, t.TwistCentreY, t.TwistXFac1, t.TwistYFac1, t.TwistXFac2, t.TwistYFac2,
          t.TwistXFac3,   t.TwistYFac3,   t.TwistXFac4, t.TwistYFac4, t.TwistXFac5, t.TwistYFac5};
}

// Compares without a tolerance, because settings that were not to be stored must be unchanged to
// the last bit.
void ExpectSameSettings(const TwistSettingsRecord& a, const TwistSettingsRecord& b) {
  EXPECT_EQ(a.TwistEffect, b.TwistEffect);
  EXPECT_EQ(Fields(a), Fields(b));
}

class TwistDialogTest : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    OpenWindows();
    // OpenWindows does not run the panel's load, so the pen lists are filled and given a selection
    // here.
    FillPenList(panel->lstPenMode, PenModeEntries);
    FillPenList(panel->lstPenstyle, PenStyleEntries);
    FillPenList(panel->lstPattern, PatternEntries);
    SelectCode(panel->lstPenMode, 13);  // Copy Pen
    SelectCode(panel->lstPenstyle, -1);  // Dot
    SelectCode(panel->lstPattern, 1);    // Transparent
    TwistSettingsRecord& t = TwistSettings;
    t.TwistEffect = 0;
    t.TwistCentreX = t.TwistCentreY = 1.0f;
    t.TwistXFac1 = t.TwistYFac1 = 2.0f;
    t.TwistXFac2 = t.TwistYFac2 = 0.5f;
    t.TwistXFac3 = t.TwistYFac3 = t.TwistXFac4 = t.TwistYFac4 = t.TwistXFac5 = t.TwistYFac5 = 1.0f;
    PreviewSettings.PreviewRadius = 0.12f;
    PreviewSettings.PreviewStepSize = 7003;
    PreviewSettings.PreviewTimes = 2;
    DrawingLayout.DrawOffsetX = DrawingLayout.DrawOffsetY = 250;
    DrawingLayout.DrawPartX = DrawingLayout.DrawPartY = 1.0f;
    services.onYield = [this] {
      if (!InCurveRun()) return;
      // The preview of the dialog's own load runs before it is shown, so Current() may be null or
      // the dialog still invisible at this point.
      FrmEffect* open = FrmEffect::Current();
      seen.push_back({TwistSettings.TwistEffect, DrawingRunState.PreviewActive,
                      open != nullptr && open->visible()});
    };
  }
  void TearDown() override {
    vb::SetDecimalSeparator('.');
    // Some tests install hooks that refer to their locals, which are gone by now. The hook is
    // removed first so that closing the dialog cannot run it.
    services.onYield = nullptr;
    if (FrmEffect* open = FrmEffect::Current()) open->onClose();
    services.runPosted();
    // The services are a member and the windows a base, so without this call the services would be
    // destroyed first, while the windows still pointed at views they own.
    CloseWindows();
  }

  FrmEffect& Open() {
    FrmEffect::ShowModeless();
    EXPECT_NE(FrmEffect::Current(), nullptr);
    // The reference holds until the dialog has been closed and runPosted() has run.
    return *FrmEffect::Current();
  }
  // The cast holds because DialogServices gives every form a RecordingView. Tests fetch the view
  // before closing the dialog, since afterwards the form can no longer be asked for it.
  RecordingView& ViewOf(FrmEffect& d) { return *static_cast<RecordingView*>(d.view); }

  // Every yield of the previews since the last call saw this effect.
  void ExpectPreviewsWith(Integer effect) {
    ASSERT_FALSE(seen.empty()) << "no preview was drawn";
    for (const PreviewSeen& s : seen) {
      EXPECT_EQ(s.effect, effect);
      EXPECT_TRUE(s.previewActive);
    }
    // Emptied so that the next call judges only previews drawn from here on.
    seen.clear();
  }

  DialogServices services;
  std::vector<PreviewSeen> seen;
};

TEST_F(TwistDialogTest, TheInsideHoldsEveryControlWhateverBorderTheWindowSystemDraws) {
  FrmEffect& d = Open();
  // A window system with a thick border and a tall caption.
  d.setFrameSize(90, 600);
  // The inside keeps its size whatever the frame takes. The buttons reach furthest right, 2880 +
  // 735 = 3615 of 3705, and the last row of boxes furthest down, 2340 + 285 = 2625 of 2670.
  EXPECT_EQ(d.scaleWidth(), 3705);
  EXPECT_EQ(d.scaleHeight(), 2670);
  for (const platform::Control* c : d.controls()) {
    EXPECT_LE(c->left() + c->width(), d.scaleWidth()) << c->name();
    EXPECT_LE(c->top() + c->height(), d.scaleHeight()) << c->name();
  }
}

TEST_F(TwistDialogTest, WindowAndControls) {
  FrmEffect& d = Open();
  EXPECT_EQ(d.caption(), "Twisting effect");
  EXPECT_TRUE(d.fixedBorder);
  EXPECT_EQ(d.left(), 500);
  EXPECT_EQ(d.top(), 500);
  EXPECT_EQ(d.width(), 3705);
  EXPECT_EQ(d.height(), 2670);
  EXPECT_EQ(d.defaultButton(), &d.cmdOK);
  EXPECT_EQ(d.cancelButton(), &d.cmdCancel);
  EXPECT_TRUE(d.visible());

  struct Place {
    const char* name;
    double left, top, width, height;
    const char* caption;
  } places[] = {
      {"Label1", 120, 180, 615, 255, "&Effect:"},   {"cboEffect", 660, 120, 2115, 315, ""},
      {"Label2", 120, 600, 615, 195, "X ="},        {"txtX", 660, 540, 675, 285, ""},
      {"Label3", 1560, 600, 615, 195, "Y ="},       {"txtY", 2100, 540, 675, 285, ""},
      {"Label4", 120, 960, 615, 195, "XFac1"},      {"txtPX1", 660, 900, 675, 285, ""},
      {"Label5", 1560, 960, 615, 195, "YFac1"},     {"txtPY1", 2100, 900, 675, 285, ""},
      {"Label6", 120, 1320, 615, 195, "XFac2"},     {"txtPX2", 660, 1260, 675, 285, ""},
      {"Label7", 1560, 1320, 615, 195, "YFac2"},    {"txtPY2", 2100, 1260, 675, 285, ""},
      {"Label8", 120, 1680, 615, 195, "XFac3"},     {"txtPX3", 660, 1620, 675, 285, ""},
      {"Label9", 1560, 1680, 615, 195, "YFac3"},    {"txtPY3", 2100, 1620, 675, 285, ""},
      {"Label11", 120, 2040, 615, 195, "XFac4"},    {"txtPX4", 660, 1980, 675, 285, ""},
      {"Label10", 1560, 2040, 615, 195, "YFac4"},   {"txtPY4", 2100, 1980, 675, 285, ""},
      {"Label12", 120, 2400, 615, 195, "XFac5"},    {"txtPX5", 660, 2340, 675, 285, ""},
      {"Label13", 1560, 2400, 615, 195, "YFac5"},   {"txtPY5", 2100, 2340, 675, 285, ""},
      {"cmdOK", 2880, 120, 735, 315, "OK"},         {"cmdCancel", 2880, 540, 735, 315, "Cancel"},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    platform::Control* c = d.find(p.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->left(), p.left);
    EXPECT_EQ(c->top(), p.top);
    EXPECT_EQ(c->width(), p.width);
    EXPECT_EQ(c->height(), p.height);
    EXPECT_EQ(c->caption(), p.caption);
  }
  // The loop finds only controls that are missing or misplaced; the count also catches one that
  // the table does not list.
  EXPECT_EQ(d.controls().size(), std::size(places));

  ASSERT_EQ(d.cboEffect.listCount(), 31);
  EXPECT_EQ(d.cboEffect.list(0), "No effect");
  // Entry i is effect i, with "No effect" at 0, which lets the list index serve directly as the
  // stored effect number.
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(d.cboEffect.list(i), "Effect " + std::to_string(i));
}

TEST_F(TwistDialogTest, LoadShowsTheStoredSettingsAndDrawsOnePreviewFirst) {
  TwistSettingsRecord& t = TwistSettings;
  t.TwistCentreX = 0.7f;  // shows 0.69: two decimals, rounded down
  // Down means towards minus infinity and not towards zero: -12.3 hundredths become -13. The 0.7
  // above loses a hundredth because the nearest Single lies just below 0.7.
  t.TwistCentreY = -0.123f;
  t.TwistYFac1 = 3;
  t.TwistYFac2 = 0.25f;
  t.TwistYFac3 = 1.5f;
  t.TwistYFac4 = -1;
  // Factors are not cut to two decimals as the centre is, so this small value keeps its digit and
  // shows in exponent form.
  t.TwistYFac5 = 1e-5f;
  FrmEffect& d = Open();
  ASSERT_FALSE(seen.empty());
  for (const PreviewSeen& s : seen) EXPECT_FALSE(s.dialogVisible);
  ExpectPreviewsWith(0);

  EXPECT_EQ(d.cboEffect.listIndex(), 0);
  EXPECT_EQ(d.cboEffect.text(), "No effect");
  const std::vector<std::string> texts = {"0.69", "-0.13", "2", "3", "0.5", "0.25",
                                          "1",    "1.5",   "1", "-1", "1", "1E-05"};
  const auto boxes = d.numberBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i]->text(), texts[i]) << boxes[i]->name();
    // The stored effect is 0, for which the boxes are filled but disabled.
    EXPECT_FALSE(boxes[i]->enabled()) << boxes[i]->name();
  }
}

TEST_F(TwistDialogTest, LoadWithAnEffectEnablesTheBoxes) {
  TwistSettings.TwistEffect = 7;
  FrmEffect& d = Open();
  ExpectPreviewsWith(7);
  EXPECT_EQ(d.cboEffect.listIndex(), 7);
  for (auto* box : d.numberBoxes()) EXPECT_TRUE(box->enabled()) << box->name();
}

TEST_F(TwistDialogTest, EffectListPreviewsWithoutStoring) {
  TwistSettings.TwistEffect = 3;
  FrmEffect& d = Open();
  // Drops the preview drawn by the load, which saw effect 3.
  seen.clear();
  // The dialog asks for the preview directly, also when the live preview
  // is off and the panel's amplitude leaves no figure.
  PreviewSettings.PreviewRadius = 0;
  panel->txtAmplitudeX.setText("0");

  d.cboEffect.setListIndex(5);
  ExpectPreviewsWith(5);
  // The hook read 5 from this same record during the drawing, so the handler puts the chosen
  // effect there for the preview only and sets the stored one back afterwards.
  EXPECT_EQ(TwistSettings.TwistEffect, 3);
  for (auto* box : d.numberBoxes()) EXPECT_TRUE(box->enabled());

  d.cboEffect.setListIndex(0);
  ExpectPreviewsWith(0);
  EXPECT_EQ(TwistSettings.TwistEffect, 3);
  for (auto* box : d.numberBoxes()) EXPECT_FALSE(box->enabled());

  // Typing a name selects its entry as a click does.
  d.cboEffect.setText("Effect 12");
  ExpectPreviewsWith(12);
  EXPECT_EQ(d.cboEffect.listIndex(), 12);

  d.cmdCancel.click();
  EXPECT_EQ(TwistSettings.TwistEffect, 3);
}

TEST_F(TwistDialogTest, OkStoresEveryBox) {
  FrmEffect& d = Open();
  RecordingView& view = ViewOf(d);
  d.cboEffect.setListIndex(12);
  seen.clear();
  struct Case {
    const char* text;
    Single stored;
  } cases[12] = {
      {"", 1},         {"   ", 1},       {"0", 0},    {"1,5", 1.5f},  {"2,5,3", 2.5f}, {"abc", 0},
      {"-0.25", -0.25f}, {" 3 ", 3},    {"1e2", 100}, {".5", 0.5f}, {"-4,75", -4.75f}, {"7x", 7},
  };
  // Case i goes into box i, so the two blank texts fall on the centre, whose fields hold 1 before
  // OK as well. A comma counts as a decimal point and reading ends where the number does: "2,5,3"
  // gives 2.5, "7x" gives 7, and "abc" gives 0.
  const auto boxes = d.numberBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(cases[i].text);

  d.cmdOK.click();
  EXPECT_EQ(TwistSettings.TwistEffect, 12);
  const auto stored = Fields(TwistSettings);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(stored[i], cases[i].stored) << boxes[i]->name() << " \"" << cases[i].text << "\"";
    EXPECT_EQ(boxes[i]->text(), cases[i].text);  // the boxes keep their texts
  }
  ExpectPreviewsWith(12);

  // Closed at once, destroyed once the handler is done.
  EXPECT_EQ(FrmEffect::Current(), nullptr);
  // The dialog may still be asked here, because its destruction is only queued until runPosted().
  EXPECT_FALSE(d.visible());
  EXPECT_FALSE(view.destroyed);
  services.runPosted();
  EXPECT_TRUE(view.destroyed);
}

TEST_F(TwistDialogTest, OkReadsDisabledBoxesAndTypedEffects) {
  FrmEffect& d = Open();
  ASSERT_FALSE(d.txtPX2.enabled());
  // Without an effect the boxes are disabled for the user, but OK reads them all the same, so the
  // 9 is stored along with effect 0.
  d.txtPX2.setText("9");
  d.cmdOK.click();
  EXPECT_EQ(TwistSettings.TwistEffect, 0);
  EXPECT_EQ(TwistSettings.TwistXFac2, 9);
  services.runPosted();

  // Text that names no entry leaves no selection: OK stores -1.
  TwistSettings.TwistEffect = 4;
  FrmEffect& again = Open();
  again.cboEffect.setText("Effect 99");
  EXPECT_EQ(again.cboEffect.listIndex(), -1);
  again.cmdOK.click();
  // The list index is stored as it stands, including the -1 that means no selection.
  EXPECT_EQ(TwistSettings.TwistEffect, -1);
}

TEST_F(TwistDialogTest, XLabelClickZeroesTheCentreBoxes) {
  FrmEffect& d = Open();
  seen.clear();
  // Label2 is the "X =" caption, yet a click on it sets both centre boxes, Y included.
  d.Label2.onClick();
  EXPECT_EQ(d.txtX.text(), "0");
  EXPECT_EQ(d.txtY.text(), "0");
  EXPECT_TRUE(seen.empty());  // no preview
  // Only the texts have changed so far; the record keeps its 1 until OK.
  EXPECT_EQ(TwistSettings.TwistCentreX, 1.0f);
  d.cmdOK.click();
  EXPECT_EQ(TwistSettings.TwistCentreX, 0.0f);
  EXPECT_EQ(TwistSettings.TwistCentreY, 0.0f);
}

TEST_F(TwistDialogTest, CancelAndCloseStoreNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    TwistSettings.TwistEffect = 2;
    TwistSettings.TwistCentreX = 0.25f;  // as an opening double-click left it
    // A copy of the whole record, so that a change to any field shows, not just to the two set
    // above.
    const TwistSettingsRecord before = TwistSettings;
    FrmEffect& d = Open();
    RecordingView& view = ViewOf(d);
    d.cboEffect.setListIndex(9);
    for (auto* box : d.numberBoxes()) box->setText("5");
    seen.clear();
    if (closeBox)
      d.onClose();
    else
      d.cmdCancel.click();
    ExpectSameSettings(TwistSettings, before);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(FrmEffect::Current(), nullptr);
    EXPECT_FALSE(d.visible());
    services.runPosted();
    EXPECT_TRUE(view.destroyed);
  }
}

TEST_F(TwistDialogTest, CentreShowsTwoDecimalsRoundedDownAndOkStoresThem) {
  TwistSettings.TwistCentreX = 0.7f;
  TwistSettings.TwistCentreY = -0.123f;
  FrmEffect& d = Open();
  EXPECT_EQ(d.txtX.text(), "0.69");
  EXPECT_EQ(d.txtY.text(), "-0.13");
  d.cmdOK.click();
  // OK reads the text back and not the value behind it, so the 0.7 from before the opening is now
  // 0.69 in the record, even though nobody typed anything.
  EXPECT_EQ(TwistSettings.TwistCentreX, 0.69f);
  EXPECT_EQ(TwistSettings.TwistCentreY, -0.13f);
}

TEST_F(TwistDialogTest, DecimalCommaSurvivesOk) {
  vb::SetDecimalSeparator(',');
  // The values used here are exact in binary and fit in two decimals, so going to text and back
  // must give the very same Singles.
  TwistSettings.TwistCentreX = 0.25f;
  TwistSettings.TwistYFac3 = -1.75f;
  FrmEffect& d = Open();
  EXPECT_EQ(d.txtX.text(), "0,25");
  EXPECT_EQ(d.txtPX2.text(), "0,5");
  EXPECT_EQ(d.txtPY3.text(), "-1,75");
  const TwistSettingsRecord before = TwistSettings;
  d.cmdOK.click();
  ExpectSameSettings(TwistSettings, before);
}

TEST_F(TwistDialogTest, NumberBeyondASingleStoresNothingAndKeepsTheDialog) {
  // A Single ends near 3.4e38, so 1e39 is too large for it in either sign, and 1e400 is too large
  // even for a Double.
  for (const char* text : {"1e39", "-1e39", "1e400"}) {
    SCOPED_TRACE(text);
    services.messages.clear();
    const TwistSettingsRecord before = TwistSettings;
    FrmEffect& d = Open();
    d.cboEffect.setListIndex(6);
    d.txtPY3.setText(text);
    seen.clear();
    d.cmdOK.click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Error: Overflow");
    // Effect 6 was selected before OK. If anything were stored ahead of the failing box, the
    // record would show 6 here instead of 0.
    ExpectSameSettings(TwistSettings, before);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(FrmEffect::Current(), &d);
    EXPECT_TRUE(d.visible());
    // The dialog stays usable after the message: a corrected text and a second OK store
    // everything, including the effect chosen before the failure.
    d.txtPY3.setText("4");
    d.cmdOK.click();
    EXPECT_EQ(TwistSettings.TwistYFac3, 4);
    EXPECT_EQ(TwistSettings.TwistEffect, 6);
    services.runPosted();
    // Puts effect 0 and factor 1 back, so each text starts from the same settings.
    TwistSettings = before;
  }
}

TEST_F(TwistDialogTest, CancelDuringTheListPreviewWaitsForTheHandler) {
  FrmEffect& d = Open();
  RecordingView& view = ViewOf(d);
  bool pressed = false;
  services.onYield = [&] {
    // Acts on the first yield inside a curve run only, since the later yields of the same preview
    // would press Cancel again.
    if (pressed || !InCurveRun()) return;
    pressed = true;
    d.cmdCancel.click();
    services.runPosted();  // the event loop runs on inside the preview
    EXPECT_FALSE(view.destroyed);
  };
  d.cboEffect.setListIndex(8);
  EXPECT_TRUE(pressed);
  // The preview had put 8 into the record, and it was taken back although the dialog was closed
  // halfway through.
  EXPECT_EQ(TwistSettings.TwistEffect, 0);
  EXPECT_EQ(FrmEffect::Current(), nullptr);
  // The queue was already run once inside the preview, but the list's handler was still at work in
  // the dialog then. Destruction had to wait for a run of the queue after that handler returned.
  EXPECT_FALSE(view.destroyed);
  services.runPosted();
  EXPECT_TRUE(view.destroyed);
}

TEST_F(TwistDialogTest, OkDuringTheListPreviewKeepsWhatItStored) {
  FrmEffect& d = Open();
  RecordingView& view = ViewOf(d);
  bool pressed = false;
  services.onYield = [&] {
    if (pressed || !InCurveRun()) return;
    pressed = true;
    d.txtPX1.setText("3");
    d.cmdOK.click();
  };
  d.cboEffect.setListIndex(8);
  EXPECT_TRUE(pressed);
  // OK stored 8 while the outer list handler was still drawing. When that handler ends it must not
  // put back the 0 it found at its start, or the stored effect would be lost.
  EXPECT_EQ(TwistSettings.TwistEffect, 8);
  EXPECT_EQ(TwistSettings.TwistXFac1, 3);
  EXPECT_EQ(FrmEffect::Current(), nullptr);
  services.runPosted();
  EXPECT_TRUE(view.destroyed);
}

TEST_F(TwistDialogTest, EachOpeningReadsTheSettingsAfresh) {
  FrmEffect& first = Open();
  RecordingView& firstView = ViewOf(first);
  first.txtX.setText("0.5");
  first.cmdCancel.click();
  services.runPosted();
  ASSERT_TRUE(firstView.destroyed);

  TwistSettings.TwistCentreX = -0.5f;
  seen.clear();
  FrmEffect& second = Open();
  // Neither the 0.5 typed into the cancelled dialog nor its controls carry over; the new one shows
  // what the record holds now.
  EXPECT_EQ(second.txtX.text(), "-0.5");
  ExpectPreviewsWith(0);

  // Showing it again only brings it to the front.
  RecordingView& view = ViewOf(second);
  // Counted as a difference, so calls made while opening do not matter.
  const int fronts = view.fronts;
  second.txtX.setText("0.1");
  FrmEffect::ShowModeless();
  EXPECT_EQ(FrmEffect::Current(), &second);
  EXPECT_EQ(second.txtX.text(), "0.1");
  EXPECT_EQ(view.fronts, fronts + 1);
  // A second load would have drawn a preview and replaced the typed 0.1, so the empty list
  // confirms that the open dialog was reused as it stood.
  EXPECT_TRUE(seen.empty());
}

}  // namespace
