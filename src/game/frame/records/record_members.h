#pragma once
// How a saved record names what it stores. A record class lists its members once, in the order of
// the stored text, with a static template that any visitor can walk:
//
//   template <class V>
//   static void Members(V& v) {
//     v.Property("ArenaTier", &OfflineData::ArenaTier, &OfflineData::SetArenaTier);
//     v.Property("StageChapterSize", &OfflineData::StageChapterSize);  // read-only: written only
//     v.Static("prefsKey", prefsKey);                                   // class-wide: written only
//     v.Field("User_SingleLevelItem", &OfflineData::User_SingleLevelItem);
//   }
//
// Readable properties come first, then fields, as the stored format has them. Members of a record
// type are records themselves. The JSON reader and writer that walk these lists are in
// record_json.h, which only the .cpp files of record classes include.

#include <concepts>

namespace brisvane {

// A visitor that does nothing; it tells whether a type lists its members.
struct MemberProbe {
  template <class... A>
  void Field(const char*, A...) {}
  template <class... A>
  void Property(const char*, A...) {}
  template <class A>
  void Static(const char*, const A&) {}
};

// A class that another part of the game owns can be given its member list, and the way a list
// element is made from its position, from outside, by specialising RecordTraits.
template <class T>
struct RecordTraits;

template <class T>
concept Record = requires(MemberProbe& probe) { T::Members(probe); };
template <class T>
concept TraitRecord = requires(MemberProbe& probe) { RecordTraits<T>::Members(probe); };

}  // namespace brisvane
