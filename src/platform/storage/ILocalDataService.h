#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Quorvex {

/// A save file is missing, damaged or unwritable, or a key holds another type than the one asked for.
struct LocalDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct KeyNotFoundException : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// What a save file holds under one key. Texts may hold any bytes, so a picture or a record is saved in encoded form.
struct SavedValue {
    enum class Shape { Single, List, Dictionary };
    using Item = std::variant<bool, std::int32_t, std::int64_t, float, std::string>;

    Shape shape = Shape::Single;
    std::vector<Item> items; // in a dictionary, keys and values alternate

    template <class T>
    static Item Pack(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int32_t>(value);
        } else {
            return value;
        }
    }

    template <class T>
    static T Unpack(const Item& item) {
        const auto* value = std::get_if<std::conditional_t<std::is_enum_v<T>, std::int32_t, T>>(&item);
        if (!value) throw LocalDataException("The saved value has another type");
        return static_cast<T>(*value);
    }
};

/// Collects values and commits them on Close. Keys that it does not write keep their earlier values.
class ILocalDataWriter {
public:
    virtual ~ILocalDataWriter() = default;

    template <class T>
    void Write(const std::string& key, const T& value) {
        Put(key, {SavedValue::Shape::Single, {SavedValue::Pack(value)}});
    }

    template <class T>
    void WriteList(const std::string& key, const std::vector<T>& list) {
        SavedValue saved{SavedValue::Shape::List, {}};
        for (const T& element : list)
            saved.items.push_back(SavedValue::Pack(element));
        Put(key, std::move(saved));
    }

    template <class Map>
    void WriteDictionary(const std::string& key, const Map& map) {
        SavedValue saved{SavedValue::Shape::Dictionary, {}};
        for (const auto& [name, value] : map) {
            saved.items.push_back(SavedValue::Pack(name));
            saved.items.push_back(SavedValue::Pack(value));
        }
        Put(key, std::move(saved));
    }

    virtual void DeleteKey(const std::string& key) = 0;
    /// Replaces the file in one step: a crash leaves either the old file or the new one.
    virtual void Close() = 0;

private:
    virtual void Put(const std::string& key, SavedValue value) = 0;
};

/// The content of a save file as it was when opened; it needs no closing. An absent key throws KeyNotFoundException.
class ILocalDataReader {
public:
    virtual ~ILocalDataReader() = default;

    template <class T>
    T Read(const std::string& key) const {
        return SavedValue::Unpack<T>(Items(key, SavedValue::Shape::Single).at(0));
    }

    template <class T>
    std::vector<T> ReadList(const std::string& key) const {
        std::vector<T> list;
        for (const auto& item : Items(key, SavedValue::Shape::List))
            list.push_back(SavedValue::Unpack<T>(item));
        return list;
    }

    template <class Key, class Value>
    std::map<Key, Value> ReadDictionary(const std::string& key) const {
        const auto& items = Items(key, SavedValue::Shape::Dictionary);
        std::map<Key, Value> map;
        for (std::size_t i = 0; i < items.size(); i += 2) {
            map.emplace(SavedValue::Unpack<Key>(items[i]), SavedValue::Unpack<Value>(items.at(i + 1)));
        }
        return map;
    }

    virtual bool HasKey(const std::string& key) const = 0;

private:
    virtual const std::vector<SavedValue::Item>& Items(const std::string& key, SavedValue::Shape shape) const = 0;
};

/// Named save files of typed values. Any text is a safe file name, even one that another player chose.
/// A failure to read or write is thrown to the caller, who deletes the file, logs and goes on with defaults.
class ILocalDataService {
public:
    virtual ~ILocalDataService() = default;

    virtual std::unique_ptr<ILocalDataWriter> OpenWriter(const std::string& fileName) = 0;
    virtual std::unique_ptr<ILocalDataReader> OpenReader(const std::string& fileName) = 0;
    virtual bool FileExists(const std::string& fileName) const = 0;
    virtual void DeleteFile(const std::string& fileName) = 0;
};

} // namespace Quorvex
