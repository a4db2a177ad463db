#pragma once
#include <string>

enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

// What the device says about itself. The stand-in's defaults describe a mid-range phone.
struct DeviceFacts {
    float batteryLevel = 1.0f;  // 0..1; -1 when unknown
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    std::string graphicsDeviceType = "OpenGLES3";
    std::string deviceName = "Headless";
    std::string deviceModel = "Stand-in Phone 1";
    std::string deviceUniqueIdentifier = "c3a1f0e2b47d4e5f9a8b7c6d5e4f3a21";
    std::string operatingSystem = "Android OS 13 / API-33 (stand-in)";
    int graphicsMemorySize = 1024;  // MB
    int processorCount = 8;
    int processorFrequency = 2000;  // MHz
    std::string processorType = "ARM64 FP ASIMD AES";
    int systemMemorySize = 4096;  // MB
    std::string graphicsDeviceName = "Headless GPU";
    std::string graphicsDeviceVendor = "digsite";
    std::string graphicsDeviceVersion = "OpenGL ES 3.2";
    int graphicsShaderLevel = 50;
    bool graphicsMultiThreaded = false;
};

// Device information: the facts of this run. Tests and settings script them with Set; Reset restores the
// stand-in's defaults. Main thread only.
class DeviceInfo {
public:
    DeviceInfo() = delete;

    static const DeviceFacts& Current();
    static void Set(const DeviceFacts& facts);
    static void Reset();
};
