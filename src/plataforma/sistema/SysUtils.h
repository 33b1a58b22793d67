// SysUtils.h - the small text and number routines of the platform's run-time library.
// Blanks are the characters up to the space, as the platform trims them; case changes touch a-z only.
#pragma once
#include <cstdint>
#include <string>

std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Equal after UpperCase.
bool SameText(const std::string& a, const std::string& b);

std::string IntToStr(long long v);
// Decimal integers with an optional sign, blanks around allowed; "$" starts a hexadecimal one.
// StrToInt throws EConvertError "'<text>' is not a valid integer value".
int StrToInt(const std::string& s);
int StrToIntDef(const std::string& s, int padrao);
int64_t StrToInt64(const std::string& s);
int64_t StrToInt64Def(const std::string& s, int64_t padrao);
bool TryStrToInt64(const std::string& s, int64_t& v);
// False, v unchanged, outside the int range.
bool TryStrToInt(const std::string& s, int& v);
