// Biblioteca.Classes.Tipo_Doc.cpp
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/sistema/SysUtils.h"

namespace cadastros {

// Works out the kind of a payment document from its description and TP_DOC, names that kind, and
// looks descriptions up in a dataset. TipoDoc_TpDocToStr chains the two conversions:
// TipoDoc_TpDocToTipo gives a number, and TipoDoc_TipoToStr uses it as an index into kNomes. The
// exchange names are shared state that the kind, the SQL list and the existence check read at each
// call. Nothing here fills them, so until somebody does, only the description and code rules
// apply.
core::TDynamicStringArray vTipoDoc_TrocaNomes;

namespace {

// The position in this list is the kind number that kPorTpDoc refers to, so a name inserted in the
// middle would rename every kind after it. TP_DOC 112, for instance, gives kind 13, which reads
// "CARTEIRA DIGITAL".
const char* const kNomes[] = {"TROCA",
                              "Emitir pelo PDV",
                              "OUTROS DOCUMENTOS",
                              "DINHEIRO",
                              "CHEQUE",
                              "CARTÃO POS",
                              "CARTÃO TEF",
                              "Link CIELO",
                              "Link PICPAY",
                              "Link PagHiper(Boleto)",
                              "Link Pagar.me",
                              "PIX manual",
                              "PIX API",
                              "CARTEIRA DIGITAL",
                              "RETIRADAS (VALE FUNCIONÁRIO)",
                              "DUPLICATA",
                              "VIDALINK",
                              "CONSIGNADO",
                              "TRN CENTRE",
                              "CONV. FUNCIONAL",
                              "VL. CONCEDIDO (PERMUTA/BRINDE)",
                              "E-COMMERCE",
                              "CREDIÁRIO",
                              "Conv. ePharma",
                              "Boleto registrado"};
constexpr int kTipos = int(std::size(kNomes));

// TP_DOC and the kind it gives; every other code gives 2.
const struct {
    int tpDoc;
    TTipoDoc_Tipo tipo;
} kPorTpDoc[] = {{999, 1}, {1, 3},  {2, 4},  {3, 5},  {4, 6},  {101, 7}, {102, 8},  {103, 9},  {104, 10},
                 {110, 11}, {111, 12}, {112, 13}, {5, 14}, {6, 15}, {7, 16},   {8, 17},   {9, 18},   {10, 19},
                 {11, 20}, {12, 21}, {13, 22}, {14, 23}, {15, 24}};

bool Localiza(TDataSet& pCds, const std::string& pDescricao)
{
    return pCds.Locate("DESCRICAO", TValor(UpperCase(pDescricao)));
}

} // namespace

std::string TipoDoc_TipoToStr(TTipoDoc_Tipo pTipo)
{
    // The range is tested before the index is used: -1 and 25 both give "OUTROS", which is a
    // different text from kind 2, "OUTROS DOCUMENTOS".
    return pTipo >= 0 && pTipo < kTipos ? kNomes[pTipo] : "OUTROS";
}

TTipoDoc_Tipo TipoDoc_TpDocToTipo(const std::string& pDescricao, int pTpDoc)
{
    const std::string maiuscula = UpperCase(pDescricao);
    // Only the description is upper-cased here, so an exchange name matches only when it is held
    // in upper case.
    for (const std::string& nome : vTipoDoc_TrocaNomes)
        if (maiuscula == nome)
            return 0;
    // Tested before the table, so "CARTÃO LOJA" with TP_DOC 1 gives 6 and not the 3 of the table.
    if (pDescricao.starts_with("CART"))
        return 6;
    for (const auto& t : kPorTpDoc)
        if (t.tpDoc == pTpDoc)
            return t.tipo;
    return 2;
}

std::string TipoDoc_TpDocToStr(const std::string& pDescricao, int pTpDoc)
{
    return TipoDoc_TipoToStr(TipoDoc_TpDocToTipo(pDescricao, pTpDoc));
}

std::string TipoDoc_TrocaNomesSql()
{
    return core::Sql_TextoLista(vTipoDoc_TrocaNomes);
}

bool TipoDoc_DescricaoExiste(TDataSet& pCds, const std::string& pDescricao)
{
    if (Localiza(pCds, pDescricao))
        return true;
    // The other exchange names stand in only for "TROCA" itself; a different description that was
    // not found is simply absent.
    if (UpperCase(pDescricao) != "TROCA")
        return false;
    // Any exchange name found answers, not only the last one looked up.
    for (const std::string& nome : vTipoDoc_TrocaNomes)
        if (UpperCase(nome) != "TROCA" && Localiza(pCds, nome))
            return true;
    return false;
}

} // namespace cadastros
