#pragma once

#include "foundation/listquery.h"

// The reading of one road: each road reads its engine's rows its own way and
// gives values as QSqlQuery::value() gives them on that road.
class ListQuery::Rows {
public:
    virtual ~Rows() = default;
    virtual bool isActive() const = 0;
    virtual QString lastError() const = 0;
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
    virtual int field(const QString& name) const = 0;
    using Held = ListQuery::Held;
    virtual Held read(int column, QByteArrayView& text) const
    {
        Q_UNUSED(text);
        return value(column).isNull() ? Held::Null : Held::Other;
    }
    // The value's key as ListQuery::key() describes it, made from what the
    // road holds without making the value; false where the road has no such
    // key of its own for the column (ListQuery::key() then makes it).
    virtual bool key(int column, QByteArray& key) const
    {
        Q_UNUSED(column);
        Q_UNUSED(key);
        return false;
    }
};
