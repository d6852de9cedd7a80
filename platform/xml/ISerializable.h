#pragma once
// An object that stores itself into an archive and loads itself from one, so that it can be
// kept as an attribute in byte form.

class CArchive;

class ISerializable {
public:
    virtual ~ISerializable() = default;
    // Writes the object when the archive is storing, else reads it; a read past the archive's
    // end fails the archive.
    virtual void Serialize(CArchive& archive) = 0;
};
