#pragma once

namespace tolltown {

enum class CarTypes { CAR, BUS, TRUCK, MONEYTRUCK, SPECIAL, PRINTER };

}  // namespace tolltown
