#pragma once
// The twelve songs: the marker that names each room, the room, its result room, its first-visit flag
// and title picture, and the chart file the room's notes come from.

#include <span>
#include <string_view>

#include "app/globals.hpp"

namespace velmo::songgame {

struct SongRow {
  int oda;
  const char* marker;
  const char* room;
  const char* resultRoom;
  double app::Globals::*firstVisit;
  const char* visitKey;  // in qders_x.ini, section "Score"
  const char* title;     // the title logo's picture in this room; "" keeps the logo's own
  const char* chart;     // file name in assets/songs
};

std::span<const SongRow> songRows();
const SongRow* songByRoom(std::string_view room);
const SongRow* songByNumber(double oda);

}  // namespace velmo::songgame
