// uEmpresaPerfil.h - the company profile codes derived from the company name, and the per-store feature
// switches (vLojaMod_) of the station's store. Set by the main form at start (codes) and after each login
// (switches); read all over the program.
#pragma once
#include "plataforma/dados/ibc.h"
#include <string>

namespace shell {

// The profile codes of a company name: ini as a rule its first three characters, complemento the longer store
// mark ("QOJ YIQ", "QOJ ZELVIA" or empty). Exact, case-sensitive prefixes.
void Empresa_CodigosDe(const std::string& nome, std::string& ini, std::string& complemento);

// The first sale area by code; empty when AREA01 has none. False when it could not be read.
bool Area_Primeira(TIBCQuery& consulta, std::string& area);

extern bool vLojaMod_UtilizarNFe;
extern bool vLojaMod_UtilizarNFe_Acbr;
extern bool vLojaMod_Prod01UsarPrecoAtacado;
extern bool vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado;
extern bool vLojaMod_frmEncomendas;  // pre-sale mode
extern bool vLojaMod_PARAM_DESC_PROD_MAX;
extern bool vLojaMod_PARAM_DESC_USUARIO_MAX;
extern bool vLojaMod_FrenteDeCaixa_DescontoNoItem;
extern bool vLojaMod_SemDescontoNoItem;
extern bool vLojaMod_frmEncomendasFechaInfParc;
extern bool vLojaMod_frmEncomendasBloqDesconto;
extern bool vLojaMod_frmEncomendasDigitaMaisProdVenda;
extern bool vLojaMod_FrenteDeCaixaImportarCompras;
extern bool vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido;
extern bool vLojaMod_FrmRevistaria;
extern bool vLojaMod_FrmFarmacia;
extern bool vLojaMod_FrmRestaurante;
extern bool vLojaMod_FrmIndustria;

// Reads every switch of the store. The pre-sale mode is read only when the station is not in the off-line
// database mode or works on its local database; otherwise it is off.
void LojaMod_Carregar(const std::string& loja);

} // namespace shell
