#pragma once

namespace Quorvex {

class ILocalDataReader;
class ILocalDataWriter;
class IPreferencesModel;

/// The keys under which the preferences are saved.
namespace PreferencesFile {

inline constexpr char NAME[] = "prefs";

/// A preference whose key is missing keeps its value. Throws when the file is damaged.
void Read(const ILocalDataReader& reader, IPreferencesModel& preferences);
void Write(ILocalDataWriter& writer, const IPreferencesModel& preferences);

} // namespace PreferencesFile
} // namespace Quorvex
