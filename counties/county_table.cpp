/*
 * Copies a constant table of names and seed pixels into three parallel arrays that the caller
 * owns. An entry's position is its index: the hit test scans the seeds and returns a position, and
 * the same position gives the name. The table must be filled before StartState or FindMarkedCounty
 * reads it, since an unfilled one has its seeds at (0, 0).
 */
#include "counties/county_table.h"

namespace counties {
namespace {

// A row's place in the list is its county's index, so Adams is 0 and Cook is 15. Inserting or
// moving a row renumbers others. The order is not strictly alphabetical, with McHenry before
// Macon, so a binary search by plain string comparison could miss names. A seed must move if the
// map is redrawn and its county no longer covers that pixel.
struct Entry {
  const char* Name;
  std::int16_t SeedX;
  std::int16_t SeedY;
};

// clang-format off
constexpr std::array<Entry, NoCountyIndex + 1> Entries{{
    {"Adams",        35, 189},
    {"Alexander",   137, 390},
    {"Bond",        134, 270},
    {"Boone",       164,  24},
    {"Brown",        56, 192},
    {"Bureau",      125,  90},
    {"Calhoun",      62, 238},
    {"Carroll",     108,  40},
    {"Cass",         88, 192},
    {"Champaign",   200, 182},
    {"Christian",   140, 224},
    {"Clark",       222, 238},
    {"Clay",        186, 280},
    {"Clinton",     134, 288},
    {"Coles",       200, 224},
    {"Cook",        222,  62},
    {"Crawford",    224, 260},
    {"Cumberland",  200, 242},
    {"DeKalb",      166,  48},
    {"Dewitt",      162, 176},
    {"Douglas",     201, 207},
    {"DuPage",      207,  54},
    {"Edgar",       226, 210},
    {"Edwards",     211, 303},
    {"Effingham",   180, 258},
    {"Fayette",     153, 261},
    {"Ford",        200, 150},
    {"Franklin",    160, 335},
    {"Fulton",       90, 156},
    {"Gallatin",    200, 350},
    {"Greene",       75, 237},
    {"Grundy",      186,  96},
    {"Hamilton",    181, 330},
    {"Hancock",      34, 162},
    {"Hardin",      198, 369},
    {"Henderson",    49, 131},
    {"Henry",        96,  96},
    {"Iroquois",    220, 135},
    {"Jackson",     135, 351},
    {"Jasper",      204, 261},
    {"Jefferson",   159, 311},
    {"Jersey",       79, 254},
    {"Jo Daviess",   93,  21},
    {"Johnson",     163, 372},
    {"Kane",        187,  50},
    {"Kankakee",    217, 108},
    {"Kendall",     186,  73},
    {"Knox",         88, 122},
    {"Lake",        207,  20},
    {"LaSalle",     162,  90},
    {"Lawrence",    227, 282},
    {"Lee",         137,  63},
    {"Livingston",  180, 122},
    {"Logan",       135, 180},
    {"McDonough",    64, 156},
    {"McHenry",     187,  21},
    {"McLean",      165, 155},
    {"Macon",       156, 200},
    {"Macoupin",    103, 245},
    {"Madison",     109, 276},
    {"Marion",      160, 285},
    {"Marshall",    136, 116},
    {"Mason",       106, 170},
    {"Massac",      174, 389},
    {"Menard",      109, 189},
    {"Mercer",       61, 101},
    {"Monroe",       90, 315},
    {"Montgomery",  129, 246},
    {"Morgan",       88, 210},
    {"Moultrie",    177, 215},
    {"Ogle",        139,  42},
    {"Peoria",      114, 132},
    {"Perry",       133, 329},
    {"Piatt",       178, 192},
    {"Pike",         52, 215},
    {"Pope",        181, 372},
    {"Pulaski",     148, 390},
    {"Putnam",      142, 101},
    {"Randolph",    108, 330},
    {"Richland",    208, 282},
    {"Rock Island",  70,  87},
    {"St. Clair",   106, 302},
    {"Saline",      183, 351},
    {"Sangamon",    118, 207},
    {"Schuyler",     70, 177},
    {"Scott",        75, 216},
    {"Shelby",      163, 236},
    {"Stark",       111, 111},
    {"Stephenson",  118,  21},
    {"Tazewell",    129, 153},
    {"Union",       142, 377},
    {"Vermilion",   223, 179},
    {"Wabash",      220, 300},
    {"Warren",       68, 127},
    {"Washington",  132, 312},
    {"Wayne",       192, 306},
    {"White",       204, 327},
    {"Whiteside",   108,  62},
    {"Will",        208,  84},
    {"Williamson",  160, 356},
    {"Winnebago",   147,  21},
    {"Woodford",    146, 133},
    {"",            142, 390},
}};
// clang-format on

}  // namespace

void FillCountyTable(CountyTable& table) {
  // Inclusive, because slot 102 holds the nameless entry whose seed StartState reads.
  for (int i = 0; i <= NoCountyIndex; ++i) {
    // The list must hold all 103 rows. With one missing the code would still compile, but the last
    // Name would be null, and a std::string must not be assigned from a null pointer.
    table.CountyName.at(i) = Entries.at(i).Name;
    table.CountySeedX.at(i) = Entries.at(i).SeedX;
    table.CountySeedY.at(i) = Entries.at(i).SeedY;
  }
}

}  // namespace counties
