#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "challenge/months/dc_bean.h"

/// Reads the two tab-separated tables of a month's pack, by month. A row that is too short is passed over,
/// and one that cannot be read is logged as well.
namespace QRN2::DC::DCTables {

std::map<int, DCBean> ReadVerses(std::string_view text);
/// Each list is sorted, and holds an index once.
std::map<int, std::vector<DCQuizBean>> ReadQuestions(std::string_view text);

}  // namespace QRN2::DC::DCTables
