// CMap: a hash map with the MFC interface, and the HashKey it uses.
#pragma once
#include <panelframe/cstring.h>
#include <panelframe/object.h>
#include <type_traits>

// The hash of a key. Integral and pointer keys are mixed by a multiplicative
// hash, so that aligned pointers and small integers spread over the buckets.
template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key) {
  using Key = std::decay_t<ARG_KEY>;
  UINT_PTR value;
  // Only the chosen branch is compiled for a given key type, which matters because static_cast
  // cannot turn a pointer into an integer.
  if constexpr (std::is_pointer_v<Key>) {
    value = reinterpret_cast<UINT_PTR>(key);
  } else {
    value = static_cast<UINT_PTR>(key);
  }
  // The low half of the product ignores a 64-bit key's upper bits, so the shifted value mixes some
  // of them in. Key 1 gives 2654435761 and key 2 gives 1013904226.
  return static_cast<UINT>(value * 2654435761u) ^ static_cast<UINT>(value >> 16);
}

// Hashes the text rather than the address, so equal strings in different buffers agree. NULL and
// an empty string both give the starting value.
template <>
inline UINT AFXAPI HashKey<LPCWSTR>(LPCWSTR key) {
  UINT hash = 2166136261u;  // FNV-1a over the UTF-16 units
  for (; key != nullptr && *key != 0; ++key) hash = (hash ^ static_cast<UINT>(*key)) * 16777619u;
  return hash;
}

// CMap names HashKey<ARG_KEY> explicitly, so each form of string argument needs its own
// specialisation; all of them share the LPCWSTR hash.
template <>
inline UINT AFXAPI HashKey<const CString&>(const CString& key) {
  return HashKey<LPCWSTR>(key.GetString());
}

template <>
inline UINT AFXAPI HashKey<CString>(CString key) {
  return HashKey<LPCWSTR>(key.GetString());
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
  struct CAssoc {
    CAssoc* pNext;
    // The full hash, not the bucket number: it spares most key comparisons and lets iteration find
    // the bucket again without rehashing.
    UINT nHashValue;
    KEY key;
    VALUE value;
  };

 public:
  explicit CMap(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // Unlike operator[], a miss inserts nothing and leaves rValue untouched.
  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    UINT hash;
    CAssoc* assoc = GetAssocAt(key, hash);
    if (assoc == nullptr) return FALSE;
    rValue = assoc->value;
    return TRUE;
  }
  // The value of key, inserted value-initialised when missing.
  VALUE& operator[](ARG_KEY key) {
    UINT hash;
    CAssoc* assoc = GetAssocAt(key, hash);
    if (assoc != nullptr) return assoc->value;
    // The table is allocated on the first insertion; GetAssocAt has already set hash even though
    // there was no table.
    if (m_pHashTable == nullptr) InitHashTable(m_nHashTableSize);
    assoc = new CAssoc{nullptr, hash, KEY(key), VALUE()};
    UINT bucket = hash % m_nHashTableSize;
    // New entries go to the front of the chain. With 17 buckets, integer keys 1 and 2 both fall in
    // bucket 1, so the later one precedes the earlier. Nodes never move, so the returned reference
    // lasts until its entry is removed.
    assoc->pNext = m_pHashTable[bucket];
    m_pHashTable[bucket] = assoc;
    ++m_nCount;
    return assoc->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(ARG_KEY key) {
    if (m_pHashTable == nullptr) return FALSE;
    UINT hash = HashKey<ARG_KEY>(key);
    // link addresses the pointer that leads to the current entry, so the bucket's first entry and
    // later ones are unlinked alike.
    for (CAssoc** link = &m_pHashTable[hash % m_nHashTableSize]; *link != nullptr; link = &(*link)->pNext) {
      CAssoc* assoc = *link;
      if (assoc->nHashValue == hash && assoc->key == key) {
        *link = assoc->pNext;
        delete assoc;
        --m_nCount;
        return TRUE;
      }
    }
    return FALSE;
  }
  void RemoveAll() {
    if (m_pHashTable != nullptr) {
      for (UINT bucket = 0; bucket < m_nHashTableSize; ++bucket) {
        for (CAssoc* assoc = m_pHashTable[bucket]; assoc != nullptr;) {
          CAssoc* next = assoc->pNext;
          delete assoc;
          assoc = next;
        }
      }
      delete[] m_pHashTable;
    }
    // The bucket count is kept, so the next insertion allocates a table of the same size.
    m_pHashTable = nullptr;
    m_nCount = 0;
  }

  // Iteration in no particular order: start, then GetNextAssoc until the
  // position becomes NULL.
  POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    CAssoc* assoc = reinterpret_cast<CAssoc*>(rNextPosition);
    // The start marker is not a node address and must be replaced before anything is read through
    // it.
    if (rNextPosition == BEFORE_START_POSITION) assoc = FirstFrom(0);
    if (assoc == nullptr) {
      rNextPosition = nullptr;
      return;
    }
    rKey = assoc->key;
    rValue = assoc->value;
    // The next entry is found before returning, so the caller may remove the key just received,
    // but not the one the position now refers to. After the last entry of bucket 16 of 17, the
    // search starts at 17 and yields NULL.
    CAssoc* next =
        assoc->pNext != nullptr ? assoc->pNext : FirstFrom(assoc->nHashValue % m_nHashTableSize + 1);
    rNextPosition = reinterpret_cast<POSITION>(next);
  }

  // Sets the number of buckets; only while the map is empty.
  void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) {
    // Changing the size under existing entries would leave them in the wrong buckets, and a size
    // of zero would make the modulo invalid.
    if (m_nCount != 0 || hashSize == 0) return;
    RemoveAll();
    m_nHashTableSize = hashSize;
    // The trailing parentheses set every bucket to NULL, which the chain walks rely on.
    if (bAllocNow) m_pHashTable = new CAssoc*[hashSize]();
  }
  UINT GetHashTableSize() const { return m_nHashTableSize; }

 private:
  CAssoc* GetAssocAt(ARG_KEY key, UINT& nHash) const {
    nHash = HashKey<ARG_KEY>(key);
    if (m_pHashTable == nullptr) return nullptr;
    for (CAssoc* assoc = m_pHashTable[nHash % m_nHashTableSize]; assoc != nullptr; assoc = assoc->pNext) {
      if (assoc->nHashValue == nHash && assoc->key == key) return assoc;
    }
    return nullptr;
  }
  CAssoc* FirstFrom(UINT bucket) const {
    for (; m_pHashTable != nullptr && bucket < m_nHashTableSize; ++bucket) {
      if (m_pHashTable[bucket] != nullptr) return m_pHashTable[bucket];
    }
    return nullptr;
  }

  CAssoc** m_pHashTable = nullptr;
  // Insertion never enlarges the table, so chains grow with the map: 1700 entries average 100 per
  // bucket. Call InitHashTable first for large maps.
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
};
