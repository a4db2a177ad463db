#pragma once
#include <cstddef>
#include <string>

// The SDK log's store, a build resource named "QUARN_SDK_LOG" whose text the SDK's debug view shows.
// It keeps the latest lines only, so a long run cannot grow it without end; the developer log has them all.
struct QuarnSdkLogAsset {
    static constexpr std::size_t maxLines = 30;  // what the debug view has room for

    std::string log;  // the kept lines, each ended by a line break

    void Append(const std::string& line);
};
