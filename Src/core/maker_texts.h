// The maker's addresses: the download page, the About box's links and the
// header of exported files.  Copied exactly.
#pragma once

namespace texts {

inline constexpr const char* MakerEmail = "support@quon-logger.example";
inline constexpr const char* MakerWeb = "https://quon-logger.example";
inline constexpr const char* MakerDownloadPage = "https://quon-logger.example/download";

}  // namespace texts
