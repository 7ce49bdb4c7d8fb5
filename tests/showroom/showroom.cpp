#include "showroom/showroom.h"

#include "showroom/store_counter.h"

namespace brisvane::showroom {

void Register() { Classes::Register<StoreCounter>("StoreCounter"); }

}  // namespace brisvane::showroom
