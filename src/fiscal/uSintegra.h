// uSintegra.h - the Sintegra file of a period: the company's registers 10 and 11, one register 50 per fiscal
// document of the period and the closing register 90.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

class TIBCConnection;

namespace fiscal {

// Field writing of the layout: numeric fields filled with zeros on the left, text fields with blanks on the
// right, both cut to the width.
std::string Sintegra_Numero(const std::string& pValor, int pLargura);
std::string Sintegra_Texto(const std::string& pValor, int pLargura);
// Money or a rate with two decimals, digits only, zeros on the left.
std::string Sintegra_Valor(Currency pValor, int pLargura);

struct TSintegraEmpresa {
    std::string cnpj, insc_est, empresa, cidade, uf, fax, endereco, numero, bairro, cep, contato, telefone;
};

struct TSintegraNota {
    std::string cgc, inscr, uf, numero, cfop;
    TDateTime data = 0;
    Currency vr_venda, baseicms, icms, aliquota;
};

std::string Sintegra_Registro10(const TSintegraEmpresa& e, TDateTime pInicio, TDateTime pFim, int pFinalidade);
std::string Sintegra_Registro11(const TSintegraEmpresa& e);
std::string Sintegra_Registro50(const TSintegraNota& n);
// The totals: register 50 when there is any, and all the file's registers (10, 11, 50s and this one).
std::string Sintegra_Registro90(const TSintegraEmpresa& e, int pTotal50);

// The file's lines for the period, read from the database; pFinalidade 0..3 as the screen's radio group.
std::vector<std::string> Sintegra_Linhas(TIBCConnection& pConexao, TDateTime pInicio, TDateTime pFim,
                                         int pFinalidade, int& pTotal50);
// The file's name: the Sintegra folder + "\arq-" + start + " - " + end + ".txt".
std::string Sintegra_Arquivo(TDateTime pInicio, TDateTime pFim);
// Writes the file (replacing one of the same name); its name in pArquivo, its lines returned. Failures raise.
std::vector<std::string> Sintegra_Gerar(TIBCConnection& pConexao, TDateTime pInicio, TDateTime pFim, int pFinalidade,
                    std::string& pArquivo, int& pTotal50);

} // namespace fiscal
