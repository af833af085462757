// Both main windows just after the start, saved as pictures beside the test
// binary for a person to look at ("screenshot-drawing-window.png",
// "screenshot-panel.png"), and checked for what a look at them would check:
// the captions, the black drawing window, and every control of the panel in
// view and readable.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <cmath>
#include <string>

#include "colour/FrmFarve.h"
#include "drawing_window/FrmEffect.h"
#include "tests/qt/ProgramTestSupport.h"

namespace cyclo_test {
namespace {

QString SavedScreenshot(QWidget* w, const QString& name) {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
  QFile::remove(path);
  EXPECT_TRUE(w->grab().save(path, "PNG")) << path.toStdString();
  return path;
}

class ScreenshotTest : public ProgramTest {};

TEST_F(ScreenshotTest, BothWindowsAreSavedAsPictures) {
  for (auto [window, name] : {std::pair{drawing, "screenshot-drawing-window.png"},
                              std::pair{panel, "screenshot-panel.png"}}) {
    const QString path = SavedScreenshot(window, name);
    QFileInfo file(path);
    EXPECT_TRUE(file.exists()) << name;
    EXPECT_GT(file.size(), 0) << name;
    QImage back(path);
    EXPECT_EQ(back.size(), window->size()) << name;
  }
}

TEST_F(ScreenshotTest, CaptionsAreTheProgramsOwn) {
  EXPECT_EQ(drawing->windowTitle(), "Cyclotrace 4.2");
  EXPECT_EQ(panel->windowTitle(), "Parameters");
  EXPECT_TRUE(drawing->isVisible());
  EXPECT_TRUE(panel->isVisible());
}

TEST_F(ScreenshotTest, DrawingWindowStartsBlackAllOver) {
  const QImage shown = shownImage(drawing);
  ASSERT_EQ(shown.size(), QSize(Module1::frmTegn->canvas.widthPx(),
                                Module1::frmTegn->canvas.heightPx()));
  ASSERT_FALSE(shown.isNull());
  int lit = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if ((shown.pixel(x, y) & 0xffffffu) != 0) ++lit;
  EXPECT_EQ(lit, 0);
}

// Where a control shows something, in the panel's coordinates. A few
// switches run past the panel's right edge by design; what matters is that
// their squares and captions are in view.
QRect ShownPart(QWidget* w) {
  if (auto* box = qobject_cast<platform::qt::TriStateCheckBox*>(w)) {
    QRect r = box->indicatorRect();
    if (!box->text().isEmpty()) {
      const QRect area = box->textRect();
      int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
      if (platform::qt::HoldsTwoLines(box->font(), area.height())) flags |= Qt::TextWordWrap;
      r |= box->fontMetrics().boundingRect(area, flags, box->text());
    }
    return r.translated(w->pos());
  }
  return w->geometry();
}

TEST_F(ScreenshotTest, PanelInsideHoldsItsWholeDesign) {
  FrmIndstil& p = *Module1::frmIndstil;
  // The design size is the inside; the border comes on top of it.
  EXPECT_EQ(p.width(), 3750);
  EXPECT_EQ(p.height(), 8310);
  EXPECT_EQ(p.scaleHeight(), 8310);
  EXPECT_EQ(panel->size(), QSize(250, 554));
  EXPECT_EQ(panel->frameGeometry().topLeft(),
            QPoint(std::lround(p.left() / 15), std::lround(p.top() / 15)));

  const QRect inside = panel->rect();
  auto* draw = widgetOf<QPushButton>(p.Command1);
  ASSERT_NE(draw, nullptr);
  EXPECT_TRUE(draw->isVisible());
  EXPECT_EQ(draw->text(), "Draw");
  EXPECT_TRUE(inside.contains(draw->geometry()));

  int shown = 0;
  for (platform::Control* c : p.controls()) {
    QWidget* w = widgetOf(*c);
    ASSERT_NE(w, nullptr) << c->name();
    if (!c->visible()) continue;
    ++shown;
    EXPECT_TRUE(w->isVisible()) << c->name();
    EXPECT_LE(w->geometry().bottom(), inside.bottom()) << c->name();
    const QRect part = ShownPart(w);
    EXPECT_TRUE(inside.contains(part))
        << c->name() << " shows " << part.x() << "," << part.y() << " " << part.width() << "x"
        << part.height() << " in " << inside.width() << "x" << inside.height();
  }
  // 26 parameter boxes, 4 count boxes, 16 switches, 3 lists, 13 buttons and
  // 23 captions; the sliders are hidden.
  EXPECT_EQ(shown, 85);
}

// A caption that does not fit shows only its first word, or a part of it.
TEST_F(ScreenshotTest, EveryCaptionOfThePanelFitsItsBox) {
  FrmIndstil& p = *Module1::frmIndstil;
  int checked = 0;
  for (platform::Control* c : p.controls()) {
    if (!c->visible() || c->caption().empty()) continue;
    QWidget* w = widgetOf(*c);
    ASSERT_NE(w, nullptr);
    const QString text = platform::qt::PlainCaption(c->caption());
    QFontMetrics m(w->font());
    if (c->kind() == platform::Control::Kind::Label) {
      ++checked;
      EXPECT_TRUE(w->rect().contains(m.boundingRect(w->rect(), Qt::AlignLeft, text)))
          << c->name() << " " << c->caption();
      EXPECT_FALSE(qobject_cast<QLabel*>(w)->wordWrap()) << c->name();
    } else if (c->kind() == platform::Control::Kind::CheckBox &&
               c->width() > c->height()) {  // the quadrant boxes show their squares only
      ++checked;
      auto* box = qobject_cast<platform::qt::TriStateCheckBox*>(w);
      ASSERT_NE(box, nullptr);
      const QRect area = box->textRect();
      int flags = Qt::AlignLeft | Qt::AlignVCenter;
      if (platform::qt::HoldsTwoLines(box->font(), area.height())) flags |= Qt::TextWordWrap;
      EXPECT_TRUE(area.contains(m.boundingRect(area, flags, text)))
          << c->name() << " " << c->caption();
    } else if (c->kind() == platform::Control::Kind::Button) {
      ++checked;
      auto* button = qobject_cast<QPushButton*>(w);
      ASSERT_NE(button, nullptr);
      const QRect area = platform::qt::ButtonContents(button);
      EXPECT_TRUE(area.contains(m.boundingRect(area, Qt::AlignCenter, text)))
          << c->name() << " " << c->caption();
    }
  }
  // 21 captions with text, 12 option switches and 13 buttons.
  EXPECT_EQ(checked, 46);
}

TEST_F(ScreenshotTest, SlidersModeShowsTheSlidersInThePlacesOfTheBoxes) {
  FrmIndstil& p = *Module1::frmIndstil;
  auto* sliders = widgetOf<platform::qt::TriStateCheckBox>(p.chkSliders);
  ASSERT_NE(sliders, nullptr);
  QTest::mouseClick(sliders, Qt::LeftButton, {}, sliders->textRect().center());
  ASSERT_EQ(p.chkSliders.value(), 1);
  settle();
  SavedScreenshot(panel, "screenshot-panel-sliders.png");

  const QRect inside = panel->rect();
  int bars = 0;
  for (platform::Control* c : p.controls()) {
    QWidget* w = widgetOf(*c);
    ASSERT_NE(w, nullptr);
    if (c->kind() == platform::Control::Kind::ScrollBar) {
      ++bars;
      EXPECT_TRUE(w->isVisible()) << c->name();
      EXPECT_TRUE(inside.contains(w->geometry())) << c->name();
    }
  }
  EXPECT_EQ(bars, 27);
  EXPECT_FALSE(widgetOf(p.txtAmplitudeX)->isVisible());
  EXPECT_TRUE(widgetOf(p.txtStepSize)->isVisible());
  // Each slider lies where its box was, and shows its value with a thumb
  // that leaves room to move.
  for (auto [bar, box] : {std::pair{&p.scrAmplitudeX, &p.txtAmplitudeX},
                          std::pair{&p.scrCycloPowerY, &p.txtCycloPowerY},
                          std::pair{&p.scrPenSize, &p.txtPenSize}}) {
    auto* slider = widgetOf<QScrollBar>(*bar);
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(widgetOf(*box)->geometry().intersects(slider->geometry())) << bar->name();
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = Qt::Horizontal;
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = opt.sliderValue = slider->value();
    opt.pageStep = slider->pageStep();
    opt.singleStep = slider->singleStep();
    const QRect groove = slider->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                         QStyle::SC_ScrollBarGroove, slider);
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                        QStyle::SC_ScrollBarSlider, slider);
    EXPECT_LE(thumb.width() * 2, groove.width()) << bar->name();
  }
}

}  // namespace
}  // namespace cyclo_test

