#pragma once
// Maps database rows onto row types by member name, and reads the four table shapes. A member the
// row type lacks is ignored, a missing member keeps the field's default, and a member of the wrong
// JSON type keeps the default with one log line naming table and field. Include only from database
// sources: it brings in the full JSON reader.
//
// A row type provides `void ReadRow(RowReader& r, MyRow& row)` that lists its fields:
//     r.Field("ID", row.ID); r.Field("Name", row.Name); ...
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class RowReader {
public:
    // `row` must outlive the reader; a non-object row reads every field as its default.
    RowReader(const nlohmann::json& row, std::string_view table);

    void Field(std::string_view name, int& out);
    void Field(std::string_view name, float& out);
    void Field(std::string_view name, bool& out);
    void Field(std::string_view name, std::string& out);
    void Field(std::string_view name, std::vector<int>& out);
    void Field(std::string_view name, std::vector<float>& out);
    void Field(std::string_view name, std::vector<std::string>& out);

    bool Has(std::string_view name) const;
    std::string_view Table() const { return table_; }

    // "1,3,5" -> {1, 3, 5}. A part that is not a decimal 32-bit integer is skipped with a log line.
    static std::vector<int> ParseIntList(std::string_view text, std::string_view table = {}, std::string_view field = {});

private:
    const nlohmann::json* Member(std::string_view name) const;
    void WrongType(std::string_view name, std::string_view expected) const;

    const nlohmann::json& row_;
    std::string table_;
};

// Reads a JSON integer as a 32-bit integer; false for any other value or one out of range.
bool RowReaderInt(const nlohmann::json& value, int& out);
// A table key as a 32-bit integer; false (and no change) for any other text.
bool RowReaderKey(std::string_view key, int& out);
// Null is a table that LoadTable already reported missing or unreadable: no second line.
void RowReaderLogShape(const nlohmann::json& table, std::string_view name, std::string_view expected);
void RowReaderLogKey(std::string_view table, std::string_view key);

template <class T>
T ReadRowObject(const nlohmann::json& row, std::string_view table) {
    T out{};
    RowReader reader(row, table);
    ReadRow(reader, out);
    return out;
}

// Shape "single row": one row object.
template <class T>
T ReadSingleRow(const nlohmann::json& table, std::string_view name) {
    if (!table.is_object()) {
        RowReaderLogShape(table, name, "one row object");
        return T{};
    }
    return ReadRowObject<T>(table, name);
}

// Shape "row list": an array of row objects, in file order.
template <class T>
std::vector<T> ReadRowList(const nlohmann::json& table, std::string_view name) {
    std::vector<T> rows;
    if (!table.is_array()) {
        RowReaderLogShape(table, name, "an array of rows");
        return rows;
    }
    rows.reserve(table.size());
    for (const auto& row : table) rows.push_back(ReadRowObject<T>(row, name));
    return rows;
}

// Shape "keyed rows": an object from decimal keys to row objects. Keys that are not integers are
// skipped with a log line.
template <class T>
std::map<int, T> ReadKeyedRows(const nlohmann::json& table, std::string_view name) {
    std::map<int, T> rows;
    if (!table.is_object()) {
        RowReaderLogShape(table, name, "an object of keyed rows");
        return rows;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        int key = 0;
        if (!RowReaderKey(it.key(), key)) {
            RowReaderLogKey(name, it.key());
            continue;
        }
        rows.insert_or_assign(key, ReadRowObject<T>(it.value(), name));
    }
    return rows;
}

// Shape "keyed rows" with text keys.
template <class T>
std::map<std::string, T> ReadTextKeyedRows(const nlohmann::json& table, std::string_view name) {
    std::map<std::string, T> rows;
    if (!table.is_object()) {
        RowReaderLogShape(table, name, "an object of keyed rows");
        return rows;
    }
    for (auto it = table.begin(); it != table.end(); ++it) rows.insert_or_assign(it.key(), ReadRowObject<T>(it.value(), name));
    return rows;
}

// Shape "keyed row lists": an object from decimal keys to arrays of row objects.
template <class T>
std::map<int, std::vector<T>> ReadKeyedRowLists(const nlohmann::json& table, std::string_view name) {
    std::map<int, std::vector<T>> rows;
    if (!table.is_object()) {
        RowReaderLogShape(table, name, "an object of keyed row lists");
        return rows;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        int key = 0;
        if (!RowReaderKey(it.key(), key)) {
            RowReaderLogKey(name, it.key());
            continue;
        }
        if (!it.value().is_array()) {
            RowReaderLogShape(it.value(), std::string(name) + " key " + it.key(), "an array of rows");
            continue;
        }
        std::vector<T> list;
        list.reserve(it.value().size());
        for (const auto& row : it.value()) list.push_back(ReadRowObject<T>(row, name));
        rows.insert_or_assign(key, std::move(list));
    }
    return rows;
}
