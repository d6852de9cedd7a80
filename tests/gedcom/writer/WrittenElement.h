#pragma once
// The text that the serializer writes for one element of the object model.

#include "gedcom/writer/GEDCOMSerializerVisitor.h"
#include "gedcom/writer/GEDCOMWriter.h"

#include <string>

inline std::wstring WrittenText(GEDCOMParser::GEDCOMElement& element) {
    GEDCOMParser::GEDCOMSerializerVisitor serializer;
    auto writer = std::make_shared<GEDCOMParser::GEDCOMWriter>();
    serializer.SetWriter(writer);
    element.Accept(&serializer);
    EXPECT_EQ(serializer.GetLevel(), 0);
    return writer->GetText();
}
