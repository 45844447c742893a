#pragma once

#include "objects/TreeItem.h"

class TCustomItemViewFormat;

// A link to a view format. Its identity is the CRC-32 of the dotted path of key
// texts from the topmost link down to this one; its stored form is that identity
// followed by the target format's own stored form, which loads into the target only
// when the identities match.
class TViewFormatObjectLink : public TTreeItemObjectLink {
    KELVO_STREAMABLE(TViewFormatObjectLink, TTreeItemObjectLink)

    TViewFormatObjectLink() = default;

    TCustomItemViewFormat* GetTargetFormat() const;

    // The key texts of this link's and its ancestor links' formats, topmost first,
    // joined with "."; empty without a target format.
    String GetPathText() const;
    // StrCrc32 of the path text, worked out at the first call and kept: a rename or a
    // move afterwards leaves the identity as it was. 0 without a target format.
    Integer GetIdentCrc() const override;
    // A new target is a new identity: the kept one is dropped.
    void SetTarget(TObject* target) override;

    // Set when the parent format made this link: the parent frees it.
    bool GetCreatedByParent() const { return FCreatedByParent; }
    void SetCreatedByParent(bool value) { FCreatedByParent = value; }

    // The link's own tag; not passed to the target.
    Integer GetTag() const override { return FTag; }
    void SetTag(Integer value) override { FTag = value; }

    // Without a target format both raise EObjectStream and touch nothing.
    void Store(TObjectStream& writer) override;
    // A stored identity that is not the target's is read into a scratch format of
    // the target's class, so the settings never land in the wrong format.
    void Load(TObjectStream& reader) override;
    // Copies the target, the tag and the flag.
    void CopyTo(TStreamableObject*& dest) const override;

private:
    TCustomItemViewFormat& RequireTargetFormat() const;

    mutable Integer FIdentCrc { 0 };   // 0: not worked out yet
    Integer FTag { 0 };
    bool FCreatedByParent { false };
};
