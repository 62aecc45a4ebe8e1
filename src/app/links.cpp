/*
 * Keeps the program's outside addresses and ad unit ids in two constant tables, so other code
 * names a destination or an ad kind instead of spelling out the text. Opening a link looks up its
 * address by kind and hands both to the links service.
 */
#include "app/links.hpp"

namespace velmo::app {
namespace {

// The first column is the lookup key, matched exactly, so renaming a kind here means changing its
// callers too.
constexpr LinkRow kLinks[] = {
    // The maker's own pages and social presence.
    {"website", "https://velmo.example/"},
    {"privacy", "https://velmo.example/privacy"},
    {"facebook", "https://velmo.example/social/facebook"},
    {"instagram", "https://velmo.example/social/instagram"},
    {"tiktok", "https://velmo.example/social/tiktok"},
    {"video_channel", "https://velmo.example/videos"},
    {"video_playlist", "https://velmo.example/videos/playlist"},
    // Lessons: one video per lesson square, their playlist, and the voices-and-rhythms video.
    {"lesson_video_1", "https://velmo.example/lessons/1"},
    {"lesson_video_2", "https://velmo.example/lessons/2"},
    {"lesson_video_3", "https://velmo.example/lessons/3"},
    {"lesson_video_4", "https://velmo.example/lessons/4"},
    {"lesson_video_5", "https://velmo.example/lessons/5"},
    {"lesson_video_6", "https://velmo.example/lessons/6"},
    {"lesson_video_7", "https://velmo.example/lessons/7"},
    {"lesson_video_8", "https://velmo.example/lessons/8"},
    {"lesson_video_9", "https://velmo.example/lessons/9"},
    {"lesson_playlist", "https://velmo.example/lessons/all"},
    {"voices_rhythms_video", "https://velmo.example/lessons/voices-and-rhythms"},
    // Store pages of the two sibling editions, and the survey form.
    {"store_kids", "https://velmo.example/editions/kids"},
    {"store_premium", "https://velmo.example/editions/premium"},
    {"survey", "https://velmo.example/survey"},
};

constexpr AdUnitRow kAdUnits[] = {
    {services::AdKind::Rewarded, "velmo-placeholder-rewarded"},
    {services::AdKind::Interstitial, "velmo-placeholder-interstitial"},
    {services::AdKind::RewardedInterstitial, "velmo-placeholder-rewarded-interstitial"},
    {services::AdKind::AppOpen, "velmo-placeholder-app-open"},
};

}  // namespace

std::span<const LinkRow> linkTable() {
  return kLinks;
}

// An unknown kind gives an empty view, not an error.
std::string_view linkAddress(std::string_view kind) {
  for (const LinkRow& row : kLinks) {
    if (row.kind == kind) return row.address;
  }
  return {};
}

// Does nothing when there is no links service. An unknown kind is still passed on, with an empty
// address.
void openLink(const services::Services& services, std::string_view kind) {
  if (services.links) services.links->open(kind, linkAddress(kind));
}

std::span<const AdUnitRow> adUnitTable() {
  return kAdUnits;
}

// The first row of the kind wins, so each kind needs just one; a kind without a row gives an empty
// id.
std::string_view adUnitId(services::AdKind kind) {
  for (const AdUnitRow& row : kAdUnits) {
    if (row.kind == kind) return row.unitId;
  }
  return {};
}

}  // namespace velmo::app
