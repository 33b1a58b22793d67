/*
 * Converts the NF-e enumerations to the codes written in the XML and back. Each table lists codes
 * by the position of the enumeration's members, and the two templates do the work for all of them:
 * Texto indexes a table, DeTexto searches it. The macro further down generates the public pair of
 * functions for each type, and the description functions at the end give names for display.
 * Adding, removing or moving an enumeration member requires the same change in its table, since
 * nothing here checks that they agree.
 */
#include "plataforma/dfe/TiposNFe.h"
#include <cstddef>

namespace dfe {

namespace {

// Codes of an enumeration in member order.
template <typename E, size_t N>
std::string Texto(const char* const (&codigos)[N], E v)
{
    // A negative value turns into a huge size_t, so this one comparison catches values off both
    // ends of the table and gives an empty text.
    const size_t i = size_t(v);
    return i < N ? codigos[i] : "";
}

template <typename E, size_t N>
bool DeTexto(const char* const (&codigos)[N], const std::string& t, E& v)
{
    // The match is exact, so "1" does not find "01". An unknown code returns false and leaves v as
    // the caller set it.
    for (size_t i = 0; i < N; ++i)
        if (t == codigos[i]) {
            // The position found is the member's value, which holds only while the enumeration
            // counts from 0 without gaps.
            v = E(i);
            return true;
        }
    return false;
}

const char* const cModelo[] = {"55", "65"};
const char* const cAmbiente[] = {"1", "2"};
// Position and code differ, and the codes may skip numbers: value 0 is "1" and value 7 is "9".
// Casting a member to a number would not give its code.
const char* const cEmissao[] = {"1", "2", "3", "4", "5", "6", "7", "9"};
const char* const cTipoNFe[] = {"0", "1"};
const char* const cDestino[] = {"1", "2", "3"};
const char* const cImpressao[] = {"0", "1", "2", "3", "4", "5"};
const char* const cFinalidade[] = {"1", "2", "3", "4"};
const char* const cConsumidor[] = {"0", "1"};
const char* const cPresenca[] = {"0", "1", "2", "3", "4", "5", "9"};
// The empty first entry gives value 0 no code. In the other direction an empty text is found here
// and DeTexto returns true with value 0.
const char* const cIntermediador[] = {"", "0", "1"};
const char* const cProcesso[] = {"0", "1", "2", "3"};
const char* const cCrt[] = {"1", "2", "3", "4"};
const char* const cIndIE[] = {"1", "2", "9"};
const char* const cFrete[] = {"0", "1", "2", "3", "4", "9"};
// Here the empty code comes last, so an empty text reads as value 2, while "0" and "1" keep their
// own positions.
const char* const cIndPag[] = {"0", "1", ""};
const char* const cIntegra[] = {"1", "2"};
const char* const cOrigem[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
const char* const cModBC[] = {"0", "1", "2", "3"};
const char* const cModBCST[] = {"0", "1", "2", "3", "4", "5", "6"};
// Codes are texts because the leading zero is part of them. The positions follow this list and not
// the numbers: "20" is value 4, as "02" and "15" stand among the codes before it.
const char* const cCstIcms[] = {"00", "02", "10", "15", "20", "30", "40", "41", "45",
                                "50", "51", "53", "60", "61", "70", "80", "81", "90"};
const char* const cCsosn[] = {"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"};
const char* const cCstIpi[] = {"00", "01", "02", "03", "04", "05", "49", "50", "51", "52", "53", "54", "55", "99"};
// Both the PIS and the COFINS conversions use this table, so their two enumerations must keep the
// same member order. After "09" at position 8 comes "49" at 9, and "99" closes the table at 32.
const char* const cCstPisCofins[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50",
                                     "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                                     "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
// This table and the names below are parallel: an entry added to one needs its partner at the same
// position in the other. "99" and "Outros" are both at position 27.
const char* const cBandeira[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                 "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                 "21", "22", "23", "24", "25", "26", "27", "99"};
const char* const cBandeiraNome[] = {"Visa", "Mastercard", "American Express", "Sorocred", "Diners Club",
                                     "Elo", "Hipercard", "Aura", "Cabal", "Alelo", "Banes Card", "CalCard",
                                     "Credz", "Discover", "GoodCard", "GreenCard", "Hiper", "JCB", "Mais",
                                     "MaxVan", "Policard", "RedeCompras", "Sodexo", "ValeCard", "Verocheque",
                                     "VR", "Ticket", "Outros"};
// Paired by position with cFormaPagNome: "10" is at position 5, as is "Vale Alimentação", and "90"
// is at 18, as is "Sem pagamento". A code inserted in this table alone would shift every later
// description.
const char* const cFormaPag[] = {"01", "02", "03", "04", "05", "10", "11", "12", "13", "14",
                                 "15", "16", "17", "18", "19", "20", "21", "22", "90", "99"};
const char* const cFormaPagNome[] = {"Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito",
                                     "Crédito Loja", "Vale Alimentação", "Vale Refeição", "Vale Presente",
                                     "Vale Combustível", "Duplicata Mercantil", "Boleto Bancário",
                                     "Depósito Bancário", "Pagamento Instantâneo (PIX)",
                                     "Transferência bancária, Carteira Digital",
                                     "Programa de fidelidade, Cashback, Crédito Virtual",
                                     "Pagamento Instantâneo (PIX) - Estático",
                                     "Crédito em Loja", "Pagamento Eletrônico não Informado - falha de hardware",
                                     "Sem pagamento", "Outros"};

} // namespace

// Nome is pasted into the function names, so the first use below defines ModeloDF_Texto and
// ModeloDF_DeTexto. The table's length is deduced by the templates and need not be passed.
#define DFE_CONVERSAO(Nome, Tipo, tabela)                                                                        \
    std::string Nome##_Texto(Tipo v) { return Texto(tabela, v); }                                                \
    bool Nome##_DeTexto(const std::string& t, Tipo& v) { return DeTexto(tabela, t, v); }

DFE_CONVERSAO(ModeloDF, TpcnModeloDF, cModelo)
DFE_CONVERSAO(TipoAmbiente, TpcnTipoAmbiente, cAmbiente)
DFE_CONVERSAO(TipoEmissao, TpcnTipoEmissao, cEmissao)
DFE_CONVERSAO(TipoNFe, TpcnTipoNFe, cTipoNFe)
DFE_CONVERSAO(DestinoOperacao, TpcnDestinoOperacao, cDestino)
DFE_CONVERSAO(TipoImpressao, TpcnTipoImpressao, cImpressao)
DFE_CONVERSAO(FinalidadeNFe, TpcnFinalidadeNFe, cFinalidade)
DFE_CONVERSAO(ConsumidorFinal, TpcnConsumidorFinal, cConsumidor)
DFE_CONVERSAO(PresencaComprador, TpcnPresencaComprador, cPresenca)
DFE_CONVERSAO(Intermediador, TpcnIntermediador, cIntermediador)
DFE_CONVERSAO(ProcessoEmissao, TpcnProcessoEmissao, cProcesso)
DFE_CONVERSAO(CRT, TpcnCRT, cCrt)
DFE_CONVERSAO(IndicadorIE, TpcnIndicadorIE, cIndIE)
DFE_CONVERSAO(ModalidadeFrete, TpcnModalidadeFrete, cFrete)
DFE_CONVERSAO(IndicadorPagamento, TpcnIndicadorPagamento, cIndPag)
DFE_CONVERSAO(TipoIntegracaoPagamento, TpcnTipoIntegracaoPagamento, cIntegra)
DFE_CONVERSAO(OrigemMercadoria, TpcnOrigemMercadoria, cOrigem)
DFE_CONVERSAO(DeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms, cModBC)
DFE_CONVERSAO(DeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST, cModBCST)
DFE_CONVERSAO(CSTIcms, TCSTIcms, cCstIcms)
DFE_CONVERSAO(CSOSNIcms, TCSOSNIcms, cCsosn)
DFE_CONVERSAO(CstIpi, TpcnCstIpi, cCstIpi)
DFE_CONVERSAO(CSTPis, TCSTPis, cCstPisCofins)
DFE_CONVERSAO(CSTCofins, TCSTCofins, cCstPisCofins)
DFE_CONVERSAO(BandeiraCartao, TpcnBandeiraCartao, cBandeira)
DFE_CONVERSAO(FormaPagamento, TpcnFormaPagamento, cFormaPag)

#undef DFE_CONVERSAO

std::string FormaPagamento_Descricao(TpcnFormaPagamento v) { return Texto(cFormaPagNome, v); }
// The names serve display only; no function here turns one back into a value. A value beyond the
// table gives an empty text.
std::string BandeiraCartao_Descricao(TpcnBandeiraCartao v) { return Texto(cBandeiraNome, v); }
// Decided without a table, so any value other than moNFCe is described as "NF-e", even one for
// which ModeloDF_Texto gives an empty text.
std::string ModeloDF_Descricao(TpcnModeloDF v) { return v == moNFCe ? "NFC-e" : "NF-e"; }

} // namespace dfe
