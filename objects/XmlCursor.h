#pragma once

#include "platform/xml/XmlDocument.h"

// What an object writes its XML record form to and reads it from: the caller's
// document and the element that is current while an object stores or loads
// itself. A current node of none stands for the document root.
class TXmlCursor {
public:
    explicit TXmlCursor(TXmlDocument& document, TXmlNode currentNode = {})
        : FDocument(&document), FCurrentNode(currentNode) {}

    TXmlDocument& GetDocument() const { return *FDocument; }

    TXmlNode GetCurrentNode() const { return FCurrentNode; }
    void SetCurrentNode(TXmlNode node) { FCurrentNode = node; }
    // The current node, or the document root when there is none.
    TXmlNode CurrentOrRoot() const { return FCurrentNode ? FCurrentNode : FDocument->Root(); }

private:
    TXmlDocument* FDocument;
    TXmlNode FCurrentNode;
};

// Puts the cursor's current node back when it leaves scope, on every way out.
class TXmlCurrentNodeKeeper {
public:
    explicit TXmlCurrentNodeKeeper(TXmlCursor& cursor)
        : FCursor(cursor), FSaved(cursor.GetCurrentNode()) {}
    ~TXmlCurrentNodeKeeper() { FCursor.SetCurrentNode(FSaved); }
    TXmlCurrentNodeKeeper(const TXmlCurrentNodeKeeper&) = delete;
    TXmlCurrentNodeKeeper& operator=(const TXmlCurrentNodeKeeper&) = delete;

    TXmlNode Saved() const { return FSaved; }

private:
    TXmlCursor& FCursor;
    TXmlNode FSaved;
};
