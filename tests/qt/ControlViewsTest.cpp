// The controls' widgets against their models: writes from code, the user's
// typing and clicks, and the window-wide Enter and Esc keys.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/Numeric.h"
#include "tests/qt/QtTestSupport.h"

namespace cyclo_test {
namespace {

using platform::Control;

// A form with the control kinds these tests need, built fresh in each test that uses it and then
// given to showWindow. Places and sizes are in units of which 15 make one pixel: the box at
// 600,300 with size 1500 by 300 becomes 40,20 and 100 by 20 on the screen. The members are
// constructed before the constructor's body runs, so the body may already move and caption them.
// PlaceVisibilityAndStateFollowTheModel expects the pixel places that follow from these numbers,
// so change both together.
struct ControlsForm : platform::Form {
  ControlsForm() : platform::Form("controls") {
    move(0, 0, 9000, 6000);
    box.move(600, 300, 1500, 300);
    check.move(600, 750, 1500, 300);
    check.setCaption("&Mirror");
    bar.move(600, 1200, 3000, 255);
    combo.move(600, 1650, 2250, 315);
    ok.move(600, 2250, 1200, 450);
    ok.setCaption("&OK");
    cancel.move(2100, 2250, 1200, 450);
    cancel.setCaption("Cancel");
    other.move(3600, 2250, 1200, 450);
    other.setCaption("Other");
    label.move(600, 3000, 1500, 300);
    label.setCaption("Ra&dius:");
    frame.move(5400, 300, 3000, 1500);
  }
  platform::TextBox box{*this, "box"};
  platform::CheckBox check{*this, "check"};
  platform::ScrollBar bar{*this, "bar"};
  platform::ComboBox combo{*this, "combo"};
  platform::CommandButton ok{*this, "ok"}, cancel{*this, "cancel"}, other{*this, "other"};
  platform::Label label{*this, "label"};
  platform::Frame frame{*this, "frame"};
};

class ControlViewTest : public QtViewTest {};

// ---------------------------------------------------------------- text box

TEST_F(ControlViewTest, TextBoxShowsEveryCodeWriteAndRunsChangeOncePerRealChange) {
  ControlsForm f;
  int changes = 0;
  f.box.onChange = [&] { ++changes; };
  f.box.setText("before the window");
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "before the window");

  // The write before the window may have run the handler too, so counting starts afresh here. The
  // first "1.5" brings the count to 1, and the equal second write has to leave it there.
  changes = 0;
  f.box.setText("1.5");
  EXPECT_EQ(edit->text(), "1.5");
  EXPECT_EQ(changes, 1);
  f.box.setText("1.5");
  EXPECT_EQ(changes, 1);

