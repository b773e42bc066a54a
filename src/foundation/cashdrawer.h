#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// Opens the shop's cash drawer by sending its opening code to the printer or
// serial port it hangs on.
//
// Ports are "LPT1".."LPT25" (the printer devices /dev/lp0.., or /dev/usb/lp0..
// when there is no such parallel device) and "COM1".."COM25" (/dev/ttyS0..),
// case and surrounding blanks ignored. Each can be pointed at another device
// (a USB serial adapter, say) in the per-user settings of "CashDrawer",
// section "Devices", key = the port name, value = the device's absolute path.
// "NO" means the shop has no drawer.

inline constexpr char CashDrawerSettingsApp[] = "CashDrawer";
inline constexpr char CashDrawerDevicesSection[] = "Devices";

enum class CashDrawerResult {
    Sent,            // every byte went out and the device was closed
    NoDrawer,        // the port "NO"
    UnknownPort,     // not one of the port names
    BadCode,         // a code item is no byte value (0 to 255)
    DeviceMissing,   // the device does not exist
    NotADevice,      // the path names an ordinary file or a folder
    OpenFailed,      // the device exists but would not open (busy, no reader, no right)
    WriteFailed,     // the device refused the bytes
    TimedOut,        // the device took no bytes in time
};

inline constexpr std::chrono::milliseconds CashDrawerTimeout{3000};

// The device a port name stands for; none for a name that is no port
// (including "NO").
std::optional<QString> CashDrawerDevicePath(const QString& port);

// The bytes a code text stands for after the initialise command 27 64: one
// per item split at ",", the item's leading number rounded to a whole number
// with a half to the even neighbour (an empty item or "NO" gives 0). None when
// an item is no byte value.
std::optional<QByteArray> CashDrawerBytes(const QString& codes);

// Sends 27 64 and the code's bytes to the port. Nothing is sent unless the
// port is known and every item is a byte value; the device is never created
// nor emptied, a terminal is put in raw mode so every byte goes out as it is,
// the write gives up after the time-out, and the device is always closed.
CashDrawerResult OpenCashDrawer(const QString& port, const QString& codes,
                                std::chrono::milliseconds timeout = CashDrawerTimeout);
