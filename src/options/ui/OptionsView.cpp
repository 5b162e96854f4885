/*
 * Builds one Qt widget for each control of the settings model and keeps it in sync with that
 * model. The constructor creates frames, radio groups, buttons and labels through the make
 * helpers, which file each widget in a map keyed by the address of its model object. Every user
 * signal goes through forward, which runs the model's handler and then calls sync if the view
 * still exists. sync copies the model's current state onto every widget, so the model stays the
 * only place where state changes. registerOptionsView gives the host a factory for this view.
 */
#include "options/ui/OptionsView.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>

#include "platform/Twips.h"
#include "platform/qt/ControlSync.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/TextCodec.h"

namespace zub {

OptionsView::OptionsView(FrmOptions& model, QWidget* parent) : FormView(model, parent), model_(model) {
  // The model's client size is in twips and is converted to fixed pixel dimensions.
  setFixedSize(twipsToPixels(FrmOptions::kClientWidth), twipsToPixels(FrmOptions::kClientHeight));

  QGroupBox* language = makeFrame(model_.Frame1);
  makeGroup(language, model_.langs);

  QGroupBox* players = makeFrame(model_.Frame4);
  makeGroup(players, model_.playop);
  text1_ = new QLineEdit(players);
  // textEdited fires only on user typing, not on the setText that sync performs, so redrawing does
  // not feed text back into the model.
  connect(text1_, &QLineEdit::textEdited, this,
          [this](const QString& text) { forward([this, text] { model_.SetText1(toCp1252(text)); }); });
  makeLabel(players, model_.Label1);

  makeGroup(makeFrame(model_.Frame6), model_.timeop);

  QGroupBox* dictionary = makeFrame(model_.Frame8);
  makeButton(dictionary, model_.cmdEditDict, [this] { model_.cmdEditDict_Click(); });
  makeButton(dictionary, model_.cmdReloadDict, [this] { model_.cmdReloadDict_Click(); });

  makeGroup(makeFrame(model_.Frame2), model_.fontop);
  makeGroup(makeFrame(model_.Frame3), model_.soundop);

  QGroupBox* backgrounds = makeFrame(model_.Frame5);
  backcombo_ = new QComboBox(backgrounds);
  // The list is filled only here; sync later sets only the selected index.
  for (const std::string& entry : model_.backcombo.List) backcombo_->addItem(fromCp1252(entry));
  // activated fires only for a user's choice, so sync setting the index does not re-enter the
  // model.
  connect(backcombo_, &QComboBox::activated, this, [this](int index) { forward([this, index] { model_.SetBackcombo(index); }); });

  QGroupBox* vowels = makeFrame(model_.Frame7);
  vslider_ = new QSlider(Qt::Horizontal, vowels);
  vslider_->setTickPosition(QSlider::TicksBelow);
  vslider_->setTickInterval(1);
  vslider_->setPageStep(5);
  // valueChanged also fires on programmatic changes, which is why sync blocks the slider's signals
  // while it writes to it.
  connect(vslider_, &QSlider::valueChanged, this, [this](int value) { forward([this, value] { model_.SetVslider(value); }); });
  makeLabel(vowels, model_.Label2);
  makeLabel(vowels, model_.Label3);

  QGroupBox* saveWords = makeFrame(model_.frmSaveDezez);
  makeGroup(saveWords, model_.opSW);
  makeButton(saveWords, model_.cmdViewDezez, [this] { model_.cmdViewDezez_Click(); })
      ->setToolTip(fromCp1252(model_.cmdViewDezezToolTip));
  makeButton(saveWords, model_.cmdClearDezez, [this] { model_.cmdClearDezez_Click(); });

  makeButton(this, model_.cmdOK, [this] { model_.cmdOK_Click(); });
  makeButton(this, model_.cmdCancel, [this] { model_.cmdCancel_Click(); });  // Esc closes through closeBox

  // Centres the window on the primary screen, and leaves it where it is when there is none.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Gives every widget its caption, state and value before the window is first shown.
  sync();
}

QGroupBox* OptionsView::makeFrame(const Label& model) {
  auto* box = new QGroupBox(this);
  // The key is the model object's address, so each model object must outlive the view.
  frames_[&model] = box;
  return box;
}

void OptionsView::makeGroup(QGroupBox* frame, OptionGroup& model) {
  auto* group = new QButtonGroup(frame);
  // Each button's id equals its index in the model group, and sync depends on this to pair them
  // up.
  for (std::size_t i = 0; i < model.size(); ++i) group->addButton(new QRadioButton(frame), static_cast<int>(i));
  // Qt reports clicks only; selections made by the model run its handlers there.
  connect(group, &QButtonGroup::idClicked, this, [this, &model](int id) { forward([&model, id] { model.Click(id); }); });
  groups_[&model] = group;
}

QPushButton* OptionsView::makeButton(QWidget* parent, const Label& model, std::function<void()> click) {
  auto* button = new QPushButton(parent);
  connect(button, &QPushButton::clicked, this, [this, click = std::move(click)] { forward(click); });
  buttons_[&model] = button;
  return button;
}

ControlLabel* OptionsView::makeLabel(QWidget* parent, const Label& model) {
  auto* label = new ControlLabel(parent);
  label->setTextFormat(Qt::PlainText);
  labels_[&model] = label;
  return label;
}

// The cast holds because makeGroup adds only QRadioButtons to each group.
QRadioButton* OptionsView::option(const OptionGroup& model, int index) const {
  return static_cast<QRadioButton*>(group(model)->button(index));
}

void OptionsView::forward(const std::function<void()>& handler) {
  // A handler may close and delete this view, for example through Unload; the QPointer becomes
  // null then and the redraw is skipped.
  QPointer<OptionsView> alive(this);
  handler();
  if (alive) sync();
}

void OptionsView::sync() {
  FormView::sync();
  for (const auto& [model, box] : frames_) {
    box->setTitle(fromCp1252(model->Caption));
    applyControl(*box, *model);
  }
  for (const auto& [model, group] : groups_) {
    group->setExclusive(false);  // an exclusive group cannot show "none selected"
    for (std::size_t i = 0; i < model->size(); ++i) {
      const OptionButton& b = (*model)[i];
      QAbstractButton* button = group->button(static_cast<int>(i));
      applyButton(*button, b);
      if (button->isChecked() != b.Value) button->setChecked(b.Value);
      if (button->font().bold() != b.FontBold) {
        QFont font = button->font();
        font.setBold(b.FontBold);
        button->setFont(font);
      }
    }
    // Exclusivity is restored so that user clicks still deselect the other buttons in the group.
    group->setExclusive(true);
  }
  for (const auto& [model, button] : buttons_) {
    applyButton(*button, *model);
  }
  for (const auto& [model, label] : labels_) {
    applyLabel(*label, *model);
  }
  applyTextBox(*text1_, model_.Text1);
  {
    const QSignalBlocker blocker(vslider_);
    // The range is set before the value, so the value is clamped against the model's new bounds
    // rather than the old ones.
    vslider_->setRange(model_.Vslider.Min, model_.Vslider.Max);
    vslider_->setValue(model_.Vslider.Value);
  }
  applyControl(*vslider_, model_.Vslider);
  {
    const QSignalBlocker blocker(backcombo_);
    backcombo_->setCurrentIndex(model_.backcombo.ListIndex);
  }
  applyControl(*backcombo_, model_.backcombo);
  // The model marks a busy state with its hourglass pointer; any other value restores the normal
  // cursor.
  if (model_.MousePointer == FrmOptions::kHourglass) setCursor(Qt::WaitCursor);
  else unsetCursor();
}

void registerOptionsView(QtHost& host) {
  host.registerView<FrmOptions>([](FrmOptions& model) { return new OptionsView(model); });
}

}  // namespace zub
