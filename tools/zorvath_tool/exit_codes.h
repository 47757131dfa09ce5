#pragma once

namespace tool {

// The exit codes of zorvath-tool's commands besides 0, success.
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;

} // namespace tool
