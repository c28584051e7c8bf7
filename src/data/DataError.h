#pragma once

#include <QString>

// An error of the table layer. The message is Czech and names the file, so
// the general error box can show it as it is.
struct DataError
{
    enum Code
    {
        None,
        NotFound,     // the table file does not exist
        BadHeader,    // the header cannot describe a table, or counts more records than the file holds
        BadLayout,    // the fields differ from the catalogue's layout of that table
        BadRecord,    // a record or value inside the file is damaged
        ValueTooWide, // a value does not fit its field
        BadValue,     // a value of the wrong kind (text for a date, ...)
        BadField,     // no field of that name
        ReadFailed,
        WriteFailed,
        Exists,     // copy target already exists
        BadName,    // a derived table name would leave the data folder
        NotOpen,    // operation on a closed dataset or without a record
        OutOfRange, // a row or field number outside the table
        Changed,    // another program changed or replaced the table file while it was open
    };
    Code code = None;
    QString message;

    bool isError() const { return code != None; }
    static DataError make(Code c, const QString& m) { return DataError{c, m}; }
};

// Sets *error when the caller asked for it; returns false so callers can write
// `return fail(error, ...)`.
inline bool fail(DataError* error, DataError::Code code, const QString& message)
{
    if (error)
        *error = DataError{code, message};
    return false;
}
