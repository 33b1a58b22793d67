// uLojaParametros.h - per-store data of the installation, indexed by store code 1 to 60 (element 0 unused),
// the settings of the station's own store (vLojaPar_), the scale-label barcode layout and the start-up
// loaders that fill them from LOJA01 and LOJA01_MODULO. Empty (or 0) for codes without a row.
#pragma once
#include "estado/LojaParametros.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <array>
#include <string>

namespace shell {

using estado::LOJAS_MAX;
using estado::Loja_Indice;
using estado::TLojaArray;
using estado::TParam01_Modulo_PosMP_MacId;

// From LOJA01.
inline TLojaArray<std::string>& vLoja01_CODLOJA = estado::loja.vLoja01_CODLOJA;
// These names are references into estado::loja, not copies: a write through either name is seen
// through the other. The element index is the one Loja_Indice gives for the store code.
inline TLojaArray<std::string>& vLoja01_DESCLOJA = estado::loja.vLoja01_DESCLOJA;
inline TLojaArray<std::string>& vLoja01_RAZAO_SOCIAL = estado::loja.vLoja01_RAZAO_SOCIAL;
inline TLojaArray<std::string>& vLoja01_CNPJ = estado::loja.vLoja01_CNPJ;
inline TLojaArray<std::string>& vLoja01_INSCR = estado::loja.vLoja01_INSCR;
inline TLojaArray<std::string>& vLoja01_IM = estado::loja.vLoja01_IM;
inline TLojaArray<std::string>& vLoja01_TELEFONE = estado::loja.vLoja01_TELEFONE;
inline TLojaArray<std::string>& vLoja01_EMAIL = estado::loja.vLoja01_EMAIL;
inline TLojaArray<std::string>& vLoja01_COD_UF = estado::loja.vLoja01_COD_UF;
inline TLojaArray<std::string>& vLoja01_COD_CIDA = estado::loja.vLoja01_COD_CIDA;
inline TLojaArray<std::string>& vLoja01_UF = estado::loja.vLoja01_UF;
inline TLojaArray<std::string>& vLoja01_CIDADE = estado::loja.vLoja01_CIDADE;
inline TLojaArray<std::string>& vLoja01_ENDERECO = estado::loja.vLoja01_ENDERECO;
inline TLojaArray<std::string>& vLoja01_BAIRRO = estado::loja.vLoja01_BAIRRO;
inline TLojaArray<std::string>& vLoja01_NUMERO = estado::loja.vLoja01_NUMERO;
inline TLojaArray<std::string>& vLoja01_CEP = estado::loja.vLoja01_CEP;
// The one array of this group that is not text; it is read as currency and cleared to zero
// separately from the others.
inline TLojaArray<Currency>& vLoja01_Taxa_Entrega = estado::loja.vLoja01_Taxa_Entrega;
inline TLojaArray<std::string>& vLoja01_ObsEcf = estado::loja.vLoja01_ObsEcf;
inline TLojaArray<std::string>& vLoja01_ObsNfe = estado::loja.vLoja01_ObsNfe;
inline TLojaArray<std::string>& vLoja01_NfeCert_NumSerie = estado::loja.vLoja01_NfeCert_NumSerie;
inline TLojaArray<std::string>& vLoja01_NfeCert_SubjectName = estado::loja.vLoja01_NfeCert_SubjectName;

// LOJA01_MODULO rows of the station's own store (vCfg_LOJA).
inline Currency& vLojaPar_RegimeTributario1Aliquota = estado::loja.vLojaPar_RegimeTributario1Aliquota;
// Off until a row of the store sets it, as are the flags below unless noted.
inline bool& vLojaPar_UtilizarNFe_Gen_Nota01 = estado::loja.vLojaPar_UtilizarNFe_Gen_Nota01;
inline std::string& vLojaPar_UtilizarNFe_Gen_Nota01_Loja = estado::loja.vLojaPar_UtilizarNFe_Gen_Nota01_Loja;
inline bool& vLojaPar_NFeDiferencialDeAliquota = estado::loja.vLojaPar_NFeDiferencialDeAliquota;
inline bool& vLojaPar_EXIBIR_ESTOQUE = estado::loja.vLojaPar_EXIBIR_ESTOQUE;
inline bool& vLojaPar_ESTOQUE_TOTAL = estado::loja.vLojaPar_ESTOQUE_TOTAL;
inline bool& vLojaPar_FrmDevolucaoDeCliente = estado::loja.vLojaPar_FrmDevolucaoDeCliente;
inline bool& vLojaPar_FrmDevolucaoDeClienteTempSAT = estado::loja.vLojaPar_FrmDevolucaoDeClienteTempSAT;
inline bool& vLojaPar_FrmDevolucaoDeCliente_F5 = estado::loja.vLojaPar_FrmDevolucaoDeCliente_F5;
inline bool& vLojaPar_VendaCond01Promocao = estado::loja.vLojaPar_VendaCond01Promocao;
// The default depends on the company profile and is set after the table's defaults; a row of the
// store still overrides it.
inline bool& vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep = estado::loja.vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep;
// Has effects beyond its own value: after a load with it on, the loader makes sure
// vCfg_ACBrTipoTEF is on and deletes the file named by vArqInstancias.
inline bool& vLojaPar_FrenteDeCaixaFechamentoRapido = estado::loja.vLojaPar_FrenteDeCaixaFechamentoRapido;
inline bool& vLojaPar_frmMotivoCancelamento = estado::loja.vLojaPar_frmMotivoCancelamento;
inline int& vLojaPar_FrenteDeCaixa_OperadoraTefCodigo = estado::loja.vLojaPar_FrenteDeCaixa_OperadoraTefCodigo;
// When the store has no value, the loader takes the one of the same name from the station's
// registry.
inline std::string& vLojaPar_FrenteDeCaixa_OperadoraTefCnpj = estado::loja.vLojaPar_FrenteDeCaixa_OperadoraTefCnpj;
inline std::string& vLojaPar_ChavePIX = estado::loja.vLojaPar_ChavePIX;
// This and the next two start with default 1, so a store without these rows prints.
inline bool& vLojaPar_PixPrintNaPreVenda = estado::loja.vLojaPar_PixPrintNaPreVenda;
inline bool& vLojaPar_PixPrintNaFrenteDeCaixa = estado::loja.vLojaPar_PixPrintNaFrenteDeCaixa;
inline bool& vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante = estado::loja.vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante;
inline std::string& vLojaPar_PixApiCC = estado::loja.vLojaPar_PixApiCC;
inline std::string& vLojaPar_FrenteDeCaixa_ACBrTef_Registro = estado::loja.vLojaPar_FrenteDeCaixa_ACBrTef_Registro;
inline std::string& vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP = estado::loja.vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP;
inline std::string& vLojaPar_PosMP_AccessToken = estado::loja.vLojaPar_PosMP_AccessToken;
// Bound to the cash desk and not just to the store: it takes the first row whose CaixaNum equals
// vCfg_Caixa_Num, and is cleared at the start of each load.
inline TParam01_Modulo_PosMP_MacId& vLojaPar_PosMP_MacId = estado::loja.vLojaPar_PosMP_MacId;
// vCrmBonusConfigurado needs this text, the next three and the master token, all non-empty.
inline std::string& vLojaPar_CrmBonusCodLoja = estado::loja.vLojaPar_CrmBonusCodLoja;
inline std::string& vLojaPar_CrmBonusAuthorization = estado::loja.vLojaPar_CrmBonusAuthorization;
inline std::string& vLojaPar_CrmBonusCodEmpresa = estado::loja.vLojaPar_CrmBonusCodEmpresa;
inline std::string& vLojaPar_CrmBonusBaseURL = estado::loja.vLojaPar_CrmBonusBaseURL;
inline bool& vLojaPar_CrmBonusAutoChamar = estado::loja.vLojaPar_CrmBonusAutoChamar;
inline Currency& vLojaPar_CrmBonusVendaMinVl = estado::loja.vLojaPar_CrmBonusVendaMinVl;

// LOJA01_MODULO rows of every store.
inline TLojaArray<int>& vLojaPar_RegimeTributario = estado::loja.vLojaPar_RegimeTributario;
// Also an input of the next array, which the loader computes after all rows are read.
inline TLojaArray<bool>& vLojaPar_RegimeTributario3_Real = estado::loja.vLojaPar_RegimeTributario3_Real;
// Not a setting with a row of its own but the result of two flags, recomputed for every element; a
// store without rows gets true.
inline TLojaArray<bool>& vLojaPar_RegimeTributarioPresumido = estado::loja.vLojaPar_RegimeTributarioPresumido;
inline TLojaArray<std::string>& vLojaPar_WhatsAppFreePhp_Servidor = estado::loja.vLojaPar_WhatsAppFreePhp_Servidor;
inline TLojaArray<bool>& vLojaPar_ReducaoDeBaseDeCalculo = estado::loja.vLojaPar_ReducaoDeBaseDeCalculo;
// Stored without the blanks around it, unlike the other texts of this group, which are kept as
// read.
inline TLojaArray<std::string>& vLojaPar_ReducaoDeBaseDeCalculo_cBenef = estado::loja.vLojaPar_ReducaoDeBaseDeCalculo_cBenef;
inline TLojaArray<std::string>& vLojaPar_FrenteDeCaixaDescCampEmProm = estado::loja.vLojaPar_FrenteDeCaixaDescCampEmProm;
inline TLojaArray<std::string>& vLojaPar_FrenteDeCaixaFechamentoMsgF10 = estado::loja.vLojaPar_FrenteDeCaixaFechamentoMsgF10;
inline TLojaArray<std::string>& vLojaPar_NFCeIdToken = estado::loja.vLojaPar_NFCeIdToken;
inline TLojaArray<std::string>& vLojaPar_NFCeToken = estado::loja.vLojaPar_NFCeToken;
inline TLojaArray<std::string>& vLojaPar_NFeCert_Senha = estado::loja.vLojaPar_NFeCert_Senha;
inline TLojaArray<bool>& vLojaPar_FrmVenda_SubTrib = estado::loja.vLojaPar_FrmVenda_SubTrib;
inline TLojaArray<bool>& vLojaPar_FrmVenda_ReducaoBC_PisCofins = estado::loja.vLojaPar_FrmVenda_ReducaoBC_PisCofins;
// Starts on for every store; a row without "S" turns it off.
inline TLojaArray<bool>& vLojaPar_frmEncomendasVendaInformaOperador = estado::loja.vLojaPar_frmEncomendasVendaInformaOperador;
// Ask Loja_TefApiCappta or Loja_TefApiCapptaDaLoja instead of reading this directly, since they
// also check vCfg_TIPO_TEF and the store's range.
inline TLojaArray<bool>& vLojaPar_FrenteDeCaixa_TefApiCappta = estado::loja.vLojaPar_FrenteDeCaixa_TefApiCappta;
// Holds just 0 or 1: the loader turns any other number into 1.
inline TLojaArray<int>& vLojaPar_FrenteDeCaixa_TefApiCapptaModo = estado::loja.vLojaPar_FrenteDeCaixa_TefApiCapptaModo;
// Starts at 1, while the other integers loaded from rows in this group start at 0.
inline TLojaArray<int>& vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas = estado::loja.vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas;
inline TLojaArray<int>& vLojaPar_FrmRestaurante_QtMesas = estado::loja.vLojaPar_FrmRestaurante_QtMesas;

// Derived by the loader.
inline bool& vCrmBonusConfigurado = estado::loja.vCrmBonusConfigurado;
// The CRM bonus service's master token, a secret: for the service's client only.
const std::string& LojaPar_CrmBonusTokenMaster();
// The value vCfg_UsaBancoOffLine had when the settings were last derived, for comparing with the
// mode of now.
inline bool& vOffLineNaCarga = estado::loja.vOffLineNaCarga;
// Set back to true at the end of every successful load of the settings.
inline bool& vVendaEstadoLivre = estado::loja.vVendaEstadoLivre;

// Layout of scale-label barcodes (positions count from 1).
inline int& vBalanca_CodigoIni = estado::loja.vBalanca_CodigoIni;
// With the code starting at 2, a length of 4 covers positions 2 to 5, and 5 covers 2 to 6.
inline int& vBalanca_CodigoTam = estado::loja.vBalanca_CodigoTam;
inline int& vBalanca_ValorTipo = estado::loja.vBalanca_ValorTipo;
// Follows directly after the code: 2 + 4 = 6, or 2 + 5 = 7 in the layout with the longer code.
inline int& vBalanca_ValorIni = estado::loja.vBalanca_ValorIni;
// 7 from position 6, or 6 from position 7; both end at position 12.
inline int& vBalanca_ValorTam = estado::loja.vBalanca_ValorTam;
inline int& vBalanca_ValorDecimais = estado::loja.vBalanca_ValorDecimais;

// The start-up step: store data, then store settings; a failure is shown on pForm and answers false.
bool Loja01_ParametrosCarregar(TForm* pForm, TIBCConnection& pConexao, const std::string& pLoja);
// LOJA01 into the arrays and DMMaster->cdsLoja01.
bool Loja01_ArraysCarregar(TIBCQuery& pQuery);
// Loja01_ArraysCarregar calls this itself before reading, so a load needs no separate clearing.
void Loja01_ArraysLimpar();
// LOJA01_MODULO into the vLojaPar_ settings; pLoja is the station's store.
bool Loja01Modulo_Carregar(TIBCQuery& pQuery, const std::string& pLoja);

// Card payments go through the Cappta TEF client: the station's store, or the given one.
bool Loja_TefApiCappta();
// Answers false for a number outside 1 to LOJAS_MAX, so callers need not check it first.
bool Loja_TefApiCapptaDaLoja(int pLoja);

} // namespace shell
