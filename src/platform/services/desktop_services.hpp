#pragma once
// Every desktop platform service, owned together for one run; settings come from elsewhere.

#include "platform/services/desktop_ads.hpp"
#include "platform/services/desktop_device.hpp"
#include "platform/services/desktop_links.hpp"
#include "platform/services/desktop_message_box.hpp"
#include "platform/services/desktop_network.hpp"
#include "platform/services/services.hpp"

namespace velmo::services {

struct DesktopServices {
  DesktopLinks links;
  DesktopNetwork network;
  DesktopVibration vibration;
  DesktopTilt tilt;
  DesktopPower power;
  DesktopMessageBox messageBox;
  DesktopAds ads;

  Services bundle(Settings* settings) {
    return {settings, &links, &network, &vibration, &tilt, &power, &messageBox, &ads};
  }
};

}  // namespace velmo::services
