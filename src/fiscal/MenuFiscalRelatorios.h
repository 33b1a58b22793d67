// MenuFiscalRelatorios.h - the management reports of the fiscal menu: the texts of "Meios de Pagto",
// "Identificação do PAF-ECF" and "Parâmetros de configuração", and the record of every management report as a
// PEDI01 row of type "=" (and, homologated, its printer document row).
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fiscal {

// One sum of "Meios de Pagto": a date and a payment document.
struct TMeiosPgtoLinha {
    TDateTime Data = 0;
    std::string Documento;
    int TpDoc = 0;
    Currency Valor;
};
// The sums of the station's store's sale installments (orders of type "1") of the period, per date and payment
// document, ordered by date and description; false when the query failed (shown).
bool MeiosPgto_Consultar(TIBCConnection& pBanco, TDateTime pInicio, TDateTime pFim,
                         std::vector<TMeiosPgtoLinha>& pLinhas);
// The report's text: the period, then each date once over its documents ("CN", "CC" or "RV" and the whole sum
// right-aligned in 12 characters).
std::string MeiosPgto_Texto(TDateTime pInicio, TDateTime pFim, const std::vector<TMeiosPgtoLinha>& pLinhas);

// What "Identificação do PAF-ECF" prints.
struct TIdentificacaoPafEcf {
    std::string Laudo, Cnpj, Razao, Endereco, Cep, Cidade, Telefone, Contato;
    std::string Nome, Versao, Executavel, Pasta, Md5;
    std::vector<std::string> ArquivosNome, ArquivosMd5;
};
// The values of the software-house settings, the registration data and the program.
TIdentificacaoPafEcf IdentificacaoPafEcf_Atual();
std::string IdentificacaoPafEcf_Texto(const TIdentificacaoPafEcf& pId);

std::string ParametrosConfiguracao_Texto();

// The record of a management report opened on the printer under the COO pNumeroCupom: a PEDI01 row of type "="
// with the printer's date and time, and on a homologated station its printer document row. False when the
// printer's clock could not be read or the row was not saved (shown, owned by pForm).
bool RelatorioGerencial_Gravar(TForm* pForm, const std::string& pNomeRelatorio, const std::string& pNumeroCupom);

} // namespace fiscal
