#include "drawing_window/FrmEffect.h"

#include <optional>
#include <string>

#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

// The dialog that is open, or null. It owns itself: it is made by
// ShowModeless and deletes itself from the event loop after it closed.
FrmEffect* openDialog = nullptr;

// Counts the stores of OK, so that an effect-list preview during which OK
// stored the settings does not put its remembered effect back over them.
unsigned long okStores = 0;

// The twelve fields in the order of FrmEffect::numberBoxes().
std::array<Single*, 12> TwistFields() {
  TwistSettingsRecord& t = TwistSettings;
  return {&t.TwistCentreX, &t.TwistCentreY, &t.TwistXFac1, &t.TwistYFac1,
          &t.TwistXFac2,   &t.TwistYFac2,   &t.TwistXFac3, &t.TwistYFac3,
          &t.TwistXFac4,   &t.TwistYFac4,   &t.TwistXFac5, &t.TwistYFac5};
}

// The centre with at most two decimals, rounded down.
std::string CentreText(Single centre) {
  return vb::LocaleTextSingle(vb::CSng(vb::Int(static_cast<double>(centre) * 100.0) / 100.0));
}

void Preview() {
  if (frmIndstil == nullptr) vb::Raise(vb::ErrInvalidCall);
  bool isPreview = true;
  frmIndstil->TegnFigur(isPreview);
}

}  // namespace

