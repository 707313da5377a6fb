/*
 * Builds column definitions through static factories and chained setters, and gives each column a
 * Field that reads and writes the current record of its DataSet by the column's index.
 * FieldDef::data fills the base members, and lookup and calculated start from it and then set the
 * kind and, for lookups, the link to the other data set. Field keeps its own copy of the
 * definition, forwards reads and assignments to the data set, runs typed texts through the
 * definition's text reader, and converts or formats values by the definition's type, size and
 * display format.
 */
#include "platform/db/dataset/field.h"

#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/field_values.h"

namespace zur::db {

// Date and DateTime share one family, as do String and WideString; Integer, AutoInc, SmallInt,
// Boolean and Blob all fall to Other.
FieldFamily familyOf(FieldType type) {
    switch (type) {
        case FieldType::Float:
            return FieldFamily::Float;
        case FieldType::Date:
        case FieldType::DateTime:
            return FieldFamily::DateTime;
        case FieldType::String:
        case FieldType::WideString:
            return FieldFamily::Text;
        default:
            return FieldFamily::Other;
    }
}

FieldDef FieldDef::data(const QString& name, FieldType type, int size) {
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    // An AutoInc definition starts read-only; clearing the flag with readOnlyField(false) still
    // leaves Field::isReadOnly true, since that checks the type as well.
    def.readOnly = type == FieldType::AutoInc;
    return def;
}

FieldDef FieldDef::lookup(const QString& name, const QString& keyField, DataSet* lookupDataSet,
                          const QString& lookupKeyField, const QString& lookupResultField, int size,
                          FieldType type) {
    // Starting from data() gives lookup and calculated definitions the same AutoInc read-only rule
    // and the same name, type and size handling.
    FieldDef def = data(name, type, size);
    def.kind = FieldKind::Lookup;
    def.keyField = keyField;
    def.lookupDataSet = lookupDataSet;
    def.lookupKeyField = lookupKeyField;
    def.lookupResultField = lookupResultField;
    return def;
}

FieldDef FieldDef::calculated(const QString& name, FieldType type, int size) {
    FieldDef def = data(name, type, size);
    def.kind = FieldKind::Calculated;
    return def;
}

// Each setter returns the same definition so calls chain, e.g. FieldDef::data("price",
// FieldType::Float).format("0.##").label("Price").
FieldDef& FieldDef::format(const QString& text) {
    displayFormat = text;
    return *this;
}

FieldDef& FieldDef::mask(const QString& text) {
    editMask = text;
    return *this;
}

FieldDef& FieldDef::label(const QString& text) {
    displayLabel = text;
    return *this;
}

FieldDef& FieldDef::readOnlyField(bool on) {
    readOnly = on;
    return *this;
}

Field::Field(DataSet& dataSet, FieldDef def, int index)
    : dataSet_(dataSet), def_(std::move(def)), index_(index) {}

bool Field::isReadOnly() const {
    return def_.readOnly || def_.type == FieldType::AutoInc;
}

QString Field::displayLabel() const {
    return def_.displayLabel.isEmpty() ? def_.name : def_.displayLabel;
}

QVariant Field::value() const {
    return dataSet_.currentValue(index_);
}

void Field::setValue(const QVariant& value) {
    // Only a QString value reaches the reader; a null from clear() or a number goes straight to
    // the data set, so a reader never sees a null.
    if (def_.textReader && value.typeId() == QMetaType::QString) {
        dataSet_.assign(index_, def_.textReader(value.toString()));
        return;
    }
    dataSet_.assign(index_, value);
}

// Changes only this Field's copy of the definition, not the FieldDef it was built from.
void Field::setTextReader(std::function<QVariant(const QString& text)> reader) {
    def_.textReader = std::move(reader);
}

QVariant Field::oldValue() const {
    return dataSet_.oldValueOf(index_);
}

QString Field::text() const {
    // Unlike asString, this applies the definition's display format.
    return format(value());
}

QString Field::asString() const {
    return formatFieldValue(value(), def_.type, {});
}

qint64 Field::asInteger() const {
    // Size 0 is passed for the typed readers, so no length limit applies to these conversions.
    const QVariant result = convertToField(value(), FieldType::Integer, 0, def_.name);
    return result.toLongLong();
}

double Field::asFloat() const {
    return convertToField(value(), FieldType::Float, 0, def_.name).toDouble();
}

bool Field::asBoolean() const {
    return convertToField(value(), FieldType::Boolean, 0, def_.name).toBool();
}

QDateTime Field::asDateTime() const {
    return convertToField(value(), FieldType::DateTime, 0, def_.name).toDateTime();
}

QVariant Field::convert(const QVariant& value) const {
    // Unlike the as... readers, this converts to the field's own type and size.
    return convertToField(value, def_.type, def_.size, def_.name);
}

QString Field::format(const QVariant& value) const {
    return formatFieldValue(value, def_.type, def_.displayFormat);
}

}  // namespace zur::db