  // Hidden boxes (Sliders mode) still follow their texts.
  f.box.setVisible(false);
  EXPECT_FALSE(edit->isVisible());
  // The hidden box gets a new text, so both the line edit and the Change count have to move on,
  // from 1 to 2, although nothing is seen.
  f.box.setText("2");
  EXPECT_EQ(edit->text(), "2");
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlViewTest, TypingGoesThroughTheKeyFilterAndRunsChange) {
  ControlsForm f;
  std::vector<int> asked;
  int changes = 0;
  // The filter gets the character code by reference: what it leaves there is what gets typed, and
  // 0 swallows the key. The code is recorded before it is altered, so asked holds the ',' and the
  // 'x' as the user typed them, while the box gets '.' and nothing.
  f.box.onKeyPress = [&](int& key) {
    asked.push_back(key);
    if (key == ',') key = '.';
    if (key == 'x') key = 0;
  };
  f.box.onChange = [&] { ++changes; };
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();

  QTest::keyClicks(edit, "1,5x");
  EXPECT_EQ(f.box.text(), "1.5");
  EXPECT_EQ(edit->text(), "1.5");
  EXPECT_EQ(asked, (std::vector<int>{'1', ',', '5', 'x'}));
  EXPECT_EQ(changes, 3);  // the swallowed key changed nothing

  // Backspace is a character for the filter, and then edits as usual.
  QTest::keyClick(edit, Qt::Key_Backspace);
  // Backspace reaches the filter as code 8. The handler leaves that code alone, so the '5' goes
  // and "1.5" becomes "1.".
  EXPECT_EQ(asked.back(), 8);
  EXPECT_EQ(f.box.text(), "1.");

  // Keys without a character and Ctrl chords never reach the filter.
  asked.clear();
  // The caret stands behind "1.". Left and Home bring it to the front, Delete then removes the '1'
  // and leaves ".", and Ctrl+A selects that, so the 7 typed further down replaces it and the text
  // becomes "7".
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(f.box.text(), ".");
  QTest::keyClicks(edit, "7");
  EXPECT_EQ(asked, std::vector<int>{'7'});
  EXPECT_EQ(f.box.text(), "7");
}

TEST_F(ControlViewTest, FilterThatFailsSwallowsTheKeyAndIsReported) {
  ControlsForm f;
  // The handler leaves the code unchanged and fails only for 'q'. The failure has to count as a
  // swallowed key without stopping what follows, so "1q2" arrives as "12".
  f.box.onKeyPress = [](int& key) {
    if (key == 'q') vb::Raise(vb::ErrOverflow);
  };
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();
  QTest::keyClicks(edit, "1q2");
  EXPECT_EQ(f.box.text(), "12");
  // The size is asserted, not just expected, because the next line reads the first message and
  // must not run on an empty list.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].find("Overflow"), std::string::npos);
}

TEST_F(ControlViewTest, ChangeHandlerThatRewritesTheTextWhileTypingSettles) {
  ControlsForm f;
  int changes = 0;
  f.box.onChange = [&] {
    ++changes;
    std::string t = f.box.text();
    std::replace(t.begin(), t.end(), ',', '.');
    // This write runs Change again from inside Change. It comes to rest because the nested run
    // finds no comma left and writes back an equal text, which runs no further Change. A box that
    // reported equal writes as changes would recurse here without end.
    f.box.setText(t);
  };
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();
  QTest::keyClicks(edit, "1,5");
  EXPECT_EQ(f.box.text(), "1.5");
  EXPECT_EQ(edit->text(), "1.5");
  // "1", "1,", its rewrite "1.", "1.5".
  EXPECT_EQ(changes, 4);
}

// ---------------------------------------------------------------- chords

using platform::qt::RoleOfTextKey;
using platform::qt::TextKeyRole;

// One key press with all that the widget gets to see of it. The text has to be given as well as
// the key, since with Ctrl held it is often a control character, such as "\x03" for Ctrl+C. The
// name serves only the failure output.
struct Chord {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;  // as the X11 keyboard gives it
  std::string name;
};

// Turns a role into words, so that a failed comparison prints "typed" against "editing" instead of
// bare enumerator values. The switch has no default, which lets a compiler point out a newly added
// role; the "?" is for a value outside the enumeration.
std::string Shown(TextKeyRole r) {
  switch (r) {
    case TextKeyRole::Typed: return "typed";
    case TextKeyRole::Editing: return "editing";
    case TextKeyRole::NotForTheBox: return "not for the box";
  }
  return "?";
}

// Checks the classification by itself, without a window. A character counts as typed with no
// modifier, with Shift, on the keypad or with the group switch of AltGr. Alt or Meta takes the key
// away from the box, also when Ctrl or Shift is held with it. Ctrl gives editing only for the
// listed commands and for moving or selecting.
TEST(TextKeyRoles, OnlyPlainCharactersAreTypedAndOnlyTheOldEditingChordsEdit) {
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                              ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
                              altGr = Qt::GroupSwitchModifier, keypad = Qt::KeypadModifier;
  struct Case {
    Chord chord;
    TextKeyRole role;
  };
  // Neither key nor text settles the role alone. "\b" is typed when it comes from plain Backspace,
  // but not for the box when it comes from Ctrl+H or Ctrl+Backspace. Delete is editing although it
  // carries "\x7f". Insert does nothing alone, edits with either Ctrl or Shift, and again does
  // nothing with both. A new row needs all three values as the keyboard really sends them.
  const Case cases[] = {
      // Typed characters, also those of a national keyboard's AltGr level.
      {{Qt::Key_5, none, "5", "5"}, TextKeyRole::Typed},
      {{Qt::Key_5, keypad, "5", "keypad 5"}, TextKeyRole::Typed},
      {{Qt::Key_U, shift, "U", "Shift+U"}, TextKeyRole::Typed},
      {{Qt::Key_Backspace, none, "\b", "Backspace"}, TextKeyRole::Typed},
      {{Qt::Key_Return, none, "\r", "Return"}, TextKeyRole::Typed},
      {{Qt::Key_At, altGr, "@", "AltGr+Q (de)"}, TextKeyRole::Typed},
      {{Qt::Key_Less, altGr, "<", "AltGr+, (cz)"}, TextKeyRole::Typed},
      // Access keys, whatever character their letter has.
      {{Qt::Key_D, alt, "d", "Alt+D"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_U, alt | shift, "U", "Alt+Shift+U"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_1, alt, "1", "Alt+1"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_7, ctrl | alt, "\x1f", "Ctrl+Alt+7"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_D, Qt::MetaModifier, "d", "Meta+D"}, TextKeyRole::NotForTheBox},
      // The old box's editing commands.
      {{Qt::Key_C, ctrl, "\x03", "Ctrl+C"}, TextKeyRole::Editing},
      {{Qt::Key_Insert, ctrl, "", "Ctrl+Insert"}, TextKeyRole::Editing},
      {{Qt::Key_X, ctrl, "\x18", "Ctrl+X"}, TextKeyRole::Editing},
      {{Qt::Key_Delete, shift, "", "Shift+Delete"}, TextKeyRole::Editing},
      {{Qt::Key_V, ctrl, "\x16", "Ctrl+V"}, TextKeyRole::Editing},
      {{Qt::Key_Insert, shift, "", "Shift+Insert"}, TextKeyRole::Editing},
      {{Qt::Key_A, ctrl, "\x01", "Ctrl+A"}, TextKeyRole::Editing},
      {{Qt::Key_Z, ctrl, "\x1a", "Ctrl+Z"}, TextKeyRole::Editing},
      {{Qt::Key_Z, ctrl | shift, "\x1a", "Ctrl+Shift+Z"}, TextKeyRole::Editing},
      {{Qt::Key_Right, ctrl | shift, "", "Ctrl+Shift+Right"}, TextKeyRole::Editing},
      {{Qt::Key_Home, shift, "", "Shift+Home"}, TextKeyRole::Editing},
      {{Qt::Key_Delete, none, "\x7f", "Delete"}, TextKeyRole::Editing},
      {{Qt::Key_End, keypad, "", "keypad End"}, TextKeyRole::Editing},
      // The line-editing chords of Unix desktops and the Sun editing keys.
      {{Qt::Key_U, ctrl, "\x15", "Ctrl+U"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_K, ctrl, "\x0b", "Ctrl+K"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_W, ctrl, "\x17", "Ctrl+W"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_D, ctrl, "\x04", "Ctrl+D"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_H, ctrl, "\b", "Ctrl+H"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_Backspace, ctrl, "\b", "Ctrl+Backspace"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_Delete, ctrl, "", "Ctrl+Delete"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_Insert, ctrl | shift, "", "Ctrl+Shift+Insert"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_V, ctrl | shift, "\x16", "Ctrl+Shift+V"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_F18, none, "", "F18"}, TextKeyRole::NotForTheBox},
      {{Qt::Key_Insert, none, "", "Insert"}, TextKeyRole::NotForTheBox},
  };
  for (const Case& c : cases) {
    // The bytes are read as Latin-1, which turns each byte into the character of the same number,
    // so "\x1f" arrives as character 31 and not as part of a longer sequence.
    EXPECT_EQ(Shown(RoleOfTextKey(c.chord.key, c.chord.modifiers, QString::fromLatin1(c.chord.text))),
              Shown(c.role))
        << c.chord.name;
  }
}

// Sends a press and a release straight to the widget with the chord's own text. QTest::keyClick
// would work out a text from the key itself, and the control characters given in the chord would
// not be sure to arrive.
void Press(QWidget* w, const Chord& c) {
  QTest::sendKeyEvent(QTest::Press, w, c.key, QString::fromLatin1(c.text), c.modifiers);
  QTest::sendKeyEvent(QTest::Release, w, c.key, QString::fromLatin1(c.text), c.modifiers);
}

// Chords that a plain line edit turns into editing on this platform (under
// X11 the Unix line-editing bindings too) leave a box's text as it was.
TEST_F(ControlViewTest, ChordsThatTheOldBoxDidNotKnowLeaveTheTextAlone) {
  ControlsForm f;
  std::vector<int> asked;
  int changes = 0;
  f.box.onKeyPress = [&](int& key) { asked.push_back(key); };
  f.box.onChange = [&] { ++changes; };
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  // An ordinary line edit in the same window, for comparison with the box. It lives on the stack
  // although it has a parent, so it must be destroyed before that window, which would otherwise
  // delete it. As a local of the test body it is.
  QLineEdit plain(widgetOf(f.box)->window());
  plain.setGeometry(300, 300, 100, 20);
  plain.show();

  const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                              alt = Qt::AltModifier;
  const Chord chords[] = {
      {Qt::Key_D, alt, "d", "Alt+D"},
      {Qt::Key_U, alt | shift, "U", "Alt+Shift+U"},
      {Qt::Key_1, alt, "1", "Alt+1"},
      {Qt::Key_Backspace, alt, "\b", "Alt+Backspace"},
      {Qt::Key_7, ctrl | alt, "7", "Ctrl+Alt+7"},
      {Qt::Key_D, Qt::MetaModifier, "d", "Meta+D"},
      {Qt::Key_U, ctrl, "\x15", "Ctrl+U"},
      {Qt::Key_K, ctrl, "\x0b", "Ctrl+K"},
      {Qt::Key_W, ctrl, "\x17", "Ctrl+W"},
      {Qt::Key_D, ctrl, "\x04", "Ctrl+D"},
      {Qt::Key_Backspace, ctrl, "\b", "Ctrl+Backspace"},
      {Qt::Key_Backspace, ctrl | shift, "\b", "Ctrl+Shift+Backspace"},
      {Qt::Key_Delete, ctrl, "", "Ctrl+Delete"},
      {Qt::Key_Insert, ctrl | shift, "", "Ctrl+Shift+Insert"},
      {Qt::Key_F14, Qt::NoModifier, "", "F14"},
      {Qt::Key_F18, Qt::NoModifier, "", "F18"},
  };
  // Counts the chords that do edit the plain line edit. Without this the test would also pass if
  // the key events reached nobody, since a box that gets no keys keeps its text as well.
  int plainChanged = 0;
  for (const Chord& c : chords) {
    // Sets the scene so that each kind of unwanted editing would show. "12.5" with a 3 inserted at
    // position 2 gives "123.5" with the caret behind the 3: an undo would bring back "12.5", a
    // paste would give "1239.5", and deleting to the end of the line would leave "123".
    QApplication::clipboard()->setText("9");
    plain.setText("12.5");
    plain.setFocus();
    plain.setCursorPosition(2);
    plain.insert("3");  // something to undo
    Press(&plain, c);
    if (plain.text() != "123.5") ++plainChanged;

    f.box.setText("12.5");
    edit->setFocus();
    edit->setCursorPosition(2);
    edit->insert("3");
    // The insertion above is a real change of the box's text, so the records are cleared after it.
    // What is counted from here on comes from the chord alone.
    asked.clear();
    changes = 0;
    Press(edit, c);
    EXPECT_EQ(f.box.text(), "123.5") << c.name;
    EXPECT_EQ(edit->text(), "123.5") << c.name;
    EXPECT_EQ(changes, 0) << c.name;
    EXPECT_TRUE(asked.empty()) << c.name;
  }
  // Alt chords type their letter into a plain line edit on every platform.
  EXPECT_GE(plainChanged, 4);
}

TEST_F(ControlViewTest, ClipboardAndUndoWorkFromKeysAndMenuAndEveryPasteRunsChange) {
  ControlsForm f;
  std::vector<int> asked;
  int changes = 0;
  f.box.onKeyPress = [&](int& key) { asked.push_back(key); };
  f.box.onChange = [&] { ++changes; };
  f.box.setText("1.5");
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();
  // Setting "1.5" has already counted as a change, so the count starts again at 0 and the numbers
  // below are those of the keys and the menu.
  changes = 0;
  QClipboard* clipboard = QApplication::clipboard();
  // The clipboard belongs to the whole desktop and may still hold what an earlier test put there.
  // Emptying it before each copy makes sure that the "1.5" read back comes from that copy.
  clipboard->setText("");
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;

  // Select all and copy, in both spellings.
  Press(edit, {Qt::Key_A, ctrl, "\x01", "Ctrl+A"});
  Press(edit, {Qt::Key_C, ctrl, "\x03", "Ctrl+C"});
  EXPECT_EQ(clipboard->text(), "1.5");
  clipboard->setText("");
  Press(edit, {Qt::Key_Insert, ctrl, "", "Ctrl+Insert"});
  EXPECT_EQ(clipboard->text(), "1.5");
  EXPECT_EQ(changes, 0);

  // Pastes: the key filter never sees pasted text, the Change handler does.
  Press(edit, {Qt::Key_End, Qt::NoModifier, "", "End"});
  // The End key has just dropped the selection left by Ctrl+A. With it still in place the paste
  // would replace "1.5" instead of adding to it, and the text would be "<2" and not "1.5<2".
  clipboard->setText("<2");
  Press(edit, {Qt::Key_V, ctrl, "\x16", "Ctrl+V"});
  EXPECT_EQ(f.box.text(), "1.5<2");
  EXPECT_EQ(changes, 1);
  clipboard->setText("<x");
  Press(edit, {Qt::Key_Insert, shift, "", "Shift+Insert"});
  EXPECT_EQ(f.box.text(), "1.5<2<x");
  EXPECT_EQ(changes, 2);

  // Cuts, in both spellings.
  Press(edit, {Qt::Key_Home, shift, "", "Shift+Home"});
  // After the paste the caret is at the end, so Shift+Home has selected the whole text and the cut
  // empties the box. The undo that follows brings it back, and counts as a change of its own.
  Press(edit, {Qt::Key_X, ctrl, "\x18", "Ctrl+X"});
  EXPECT_EQ(clipboard->text(), "1.5<2<x");
  EXPECT_EQ(f.box.text(), "");
  EXPECT_EQ(changes, 3);
  Press(edit, {Qt::Key_Z, ctrl, "\x1a", "Ctrl+Z"});
  EXPECT_EQ(f.box.text(), "1.5<2<x");
  EXPECT_EQ(changes, 4);
  // Selects four characters from position 3 of "1.5<2<x", which is "<2<x". The cut puts just these
  // on the clipboard and leaves "1.5".
  edit->setSelection(3, 4);
  Press(edit, {Qt::Key_Delete, shift, "", "Shift+Delete"});
  EXPECT_EQ(clipboard->text(), "<2<x");
  EXPECT_EQ(f.box.text(), "1.5");
  EXPECT_EQ(changes, 5);
  EXPECT_TRUE(asked.empty());

  // The context menu's Paste and Select All.
  std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  // Finds an entry by the start of its text, because Qt may put the shortcut behind the name, as
  // in "&Paste" followed by a tab and Ctrl+V. The menu is captured by reference, so after the
  // reset below the same lambda searches the new menu. It gives null when no entry matches.
  auto action = [&](const QString& start) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->text().startsWith(start)) return a;
    return nullptr;
  };
  ASSERT_NE(action("&Paste"), nullptr);
  clipboard->setText("7");
  action("&Paste")->trigger();
  // The cut left the caret behind "1.5", so the pasted 7 is added at the end.
  EXPECT_EQ(f.box.text(), "1.57");
  EXPECT_EQ(changes, 6);
  // Qt decides which entries are enabled when it builds the menu. A fresh one is made here so that
  // Select All fits the text as it is after the paste.
  menu.reset(edit->createStandardContextMenu());
  action("Select All")->trigger();
  EXPECT_EQ(edit->selectedText(), "1.57");
  EXPECT_EQ(edit->text().toStdString(), f.box.text());
}

