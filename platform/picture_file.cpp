#include "platform/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include "core/picture_block.h"
#include "platform/picture_image.h"

namespace quorix::platform {

PictureLoad loadPictureFile(const std::string& path, std::vector<uint8_t>& block) {
  block.clear();
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return PictureLoad::NotOpened;
  // A block is never longer than the limit; an image file may be.
  const QByteArray bytes = file.readAll();
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  if (!QImageReader::imageFormat(&buffer).isEmpty()) {
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) return PictureLoad::NotAPicture;
    block = pictureFromImage(image);
    return block.empty() ? PictureLoad::TooLarge : PictureLoad::Loaded;
  }
  // A picture file is a block whose size word does not count: the size
  // comes from the header, which must agree with the file.
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  const auto length = static_cast<size_t>(bytes.size());
  if (length < kPictureHeaderSize) return PictureLoad::NotAPicture;
  const PictureHeader header = readPictureHeader(data);
  switch (checkPictureHeader(header, length, false)) {
    case PictureCheck::Good: break;
    case PictureCheck::TooLarge: return PictureLoad::TooLarge;
    default: return PictureLoad::NotAPicture;
  }
  const size_t size = header.neededSize();
  block.assign(data, data + size);
  block[0] = static_cast<uint8_t>(size & 0xFF);
  block[1] = static_cast<uint8_t>(size >> 8);
  // The drawing's words start empty.
  for (size_t i = 12; i < kPictureHeaderSize; ++i) block[i] = 0;
  return PictureLoad::Loaded;
}

std::vector<uint8_t> clipboardPicture() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return {};
  return pictureFromImage(QGuiApplication::clipboard()->image());
}

}  // namespace quorix::platform
