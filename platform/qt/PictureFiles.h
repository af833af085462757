// Pictures on disk as Windows bitmap files.
#pragma once

#include <string>

#include "platform/Canvas.h"

namespace platform::qt {

// Writes a 24-bit bitmap by the rules of ReplaceFile (platform/FileReplace.h):
// a failed save leaves the previous picture as it was, and a read-only one
// is not replaced. Failures are vb::Error values that name their cause.
void SaveBitmapFile(const Bitmap& picture, const std::string& path);

// Reads a bitmap of any depth Windows writes (1, 4, 8, 24, 32 bits, RLE),
// whatever the file's name ends in. A missing file is vb::ErrFileNotFound,
// a file that holds no bitmap vb::ErrInvalidPicture.
Bitmap LoadBitmapFile(const std::string& path);

}  // namespace platform::qt