// The program's Change handlers yield to the event loop, which may delete
// what waits for deletion there; the menu whose Paste runs the handler must
// still be there when the handler returns into it.
TEST_F(ControlViewTest, APasteFromTheMenuRunsChangeWhileTheMenuStaysAlive) {
  ControlsForm f;
  // A QPointer turns null by itself when its object is deleted, which is how the handler can ask
  // whether the menu still exists without touching a dead one.
  QPointer<QMenu> menu;
  std::vector<bool> menuAliveAfterYield;
  // Plays a handler that yields. Processing events need not carry out deferred deletions, so these
  // are asked for by name; a menu that had been marked for later deletion too early would be gone
  // at this point, and false would be recorded.
  f.box.onChange = [&] {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menuAliveAfterYield.push_back(!menu.isNull());
  };
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();
  QApplication::clipboard()->setText("7");
  bool picked = false;
  // The choice from the menu is queued before the menu is opened, because opening it may not
  // return until it is closed again. The timer then fires while the menu is up. If no menu is
  // there, picked stays false and the assertion below stops the test.
  QTimer::singleShot(0, [&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) {
      if (!a->text().startsWith("&Paste")) continue;
      picked = true;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
      return;
    }
  });
  const QPoint at(5, 5);
  QContextMenuEvent open(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
  QApplication::sendEvent(edit, &open);
  // Gives the timer time to fire in case the opening returned at once and left the menu standing.
  QTest::qWait(20);
  ASSERT_TRUE(picked);
  EXPECT_EQ(f.box.text(), "7");
  // One entry that is true says two things: the paste ran Change exactly once, and the menu was
  // still there after the handler had yielded.
  EXPECT_EQ(menuAliveAfterYield, std::vector<bool>{true});
}

TEST_F(ControlViewTest, AListTakesTypingButNoChordThatNoBoxTakes) {
  ControlsForm f;
  for (const char* s : {"Dot", "Line", "Box"}) f.combo.addItem(s);
  f.combo.setListIndex(1);
  showWindow(f);
  auto* combo = widgetOf<QComboBox>(f.combo);
  QLineEdit* edit = combo->lineEdit();
  edit->setFocus();
  // Puts the caret behind "Line" with nothing selected, so that a chord taken by mistake would
  // show: Alt+X would give "Linex", and Ctrl+U or Ctrl+Backspace would delete the word.
  edit->end(false);
  for (const Chord& c : {Chord{Qt::Key_X, Qt::AltModifier, "x", "Alt+X"},
                         Chord{Qt::Key_U, Qt::ControlModifier, "\x15", "Ctrl+U"},
                         Chord{Qt::Key_Backspace, Qt::ControlModifier, "\b", "Ctrl+Backspace"}}) {
    Press(edit, c);
    EXPECT_EQ(f.combo.text(), "Line") << c.name;
    EXPECT_EQ(edit->text(), "Line") << c.name;
  }
  EXPECT_EQ(f.combo.listIndex(), 1);
  // Alt+Down still opens the list.
  Press(edit, {Qt::Key_Down, Qt::AltModifier, "", "Alt+Down"});
  EXPECT_TRUE(combo->view()->isVisible());
  // Closes the list before the test ends, since an open popup keeps grabbing mouse and keyboard.
  combo->hidePopup();
}

TEST_F(ControlViewTest, ModelUpdatesLeaveTheCaretAlone) {
  ControlsForm f;
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();
  f.box.setText("12345");
  // The caret is put in the middle on purpose. QLineEdit::setText moves it to the end, so a view
  // that wrote the unchanged text again on each update would be found out by a caret at 5 instead
  // of 2.
  edit->setCursorPosition(2);
  f.box.setToolTip("step with + and -");  // any change of the model
  f.box.setText("12345");
  EXPECT_EQ(edit->cursorPosition(), 2);
  EXPECT_EQ(edit->toolTip(), "step with + and -");
}

