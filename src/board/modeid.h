#pragma once

// The modes of the window, in the order of its mode table: the seven the settings file can
// start in, then the knowledge overview, which it never saves.
enum class ModeId { Nazvy, Eln, Ox, Mr, Vl, Pozice, CT, Prehled };
constexpr int ModeCount = 8;
