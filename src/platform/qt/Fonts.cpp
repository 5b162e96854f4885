/*
 * Maps the families the game names to installed fallback families, and builds fonts from a family
 * and a fractional point size. The dialog font is one such font.
 */
#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zub {

void installFontSubstitutes() {
  using L = QStringList;
  QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"), L{QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L"), QStringLiteral("TeX Gyre Bonum")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), L{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial Black"), L{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"), L{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  // MS Sans Serif falls back first to the desktop's general font family, then to DejaVu Sans.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             L{QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), QStringLiteral("DejaVu Sans")});
}

// 8.25 points, regular weight.
QFont dialogFont() { return gameFont(QStringLiteral("MS Sans Serif"), 8.25); }

QFont gameFont(const QString& family, double pointSize, bool bold, int weight) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  // A weight of zero or more overrides `bold`; the default of -1 leaves the choice to `bold`.
  if (weight >= 0) font.setWeight(static_cast<QFont::Weight>(weight));
  else font.setBold(bold);
  return font;
}

}  // namespace zub
