// bibliotecaArray.h - growable arrays of one element type passed between routines, and their append,
// split and search routines.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

class QImage;

namespace financeiro {
// Module of the receivables complement store; its values are given by the receivables unit.
enum TRece01Cpl_Modulo : int;
} // namespace financeiro

namespace core {

using TDynamicStringArray = std::vector<std::string>;
using TDynamicIntArray = std::vector<int>;
using TDynamicDateArray = std::vector<TDateTime>;
using TDynamicCurArray = std::vector<Currency>;
using TDynamicFloatArray = std::vector<double>;
using TDynamicBolArray = std::vector<bool>;
// The pictures are not owned by the array.
using TDynamicBitmapArray = std::vector<QImage*>;
using TDynamicDbFieldTypeArray = std::vector<TFieldType>;
using TDynamicRece01CplModulo = std::vector<financeiro::TRece01Cpl_Modulo>;

// Each grows the array by one and stores the value in the new last element.
void ArrayAdicionaString(TDynamicStringArray& pArray, const std::string& pValor);
void ArrayAdicionaInteiro(TDynamicIntArray& pArray, int pValor);
void ArrayAdicionaData(TDynamicDateArray& pArray, TDateTime pValor);
void ArrayAdicionaCurrency(TDynamicCurArray& pArray, Currency pValor);
void ArrayAdicionaFloat(TDynamicFloatArray& pArray, double pValor);
void ArrayAdicionaBoolean(TDynamicBolArray& pArray, bool pValor);
void ArrayAdicionaBitmap(TDynamicBitmapArray& pArray, QImage* pValor);
void ArrayAdicionaTipoCampo(TDynamicDbFieldTypeArray& pArray, TFieldType pValor);
void ArrayAdicionaRece01CplModulo(TDynamicRece01CplModulo& pArray, financeiro::TRece01Cpl_Modulo pValor);

// Replaces the array's content with the pieces of pTexto between occurrences of pSeparador (case-sensitive,
// may be longer than one character); a separator at the very end adds no empty piece. An empty text answers
// false and leaves the array as it was.
bool ArraySeparaTexto(TDynamicStringArray& pArray, const std::string& pSeparador, const std::string& pTexto);

// Index of the first element equal to pTexto regardless of case; -1 and false when none is.
bool ArrayIndiceString(const TDynamicStringArray& pArray, const std::string& pTexto, int& pIndice);
bool ArrayContemString(const TDynamicStringArray& pArray, const std::string& pTexto);

// Index of the first element equal to pValor; -1 and false when none is.
bool ArrayIndiceInteiro(const TDynamicIntArray& pArray, int pValor, int& pIndice);

} // namespace core