TEST_F(ControlViewTest, LeavingATextBoxRunsLostFocusOnce) {
  ControlsForm f;
  int lost = 0;
  f.box.onLostFocus = [&] { ++lost; };
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();
  // Focus needs an active window. If the box did not get it, there would be nothing to lose and
  // the counts below would say nothing.
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(lost, 0);
  widgetOf(f.combo)->setFocus();
  EXPECT_EQ(lost, 1);
  // Here the focus passes between two other controls, so the box has nothing more to report and
  // the count stays at 1.
  widgetOf(f.check)->setFocus();
  EXPECT_EQ(lost, 1);
}

// ---------------------------------------------------------------- check box

TEST_F(ControlViewTest, CheckBoxStatesMapBothWays) {
  ControlsForm f;
  int clicks = 0;
  f.check.onClick = [&] { ++clicks; };
  showWindow(f);
  auto* box = widgetOf<QCheckBox>(f.check);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "&Mirror");

  // The model's numbers are not Qt's: the model has 1 for checked and 2 for grayed, while
  // Qt::Checked is 2 and Qt::PartiallyChecked is 1. A plain cast between them would swap the two
  // states, so both directions are tested with named pairs.
  struct Case {
    int model;
    Qt::CheckState qt;
  };
  // Each value differs from the one before it, the first from the initial 0, so all four writes
  // from code count as a Click. The order 1, 2, 0, 2 ends on grayed, and the next loop starts from
  // there with 1, 0, 2 and adds three more.
  for (Case c : {Case{1, Qt::Checked}, Case{2, Qt::PartiallyChecked}, Case{0, Qt::Unchecked},
                 Case{2, Qt::PartiallyChecked}}) {
    f.check.setValue(c.model);
    EXPECT_EQ(box->checkState(), c.qt) << "model " << c.model;
  }
  EXPECT_EQ(clicks, 4);

  for (Case c : {Case{1, Qt::Checked}, Case{0, Qt::Unchecked}, Case{2, Qt::PartiallyChecked}}) {
    box->setCheckState(c.qt);
    EXPECT_EQ(f.check.value(), c.model) << "qt " << c.qt;
  }
  EXPECT_EQ(clicks, 7);
}

TEST_F(ControlViewTest, CheckBoxUserClicksToggleAndLeaveGrayedForUnchecked) {
  ControlsForm f;
  int clicks = 0;
  f.check.onClick = [&] { ++clicks; };
  showWindow(f);
  auto* box = widgetOf<QCheckBox>(f.check);
  QStyleOptionButton opt;
  opt.initFrom(box);
  // The place of the square depends on the style in use, so it is asked for and not written down
  // as pixels.
  QPoint indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box).center();

  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    seen.push_back(f.check.value());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(clicks, 3);

  // From the last 1 this write to 2 is itself a Click, the fourth. The user's click on the grayed
  // box then gives 0 and not 1, and the one after it gives 1, which makes six.
  f.check.setValue(2);
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
  EXPECT_EQ(f.check.value(), 0);
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
  EXPECT_EQ(f.check.value(), 1);
  EXPECT_EQ(clicks, 6);
}

// ---------------------------------------------------------------- scroll bar

QRect ScrollPart(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  opt.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

TEST_F(ControlViewTest, ScrollBarFollowsTheModel) {
  ControlsForm f;
  f.bar.setRange(-50, 200);
  f.bar.setSmallChange(5);
  f.bar.setLargeChange(25);
  f.bar.setValue(120);
  showWindow(f);
  auto* bar = widgetOf<QScrollBar>(f.bar);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->orientation(), Qt::Horizontal);
  EXPECT_EQ(bar->minimum(), -50);
  EXPECT_EQ(bar->maximum(), 200);
  EXPECT_EQ(bar->value(), 120);
  EXPECT_EQ(bar->singleStep(), 5);
  EXPECT_EQ(bar->pageStep(), 25);
  // With tracking on, QScrollBar would report a new value for each step of a drag. The drag test,
  // which wants one Change on release, depends on its being off.
  EXPECT_FALSE(bar->hasTracking());
  EXPECT_FALSE(bar->invertedControls());
  f.bar.setValue(-50);
  EXPECT_EQ(bar->value(), -50);
}

TEST_F(ControlViewTest, ScrollBarArrowsAndTroughNotifyOnceAtOnce) {
  ControlsForm f;
  f.bar.setRange(0, 100);
  f.bar.setSmallChange(5);
  f.bar.setLargeChange(20);
  f.bar.setValue(50);
  int changes = 0;
  f.bar.onChange = [&] { ++changes; };
  showWindow(f);
  auto* bar = widgetOf<QScrollBar>(f.bar);

  QPoint right = ScrollPart(bar, QStyle::SC_ScrollBarAddLine).center();
  // Press and release are sent apart to show when Change runs: the arrow's step from 50 to 55 is
  // reported while the button is still down, and letting go adds nothing.
  QTest::mousePress(bar, Qt::LeftButton, {}, right);
  EXPECT_EQ(changes, 1);  // before the release
  QTest::mouseRelease(bar, Qt::LeftButton, {}, right);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.bar.value(), 55);

  QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollPart(bar, QStyle::SC_ScrollBarSubLine).center());
  EXPECT_EQ(f.bar.value(), 50);
  // A click in the trough between thumb and right arrow moves by the large change, here from 50 to
  // 70. With the two arrow steps before it that makes three notices.
  QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollPart(bar, QStyle::SC_ScrollBarAddPage).center());
  EXPECT_EQ(f.bar.value(), 70);
  EXPECT_EQ(changes, 3);
}

TEST_F(ControlViewTest, ScrollBarDragNotifiesOnlyOnRelease) {
  ControlsForm f;
  f.bar.setRange(0, 100);
  f.bar.setLargeChange(10);
  f.bar.setValue(0);
  int changes = 0;
  f.bar.onChange = [&] { ++changes; };
  showWindow(f);
  auto* bar = widgetOf<QScrollBar>(f.bar);
  // The drag must begin on the thumb itself; beside it the press would land in the trough and page
  // at once.
  QPoint thumb = ScrollPart(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(bar, thumb + QPoint(40, 0));
  QTest::mouseMove(bar, thumb + QPoint(80, 0));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(f.bar.value(), 0);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(80, 0));
  EXPECT_EQ(changes, 1);
  // Only a value above 0 is expected, because how many steps 80 pixels stand for depends on the
  // style's thumb and arrows. The next line checks that model and widget ended on the same value.
  EXPECT_GT(f.bar.value(), 0);
  EXPECT_EQ(f.bar.value(), bar->value());
}

TEST_F(ControlViewTest, ScrollBarWithMinimumAboveMaximumRunsRightToLeft) {
  ControlsForm f;
  // The minimum is the larger number here, so the bar counts down from left to right: from 50 the
  // right arrow leads to 45, and two steps with the left arrow lead back up to 55.
  f.bar.setRange(100, 0);
  f.bar.setSmallChange(5);
  f.bar.setValue(50);
  showWindow(f);
  auto* bar = widgetOf<QScrollBar>(f.bar);
  // The right arrow goes towards the maximum, here the smaller number.
  QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
  EXPECT_EQ(f.bar.value(), 45);
  QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollPart(bar, QStyle::SC_ScrollBarSubLine).center());
  QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollPart(bar, QStyle::SC_ScrollBarSubLine).center());
  EXPECT_EQ(f.bar.value(), 55);
  // The thumb stands at the left end at the minimum.
  f.bar.setValue(100);
  // The model is at 100, which is its minimum. Only the widget's place within its own range is
  // compared, so the test does not fix which numbers a reversed bar uses inside.
  EXPECT_EQ(bar->value(), bar->minimum());
}

// ---------------------------------------------------------------- combo box