namespace cyclo_test {
namespace {

// The two dialogs as a person opening them sees them, saved beside the
// test binary ("screenshot-colors-dialog.png", "screenshot-twisting-effect.png").
TEST_F(ScreenshotTest, DialogsAreSavedAsPicturesWithTheirControlsInside) {
  Module1::frmIndstil->Command7.click();
  FrmFarve* colours = ColorsDialog();
  ASSERT_NE(colours, nullptr);
  FrmEffect::ShowModeless();
  FrmEffect* effect = FrmEffect::Current();
  ASSERT_NE(effect, nullptr);
  for (auto [form, name] : {std::pair<platform::Form*, const char*>{colours, "screenshot-colors-dialog.png"},
                            std::pair<platform::Form*, const char*>{effect, "screenshot-twisting-effect.png"}}) {
    auto* w = static_cast<platform::qt::FormWindow*>(form->view);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << name;
    QCoreApplication::processEvents();
    QImage back(SavedScreenshot(w, name));
    EXPECT_EQ(back.size(), w->size()) << name;
    const QRect inside = w->rect();
    for (const platform::Control* c : form->controls()) {
      QWidget* cw = w->widgetFor(*c);
      if (!cw || !cw->isVisible()) continue;
      EXPECT_TRUE(inside.contains(cw->geometry())) << name << " " << c->name();
    }
  }
  effect->cmdCancel.click();
  colours->cmdColorAnnuller.click();
  platform::services().runPosted();
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace cyclo_test
