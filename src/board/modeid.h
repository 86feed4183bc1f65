#pragma once

// The seven modes of the window, in the order of its mode table.
enum class ModeId { Nazvy, Eln, Ox, Mr, Vl, Pozice, CT };
constexpr int ModeCount = 7;
