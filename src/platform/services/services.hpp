#pragma once
// The platform services one run of the app uses, handed to the world as one bundle.

#include "platform/services/ads.hpp"
#include "platform/services/device.hpp"
#include "platform/services/links.hpp"
#include "platform/services/message_box.hpp"
#include "platform/services/settings.hpp"

namespace velmo::services {

struct Services {
  Settings* settings = nullptr;
  Links* links = nullptr;
  Network* network = nullptr;
  Vibration* vibration = nullptr;
  Tilt* tilt = nullptr;
  Power* power = nullptr;
  MessageBox* messageBox = nullptr;
  Ads* ads = nullptr;
};

}  // namespace velmo::services
