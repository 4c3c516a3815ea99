#pragma once

#include <QString>

#include <optional>
#include <utility>

// What a read that can fail gives: the value, or why there is none, as the German sentence the
// program's messages show (see core/systemerror.h).
//   if (const ReadResult<QString> text = ContentStore::readAllText(path)) use(*text);
//   else tell(text.reason());
template <typename T>
class ReadResult {
public:
    ReadResult(T value) : m_value(std::move(value)) {}
    static ReadResult failed(QString reason)
    {
        ReadResult result;
        result.m_reason = std::move(reason);
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const
    {
        Q_ASSERT(ok());
        return *m_value;
    }
    const T* operator->() const { return &**this; }
    T valueOr(T fallback) const { return m_value.value_or(std::move(fallback)); }
    // Empty when the read succeeded.
    const QString& reason() const { return m_reason; }

private:
    ReadResult() = default;

    std::optional<T> m_value;
    QString m_reason;
};
