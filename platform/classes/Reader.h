#pragma once

#include "platform/classes/Filer.h"

#include <vector>

struct TPropertyInfo;

// Reads the binary component form: values, and whole components with their
// published and defined properties. Counts and lengths are checked against the
// bytes left in the stream before anything is allocated; nesting is bounded.
// Failures raise EReadError (EReadErrorAt with the offset where known); a class
// that is not registered raises EClassNotFound.
class TReader : public TFiler {
public:
    explicit TReader(TStream& stream);

    void DefineProperty(StringView name, const TReaderProc& readData, const TWriterProc& writeData,
                        bool hasData) override;
    void DefineBinaryProperty(StringView name, const TStreamProc& readData, const TStreamProc& writeData,
                              bool hasData) override;

    // Values. Each reads its tag first and raises EReadError "Invalid property value"
    // when the tag is not one the value may have.
    TValueType ReadValue();
    TValueType NextValue();   // the next tag, without reading it
    bool EndOfList();   // the next byte ends a list (also before a component's prefix byte)
    void ReadListBegin();
    void ReadListEnd();
    Integer ReadInteger();     // the 8, 16 and 32-bit forms
    Int64 ReadInt64();         // those and the 64-bit form
    bool ReadBoolean();
    Extended ReadFloat();      // any float form, or an integer
    Double ReadDouble();
    Single ReadSingle();
    Int64 ReadCurrency();      // in ten-thousandths
    Double ReadDate();
    String ReadString();       // short and long ANSI, wide and UTF-8 strings
    String ReadWideString() { return ReadString(); }
    String ReadIdent();        // an identifier, or False/True/nil/Null from their tags
    String ReadStr();          // a length byte and ANSI bytes, without tag
    // Raw bytes, as a value's own data.
    void Read(void* buffer, Integer count);
    void SkipValue();

    // Components.
    void ReadSignature();
    void ReadPrefix(Byte& flags, Integer& childPos);
    // Reads a whole resource into Root, or into a new root of the stored class when
    // Root is nullptr (the caller owns it). Name references are fixed up, then every
    // component read is told Loaded.
    TComponent* ReadRootComponent(TComponent* root);

    Int64 Position() const;
    Int64 BytesLeft() const;

private:
    struct TFixup {
        TPersistent* Instance;
        const TPropertyInfo* Property;
        String Reference;
        String Where;   // "Component.Property" for the message
        Int64 Position;
    };

    void ReadComponent(TComponent& parent, Integer depth);
    void ReadComponentData(TComponent& component, Integer depth);
    void ReadProperty(TPersistent& instance, Integer depth);
    void ReadPropertyPath(TPersistent& instance, StringView path, Int64 start, Integer depth);
    void ReadPropertyValue(TPersistent& instance, const TPropertyInfo& property, StringView path, Int64 start,
                           Integer depth);
    void ReadCollection(TPersistent& instance, const TPropertyInfo& property, Integer depth);
    void ReadEvent(TPersistent& instance, const TPropertyInfo& property);
    unsigned long long ReadSetBits(const std::vector<String>& names);
    void DiscardComponentsFrom(std::size_t mark);
    void FixupReferences();
    void FinishLoading();
    void SkipValue(Integer depth);
    void Skip(Int64 count);
    Integer ReadLength(Integer unitSize);
    Byte ReadByte();
    template <typename T>
    T ReadRaw();
    void CheckValue(TValueType expected);
    static void CheckDepth(Integer depth);
    [[noreturn]] static void InvalidValue();

    Int64 FSize { 0 };
    String FRootName;              // the root's name in the resource
    String FComponentName;         // for messages
    String FPropName;              // the defined property being looked for
    bool FPropHandled { false };
    std::vector<TComponent*> FLoaded;
    std::vector<TComponent*> FCreated;   // the components of FLoaded this reader made
    std::vector<TFixup> FFixups;
};
