#pragma once
// The layout of an uncompressed Windows bitmap file: a file header, an info
// header, then the pixel rows bottom-up. Byte offsets from the file's start.
namespace forms::bmp {

inline constexpr int kFileHeaderSize = 14;
inline constexpr int kInfoHeaderSize = 40; // BITMAPINFOHEADER
inline constexpr int kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

inline constexpr int kFileSizeAt = 2;
inline constexpr int kPixelsAt = 10; // where the rows start
inline constexpr int kInfoSizeAt = kFileHeaderSize;
inline constexpr int kWidthAt = 18;
inline constexpr int kHeightAt = 22;
inline constexpr int kPlanesAt = 26;
inline constexpr int kBitCountAt = 28;
inline constexpr int kCompressionAt = 30;

} // namespace forms::bmp