TEST_F(ControlViewTest, ComboBoxPicksAndTypedTextReachTheModel) {
  ControlsForm f;
  for (const char* s : {"Dot", "Line", "Box"}) f.combo.addItem(s);
  int clicks = 0;
  f.combo.onClick = [&] { ++clicks; };
  showWindow(f);
  auto* combo = widgetOf<QComboBox>(f.combo);
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_TRUE(combo->isEditable());
  // By default an editable QComboBox adds the typed text to its list on Enter, which would give
  // the widget an entry that the model does not have.
  EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);

  f.combo.setListIndex(1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(combo->currentText(), "Line");
  // A selection made by code runs Click just as the user's does, so the counts further down
  // include this one.
  EXPECT_EQ(clicks, 1);

  // The user picks the next entry with the keyboard.
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(f.combo.listIndex(), 2);
  EXPECT_EQ(f.combo.text(), "Box");
  EXPECT_EQ(clicks, 2);

  // ... and from the open list with the mouse.
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  // The entries are drawn on the view's viewport, so the click goes there, at a point taken from
  // the view in the same coordinates.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(0, 0)).center());
  EXPECT_EQ(f.combo.listIndex(), 0);
  EXPECT_EQ(f.combo.text(), "Dot");
  EXPECT_EQ(clicks, 3);

  // Typed text that names no entry leaves no selection.
  QLineEdit* edit = combo->lineEdit();
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "Li");
  // Neither "L" nor "Li" is a whole entry, so the selection is gone and no Click runs. The edit
  // must hold just what was typed: the completer that Qt gives an editable combo box would by
  // default fill in the rest of "Line" by itself.
  EXPECT_EQ(f.combo.text(), "Li");
  EXPECT_EQ(f.combo.listIndex(), -1);
  EXPECT_EQ(edit->text(), "Li");
  EXPECT_EQ(edit->cursorPosition(), 2);
  EXPECT_EQ(clicks, 3);
  // Completing the name selects the entry.
  QTest::keyClicks(edit, "ne");
  // "Lin" still names nothing; only the last letter makes the text equal to an entry. So four keys
  // bring one Click, and not one for each key.
  EXPECT_EQ(f.combo.listIndex(), 1);
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(edit->text(), "Line");
}

TEST_F(ControlViewTest, ComboBoxListFollowsTheModel) {
  ControlsForm f;
  showWindow(f);
  auto* combo = widgetOf<QComboBox>(f.combo);
  f.combo.addItem("Solid");
  f.combo.addItem("Dash");
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), "Dash");
  // The text is in no entry and must still be shown as it is. The clear that follows has to empty
  // this text as well as the list.
  f.combo.setText("free text");
  EXPECT_EQ(combo->currentText(), "free text");
  f.combo.clear();
  EXPECT_EQ(combo->count(), 0);
  EXPECT_EQ(combo->currentText(), "");
}

// ---------------------------------------------------------------- buttons and keys

TEST_F(ControlViewTest, EnterAndEscPressTheButtonsThatHoldTheRolesNow) {
  ControlsForm f;
  int ok = 0, cancel = 0, other = 0;
  f.ok.onClick = [&] { ++ok; };
  f.cancel.onClick = [&] { ++cancel; };
  f.other.onClick = [&] { ++other; };
  std::vector<int> filtered;
  f.box.onKeyPress = [&](int& key) { filtered.push_back(key); };
  f.setDefaultButton(&f.ok);
  f.setCancelButton(&f.cancel);
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  edit->setFocus();

  // Return and the keypad's Enter are two different keys in Qt, and both have to press the default
  // button, so the count for ok becomes 2.
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(cancel, 1);
  EXPECT_TRUE(filtered.empty());  // the roles act before the key filter

  // The program moves the roles while it runs.
  f.setDefaultButton(&f.other);
  f.setCancelButton(&f.ok);
  // The ok button now holds the cancel role, so Esc brings its count from 2 to 3 while the former
  // cancel button stays at 1. A view that had remembered the roles from when the window was shown
  // would fail here.
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(ok, 3);
  EXPECT_EQ(cancel, 1);

  // A disabled or hidden button is not pressed; the key goes to the box.
  f.other.setEnabled(false);
  QTest::keyClick(edit, Qt::Key_Return);
  // The button is enabled again before it is hidden, so that each of the two states is shown to be
  // enough by itself to stop the press.
  f.other.setEnabled(true);
  f.other.setVisible(false);
  QTest::keyClick(edit, Qt::Key_Return);
  f.setCancelButton(nullptr);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(ok, 3);
  // The keys that found no button arrive in the filter as characters: 13 for the Return on the
  // disabled button, 13 for the one on the hidden button, and 27 for Esc once there is no cancel
  // button.
  EXPECT_EQ(filtered, (std::vector<int>{13, 13, 27}));
}

TEST_F(ControlViewTest, EnterOnAFocusedButtonPressesThatButton) {
  ControlsForm f;
  int ok = 0, other = 0;
  f.ok.onClick = [&] { ++ok; };
  f.other.onClick = [&] { ++other; };
  showWindow(f);
  auto* button = widgetOf<QPushButton>(f.other);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);  // no default button
  EXPECT_EQ(other, 1);
  f.setDefaultButton(&f.ok);
  // Now there is a default button as well, and the button with the focus still has to win over it,
  // so ok stays at 0.
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(other, 2);
  EXPECT_EQ(ok, 0);
}

TEST_F(ControlViewTest, ButtonReportsItsPressBeforeTheClick) {
  ControlsForm f;
  std::vector<std::string> seen;
  // The position is cut to whole numbers before it is written, as std::to_string would print a
  // double like 150.000000 and the expected strings would be hard to read.
  f.ok.onMouseDown = [&](int b, int s, double x, double y) {
    seen.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " +
                   std::to_string(int(x)) + "," + std::to_string(int(y)));
  };
  f.ok.onMouseUp = [&](int, int, double, double) { seen.push_back("up"); };
  f.ok.onClick = [&] { seen.push_back("click"); };
  showWindow(f);
  auto* button = widgetOf<QPushButton>(f.ok);
  EXPECT_EQ(button->text(), "&OK");
  QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 6));
  // Reads as left button 1, Shift state 1 and the place in the form's units: pixel 10,6 times 15
  // is 150,90. The release has to come between the press and the Click.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 1 150,90", "up", "click"}));
}

TEST_F(ControlViewTest, FailureInAClickHandlerIsReportedNotThrownThroughQt) {
  ControlsForm f;
  // Qt does not support exceptions that pass through its event handling, so a failing handler has
  // to be stopped before it gets back there. What remains to be seen of it is one message with the
  // number 11 and the error's text.
  f.ok.onClick = [] { vb::Raise(vb::ErrDivisionByZero); };
  showWindow(f);
  QTest::mouseClick(widgetOf<QPushButton>(f.ok), Qt::LeftButton);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].find("11"), std::string::npos);
  EXPECT_NE(services.messages[0].find("Division by zero"), std::string::npos);
}

// ---------------------------------------------------------------- labels

TEST_F(ControlViewTest, LabelClickAndDoubleClickArriveInTheOldOrder) {
  ControlsForm f;
  std::vector<std::string> seen;
  f.label.onMouseDown = [&](int b, int s, double x, double y) {
    seen.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " +
                   std::to_string(int(x)) + "," + std::to_string(int(y)));
  };
  f.label.onMouseUp = [&](int, int, double, double) { seen.push_back("up"); };
  f.label.onClick = [&] { seen.push_back("click"); };
  f.label.onDblClick = [&] { seen.push_back("dblclick"); };
  int formPresses = 0;
  f.onMouseDown = [&](int, int, double, double) { ++formPresses; };
  showWindow(f);
  auto* label = widgetOf<QLabel>(f.label);
  ASSERT_NE(label, nullptr);

  QTest::mouseClick(label, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 3));
  // Pixel 4,3 times 15 gives 60,45, with button 1 and Shift state 1 before it.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 1 60,45", "up", "click"}));

  seen.clear();
  // Through the window system, which decides what a double-click delivers.
  QTest::mouseDClick(label->window()->windowHandle(), Qt::LeftButton, {},
                     label->mapTo(label->window(), QPoint(4, 3)));
  // The next check takes four elements from the front, which is valid only if there are that many,
  // hence an assertion.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
            (std::vector<std::string>{"down 1 0 60,45", "up", "click", "dblclick"}));
  // Only the first four events are fixed in their order. These counts cover the rest: the second
  // press of the double-click must bring neither another Click nor another MouseDown.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "click"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "down 1 0 60,45"), 1);

  EXPECT_EQ(formPresses, 0);  // a press on a caption is not a press on the window
}

