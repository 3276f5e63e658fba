#pragma once

#include <QColor>
#include <cstdint>

// Colours of the layout are stored as 0x00BBGGRR values, as the program was designed with them.
constexpr QColor colorFromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

namespace Bgr {
constexpr std::uint32_t clBlack = 0;
constexpr std::uint32_t clRed = 255;
constexpr std::uint32_t clLime = 65280;
constexpr std::uint32_t clGreen = 32768;
constexpr std::uint32_t clBlue = 16711680;
constexpr std::uint32_t clNavy = 8388608;
constexpr std::uint32_t clGray = 8421504;
constexpr std::uint32_t clSilver = 12632256;
constexpr std::uint32_t clWhite = 16777215;
constexpr std::uint32_t clAqua = 16776960;
constexpr std::uint32_t panel = 13160660;     // windows and panels
constexpr std::uint32_t edit = 10354687;      // light yellow entries
constexpr std::uint32_t glyphKey = 13554646;  // background of most button pictures
constexpr std::uint32_t darkGreen = 4227072;  // start and finish line
constexpr std::uint32_t hintGreen = 49152;    // the table's hint text
constexpr std::uint32_t lightBlue = 16742263; // credit strip gradients
} // namespace Bgr
