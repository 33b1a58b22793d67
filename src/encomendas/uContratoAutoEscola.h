// uContratoAutoEscola.h - the driving-school contract: the tag list of the order just saved (store, customer,
// order, the item table with the kits' components, the installments) and the work root's template filled with it
// and printed.
//
// Multi-row values are rows separated by a carriage return (character 13): the document takes each row as a
// paragraph of its table cell. In the item and installment columns an empty value is the marker U+0081, so that
// every column keeps one entry per row.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace encomendas {

// The binary template of other installations cannot be filled here: the template is a .docx.
inline constexpr const char* cContratoAutoEscolaModelo = "C:\\Mervan\\ContratoAutoEscola.docx";
inline constexpr const char* cContratoAutoEscolaVazio = "\xC2\x81";  // U+0081 in UTF-8

// The customer as the closing screen shows it.
struct TContratoAutoEscolaCliente {
    std::string Nome, Cpf, Endereco, Bairro, Cidade, Uf, Cep;
};

struct TContratoAutoEscolaItem {
    std::string CodProd, Numero, Descr;
    double Qtdade = 0;
    Currency Preco;  // the net unit price
};

// The print items (the order data module's item records) in their order.
std::vector<TContratoAutoEscolaItem> ContratoAutoEscola_Itens(TDataSet& pCdsMovi01);
// "2 AULA, EXAME e 3 AULA MOTO": the quantity and a blank before a description when it is above 1.
std::string ContratoAutoEscola_Resumo(const std::vector<TContratoAutoEscolaItem>& pItens);
// Street, " " + district, " " + city + "-" + state, " CEP " + the CEP "99.999-999" (district and CEP when given).
std::string ContratoAutoEscola_Endereco(const TContratoAutoEscolaCliente& pCliente);
// The whole list in the order the tags are added; the compositions and the installments are read through the
// query (bound parameters). A read that fails raises Exception.
core::TDynamicStringArray ContratoAutoEscola_Tags(TIBCQuery& pQuery, const std::string& pCodLoja,
                                                  const std::string& pPedido,
                                                  const TContratoAutoEscolaCliente& pCliente,
                                                  Currency pTotalLiquido,
                                                  const std::vector<TContratoAutoEscolaItem>& pItens);
// A new document on the template, the tags replaced (rows as paragraphs), printed pQtCopias times for the form
// through the document's own print (shown when the station has no office suite). A missing or damaged template
// raises escritorio::EDocumento; a negative count is refused by the print with its message.
void ContratoAutoEscola_Imprimir(TForm* pChamadoPeloForm, int pQtCopias, const core::TDynamicStringArray& pTags,
                                 const std::string& pModelo = cContratoAutoEscolaModelo);

} // namespace encomendas
