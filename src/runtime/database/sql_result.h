#pragma once

#include <QString>
#include <utility>

namespace perivane {

/// How a statement ended. True only for success: finding no row is not one.
class [[nodiscard]] SqlResult {
public:
    enum Code { success = 0, no_row = 100, failure = -1 };

    SqlResult() = default;
    static SqlResult failed(QString reason) { return {failure, std::move(reason)}; }
    static SqlResult found_no_row() { return {no_row, "没有找到相应的记录"}; }
    /// A success after which the disk reported an error, so that what is stored may not last.
    static SqlResult stored_in_doubt(QString warning) {
        SqlResult result(success, std::move(warning));
        result.in_doubt_ = true;
        return result;
    }

    /// A COMMIT that failed while another program wrote to the file, so that nothing tells whether it is stored.
    static SqlResult unconfirmed(QString warning) {
        SqlResult result(failure, std::move(warning));
        result.unconfirmed_ = true;
        return result;
    }

    explicit operator bool() const { return code_ == success; }
    Code code() const { return code_; }
    /// The reason, fit to be shown to the operator. It never holds a bound value.
    const QString& error() const { return error_; }
    /// Stored, but the disk may not keep it: tell `error()` in place of the success, and invite no retry.
    bool is_in_doubt() const { return in_doubt_; }
    /// Maybe stored, maybe not: tell `error()` in place of the failure, and offer no retry of the same save.
    bool is_unconfirmed() const { return unconfirmed_; }

private:
    SqlResult(Code code, QString error) : code_(code), error_(std::move(error)) {}

    Code code_ = success;
    QString error_;
    bool in_doubt_ = false;
    bool unconfirmed_ = false;
};

}  // namespace perivane
