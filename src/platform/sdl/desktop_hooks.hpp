#pragma once
// The desktop services the window itself has to show or obey. Each is optional: a missing one is
// simply never shown (no message box, no ad placeholder) or left at the system's behaviour.

namespace velmo::services {
class DesktopMessageBox;
class DesktopAds;
class DesktopPower;
}  // namespace velmo::services

namespace velmo::sdl {

struct DesktopHooks {
  services::DesktopMessageBox* messageBox = nullptr;
  services::DesktopAds* ads = nullptr;
  services::DesktopPower* power = nullptr;
};

}  // namespace velmo::sdl