// A Click (and a DblClick) is the left button's; the other buttons raise
// only their MouseDown and MouseUp, on every kind of control.
TEST_F(ControlViewTest, OnlyTheLeftButtonClicks) {
  ControlsForm f;
  std::vector<std::string> seen;
  // Gives a control handlers that write down what they got under the control's name. The name is
  // copied into each handler, because n ends with this call while the handlers live on; the list
  // is shared by reference, so the events of all controls form one sequence.
  auto record = [&](Control& c) {
    const std::string n = c.name();
    c.onMouseDown = [&seen, n](int b, int, double, double) {
      seen.push_back(n + " down " + std::to_string(b));
    };
    c.onMouseUp = [&seen, n](int b, int, double, double) {
      seen.push_back(n + " up " + std::to_string(b));
    };
    c.onClick = [&seen, n] { seen.push_back(n + " click"); };
    c.onDblClick = [&seen, n] { seen.push_back(n + " dblclick"); };
  };
  for (Control* c : std::initializer_list<Control*>{&f.label, &f.frame, &f.ok, &f.check})
    record(*c);
  showWindow(f);
  QStyleOptionButton opt;
  opt.initFrom(widgetOf(f.check));
  const QPoint square =
      widgetOf(f.check)->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, widgetOf(f.check)).center();
  struct Target {
    Control* control;
    QPoint at;
  };
  // The points are in each widget's own pixels. The check box comes last, which the checks of its
  // value in the loop below rely on.
  const Target targets[] = {
      {&f.label, QPoint(4, 3)}, {&f.frame, QPoint(30, 40)}, {&f.ok, QPoint(10, 6)}, {&f.check, square}};

  for (const Target& t : targets) {
    QWidget* w = widgetOf(*t.control);
    // The clicks are given to the top-level window in its coordinates. Qt then finds the widget
    // below the point and makes the double-clicks itself, as it does for a real mouse.
    QWindow* window = w->window()->windowHandle();
    const QPoint at = w->mapTo(w->window(), t.at);
    const std::string n = t.control->name();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      // The model's button numbers are 1 for left, 2 for right and 4 for the middle one.
      const std::string b = button == Qt::RightButton ? "2" : "4";
      seen.clear();
      QTest::mouseClick(window, button, {}, at);
      EXPECT_EQ(seen, (std::vector<std::string>{n + " down " + b, n + " up " + b})) << n;
      // A double-click with it is two presses.
      seen.clear();
      QTest::mouseDClick(window, button, {}, at);
      EXPECT_EQ(std::count(seen.begin(), seen.end(), n + " down " + b), 2) << n << " " << b;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), n + " click"), 0) << n << " " << b;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), n + " dblclick"), 0) << n << " " << b;
    }
    // The check box must not have been toggled by the right or the middle button. The 0 holds in
    // all four rounds since its own left click, in the last round, comes only after this line, and
    // the value is 1 when the loop is done.
    EXPECT_EQ(f.check.value(), 0);
    seen.clear();
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    EXPECT_EQ(seen, (std::vector<std::string>{n + " down 1", n + " up 1", n + " click"})) << n;
  }
  EXPECT_EQ(f.check.value(), 1);

  // Labels and frames take the left button's double-click as theirs.
  for (Control* c : std::initializer_list<Control*>{&f.label, &f.frame}) {
    QWidget* w = widgetOf(*c);
    seen.clear();
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {},
                       w->mapTo(w->window(), QPoint(4, 3)));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), c->name() + " click"), 1) << c->name();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), c->name() + " dblclick"), 1) << c->name();
  }
}

