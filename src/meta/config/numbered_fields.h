/*
 * Builds a column's name from a stem and a number and reads it through protobuf reflection, so
 * callers can loop over numbered columns.
 */
#pragma once

#include <google/protobuf/message.h>

#include <string>

/// Reads a table row's columns "level1", "level2", ... by their number.
namespace QRN2::Config {

inline constexpr int kNumberedColumns = 10;

// "level" with 3 finds the field "level3"; the result is null when the row has no such field.
inline const google::protobuf::FieldDescriptor* Column(const google::protobuf::Message& row,
                                                       const std::string& name, int number) {
  return row.GetDescriptor()->FindFieldByName(name + std::to_string(number));
}

// The column must exist and be a single int32, since reflection does not convert types.
inline int NumberedInt(const google::protobuf::Message& row, const std::string& name, int number) {
  return row.GetReflection()->GetInt32(row, Column(row, name, number));
}

inline std::string NumberedText(const google::protobuf::Message& row, const std::string& name, int number) {
  return row.GetReflection()->GetString(row, Column(row, name, number));
}

}  // namespace QRN2::Config
