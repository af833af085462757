#include "platform/qt/PictureFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstring>
#include <string_view>

#include "platform/FileReplace.h"
#include "platform/Numeric.h"
#include "platform/qt/QtBridge.h"

namespace platform::qt {

namespace {

// The old runtime's number for a file that exists but cannot be used.
constexpr int ErrPathFileAccess = 75;

// Names the format: "preserve.$$$" has no suffix Qt would know.
const char* const BitmapFormat = "BMP";

[[noreturn]] void AccessError(const QString& what, const QString& path, const QString& why) {
  vb::Raise(ErrPathFileAccess, ToStdString(QStringLiteral("Path/File access error: %1 '%2' (%3)")
                                               .arg(what, QDir::toNativeSeparators(path), why)));
}

}  // namespace

void SaveBitmapFile(const Bitmap& picture, const std::string& path) {
  if (path.empty()) vb::Raise(vb::ErrBadFileName);
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
    vb::Raise(vb::ErrInvalidPicture);
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                     picture.height, static_cast<qsizetype>(picture.width) * 4,
                     QImage::Format_RGB32);
  // The bitmap is made in memory and written as the other files are, so a
  // failure names its cause as theirs do, and the same rules keep the
  // earlier file.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, BitmapFormat);
  if (!writer.write(image)) vb::Raise(vb::ErrOutOfMemory);
  ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Bitmap LoadBitmapFile(const std::string& path) {
  if (path.empty()) vb::Raise(vb::ErrFileNotFound);
  const QString name = ToQString(path);
  const QFileInfo info(name);
  if (!info.exists()) vb::Raise(vb::ErrFileNotFound);
  // A pipe would wait for a writer and a device may never end: only a
  // regular file is a picture that can be read.
  if (!info.isFile())
    AccessError(QStringLiteral("cannot read picture file"), name, QStringLiteral("it is not a file"));

  QImageReader reader(name, BitmapFormat);
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) {
    if (reader.error() == QImageReader::FileNotFoundError ||
        reader.error() == QImageReader::DeviceError)
      AccessError(QStringLiteral("cannot read picture file"), name, reader.errorString());
    vb::Raise(vb::ErrInvalidPicture);
  }
  image = image.convertToFormat(QImage::Format_RGB32);
  Bitmap b(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::uint32_t* out = &b.pixels[static_cast<std::size_t>(y) * b.width];
    for (int x = 0; x < image.width(); ++x) out[x] = row[x] | 0xff000000u;
  }
  return b;
}

}  // namespace platform::qt
