// Pictures on disk: Windows bitmaps that come back pixel for pixel, files
// that are no pictures, and saves that fail without harming the old file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/ErrorOf.h"
#include "tests/OrdinaryUser.h"
#include "platform/Numeric.h"
#include "platform/qt/PictureFiles.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"

namespace cyclo_test {
namespace {

using platform::Bitmap;
using platform::qt::LoadBitmapFile;
using platform::qt::SaveBitmapFile;

// Alpha is full because a 24-bit file cannot carry it and loading gives 0xff back. `salt` makes
// pictures of one size differ; with salt 0 the pixel at 1, 1 is 0xff250b01.
Bitmap Pattern(int w, int h, unsigned salt = 0) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.at(x, y) = 0xff000000u | (((x * 37u + salt) & 0xffu) << 16) | (((y * 11u) & 0xffu) << 8) |
                   ((x * y + salt) & 0xffu);
  return b;
}

// Only puts the name together; neither the file nor its folders are created, which the tests of
// missing paths rely on.
std::string PathIn(const QTemporaryDir& dir, const char* name) {
  return QDir(dir.path()).filePath(QString::fromUtf8(name)).toStdString();
}

// Uses EXPECT because an ASSERT cannot return from a function with a result; a file that does not
// open gives a failure and empty bytes.
QByteArray ReadAll(const std::string& path) {
  QFile f(QString::fromStdString(path));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
  return f.readAll();
}

// Replaces the whole content of an existing file. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void WriteAll(const std::string& path, const QByteArray& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
  ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(PictureFiles, SavedBitmapIs24BitAndLoadsBackPixelIdentical) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Odd widths give rows with padding bytes.
  for (QSize size : {QSize(537, 466), QSize(3, 1), QSize(1, 5), QSize(101, 7)}) {
    // Rows of 537, 3, 1 and 101 pixels take 1611, 9, 3 and 303 bytes and are padded to 1612, 12, 4
    // and 304. The same path is used again, so each later save also replaces an existing file.
    Bitmap picture = Pattern(size.width(), size.height());
    std::string path = PathIn(dir, "picture.bmp");
    SaveBitmapFile(picture, path);
    QByteArray bytes = ReadAll(path);
    // 54 bytes are the two headers of such a bitmap; the check also guards the read of byte 28
    // below.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24u);  // bits per pixel
    EXPECT_EQ(LoadBitmapFile(path), picture) << size.width() << "x" << size.height();
  }
}

TEST(PictureFiles, NameWithoutAPictureSuffixWorks) {
  QTemporaryDir dir;
  // The suffix names no picture format, so the format cannot be taken from the name and the saved
  // file must still begin with "BM".
  std::string path = PathIn(dir, "preserve.$$$");
  Bitmap picture = Pattern(64, 48, 9);
  platform::qt::QtServices services;
  services.savePicture(picture, path);
  EXPECT_EQ(ReadAll(path).left(2), "BM");
  EXPECT_EQ(services.loadPicture(path), picture);
}

TEST(PictureFiles, ReadsABitmapWrittenElsewhereTheRightWayUp) {
  // 3 x 2, 24 bits, rows bottom up, each padded to 12 bytes, pixels B G R.
  QByteArray bmp;
  // Numbers are written low byte first, whatever the byte order of the machine.
  auto u16 = [&](unsigned v) { bmp.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
  auto u32 = [&](unsigned v) { u16(v & 0xffff); u16(v >> 16); };
  bmp.append("BM");
  // File size, a reserved zero and the offset of the pixels. The 24 bytes of pixels are 2 rows of
  // 12.
  u32(54 + 24); u32(0); u32(54);
  // The positive height of 2 is what marks the rows as stored bottom up.
  u32(40); u32(3); u32(2); u16(1); u16(24); u32(0); u32(24); u32(2835); u32(2835); u32(0); u32(0);
  // Blue goes first: 0x123456 is written as 56 34 12.
  auto px = [&](unsigned rgb) {
    bmp.append(char(rgb & 0xff)).append(char((rgb >> 8) & 0xff)).append(char(rgb >> 16));
  };
  px(0xffffff); px(0x000000); px(0x123456); bmp.append(QByteArray(3, '\0'));  // bottom row
  px(0xff0000); px(0x00ff00); px(0x0000ff); bmp.append(QByteArray(3, '\0'));  // top row
  QTemporaryDir dir;
  std::string path = PathIn(dir, "elsewhere.bmp");
  WriteAll(path, bmp);

  Bitmap b = LoadBitmapFile(path);
  ASSERT_EQ(b.width, 3);
  ASSERT_EQ(b.height, 2);
  // The row that comes second in the file must land at y = 0; red here also shows that the B G R
  // order was undone.
  EXPECT_EQ(b.at(0, 0), 0xffff0000u);
  EXPECT_EQ(b.at(1, 0), 0xff00ff00u);
  EXPECT_EQ(b.at(2, 0), 0xff0000ffu);
  EXPECT_EQ(b.at(0, 1), 0xffffffffu);
  EXPECT_EQ(b.at(1, 1), 0xff000000u);
  EXPECT_EQ(b.at(2, 1), 0xff123456u);
}

TEST(PictureFiles, LoadFailures) {
  QTemporaryDir dir;
  std::string text = PathIn(dir, "notes.bmp");
  WriteAll(text, "this is no picture at all, just words\n");
  std::string empty = PathIn(dir, "empty.bmp");
  WriteAll(empty, "");
  // A valid picture in another format under a bitmap's name: the content decides, not the suffix,
  // and only bitmaps are accepted.
  std::string png = PathIn(dir, "really.bmp");
  {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(png), "PNG"));
  }
  std::string truncated = PathIn(dir, "truncated.bmp");
  SaveBitmapFile(Pattern(40, 40), truncated);
  // The file is read in full before WriteAll opens and empties it. The 20 bytes left still begin
  // with "BM" but end inside the headers.
  WriteAll(truncated, ReadAll(truncated).left(20));

  struct Case {
    std::string path;
    int error;
  };
  for (const Case& c : {Case{text, vb::ErrInvalidPicture}, Case{empty, vb::ErrInvalidPicture},
                        Case{png, vb::ErrInvalidPicture}, Case{truncated, vb::ErrInvalidPicture},
                        Case{PathIn(dir, "missing.bmp"), vb::ErrFileNotFound},
                        Case{PathIn(dir, "no/such/folder/x.bmp"), vb::ErrFileNotFound},
                        Case{"", vb::ErrFileNotFound}}) {
    // A path that leads to no file, the empty one included, is told apart from a file that holds
    // no bitmap.
    EXPECT_EQ(ErrorOf([&] { LoadBitmapFile(c.path); }), c.error) << c.path;
  }
  // A folder or a pipe of that name fails at once instead of waiting.
  const std::string pipe = PathIn(dir, "pipe.bmp");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a loader
  // that simply opened it would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& notAFile : {dir.path().toStdString(), pipe})
    EXPECT_EQ(ErrorOf([&] { LoadBitmapFile(notAFile); }), vb::ErrPathFileAccess) << notAFile;
}

