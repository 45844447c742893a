#pragma once

#include "objects/XmlCursor.h"
#include "platform/rtl/Types.h"

#include <memory>

class TStreamableObject;

// The XML record form of streamable objects.
//
// An object is an element named after its class with the attribute "RegCode" (its
// registration code in decimal); its values are child elements named after the
// value, with the attribute "Typ" ("String", "Integer" or "Boolean") and the value
// as the element's text:
//
//   <TSortedCollection RegCode="151">
//     <TItem RegCode="160" />
//     <Duplicates Typ="Boolean">True</Duplicates>
//   </TSortedCollection>
//
// Integers are written in decimal with a leading "-" when negative, Booleans as
// "True" or "False": the platform's own forms, readable and editable by a person.
// Every value, a sorted collection's "Duplicates" included, is such a typed child
// element, so that one writer and one way of finding a value by name serve all of
// them; a reader of items skips the value elements (IsXmlValueNode).

// Writes Obj's element below the current node. No Obj writes the element of an empty
// slot, <Empty RegCode="999999999"/>: the object stream's code for no object. An
// unregistered class raises EObjectStream -9. The current node is the same
// afterwards, also after an error.
void PutXmlObject(TXmlCursor& cursor, TStreamableObject* obj);

// Reads the object whose element is the current node and runs its class's LoadXml
// with the cursor; the element of an empty slot answers no object. A "RegCode" that is missing or not a number raises EConvertError,
// a negative one ERangeError, an unregistered one EObjectStream -6, and objects
// nested deeper than MaxObjectNesting EObjectStream -15. The current node is where
// LoadXml leaves it.
std::unique_ptr<TStreamableObject> GetXmlObject(TXmlCursor& cursor);

// The element-writing step of PutXmlObject: a child element named after Obj's class
// with "RegCode" = Code, then Obj's StoreXml with that element current. A negative
// Code raises ERangeError before anything is written; when StoreXml fails, its
// half-written element is taken out again. The current node is restored on every
// way out.
void WriteXmlObjectNode(TXmlCursor& cursor, TStreamableObject& obj, Integer code);

// Typed values below the current node (the document root when there is none).
void WriteXmlString(TXmlCursor& cursor, StringView name, StringView value);
void WriteXmlInteger(TXmlCursor& cursor, StringView name, Integer value);
void WriteXmlBoolean(TXmlCursor& cursor, StringView name, bool value);

// The text form of a Boolean value and its reading: "True" or "False" exactly;
// anything else raises EConvertError.
String XmlBooleanText(bool value);
bool XmlTextToBoolean(StringView text);

// True for an element written by a WriteXml* value writer (it has "Typ" and no
// "RegCode"), as opposed to an object's element.
bool IsXmlValueNode(TXmlNode node);

// The node after Node in document order with Node's children skipped: its next
// sibling, else the next node of its parent, else none.
TXmlNode XmlNextNode(TXmlNode node);
