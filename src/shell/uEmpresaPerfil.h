// uEmpresaPerfil.h - the company profile codes derived from the company name, and the per-store feature
// switches (vLojaMod_) of the station's store. Set by the main form at start (codes) and after each login
// (switches); read all over the program.
#pragma once
#include "estado/EmpresaPerfil.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace shell {

// The company-profile helper and the company name (PARAM01.EMPRESA) as read at start.
using estado::Empresa_CodigosDe;
using estado::Empresa_Perfil;
using estado::Empresa_Marca;
using estado::Empresa_PerfilEntre;
inline std::string& vEmpresa = estado::empresa.vEmpresa;
inline bool& vEmpresaKZQ = estado::empresa.vEmpresaKZQ;

// The first sale area by code; empty when AREA01 has none. False when it could not be read.
bool Area_Primeira(TIBCQuery& consulta, std::string& area);

inline bool& vLojaMod_UtilizarNFe = estado::empresa.vLojaMod_UtilizarNFe;
inline bool& vLojaMod_UtilizarNFe_Acbr = estado::empresa.vLojaMod_UtilizarNFe_Acbr;
inline bool& vLojaMod_Prod01UsarPrecoAtacado = estado::empresa.vLojaMod_Prod01UsarPrecoAtacado;
inline bool& vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado = estado::empresa.vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado;
inline bool& vLojaMod_frmEncomendas = estado::empresa.vLojaMod_frmEncomendas;
inline bool& vLojaMod_PARAM_DESC_PROD_MAX = estado::empresa.vLojaMod_PARAM_DESC_PROD_MAX;
inline bool& vLojaMod_PARAM_DESC_USUARIO_MAX = estado::empresa.vLojaMod_PARAM_DESC_USUARIO_MAX;
inline bool& vLojaMod_FrenteDeCaixa_DescontoNoItem = estado::empresa.vLojaMod_FrenteDeCaixa_DescontoNoItem;
inline bool& vLojaMod_SemDescontoNoItem = estado::empresa.vLojaMod_SemDescontoNoItem;
inline bool& vLojaMod_frmEncomendasFechaInfParc = estado::empresa.vLojaMod_frmEncomendasFechaInfParc;
inline bool& vLojaMod_frmEncomendasBloqDesconto = estado::empresa.vLojaMod_frmEncomendasBloqDesconto;
inline bool& vLojaMod_frmEncomendasDigitaMaisProdVenda = estado::empresa.vLojaMod_frmEncomendasDigitaMaisProdVenda;
inline bool& vLojaMod_FrenteDeCaixaImportarCompras = estado::empresa.vLojaMod_FrenteDeCaixaImportarCompras;
inline bool& vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = estado::empresa.vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido;
inline bool& vLojaMod_FrmRevistaria = estado::empresa.vLojaMod_FrmRevistaria;
inline bool& vLojaMod_FrmFarmacia = estado::empresa.vLojaMod_FrmFarmacia;
inline bool& vLojaMod_FrmRestaurante = estado::empresa.vLojaMod_FrmRestaurante;
inline bool& vLojaMod_FrmIndustria = estado::empresa.vLojaMod_FrmIndustria;

// Reads every switch of the store. The pre-sale mode is read only when the station is not in the off-line
// database mode or works on its local database; otherwise it is off.
void LojaMod_Carregar(const std::string& loja);

} // namespace shell
