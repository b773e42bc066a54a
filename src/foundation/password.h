#pragma once

#include <QString>

// Operators' passwords are stored as one-way hashes (Argon2id, with salt and
// cost inside the stored text); nothing can turn a stored password back into
// text. A stored empty text stands for an empty password.

// The stored form of a password; empty when hashing failed (out of memory).
QString HashPassword(const QString& plain);
// True when the typed password is the one the stored form was made from.
bool VerifyPassword(const QString& typed, const QString& stored);
// True when the stored text is a hash this program wrote.
bool IsPasswordHash(const QString& stored);
