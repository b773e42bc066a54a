#pragma once

#include "platform/imagelist.h"

// The main window's ribbon icons by index, drawn in code.
namespace RibbonIcon {
inline constexpr int Laporan = 16;
inline constexpr int Pengaturan = 25;
inline constexpr int Pembelian = 29;
inline constexpr int Vas = 30;
inline constexpr int Penjualan = 31;
inline constexpr int Barang = 32;
inline constexpr int Dokter = 33;
inline constexpr int Katalog = 34;
inline constexpr int Kalkulator = 35;
inline constexpr int Password = 36;
inline constexpr int About = 37;
} // namespace RibbonIcon

ImageList MainRibbonImages();
// Starts drawing the icons on a worker thread, for the next MainRibbonImages
// to take instead of drawing them itself.
void StartDrawingMainRibbonImages();