// Counts the dialog's handlers that are running, so that the dialog is
// never destroyed under one of them: a handler that yields (every preview
// does) may see Cancel or the close box run inside its yield.
class FrmEffect::HandlerScope {
 public:
  explicit HandlerScope(FrmEffect& dialog) : dialog_(dialog) { ++dialog_.runningHandlers_; }
  ~HandlerScope() {
    if (--dialog_.runningHandlers_ == 0 && dialog_.closing_) dialog_.PostDestruction();
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  FrmEffect& dialog_;
};

FrmEffect::FrmEffect() : platform::Form("frmEffect") {
  setCaption("Twisting effect");
  fixedBorder = true;
  // The designed size is the inside: its last row of boxes ends 15 twips
  // above the bottom edge, so the border comes on top of it.
  setSizeIsInside(true);
  move(0, 0, 3705, 2670);
  // A dialog's face, the colour its labels are painted on.
  canvas.setBackColor(0xc0c0c0);

  Label1.setCaption("&Effect:");
  Label1.move(120, 180, 615, 255);
  Label1.accessKeyTargets = {&cboEffect};
  cboEffect.move(660, 120, 2115, 315);
  Label2.setCaption("X =");
  Label2.move(120, 600, 615, 195);
  txtX.move(660, 540, 675, 285);
  Label3.setCaption("Y =");
  Label3.move(1560, 600, 615, 195);
  txtY.move(2100, 540, 675, 285);

  struct Row {
    Label& xLabel;
    const char* xCaption;
    TextBox& xBox;
    Label& yLabel;
    const char* yCaption;
    TextBox& yBox;
    const char* designText;
  };
  const Row rows[] = {
      {Label4, "XFac1", txtPX1, Label5, "YFac1", txtPY1, "2"},
      {Label6, "XFac2", txtPX2, Label7, "YFac2", txtPY2, "0.5"},
      {Label8, "XFac3", txtPX3, Label9, "YFac3", txtPY3, "1"},
      {Label11, "XFac4", txtPX4, Label10, "YFac4", txtPY4, "1"},
      {Label12, "XFac5", txtPX5, Label13, "YFac5", txtPY5, "1"},
  };
  double top = 900;
  for (const Row& r : rows) {
    r.xLabel.setCaption(r.xCaption);
    r.xLabel.move(120, top + 60, 615, 195);
    r.xBox.setText(r.designText);
    r.xBox.move(660, top, 675, 285);
    r.yLabel.setCaption(r.yCaption);
    r.yLabel.move(1560, top + 60, 615, 195);
    r.yBox.setText(r.designText);
    r.yBox.move(2100, top, 675, 285);
    top += 360;
  }
  for (TextBox* box : numberBoxes()) box->setEnabled(false);

  cmdOK.setCaption("OK");
  cmdOK.move(2880, 120, 735, 315);
  cmdCancel.setCaption("Cancel");
  cmdCancel.move(2880, 540, 735, 315);
  setDefaultButton(&cmdOK);
  setCancelButton(&cmdCancel);

  cboEffect.onClick = [this] { cboEffect_Click(); };
  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  Label2.onClick = [this] { Label2_Click(); };
  onClose = [this] { Form_Unload(); };
}

FrmEffect::~FrmEffect() {
  if (openDialog == this) openDialog = nullptr;
}

std::array<platform::TextBox*, 12> FrmEffect::numberBoxes() {
  return {&txtX,   &txtY,   &txtPX1, &txtPY1, &txtPX2, &txtPY2,
          &txtPX3, &txtPY3, &txtPX4, &txtPY4, &txtPX5, &txtPY5};
}

FrmEffect* FrmEffect::Current() { return openDialog; }

void FrmEffect::ShowModeless() {
  if (openDialog != nullptr) {
    openDialog->show();
    return;
  }
  FrmEffect* dialog = new FrmEffect();
  openDialog = dialog;
  std::optional<vb::Error> failure;
  try {
    dialog->Form_Load();
  } catch (const std::exception& e) {
    failure = vb::FailureOf(e);
  }
  // The load's preview yields, and the dialog may have been closed there.
  if (openDialog == dialog) dialog->show();
  if (failure) throw *failure;
}

void FrmEffect::Form_Load() {
  HandlerScope scope(*this);
  cboEffect.clear();
  cboEffect.addItem("No effect");
  for (int i = 1; i <= 30; ++i) cboEffect.addItem("Effect " + std::to_string(i));

  // Selecting the stored effect runs the list's Click: the enabling rule and
  // a preview, before the dialog shows. An effect that no entry has fails;
  // the rest of the load still runs, so the dialog opens with no entry
  // selected and the stored centre and factors, and the failure is passed
  // on at the end.
  std::optional<vb::Error> failure;
  try {
    cboEffect.setListIndex(TwistSettings.TwistEffect);
  } catch (const std::exception& e) {
    failure = vb::FailureOf(e);
  }
  if (closing_) return;

  txtX.setText(CentreText(TwistSettings.TwistCentreX));
  txtY.setText(CentreText(TwistSettings.TwistCentreY));
  const auto boxes = numberBoxes();
  const auto fields = TwistFields();
  for (std::size_t i = 2; i < boxes.size(); ++i) boxes[i]->setText(vb::LocaleTextSingle(*fields[i]));

  setTop(500);
  setLeft(500);
  if (failure) throw *failure;
}

void FrmEffect::cboEffect_Click() {
  HandlerScope scope(*this);
  if (closing_) return;
  const int index = cboEffect.listIndex();
  vb::Try([&] {
    for (TextBox* box : numberBoxes()) box->setEnabled(index != 0);
  });

  // The effect holds only for this one preview; an OK that ran inside the
  // preview's yields stored the settings for good, and they stay.
  const Integer remembered = TwistSettings.TwistEffect;
  const unsigned long storesBefore = okStores;
  vb::Try([&] {
    TwistSettings.TwistEffect = static_cast<Integer>(index);
    Preview();
  });
  if (okStores == storesBefore) TwistSettings.TwistEffect = remembered;
}

Single FrmEffect::ReadBox(const TextBox& box) {
  const std::string& text = box.text();
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 1.0f;
  std::string copy = text;
  return vb::CSng(vb::Val(CommaToPoint(copy)));
}

void FrmEffect::cmdOK_Click() {
  HandlerScope scope(*this);
  if (closing_) return;

  // Every box is read before anything is stored: a number beyond the range
  // of a Single stores nothing and leaves the dialog open to be put right.
  const auto boxes = numberBoxes();
  std::array<Single, 12> values{};
  try {
    for (std::size_t i = 0; i < boxes.size(); ++i) values[i] = ReadBox(*boxes[i]);
  } catch (const std::exception& e) {
    platform::services().msgBox("Error: " + vb::DescriptionOf(e), platform::OkOnly, "");
    return;
  }

  TwistSettings.TwistEffect = static_cast<Integer>(cboEffect.listIndex());
  const auto fields = TwistFields();
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
  ++okStores;

  vb::Try([] { Preview(); });
  CloseDialog();
}

void FrmEffect::cmdCancel_Click() {
  HandlerScope scope(*this);
  CloseDialog();
}

void FrmEffect::Label2_Click() {
  HandlerScope scope(*this);
  if (closing_) return;
  txtX.setText("0");
  txtY.setText("0");
}

void FrmEffect::Form_Unload() {
  HandlerScope scope(*this);
  CloseDialog();
}

void FrmEffect::CloseDialog() {
  if (openDialog == this) openDialog = nullptr;
  if (closing_) return;
  closing_ = true;
  hide();
  if (runningHandlers_ == 0) PostDestruction();
}

void FrmEffect::PostDestruction() {
  if (destructionPosted_) return;
  destructionPosted_ = true;
  platform::services().post([this] {
    destructionPosted_ = false;
    // A handler that began after the post (an event queued before the
    // window went) posts again when it ends.
    if (runningHandlers_ > 0) return;
    delete this;
  });
}

std::string& FrmEffect::CommaToPoint(std::string& s) {
  for (std::size_t at = s.find(','); at != std::string::npos; at = s.find(',', at + 1)) s[at] = '.';
  return s;
}
