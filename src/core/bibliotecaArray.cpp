// bibliotecaArray.cpp - growable arrays: append, split and search.
#include "core/bibliotecaArray.h"
#include <QString>

namespace core {

// An append may reallocate the vector, so references, pointers and iterators into the array taken
// before it must not be used afterwards.
void ArrayAdicionaString(TDynamicStringArray& pArray, const std::string& pValor) { pArray.push_back(pValor); }
void ArrayAdicionaInteiro(TDynamicIntArray& pArray, int pValor) { pArray.push_back(pValor); }
void ArrayAdicionaData(TDynamicDateArray& pArray, TDateTime pValor) { pArray.push_back(pValor); }
void ArrayAdicionaCurrency(TDynamicCurArray& pArray, Currency pValor) { pArray.push_back(pValor); }
void ArrayAdicionaFloat(TDynamicFloatArray& pArray, double pValor) { pArray.push_back(pValor); }
void ArrayAdicionaBoolean(TDynamicBolArray& pArray, bool pValor) { pArray.push_back(pValor); }
void ArrayAdicionaBitmap(TDynamicBitmapArray& pArray, QImage* pValor) { pArray.push_back(pValor); }
void ArrayAdicionaTipoCampo(TDynamicDbFieldTypeArray& pArray, TFieldType pValor) { pArray.push_back(pValor); }
void ArrayAdicionaRece01CplModulo(TDynamicRece01CplModulo& pArray, financeiro::TRece01Cpl_Modulo pValor)
{
    pArray.push_back(pValor);
}

bool ArraySeparaTexto(TDynamicStringArray& pArray, const std::string& pSeparador, const std::string& pTexto)
{
    if (pTexto.empty())
        return false;
    // The old pieces are destroyed before pTexto is read, so neither pTexto nor pSeparador may be
    // an element of pArray.
    pArray.clear();
    // An empty separator would never move on: the whole text is the one piece.
    if (pSeparador.empty()) {
        pArray.push_back(pTexto);
        return true;
    }
    std::string::size_type inicio = 0;
    // Separators at the start or side by side do give empty pieces: "1..2." split at "." yields
    // "1", "" and "2". After the last dot inicio is 5, the text's size, and the loop ends.
    while (inicio < pTexto.size()) {
        const auto pos = pTexto.find(pSeparador, inicio);
        if (pos == std::string::npos) {
            pArray.push_back(pTexto.substr(inicio));
            break;
        }
        pArray.push_back(pTexto.substr(inicio, pos - inicio));
        inicio = pos + pSeparador.size();
    }
    return true;
}

bool ArrayIndiceString(const TDynamicStringArray& pArray, const std::string& pTexto, int& pIndice)
{
    const QString procurado = QString::fromStdString(pTexto);
    for (std::size_t i = 0; i < pArray.size(); ++i) {
        // Comparing as QString folds case for accented letters too, so "É" matches "é", which a
        // byte-wise comparison of the UTF-8 texts would miss.
        if (QString::fromStdString(pArray[i]).compare(procurado, Qt::CaseInsensitive) == 0) {
            pIndice = int(i);
            return true;
        }
    }
    pIndice = -1;
    return false;
}

bool ArrayContemString(const TDynamicStringArray& pArray, const std::string& pTexto)
{
    // Needs no initial value, as ArrayIndiceString sets it on a hit and on a miss.
    int indice;
    return ArrayIndiceString(pArray, pTexto, indice);
}

bool ArrayIndiceInteiro(const TDynamicIntArray& pArray, int pValor, int& pIndice)
{
    for (std::size_t i = 0; i < pArray.size(); ++i) {
        if (pArray[i] == pValor) {
            pIndice = int(i);
            return true;
        }
    }
    // A miss overwrites the caller's index, so one kept from an earlier search is lost.
    pIndice = -1;
    return false;
}

} // namespace core
