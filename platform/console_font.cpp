#include "platform/console_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt_fonts.h"

namespace quorix::platform {
namespace {

QFont makeConsoleFont() {
  // A face with the box-drawing characters of the OEM code page, at the
  // size that gives about the classic 8 x 16 character cell.
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(13);
  font.setStyleHint(QFont::TypeWriter);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  return font;
}

QFont makeDialogFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  return font;
}

}  // namespace

// Kept until the process ends (never destroyed), so that a screenshot taken
// by an exit handler can still draw with them.
const QFont& consoleQFont() {
  static const QFont* font = new QFont(makeConsoleFont());
  return *font;
}

const QFont& dialogQFont() {
  static const QFont* font = new QFont(makeDialogFont());
  return *font;
}

FontMetrics consoleFontMetrics() {
  QFontMetrics metrics(consoleQFont());
  FontMetrics result;
  // Fixed pitch: every character advances the same; that advance is the cell.
  result.averageCharWidth = metrics.horizontalAdvance(QLatin1Char('0'));
  result.height = metrics.height();
  result.ascent = metrics.ascent();
  result.externalLeading = metrics.leading() > 0 ? metrics.leading() : 0;
  return result;
}

}  // namespace quorix::platform
