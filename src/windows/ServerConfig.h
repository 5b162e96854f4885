#pragma once
// Addresses fixed when the game is built (CMake cache settings ZUB_UPDATE_BASE_URL and
// ZUB_HOME_PAGE_URL).
namespace zub {

// Scheme and host of the update server, without a final "/".
const char* updateBaseUrl();
// The maker's home page, opened from the about window.
const char* homePageUrl();

}  // namespace zub
