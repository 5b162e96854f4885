#pragma once
// Draws the settings window's model and hands every click, typed text, list choice and slider
// move to it; the model's handlers decide everything.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <functional>
#include <map>

#include "options/FrmOptions.h"
#include "platform/qt/ControlLabel.h"
#include "platform/qt/FormView.h"

namespace zub {

class QtHost;

class OptionsView : public FormView {
 public:
  explicit OptionsView(FrmOptions& model, QWidget* parent = nullptr);
  void sync() override;

  QButtonGroup* group(const OptionGroup& model) const { return groups_.at(&model); }
  QRadioButton* option(const OptionGroup& model, int index) const;
  QGroupBox* frame(const Label& model) const { return frames_.at(&model); }
  QPushButton* button(const Label& model) const { return buttons_.at(&model); }
  QLabel* label(const Label& model) const { return labels_.at(&model); }
  QLineEdit* text1() const { return text1_; }
  QComboBox* backcombo() const { return backcombo_; }
  QSlider* vslider() const { return vslider_; }

 protected:
  void closeBox() override { model_.cmdCancel_Click(); }

 private:
  QGroupBox* makeFrame(const Label& model);
  void makeGroup(QGroupBox* frame, OptionGroup& model);
  QPushButton* makeButton(QWidget* parent, const Label& model, std::function<void()> click);
  ControlLabel* makeLabel(QWidget* parent, const Label& model);
  // Runs a handler of the model and redraws (the window may have closed meanwhile).
  void forward(const std::function<void()>& handler);

  FrmOptions& model_;
  std::map<const OptionGroup*, QButtonGroup*> groups_;
  std::map<const Label*, QGroupBox*> frames_;
  std::map<const Label*, QPushButton*> buttons_;
  std::map<const Label*, ControlLabel*> labels_;
  QLineEdit* text1_ = nullptr;
  QComboBox* backcombo_ = nullptr;
  QSlider* vslider_ = nullptr;
};

// Lets the host show the settings window.
void registerOptionsView(QtHost& host);

}  // namespace zub