TEST(PictureFiles, SaveIntoAMissingFolderOrOntoAFolderFailsClearly) {
  QTemporaryDir dir;
  std::string missing = PathIn(dir, "no/such/folder/x.bmp");
  try {
    SaveBitmapFile(Pattern(4, 4), missing);
    FAIL() << "saved into a missing folder";
  } catch (const vb::Error& e) {
    // Saving tells a missing folder apart, while loading from the same kind of path reports the
    // file as not found.
    EXPECT_EQ(e.number(), vb::ErrPathNotFound);
    EXPECT_EQ(e.description(), "Path not found");
  }
  QDir(dir.path()).mkdir("sub");
  try {
    SaveBitmapFile(Pattern(4, 4), PathIn(dir, "sub"));
    FAIL() << "saved onto a folder";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::ErrPathFileAccess);
    EXPECT_EQ(e.description(), "Path/File access error");
  }
  // The failed save must neither remove the folder nor put a file in its place.
  EXPECT_TRUE(QDir(PathIn(dir, "sub").c_str()).exists());
  // A bitmap without pixels is refused as a picture, not with an error about the path.
  EXPECT_EQ(ErrorOf([] { SaveBitmapFile(Bitmap(), "/tmp/never.bmp"); }), vb::ErrInvalidPicture);
}

// A write that fails half way, as on a full disk: the previous picture
// stays whole and no temporary file is left behind.
TEST(PictureFiles, FailedWriteLeavesThePreviousPictureIntact) {
  QTemporaryDir dir;
  std::string path = PathIn(dir, "preserve.$$$");
  Bitmap old = Pattern(8, 8, 3);
  SaveBitmapFile(old, path);
  const QByteArray before = ReadAll(path);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error the saver can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // 4096 bytes lie far below the 54 + 300 * 900 = 270054 that the new picture needs, so the write
  // breaks off part way. Only the soft limit is lowered, so it can be raised again.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0;
  std::string description;
  try {
    SaveBitmapFile(Pattern(300, 300), path);
  } catch (const vb::Error& e) {
    error = e.number();
    description = e.description();
  }
  // Limit and handler are put back before the checks, so a failed check cannot leave them in force
  // for the tests that follow.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  // Named as the other writes name it, not as an unknown error.
  EXPECT_EQ(error, vb::ErrDiskFull);
  EXPECT_EQ(description, "Disk full");
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(LoadBitmapFile(path), old);
  // The old name must be the only one listed, as a leftover temporary file would show up beside
  // it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"preserve.$$$"});
}

// A read-only picture is never replaced; a folder that takes no new file
// still lets a writable picture be written in place.
TEST(PictureFiles, AReadOnlyPictureIsKeptAndAClosedFolderTakesTheSaveInPlace) {
  const QFile::Permissions read = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                                  QFile::ReadOther,
                           write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup |
                                   QFile::WriteOther,
                           enter = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup |
                                   QFile::ExeOther;
  // Replacing a file by renaming needs write permission on the folder only, so in the first case
  // the system would allow it and the saver has to heed the picture's own permissions. In the
  // second no new file can be made beside the picture, but the picture itself can be written.
  const struct {
    const char* what;
    QFile::Permissions folder, picture;
    int error;
  } cases[] = {
      {"a read-only picture", read | write | enter, read, platform::ErrPermissionDenied},
      {"a closed folder", read | enter, read | write, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "picture.bmp");
    const Bitmap old = Pattern(8, 8, 5), fresh = Pattern(16, 16);
    // The old picture is saved while folder and file are still open to writing; the permissions of
    // the case come after.
    SaveBitmapFile(old, path);
    QFile::setPermissions(QString::fromStdString(path), c.picture);
    QFile::setPermissions(dir.path(), c.folder);
    // Permission bits do not hold back root, so the save goes through the helper for an ordinary
    // user; 0 stands for no error.
    EXPECT_EQ(ErrorAsOrdinaryUser([&] { SaveBitmapFile(fresh, path); }), c.error);
    // Opened again so that the temporary folder can be emptied and removed at the end.
    QFile::setPermissions(dir.path(), read | write | enter);
    EXPECT_EQ(LoadBitmapFile(path), c.error == 0 ? fresh : old);
    // Hidden files are listed too, so a temporary file with a leading dot would not go unnoticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.bmp"});
  }
}

}  // namespace
}  // namespace cyclo_test
