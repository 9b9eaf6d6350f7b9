// CList: a doubly linked list with positions, with the MFC interface.
#pragma once
#include <panelframe/object.h>

// Keeps elements in separately allocated nodes linked both ways, with head, tail and count held in
// the list. A POSITION is simply a node's address, so it stays valid while other elements come and
// go and dies only with its own node. Insertions go through InsertBefore or InsertAfter and then
// Link, and single removals go through RemoveAt, which keeps both ends and the count in step.
// Positions are not checked: apart from the insert calls and Find's startAfter, they must be
// non-NULL and belong to this list.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };
  static CNode* Node(POSITION position) { return reinterpret_cast<CNode*>(position); }
  static POSITION Position(CNode* node) { return reinterpret_cast<POSITION>(node); }

 public:
  CList() = default;
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // The list must not be empty, here and in the other head and tail accessors, as the node pointer
  // is followed without a test.
  TYPE& GetHead() { return m_pNodeHead->data; }
  const TYPE& GetHead() const { return m_pNodeHead->data; }
  TYPE& GetTail() { return m_pNodeTail->data; }
  const TYPE& GetTail() const { return m_pNodeTail->data; }

  TYPE RemoveHead() {
    // Copied out first, because RemoveAt deletes the node that holds the data.
    TYPE value = m_pNodeHead->data;
    RemoveAt(Position(m_pNodeHead));
    return value;
  }
  TYPE RemoveTail() {
    TYPE value = m_pNodeTail->data;
    RemoveAt(Position(m_pNodeTail));
    return value;
  }
  POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(GetHeadPosition(), newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(GetTailPosition(), newElement); }
  void AddHead(CList* pNewList) {
    // Walks the source backwards so that its order survives: adding (1, 2) to (3, 4) inserts 2,
    // then 1, giving (1, 2, 3, 4).
    for (POSITION pos = pNewList->GetTailPosition(); pos != nullptr;) AddHead(pNewList->GetPrev(pos));
  }
  void AddTail(CList* pNewList) {
    for (POSITION pos = pNewList->GetHeadPosition(); pos != nullptr;) AddTail(pNewList->GetNext(pos));
  }
  void RemoveAll() {
    for (CNode* node = m_pNodeHead; node != nullptr;) {
      // The link is read before the delete, since the node's memory is gone afterwards.
      CNode* next = node->pNext;
      delete node;
      node = next;
    }
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
  }

  POSITION GetHeadPosition() const { return Position(m_pNodeHead); }
  POSITION GetTailPosition() const { return Position(m_pNodeTail); }
  // The element at rPosition; rPosition moves to the next (NULL after the last).
  TYPE& GetNext(POSITION& rPosition) {
    CNode* node = Node(rPosition);
    // Moving on before returning lets a loop save the old position, call GetNext and then remove
    // the element at the saved one.
    rPosition = Position(node->pNext);
    return node->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    CNode* node = Node(rPosition);
    rPosition = Position(node->pNext);
    return node->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    CNode* node = Node(rPosition);
    rPosition = Position(node->pPrev);
    return node->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    CNode* node = Node(rPosition);
    rPosition = Position(node->pPrev);
    return node->data;
  }
  TYPE& GetAt(POSITION position) { return Node(position)->data; }
  const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
  void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
  void RemoveAt(POSITION position) {
    // Each neighbour's link is bypassed, or the list's own end pointer when there is no neighbour.
    // Removing 2 from (1, 2, 3) joins 1 and 3; removing a sole element sets head and tail to NULL.
    CNode* node = Node(position);
    (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
    (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
    delete node;
    --m_nCount;
  }
  // A NULL position inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
    CNode* next = position != nullptr ? Node(position) : m_pNodeHead;
    // The element is copied before any existing link changes, so a copy constructor that throws
    // leaves the list as it was.
    CNode* node = new CNode{next, next != nullptr ? next->pPrev : nullptr, TYPE(newElement)};
    Link(node);
    return Position(node);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
    CNode* prev = position != nullptr ? Node(position) : m_pNodeTail;
    CNode* node = new CNode{prev != nullptr ? prev->pNext : nullptr, prev, TYPE(newElement)};
    Link(node);
    return Position(node);
  }
  // The first position after startAfter (NULL: from the head) whose element
  // equals searchValue.
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const {
    // The search excludes startAfter itself, so passing each result back in finds successive equal
    // elements.
    CNode* node = startAfter != nullptr ? Node(startAfter)->pNext : m_pNodeHead;
    for (; node != nullptr; node = node->pNext) {
      if (node->data == searchValue) return Position(node);
    }
    return nullptr;
  }
  POSITION FindIndex(INT_PTR nIndex) const {
    // Valid indexes run from 0 to m_nCount - 1; the walk takes nIndex steps from the head.
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    CNode* node = m_pNodeHead;
    while (nIndex-- > 0) node = node->pNext;
    return Position(node);
  }

 private:
  // Expects the node's own two pointers to be set already and makes the neighbours, or the list's
  // ends, point back at it. In an empty list both head and tail become the node.
  void Link(CNode* node) {
    (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node;
    (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node;
    ++m_nCount;
  }

  CNode* m_pNodeHead = nullptr;
  CNode* m_pNodeTail = nullptr;
  INT_PTR m_nCount = 0;
};
