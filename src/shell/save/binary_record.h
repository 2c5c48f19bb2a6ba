// Records as bytes. A record lists its fields as for JSON, and names its type in a static `RecordName`.
//
//     file    "TTRF", version, text (the record's name), block (the record), checksum of that block
//     record  count, then for each field a text (its name) and a block (its value)
//     list    count, then the items; a map is a list of keys and values
//     block   length, then the bytes; a text is a block
//
// Numbers take four bytes, the lowest first. It is the reader's type that decides what is made, never the file.
// Unknown fields are skipped, and absent ones keep their values.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tolltown {

/// A record could not be read.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace BinaryRecord {

void PutNumber(std::string& bytes, std::uint32_t number);
void PutBlock(std::string& bytes, std::string_view block);
std::string Seal(std::string_view recordName, std::string_view record);

/// These take from the front of `bytes`, and throw SaveError when it holds too little.
std::uint32_t TakeNumber(std::string_view& bytes);
std::string_view TakeBlock(std::string_view& bytes);
std::string_view Unseal(std::string_view recordName, std::string_view file);

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
void Put(std::string& bytes, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        PutNumber(bytes, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        PutNumber(bytes, std::bit_cast<std::uint32_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        PutBlock(bytes, value);
    } else if constexpr (Record<T>) {
        std::string fields;
        std::uint32_t count = 0;
        const_cast<T&>(value).Fields([&](const char* name, const auto& field) {
            std::string block;
            Put(block, field);
            PutBlock(fields, name);
            PutBlock(fields, block);
            ++count;
        });
        PutNumber(bytes, count);
        bytes += fields;
    } else {
        PutNumber(bytes, static_cast<std::uint32_t>(value.size()));
        for (const auto& item : value) {
            if constexpr (Map<T>) {
                Put(bytes, item.first);
                Put(bytes, item.second);
            } else {
                Put(bytes, item);
            }
        }
    }
}

template <class T>
void Take(std::string_view& bytes, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = TakeNumber(bytes) != 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = std::bit_cast<T>(TakeNumber(bytes));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = TakeBlock(bytes);
    } else if constexpr (Record<T>) {
        for (std::uint32_t count = TakeNumber(bytes); count > 0; --count) {
            std::string_view stored = TakeBlock(bytes);
            std::string_view block = TakeBlock(bytes);
            value.Fields([&](const char* name, auto& field) {
                if (name == stored) Take(block, field);
            });
        }
    } else {
        // Every item takes bytes, so a false count runs out of them before it can fill the memory.
        value.clear();
        for (std::uint32_t count = TakeNumber(bytes); count > 0; --count) {
            if constexpr (Map<T>) {
                typename T::key_type key{};
                Take(bytes, key);
                Take(bytes, value[key]);
            } else {
                Take(bytes, value.emplace_back());
            }
        }
    }
}

template <Record T>
std::string Encode(const T& record) {
    std::string bytes;
    Put(bytes, record);
    return Seal(T::RecordName, bytes);
}

template <Record T>
T Decode(std::string_view file) {
    std::string_view bytes = Unseal(T::RecordName, file);
    T record{};
    Take(bytes, record);
    return record;
}

}  // namespace BinaryRecord
}  // namespace tolltown
