#pragma once

// For .cpp files only: the reader and writer of every record, which the file that includes this header compiles for
// the records that it reads and writes.

#include "backend-client/json/Records.h"

#include <tuple>

namespace VeltriaSDK {

template <Record T>
void RecordCodec::Read(const Json& json, T& record) {
    std::string_view keys = T::fieldKeys;
    std::apply([&](auto&... field) { (ReadMember(json, TakeKey(keys), field), ...); }, T::FieldsOf(record));
}

template <Record T>
void RecordCodec::Write(Json& json, const T& record) {
    std::string_view keys = T::fieldKeys;
    std::apply([&](const auto&... field) { (Write(NewMember(json, TakeKey(keys)), field), ...); }, T::FieldsOf(record));
}

} // namespace VeltriaSDK
