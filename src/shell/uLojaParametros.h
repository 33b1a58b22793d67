// uLojaParametros.h - per-store data of the installation, indexed by store code 1 to 60 (element 0 unused),
// the settings of the station's own store (vLojaPar_), the scale-label barcode layout and the start-up
// loaders that fill them from LOJA01 and LOJA01_MODULO. Empty (or 0) for codes without a row.
#pragma once
#include "pagamentos/uPosMPMacId.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <array>
#include <string>

namespace shell {

constexpr int LOJAS_MAX = 60;

template <typename T>
using TLojaArray = std::array<T, LOJAS_MAX + 1>;

// The store code as an array index: 1 to LOJAS_MAX, or 0 when the text is not a number or is out of range.
int Loja_Indice(const std::string& pCodLoja);

// From LOJA01.
extern TLojaArray<std::string> vLoja01_CODLOJA;
extern TLojaArray<std::string> vLoja01_DESCLOJA;
extern TLojaArray<std::string> vLoja01_RAZAO_SOCIAL;
extern TLojaArray<std::string> vLoja01_CNPJ;
extern TLojaArray<std::string> vLoja01_INSCR;
extern TLojaArray<std::string> vLoja01_IM;
extern TLojaArray<std::string> vLoja01_TELEFONE;
extern TLojaArray<std::string> vLoja01_EMAIL;
extern TLojaArray<std::string> vLoja01_COD_UF;
extern TLojaArray<std::string> vLoja01_COD_CIDA;
extern TLojaArray<std::string> vLoja01_UF;
extern TLojaArray<std::string> vLoja01_CIDADE;
extern TLojaArray<std::string> vLoja01_ENDERECO;
extern TLojaArray<std::string> vLoja01_BAIRRO;
extern TLojaArray<std::string> vLoja01_NUMERO;
extern TLojaArray<std::string> vLoja01_CEP;
extern TLojaArray<Currency> vLoja01_Taxa_Entrega;
extern TLojaArray<std::string> vLoja01_ObsEcf;
extern TLojaArray<std::string> vLoja01_ObsNfe;
extern TLojaArray<std::string> vLoja01_NfeCert_NumSerie;
extern TLojaArray<std::string> vLoja01_NfeCert_SubjectName;

// LOJA01_MODULO rows of the station's own store (vCfg_LOJA).
extern Currency vLojaPar_RegimeTributario1Aliquota;
extern bool vLojaPar_UtilizarNFe_Gen_Nota01;
extern std::string vLojaPar_UtilizarNFe_Gen_Nota01_Loja;
extern bool vLojaPar_NFeDiferencialDeAliquota;
extern bool vLojaPar_EXIBIR_ESTOQUE;
extern bool vLojaPar_ESTOQUE_TOTAL;
extern bool vLojaPar_FrmDevolucaoDeCliente;
extern bool vLojaPar_FrmDevolucaoDeClienteTempSAT;
extern bool vLojaPar_FrmDevolucaoDeCliente_F5;
extern bool vLojaPar_VendaCond01Promocao;
extern bool vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep;
extern bool vLojaPar_FrenteDeCaixaFechamentoRapido;
extern bool vLojaPar_frmMotivoCancelamento;
extern int vLojaPar_FrenteDeCaixa_OperadoraTefCodigo;
extern std::string vLojaPar_FrenteDeCaixa_OperadoraTefCnpj;  // no row: the station setting of the same name
extern std::string vLojaPar_ChavePIX;
extern bool vLojaPar_PixPrintNaPreVenda;
extern bool vLojaPar_PixPrintNaFrenteDeCaixa;
extern bool vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante;
extern std::string vLojaPar_PixApiCC;
extern std::string vLojaPar_FrenteDeCaixa_ACBrTef_Registro;
extern std::string vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP;
extern std::string vLojaPar_PosMP_AccessToken;
extern pagamentos::TParam01_Modulo_PosMP_MacId vLojaPar_PosMP_MacId;  // the terminal of this cash desk
extern std::string vLojaPar_CrmBonusCodLoja;
extern std::string vLojaPar_CrmBonusAuthorization;
extern std::string vLojaPar_CrmBonusCodEmpresa;
extern std::string vLojaPar_CrmBonusBaseURL;
extern bool vLojaPar_CrmBonusAutoChamar;
extern Currency vLojaPar_CrmBonusVendaMinVl;

// LOJA01_MODULO rows of every store.
extern TLojaArray<int> vLojaPar_RegimeTributario;  // 1, 2 or 3 from RegimeTributario1/2/3 (first on wins); 0
extern TLojaArray<bool> vLojaPar_RegimeTributario3_Real;
extern TLojaArray<bool> vLojaPar_RegimeTributarioPresumido;  // RegimeTributario3_Real off or _Presumido on
extern TLojaArray<std::string> vLojaPar_WhatsAppFreePhp_Servidor;
extern TLojaArray<bool> vLojaPar_ReducaoDeBaseDeCalculo;
extern TLojaArray<std::string> vLojaPar_ReducaoDeBaseDeCalculo_cBenef;
extern TLojaArray<std::string> vLojaPar_FrenteDeCaixaDescCampEmProm;
extern TLojaArray<std::string> vLojaPar_FrenteDeCaixaFechamentoMsgF10;
extern TLojaArray<std::string> vLojaPar_NFCeIdToken;
extern TLojaArray<std::string> vLojaPar_NFCeToken;
extern TLojaArray<std::string> vLojaPar_NFeCert_Senha;
extern TLojaArray<bool> vLojaPar_FrmVenda_SubTrib;
extern TLojaArray<bool> vLojaPar_FrmVenda_ReducaoBC_PisCofins;
extern TLojaArray<bool> vLojaPar_frmEncomendasVendaInformaOperador;
extern TLojaArray<bool> vLojaPar_FrenteDeCaixa_TefApiCappta;
extern TLojaArray<int> vLojaPar_FrenteDeCaixa_TefApiCapptaModo;  // 0 or 1
extern TLojaArray<int> vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas;
extern TLojaArray<int> vLojaPar_FrmRestaurante_QtMesas;

// Derived by the loader.
extern bool vCrmBonusConfigurado;  // the five CrmBonus texts of the station's store are all filled
extern bool vOffLineNaCarga;       // the station loaded in the off-line database mode
extern bool vVendaEstadoLivre;     // no sale in progress (the sales screens clear and set it)

// Layout of scale-label barcodes (positions count from 1).
extern int vBalanca_CodigoIni;
extern int vBalanca_CodigoTam;
extern int vBalanca_ValorTipo;  // 2: the value is in cents; 1: its last vBalanca_ValorDecimais digits are decimals
extern int vBalanca_ValorIni;
extern int vBalanca_ValorTam;
extern int vBalanca_ValorDecimais;

// The start-up step: store data, then store settings; a failure is shown on pForm and answers false.
bool Loja01_ParametrosCarregar(TForm* pForm, TIBCConnection& pConexao, const std::string& pLoja);
// LOJA01 into the arrays and DMMaster->cdsLoja01.
bool Loja01_ArraysCarregar(TIBCQuery& pQuery);
void Loja01_ArraysLimpar();
// LOJA01_MODULO into the vLojaPar_ settings; pLoja is the station's store.
bool Loja01Modulo_Carregar(TIBCQuery& pQuery, const std::string& pLoja);

// Card payments go through the Cappta TEF client: the station's store, or the given one.
bool Loja_TefApiCappta();
bool Loja_TefApiCapptaDaLoja(int pLoja);

} // namespace shell
