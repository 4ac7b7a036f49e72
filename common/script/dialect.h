#pragma once

namespace script {

/// The two labs speak one program language with small differences: the circuit lab knows neither
/// the functions `clock` and `geta` nor the statement 闪照, plays sounds from its base folder even
/// when the experiment was never saved, and opens no experiment through 打开.
enum class Dialect { mechanics, circuit };

} // namespace script