TEST_F(ControlViewTest, AnOpenListIsPickedFromWithTheLeftButtonOnly) {
  ControlsForm f;
  for (const char* s : {"Dot", "Line", "Box"}) f.combo.addItem(s);
  f.combo.setListIndex(0);
  int clicks = 0;
  f.combo.onClick = [&] { ++clicks; };
  showWindow(f);
  auto* combo = widgetOf<QComboBox>(f.combo);
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  // The centre of the third entry, taken while the list is open, since the view has its layout
  // only then.
  const QPoint box = view->visualRect(view->model()->index(2, 0)).center();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
    QTest::mouseClick(view->viewport(), button, {}, box);
  EXPECT_EQ(f.combo.listIndex(), 0);
  EXPECT_EQ(clicks, 0);
  // The wrong buttons must not close the list either, or the left click that follows would have
  // nothing to pick from.
  EXPECT_TRUE(view->isVisible());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
  EXPECT_EQ(f.combo.listIndex(), 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlViewTest, PressesOnControlsNeverReachTheWindow) {
  ControlsForm f;
  int formPresses = 0;
  // In Qt a press that a widget does not accept goes on to its parent, in the end to the window,
  // whose handler would count it here. The box is disabled and the label is empty and transparent,
  // which are states in which a press could easily fall through.
  f.onMouseDown = [&](int, int, double, double) { ++formPresses; };
  f.box.setEnabled(false);
  f.label.setCaption("");
  f.label.transparentBack = true;
  showWindow(f);
  QTest::mousePress(widgetOf(f.box), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
  QTest::mousePress(widgetOf(f.label), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
  QTest::mousePress(widgetOf(f.frame), Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 30));
  QTest::mousePress(widgetOf(f.bar), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
  EXPECT_EQ(formPresses, 0);
}

TEST_F(ControlViewTest, LabelShowsItsAccessKeyAndLooks) {
  ControlsForm f;
  f.label.alignment = platform::Label::AlignCenter;
  f.label.transparentBack = true;
  // Colours have blue in the high byte and red in the low one, so 0x0000ff is red and becomes
  // QColor(255, 0, 0).
  f.label.setForeColor(0x0000ff);  // red
  showWindow(f);
  auto* label = widgetOf<QLabel>(f.label);
  // A QLabel treats '&' as an access key only when it has a buddy widget, so the letter is
  // underlined with a tag instead, and the mark itself does not appear.
  EXPECT_EQ(label->text(), "Ra<u>d</u>ius:");
  EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(label->autoFillBackground());
  EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
  f.label.transparentBack = false;
  f.label.setBackColor(0x00ff00);
  EXPECT_TRUE(label->autoFillBackground());
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_F(ControlViewTest, ACaptionsAccessKeyPassesTheFocusOnAndRunsNothingOfTheLabel) {
  ControlsForm f;
  // One more control on the same form, added before the window is shown. It is declared after the
  // form and so is destroyed before it.
  platform::TextBox hidden{f, "hidden"};
  hidden.move(600, 4000, 1500, 300);
  hidden.setVisible(false);
  int labelEvents = 0;
  // Both handlers count into one number, as do the mouse handlers below. It has to stay 0 to the
  // end, since the access key must not look like a click on the caption.
  f.label.onClick = f.label.onDblClick = [&] { ++labelEvents; };
  f.label.onMouseDown = f.label.onMouseUp = [&](int, int, double, double) { ++labelEvents; };
  std::vector<int> asked;
  f.box.onKeyPress = [&](int& key) { asked.push_back(key); };
  // The targets are tried in this order, and the first that can take the focus gets it. The hidden
  // box stands first so that the key has to pass over it.
  f.label.accessKeyTargets = {&hidden, &f.box};
  f.box.setText("2.5");
  showWindow(f);
  auto* edit = widgetOf<QLineEdit>(f.box);
  QWidget* combo = widgetOf(f.combo);
  combo->setFocus();
  ASSERT_TRUE(combo->hasFocus());

  // "Ra&dius:": the hidden box cannot take the focus, the next one can.
  QTest::keyClick(combo, Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), "2.5");  // as when tabbed to
  EXPECT_EQ(f.box.text(), "2.5");
  EXPECT_EQ(labelEvents, 0);
  // Pressed again where the focus now is, it is no character for the box.
  QTest::keyClick(edit, Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(f.box.text(), "2.5");
  EXPECT_TRUE(asked.empty());

  // A disabled caption has no access key; a new caption brings its own.
  combo->setFocus();
  f.label.setEnabled(false);
  QTest::keyClick(combo, Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(combo->hasFocus());
  f.label.setEnabled(true);
  f.label.setCaption("&Amplitude:");
  // The new caption has to take the old letter away as well as bring its own: Alt+D must do
  // nothing now, and only Alt+A moves the focus.
  QTest::keyClick(combo, Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(combo->hasFocus());
  QTest::keyClick(combo, Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(labelEvents, 0);
}

TEST_F(ControlViewTest, CaptionsThatShareALetterTakeTheFocusInTurn) {
  ControlsForm f;
  platform::Label second{f, "second"};
  second.move(600, 3600, 1500, 300);
  second.setCaption("Ra&dius Y:");
  f.label.accessKeyTargets = {&f.box};
  second.accessKeyTargets = {&f.combo};
  showWindow(f);
  QWidget* start = widgetOf(f.ok);
  start->setFocus();
  std::vector<QWidget*> focused;
  for (int i = 0; i < 3; ++i) {
    // Each press goes to the widget that has the focus at that moment, as the user's would, since
    // the press before it has moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    focused.push_back(QApplication::focusWidget());
  }
  QWidget* box = widgetOf(f.box);
  QWidget* combo = widgetOf(f.combo);
  // Three presses over two captions have to give one target, the other, and the first again. Which
  // of the two comes first is left open; the loop below only makes sure that nothing else got the
  // focus.
  EXPECT_NE(focused[0], focused[1]);
  EXPECT_EQ(focused[0], focused[2]);
  for (QWidget* w : focused) EXPECT_TRUE(w == box || w == combo);
}

// ---------------------------------------------------------------- common properties

TEST_F(ControlViewTest, PlaceVisibilityAndStateFollowTheModel) {
  ControlsForm f;
  showWindow(f);
  struct Case {
    Control* control;
    QRect pixels;
  };
  // The expected pixels are the form's numbers divided by 15: the scroll bar's 600, 1200, 3000 and
  // 255 become 40, 80, 200 and 17.
  for (Case c : {Case{&f.box, QRect(40, 20, 100, 20)}, Case{&f.check, QRect(40, 50, 100, 20)},
                 Case{&f.bar, QRect(40, 80, 200, 17)}, Case{&f.ok, QRect(40, 150, 80, 30)},
                 Case{&f.frame, QRect(360, 20, 200, 100)}}) {
    EXPECT_EQ(widgetOf(*c.control)->geometry(), c.pixels) << c.control->name();
  }
  f.check.move(1500, 1500, 750, 300);
  EXPECT_EQ(widgetOf(f.check)->geometry(), QRect(100, 100, 50, 20));

  f.combo.setEnabled(false);
  EXPECT_FALSE(widgetOf(f.combo)->isEnabled());
  f.ok.setVisible(false);
  EXPECT_FALSE(widgetOf(f.ok)->isVisible());
  f.ok.setVisible(true);
  EXPECT_TRUE(widgetOf(f.ok)->isVisible());
  f.frame.setCaption("Colours");
  EXPECT_EQ(widgetOf<QGroupBox>(f.frame)->title(), "Colours");
  f.check.setBackColor(0x808000);  // teal
  // 0x808000 has 80 hexadecimal in blue and in green and nothing in red, which gives QColor(0,
  // 128, 128).
  EXPECT_EQ(widgetOf(f.check)->palette().color(QPalette::Window), QColor(0, 128, 128));
  f.box.setForeColor(0xff0000);  // blue
  EXPECT_EQ(widgetOf(f.box)->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
}

}  // namespace
}  // namespace cyclo_test

namespace cyclo_test {
namespace {

using platform::qt::FittingFont;
using platform::qt::HoldsTwoLines;
using platform::qt::PlainCaption;
using platform::qt::TriStateCheckBox;

// ---------------------------------------------------------------- captions

// Check boxes and captions as the panel has them: white on black, the
// canvas of the window red, so that what shows through can be told apart.
struct CaptionsForm : platform::Form {
  // At 15 units to the pixel, option and caption are 57 by 13 pixels, high enough for one line,
  // twoLines is 53 by 25, and square is 13 by 13 with no room for its caption. The caption
  // wrapping and fitting tests depend on these sizes. The canvas is cleared only after its colour
  // is set, so that it is red when the window shows it.
  CaptionsForm() : platform::Form("captions") {
    move(0, 0, 6000, 3000);
    canvas.setBackColor(0x0000ff);
    canvas.cls();
    option.move(150, 150, 855, 195);
    option.setCaption("X Mirror");
    twoLines.move(150, 600, 795, 375);
    twoLines.setCaption("Auto Clean");
    square.move(150, 1200, 195, 195);
    square.setCaption("Check1");
    caption.move(1500, 150, 855, 195);
    caption.setCaption("Spiral fi&xed:");
    for (platform::CheckBox* b : {&option, &twoLines}) {
      b->setBackColor(0x000000);
      b->setForeColor(0xffffff);
    }
  }
  platform::CheckBox option{*this, "option"}, twoLines{*this, "twoLines"}, square{*this, "square"};
  platform::Label caption{*this, "caption"};
};

// The weighted grey of a pixel, from 0 for black to 255 for white. Pure red gives 87, because
// qGray counts red with 11 parts of 32, so the red canvas stays below the limits that the tests
// use for bright letters.
int Lightness(QRgb p) { return qGray(p); }

TEST_F(ControlViewTest, CheckBoxCaptionStandsInItsColoursOnItsBack) {
  CaptionsForm f;
  showWindow(f);
  auto* box = widgetOf<TriStateCheckBox>(f.option);
  ASSERT_NE(box, nullptr);
  const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect text = box->textRect();
  // Guards the counts below: in a caption area of next to no width they would prove nothing about
  // the colours.
  ASSERT_GT(text.width(), 20);
  // Each pixel of the caption's area is put in a class: unequal channels mean that some colour
  // shows through, 0 is the back, and above 200 is a letter. Greys in between, the smoothed edges
  // of letters, are not counted. Smoothing that colours those edges would be counted in other, so
  // the test needs plain grey smoothing.
  int black = 0, white = 0, other = 0;
  for (int y = text.top(); y <= text.bottom(); ++y)
    for (int x = text.left(); x <= text.right(); ++x) {
      QRgb p = shown.pixel(x, y);
      if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ++other;  // red shows through
      else if (Lightness(p) == 0) ++black;
      else if (Lightness(p) > 200) ++white;
    }
  EXPECT_EQ(other, 0);
  EXPECT_GT(black, text.width() * text.height() / 2);
  EXPECT_GT(white, 20);
}

TEST_F(ControlViewTest, CheckBoxMarkStaysDarkOnTheWhiteSquare) {
  CaptionsForm f;
  showWindow(f);
  for (platform::CheckBox* c : {&f.option, &f.square}) {
    auto* box = widgetOf<TriStateCheckBox>(*c);
    ASSERT_NE(box, nullptr);
    // Three pixels are taken off on each side to leave out the frame of the square, whose dark
    // line would be counted along with the mark.
    const QRect inner = box->indicatorRect().adjusted(3, 3, -3, -3);
    auto darkInside = [&] {
      const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
      int dark = 0, light = 0;
      for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
          (Lightness(shown.pixel(x, y)) < 100 ? dark : light) += 1;
      // Some light must remain whether the box is checked or not, which shows that the square is
      // still white and has not taken the caption's black back.
      EXPECT_GT(light, 0) << c->name();
      return dark;
    };
    c->setValue(0);
    const int unchecked = darkInside();
    c->setValue(1);
    // The mark has to add more than five dark pixels to those of the empty square. Comparing with
    // the unchecked state keeps out whatever the style draws there anyway.
    EXPECT_GT(darkInside(), unchecked + 5) << c->name();
  }
  // The quadrant switches are as large as their squares.
  auto* square = widgetOf<TriStateCheckBox>(f.square);
  EXPECT_EQ(square->indicatorRect(), square->rect());
}

TEST_F(ControlViewTest, CheckBoxCaptionWrapsOnlyInABoxOfTwoLines) {
  CaptionsForm f;
  showWindow(f);
  // Rows of the caption's area in which something is written.
  auto writtenRows = [](TriStateCheckBox* box) {
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect text = box->textRect();
    // Notes the first and the last row with a bright pixel. The result is the distance between
    // them, both included, so rows 3 to 14 give 12 and an empty area gives 0. The gap between two
    // lines counts too, which is why wrapped text comes out higher than one line of the font.
    int first = -1, last = -1;
    for (int y = text.top(); y <= text.bottom(); ++y)
      for (int x = text.left(); x <= text.right(); ++x)
        if (Lightness(shown.pixel(x, y)) > 128) {
          if (first < 0) first = y;
          last = y;
        }
    return first < 0 ? 0 : last - first + 1;
  };
  auto* two = widgetOf<TriStateCheckBox>(f.twoLines);
  auto* one = widgetOf<TriStateCheckBox>(f.option);
  const int lineHeight = QFontMetrics(two->font()).height();
  EXPECT_TRUE(HoldsTwoLines(two->font(), two->textRect().height()));
  EXPECT_GT(writtenRows(two), lineHeight);
  EXPECT_FALSE(HoldsTwoLines(one->font(), one->textRect().height()));
  EXPECT_LE(writtenRows(one), QFontMetrics(one->font()).height());
  EXPECT_GT(writtenRows(one), 4);
}

TEST_F(ControlViewTest, ClickOnACheckBoxCaptionTogglesIt) {
  CaptionsForm f;
  int clicks = 0;
  f.option.onClick = [&] { ++clicks; };
  showWindow(f);
  auto* box = widgetOf<TriStateCheckBox>(f.option);
  // A third of the width to the right of the centre is five sixths of the way across the caption,
  // so the click falls on the text and not on the square.
  const QPoint onCaption = box->textRect().center() + QPoint(box->textRect().width() / 3, 0);
  QTest::mouseClick(box, Qt::LeftButton, {}, onCaption);
  EXPECT_EQ(f.option.value(), 1);
  QTest::mouseClick(box, Qt::LeftButton, {}, onCaption);
  EXPECT_EQ(f.option.value(), 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlViewTest, OneLineCaptionIsNarrowedToFitAndNeverWraps) {
  CaptionsForm f;
  f.caption.transparentBack = true;
  f.caption.setForeColor(0xffffff);
  platform::qt::FormWindow* w = showWindow(f);
  auto* label = widgetOf<QLabel>(f.caption);
  ASSERT_NE(label, nullptr);
  // The caption as it is seen, without the access key mark, because measuring with the '&' would
  // make it one character too wide.
  const QString text = "Spiral fixed:";
  EXPECT_FALSE(label->wordWrap());
  EXPECT_TRUE(label->rect().contains(
      QFontMetrics(label->font()).boundingRect(label->rect(), Qt::AlignLeft, text)));

  // The caption is whole on the screen: its last letter is drawn at the
  // right of the box, on the first and only line.
  const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Looks for the bright pixel furthest to the right. Equal red and blue keep out the pinkish
  // pixels where a white letter blends into the red canvas. The label is 57 pixels wide, so the
  // last letter has to reach beyond pixel 42; a caption that was cut to its first word would end
  // earlier.
  int rightmost = -1;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (Lightness(shown.pixel(x, y)) > 160 && qRed(shown.pixel(x, y)) == qBlue(shown.pixel(x, y)))
        rightmost = std::max(rightmost, x);
  EXPECT_GT(rightmost, label->width() * 3 / 4);

  // A caption that fits keeps the window's font; a new caption is fitted
  // anew.
  f.caption.setCaption("Cyclo:");
  // The font narrowed for the long caption must not stay behind. Each new caption is fitted from
  // the window's font, so a short one gets that very font back.
  EXPECT_EQ(label->font(), w->font());
  f.caption.setCaption("Cyclo power:");
  EXPECT_NE(label->font(), w->font());
  EXPECT_TRUE(label->rect().contains(
      QFontMetrics(label->font()).boundingRect(label->rect(), Qt::AlignLeft, "Cyclo power:")));

  // A caption of two lines' height wraps where it must.
  f.caption.move(1500, 150, 600, 450);
  // The box is now 40 by 30 pixels, narrower than this text but high enough for more than one
  // line, so wrapping is allowed.
  f.caption.setCaption("Spiral fixed and moving:");
  EXPECT_TRUE(label->wordWrap());
}

// The panel's sliders: 53 pixels long, 17 high, 0 to 50 in steps of 2.
TEST_F(ControlViewTest, ShortScrollBarShowsItsValueWithAThumbThatMoves) {
  ControlsForm f;
  f.bar.move(600, 1200, 795, 255);
  f.bar.setRange(0, 50);
  f.bar.setLargeChange(2);
  f.bar.setValue(10);
  showWindow(f);
  auto* bar = widgetOf<QScrollBar>(f.bar);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->size(), QSize(53, 17));
  const QRect groove = ScrollPart(bar, QStyle::SC_ScrollBarGroove);
  const QRect low = ScrollPart(bar, QStyle::SC_ScrollBarSlider);
  // A thumb of at most half the groove leaves it room to move. On a bar only 53 pixels long, a
  // thumb that takes up nearly all the space would hardly show the value.
  EXPECT_LE(low.width() * 2, groove.width());
  f.bar.setValue(40);
  const QRect high = ScrollPart(bar, QStyle::SC_ScrollBarSlider);
  // The thumb's place at 40 lies wholly to the right of its place at 10, so the two values can be
  // told apart at a glance. It also leaves the old place free as trough for the click below.
  EXPECT_GT(high.left(), low.right());
  // And the user can still reach every value: the trough either side of
  // the thumb pages towards it.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(low.center().x(), bar->height() / 2));
  // The click falls where the thumb stood at 10, which is now to the left of it, and so pages down
  // by the large change of 2, from 40 to 38.
  EXPECT_EQ(f.bar.value(), 38);
}

TEST(CaptionFonts, TextThatFitsKeepsTheFontAndTextThatDoesNotIsFittedWhole) {
  QFont base = QApplication::font();
  // The size is fixed in pixels so that the box heights and the lower limit below mean the same on
  // a screen of any resolution.
  base.setPixelSize(10);
  const QString text = "Cyclo power:";
  const int wide = QFontMetrics(base).boundingRect(text).width();

  EXPECT_EQ(FittingFont(base, text, QSize(wide + 10, 13)), base);
  // An empty text has nothing to fit and keeps the font, even in a box lower than the font itself.
  EXPECT_EQ(FittingFont(base, "", QSize(5, 5)), base);

  // Three boxes too narrow for the text, from slightly to a quarter less. In each the font has to
  // change, the text has to fit the width, and the letters must not fall below 7 pixels.
  for (int width : {wide - 4, wide - 10, wide * 3 / 4}) {
    const QSize box(width, 13);
    const QFont fitted = FittingFont(base, text, box);
    EXPECT_NE(fitted, base) << width;
    EXPECT_LE(QFontMetrics(fitted).boundingRect(QRect(QPoint(0, 0), box), Qt::AlignLeft, text).width(),
              width);
    // QFontInfo tells the size of the font that is really used, which may differ from the one
    // asked for.
    EXPECT_GE(QFontInfo(fitted).pixelSize(), 7);
  }

  // Two lines' height: the words go on two lines before the letters shrink.
  const int word = QFontMetrics(base).boundingRect("power:").width();
  // Just wide enough for the longer of the two words and high enough for two lines, with two
  // pixels to spare each way. Whole words fit on two lines here, so the font must come back
  // unchanged.
  const QSize tall(std::max(word, QFontMetrics(base).boundingRect("Cyclo").width()) + 2,
                   2 * QFontMetrics(base).lineSpacing() + 2);
  EXPECT_EQ(FittingFont(base, text, tall), base);
}

TEST(CaptionFonts, PlainCaptionReadsAsTheScreenShowsIt) {
  // A single '&' only marks the letter behind it and is dropped, "&&" stands for one real '&', and
  // a mark at the very end with no letter behind it disappears too. Angle brackets stay as they
  // are, since the result is plain text and not markup.
  EXPECT_EQ(PlainCaption("Spiral fi&xed:"), "Spiral fixed:");
  EXPECT_EQ(PlainCaption("&?"), "?");
  EXPECT_EQ(PlainCaption("Ink && Paper"), "Ink & Paper");
  EXPECT_EQ(PlainCaption("Sto&p&"), "Stop");
  EXPECT_EQ(PlainCaption("X <-> Y"), "X <-> Y");
}

}  // namespace
}  // namespace cyclo_test
