#pragma once
// Base of every reference record: the row being read and typed cell readers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/enum_names.h"

namespace warden {

// One data row of a reference table: column name to trimmed cell text.
using RefRow = std::map<std::string, std::string, std::less<>>;

// The records of one table by id.
template <class T>
using RefMap = std::map<int, std::unique_ptr<T>>;

// Cell numbers in the "en-US" format (point as decimal separator). Text that is
// empty or not a number gives 0.
int ParseCellInt(std::string_view text);
float ParseCellFloat(std::string_view text);
double ParseCellDouble(std::string_view text);

class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase&) = default;
    virtual ~RefBase() = default;

    // The row being read, shared by all records: set by LoadByLine and cleared
    // by the table builder right after the record has read its cells.
    static const RefRow* lineValue;

    // Row number of the record in its table (data rows count from 3).
    int line = 0;

    virtual std::string_view GetFirstKeyName() const { return "refbase"; }
    // The record type's name as shown in cell errors ("RefSoldier").
    virtual std::string_view GetTypeName() const { return "RefBase"; }
    // Makes `row` the current row; the record types then read their columns.
    virtual void LoadByLine(const RefRow& row, int rowLine);

    // A cell made the whole row unusable (an enumeration cell that names no
    // member, or a missing enumeration column); the record must not be stored.
    bool LoadFailed() const { return loadFailed_; }

    // A number cell that did not read as written: text that is not a number
    // (read as 0) or a whole number beyond the int range (read as the nearest
    // int). Kept so that the table checks can name the cell and its text.
    struct UnreadCell {
        std::string column;
        std::string text;
        bool outOfRange = false;  // a whole number too large for an int
    };
    const std::vector<UnreadCell>& UnreadCells() const { return unreadCells_; }
    const UnreadCell* FindUnreadCell(std::string_view column) const;

protected:
    int GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    double GetDouble(std::string_view column) const;
    std::string GetString(std::string_view column) const;
    bool GetBool(std::string_view column) const;
    template <class E>
    E GetEnum(std::string_view column);

    // The cell of `column` in the current row; a missing column is reported
    // and gives nullptr.
    const std::string* FindCell(std::string_view column) const;
    void ReportCellError(std::string_view column, std::string_view text) const;

private:
    void NoteUnread(std::string_view column, const std::string& text, bool outOfRange) const;

    bool loadFailed_ = false;
    mutable std::vector<UnreadCell> unreadCells_;
};

template <class E>
E RefBase::GetEnum(std::string_view column) {
    const std::string* cell = FindCell(column);
    if (cell == nullptr) {
        loadFailed_ = true;
        return static_cast<E>(0);
    }
    if (cell->empty()) return static_cast<E>(0);
    if (auto value = EnumFromName<E>(*cell)) return *value;
    ReportCellError(column, *cell);
    loadFailed_ = true;
    return static_cast<E>(0);
}

}  // namespace warden
