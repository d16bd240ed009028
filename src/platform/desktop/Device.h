#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Answers;

/// The machine that the game runs on. The members are free for a test to change; on a machine that is not attached
/// they keep the values below, so that a scripted run is the same everywhere.
class Device {
public:
    static constexpr std::string_view appVersion = "1.0.0";
    static constexpr std::string_view platformName = "Linux";

    Device(Answers& answers, bool attached);

    int memoryMegabytes = 8192;
    int graphicsMemoryMegabytes = 1024;
    int maxTextureSize = 4096;
    std::string model = "PC";
    std::string name = "Desktop";
    std::string operatingSystem = "Linux";
    /// By its English name: "English", "German", "ChineseSimplified" ... or "Unknown".
    std::string language = "English";
    std::string currencySymbol = "$";

    /// Called whenever the machine's free memory has fallen very low. An empty function ends that.
    void setLowMemoryListener(std::function<void()> listener) { onLowMemory = std::move(listener); }
    /// Raises that event, on the next frame.
    void reportLowMemory();

    void update(float realSeconds);

private:
    Answers& answers;
    bool attached;
    std::function<void()> onLowMemory;
    float secondsSinceCheck = 0;
    bool memoryIsLow = false;
};

Device& device();

/// The English name of the language of a locale such as "de_DE.UTF-8".
std::string languageOfLocale(std::string_view locale);

} // namespace platform
