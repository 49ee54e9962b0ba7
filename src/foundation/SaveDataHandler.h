#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <type_traits>

#include "foundation/CInt.h"
#include "foundation/DataQueue.h"
#include "foundation/SaveBehavior.h"

namespace vorthane {

/// The companion of a persistent record: it counts its block's size, writes and reads the 8-byte header (int32 size
/// with the header, int32 version) and, after a load, puts the read offset behind the block, so that fields of a
/// newer version are skipped and an older, shorter block does not disturb the blocks behind it.
class SaveDataHandler {
public:
    static constexpr int HEADER_SIZE = 8;

    void setHeaderSize() { iSaveSize = HEADER_SIZE; }
    void add(int n) { iSaveSize += n; }
    void addSize(int32_t) { add(4); }
    void addSize(float) { add(4); }
    void addSize(int64_t) { add(8); }
    void addSize(bool) { add(1); }
    void addSize(uint8_t) { add(1); }
    void addSize(const std::optional<std::string>& text) { add(textSize(text)); }
    void addSize(const CInt&) { add(4); }
    void addSize(const CLong&) { add(8); }
    template <class T>
    void addSize(const std::vector<T>& array) {
        add(4 + static_cast<int>(array.size()) * elementSize<T>());
    }

    void saveHeader(DataQueue& stream, int size, int version);
    /// Remembers where the block starts and its size, and returns its version.
    int loadHeader(DataQueue& stream);
    /// Puts the read offset at the end of the block last loaded. It never moves back, so a stated size smaller
    /// than what was read cannot make a reader go round.
    void setOffset(DataQueue& stream) const;

    static void save(DataQueue& stream, int32_t value) { stream.Add(value); }
    static void save(DataQueue& stream, float value) { stream.Add(value); }
    static void save(DataQueue& stream, int64_t value) { stream.Add(value); }
    static void save(DataQueue& stream, bool value) { stream.Add(value); }
    static void save(DataQueue& stream, uint8_t value) { stream.Add(value); }
    static void save(DataQueue& stream, const std::optional<std::string>& text) {
        stream.Add(text ? std::optional<std::string_view>(*text) : std::nullopt);
    }
    static void save(DataQueue& stream, const CInt& number) { number.save(stream); }
    static void save(DataQueue& stream, const CLong& number) { number.save(stream); }
    template <class T>
    static void save(DataQueue& stream, const std::vector<T>& array) {
        stream.Add(static_cast<int32_t>(array.size()));
        for (const T& element : array)
            save(stream, element);
    }

    static void load(DataQueue& stream, int32_t& value) { value = stream.GetInt(); }
    static void load(DataQueue& stream, float& value) { value = stream.GetFloat(); }
    static void load(DataQueue& stream, int64_t& value) { value = stream.GetLong(); }
    static void load(DataQueue& stream, bool& value) { value = stream.GetBoolean(); }
    static void load(DataQueue& stream, uint8_t& value) { value = stream.GetByte(); }
    static void load(DataQueue& stream, std::optional<std::string>& text) { text = stream.GetString(); }
    static void load(DataQueue& stream, CInt& number) { number.load(stream); }
    static void load(DataQueue& stream, CLong& number) { number.load(stream); }
    /// An int32 count, then that many elements; a count larger than the bytes left could hold is cut to them.
    template <class T>
    static void load(DataQueue& stream, std::vector<T>& array) {
        const int count = boundedCount(stream, elementSize<T>());
        array.assign(static_cast<size_t>(count), T{});
        for (T& element : array)
            load(stream, element);
    }

    /// Reads an int32 count of items that take at least `minimumSize` bytes each, cut to what the bytes left hold.
    static int boundedCount(DataQueue& stream, int minimumSize);
    static int textSize(const std::optional<std::string>& text) {
        return static_cast<int>(text ? text->size() : 0) + 5;
    }

    int getSaveSize() const { return iSaveSize; }
    int getLoadSize() const { return iLoadSize; }

private:
    template <class T>
    static constexpr int elementSize() {
        if constexpr (std::is_same_v<T, CInt> || std::is_same_v<T, CLong>)
            return T::getSize();
        else
            return sizeof(T);
    }

    int iSaveSize = 0;
    int iLoadSize = 0;
    int iOffset = 0;
};

/// One pass over a record's field list: counting, saving or loading it. A record writes its fields once, in a
/// `fields` template, and the three operations of its block follow from that single list.
class RecordFields {
public:
    enum class Pass { Count, Save, Load };

    RecordFields(Pass pass, SaveDataHandler& handler, DataQueue* stream, int version)
        : mPass(pass), mHandler(handler), mStream(stream), mVersion(version) {}

    Pass pass() const { return mPass; }
    bool loading() const { return mPass == Pass::Load; }
    /// Whether fields that came with the given version are in this block. Counting and saving write them all.
    bool has(int sinceVersion) const { return mVersion >= sinceVersion; }
    DataQueue& stream() { return *mStream; }

    template <class T>
    RecordFields& operator()(T& field) {
        if constexpr (std::is_base_of_v<SaveBehavior, T>) {
            switch (mPass) {
            case Pass::Count:
                mHandler.add(field.getSaveSize());
                break;
            case Pass::Save:
                field.save(*mStream);
                break;
            case Pass::Load:
                field.load(*mStream);
                break;
            }
        } else {
            switch (mPass) {
            case Pass::Count:
                mHandler.addSize(field);
                break;
            case Pass::Save:
                SaveDataHandler::save(*mStream, field);
                break;
            case Pass::Load:
                SaveDataHandler::load(*mStream, field);
                break;
            }
        }
        return *this;
    }

    /// A list of records: an int32 count, then each record's own block.
    template <class T>
    RecordFields& list(std::vector<T>& records) {
        switch (mPass) {
        case Pass::Count:
            mHandler.add(4);
            for (T& record : records)
                mHandler.add(record.getSaveSize());
            break;
        case Pass::Save:
            mStream->Add(static_cast<int32_t>(records.size()));
            for (T& record : records)
                record.save(*mStream);
            break;
        case Pass::Load: {
            const int count = SaveDataHandler::boundedCount(*mStream, SaveDataHandler::HEADER_SIZE);
            records.clear();
            records.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                records.emplace_back().load(*mStream);
            break;
        }
        }
        return *this;
    }

private:
    Pass mPass;
    SaveDataHandler& mHandler;
    DataQueue* mStream;
    int mVersion;
};

/// The block size of a record with a `fields` list.
template <class Record>
int countRecord(Record& record, SaveDataHandler& handler) {
    handler.setHeaderSize();
    RecordFields fields(RecordFields::Pass::Count, handler, nullptr, INT32_MAX);
    record.fields(fields);
    return handler.getSaveSize();
}

template <class Record>
void saveRecord(Record& record, SaveDataHandler& handler, DataQueue& stream, int version) {
    handler.saveHeader(stream, countRecord(record, handler), version);
    RecordFields fields(RecordFields::Pass::Save, handler, &stream, INT32_MAX);
    record.fields(fields);
}

/// Reads the header and, for a version above 0, the fields; then moves behind the block. Returns the version.
template <class Record>
int loadRecord(Record& record, SaveDataHandler& handler, DataQueue& stream) {
    const int version = handler.loadHeader(stream);
    if (version > 0) {
        RecordFields fields(RecordFields::Pass::Load, handler, &stream, version);
        record.fields(fields);
    }
    handler.setOffset(stream);
    return version;
}

} // namespace vorthane
