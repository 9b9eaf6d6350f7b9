// CArray: a growable array of values with the MFC interface.
#pragma once
#include <panelframe/object.h>
#include <vector>

// Wraps a std::vector. Element access does not check the index, so callers must stay within 0 and
// GetUpperBound(), which is -1 for an empty array.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised; nGrowBy is accepted for compatibility,
  // growth is geometric anyway.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    (void)nGrowBy;
    // A negative size empties the array.
    m_data.resize(nNewSize < 0 ? 0 : static_cast<size_t>(nNewSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR nIndex) const { return m_data[nIndex]; }
  TYPE& GetAt(INT_PTR nIndex) { return m_data[nIndex]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[nIndex] = newElement; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return m_data[nIndex]; }
  TYPE& ElementAt(INT_PTR nIndex) { return m_data[nIndex]; }
  const TYPE& operator[](INT_PTR nIndex) const { return m_data[nIndex]; }
  TYPE& operator[](INT_PTR nIndex) { return m_data[nIndex]; }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }

  // Grows the array when needed: setting index 5 in an array of 2 makes the size 6, with elements
  // 2 to 4 value-initialised.
  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
    TYPE copy(newElement);  // the argument may live in this array
    if (nIndex >= GetSize()) SetSize(nIndex + 1);
    m_data[nIndex] = static_cast<TYPE&&>(copy);
  }
  INT_PTR Add(ARG_TYPE newElement) {
    // ARG_TYPE may differ from TYPE, as LPCWSTR does for CString, so the element is built first
    // and then moved in.
    TYPE copy(newElement);
    m_data.push_back(static_cast<TYPE&&>(copy));
    return GetSize() - 1;
  }
  // Returns the index of the first appended element, which is the old size.
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    if (&src == this) {
      // A vector cannot insert a range of its own elements, hence the copy.
      std::vector<TYPE> copy(m_data);
      m_data.insert(m_data.end(), copy.begin(), copy.end());
    } else {
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    }
    return old;
  }
  void Copy(const CArray& src) {
    if (&src != this) m_data = src.m_data;
  }
  // Inserting past the end grows the array to reach nIndex first.
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
    if (nCount <= 0 || nIndex < 0) return;
    // Copied before SetSize, which may reallocate and leave a reference into this array dangling.
    TYPE copy(newElement);
    if (nIndex > GetSize()) SetSize(nIndex);
    m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), copy);
  }
  void InsertAt(INT_PTR nStartIndex, CArray* pNewArray) {
    if (pNewArray == nullptr || nStartIndex < 0) return;
    // The copy also allows pNewArray to be this array.
    std::vector<TYPE> copy(pNewArray->m_data);
    if (nStartIndex > GetSize()) SetSize(nStartIndex);
    m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    if (nIndex < 0 || nCount <= 0 || nIndex >= GetSize()) return;
    // Trims the count to what is left: removing 10 from index 3 of 5 elements removes 2.
    // Subtracting avoids the overflow that nIndex + nCount could cause.
    if (nCount > GetSize() - nIndex) nCount = GetSize() - nIndex;
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
  }

 private:
  std::vector<TYPE> m_data;
};
