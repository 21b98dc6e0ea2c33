#include "net/local_ip.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace vlm::net {

std::string LocalIP() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return {};
  std::string loopback;
  std::string found;
  for (ifaddrs* i = all; i && found.empty(); i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
    char dotted[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, dotted,
              sizeof dotted);
    if (i->ifa_flags & IFF_LOOPBACK) {
      if (loopback.empty()) loopback = dotted;
    } else {
      found = dotted;
    }
  }
  freeifaddrs(all);
  return found.empty() ? loopback : found;
}

}  // namespace vlm::net
