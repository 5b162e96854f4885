#pragma once
// The widget every window shows a label model on. A single border is a line of its own dark
// colour (one pixel thick, more on a scaled screen), whatever the colour of the text: the clock
// turns its digits red in the last ten seconds, not its box, and a tile keeps its dark edge
// whatever colour its letter has.
#include <QLabel>

namespace zub {

class ControlLabel : public QLabel {
 public:
  explicit ControlLabel(QWidget* parent) : QLabel(parent) {}
  void setSingleBorder(bool on);
  bool singleBorder() const { return frameShape() == QFrame::Box; }
  static QColor borderColour();
  // Whether the label draws its line along this side. Neighbouring tiles overlap by a pixel and
  // share the line there: a side is left to a shown bordered sibling stacked above whose own line
  // lies along the whole of it, and which draws that line.
  bool drawsSide(Qt::Edge side) const;

 protected:
  bool event(QEvent* event) override;
  void initStyleOption(QStyleOptionFrame* option) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintBorder(QPainter& painter) const;
  void repaintLabelsBelow(const QRect& place) const;
  QRect lastPlace_;  // where the labels below were last told of the label
};

}  // namespace zub
