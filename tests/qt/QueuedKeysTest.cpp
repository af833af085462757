// Keys that are waiting while the panel handles a change, as "paste as
// keystrokes" or key automation leave them: the whole program on the real
// event loop and widgets, with the waiting keys handed to the line edit
// from inside the program's yields, as the window system's queue hands
// them over there.
#include <QKeyEvent>
#include <QLineEdit>
#include <deque>
#include <string>

#include "tests/qt/ProgramTestSupport.h"

namespace cyclo_test {
namespace {

class QueuedKeysTest : public ProgramTest {
 protected:
  FrmIndstil& p() { return *Module1::frmIndstil; }

  struct Key {
    int key;
    QString text;
  };
  void Queue(const std::string& text) {
    for (char c : text)
      waiting.push_back({c == '.' ? Qt::Key_Period : Qt::Key_0 + (c - '0'), QString(c)});
  }
  void QueueBackspaces(int n) {
    for (int i = 0; i < n; ++i) waiting.push_back({Qt::Key_Backspace, QString()});
  }
  // Every key still waiting, pressed and released in turn.
  void HandOver(QWidget* w) {
    while (!waiting.empty()) {
      const Key k = waiting.front();
      waiting.pop_front();
      QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.text);
      QKeyEvent release(QEvent::KeyRelease, k.key, Qt::NoModifier, k.text);
      QCoreApplication::sendEvent(w, &press);
      QCoreApplication::sendEvent(w, &release);
    }
  }

  std::deque<Key> waiting;
};

TEST_F(QueuedKeysTest, FiveThousandWaitingKeysEndInThePreviewOfTheLastText) {
  ASSERT_NE(Module1::PreviewSettings.PreviewRadius, 0.0f);
  auto* frequency = widgetOf<QLineEdit>(p().txtFrequencyX);
  auto* amplitude = widgetOf<QLineEdit>(p().txtAmplitudeX);
  ASSERT_NE(frequency, nullptr);
  ASSERT_NE(amplitude, nullptr);
  frequency->setFocus();
  QTest::keyClicks(frequency, "3");
  amplitude->setFocus();
  settle();

  for (int i = 0; i < 625; ++i) {
    Queue(".25");
    QueueBackspaces(3);
    Queue("1");
    QueueBackspaces(1);
  }
  Queue("0.75");
  ASSERT_GT(waiting.size(), 5000u);
  services.deepestYield = 0;
  services.onYield = [&] { HandOver(amplitude); };
  QTest::keyClick(amplitude, Qt::Key_1);  // the first key, its handler yields
  services.onYield = nullptr;
  settle();

  EXPECT_TRUE(waiting.empty());
  EXPECT_EQ(p().txtAmplitudeX.text(), "10.75");
  EXPECT_EQ(amplitude->text().toStdString(), "10.75");
  // The first key's handler yields and takes in all the others, and none of
  // them yields in turn.
  EXPECT_EQ(services.deepestYield, 1);
  const platform::Bitmap left = p().canvas.shown();
  bool isPreview = true;
  p().TegnFigur(isPreview);
  EXPECT_TRUE(left == p().canvas.shown()) << "the panel shows another preview than that of 10.75";
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace cyclo_test
