// The column datatype tokens the link understands, by the names a client
// gives them, and the library's status numbers that replies carry.
#pragma once
#include <string_view>

namespace quorix {

inline constexpr int kSqlChar = 47;
inline constexpr int kSqlInt1 = 48;
inline constexpr int kSqlInt2 = 52;
inline constexpr int kSqlInt4 = 56;
inline constexpr int kSqlMoney = 60;
inline constexpr int kSqlDatetime = 61;
inline constexpr int kSqlFlt8 = 62;

inline constexpr int kDbFail = 0;
inline constexpr int kDbSucceed = 1;
inline constexpr int kDbNoMoreResults = 2;
inline constexpr int kDbRegularRow = -1;
inline constexpr int kDbNoMoreRows = -2;

inline constexpr int kLoginUser = 2;
inline constexpr int kLoginPassword = 3;

// The token of a type name ("CHAR", "INT4", ...); names compare exactly.
// 0 for any other name.
int datatypeOfName(std::string_view name);
// Whether the link converts columns of this type to text.
bool convertibleDatatype(int type);

}  // namespace quorix
