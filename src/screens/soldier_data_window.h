#pragma once
// The details of one guard. For now a plain window whose look lives in its template; the
// roster opens it by name for a new guard and keeps the request in
// SoldierMgr::lastDetailRequest.
#include "framework/base_window.h"

namespace warden {

class SoldierDataWindow : public BaseWindowWrapper<SoldierDataWindow> {};

}  // namespace warden
