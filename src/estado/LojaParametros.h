// LojaParametros.h - per-store data of the installation, indexed by store code 1 to 60 (element 0 unused),
// the settings of the station's own store (vLojaPar_) and the scale-label barcode layout, filled at start-up
// from LOJA01 and LOJA01_MODULO. Empty (or 0) for codes without a row.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <array>
#include <string>

namespace estado {

constexpr int LOJAS_MAX = 60;

template <typename T>
using TLojaArray = std::array<T, LOJAS_MAX + 1>;

// The store code as an array index: 1 to LOJAS_MAX, or 0 when the text is not a number or is out of range.
int Loja_Indice(const std::string& pCodLoja);

// The binding of a cash desk to a card terminal of the card-terminal payment service, kept in the store
// parameter PosMP_MacId as "Cx=2;Id=...;PosId=...;StoreId=...;ExternalPosId=...".
class TParam01_Modulo_PosMP_MacId {
public:
    int CaixaNum = -1;        // cash-desk number; -1 when unset
    std::string Devices_Id;   // the terminal's device id; empty when unset
    int Devices_PosId = -1;
    std::string Devices_StoreId;
    std::string Devices_ExternalPosId;
};

struct TLojaParametros {
    // From LOJA01.
    TLojaArray<std::string> vLoja01_CODLOJA{};
    TLojaArray<std::string> vLoja01_DESCLOJA{};
    TLojaArray<std::string> vLoja01_RAZAO_SOCIAL{};
    TLojaArray<std::string> vLoja01_CNPJ{};
    TLojaArray<std::string> vLoja01_INSCR{};
    TLojaArray<std::string> vLoja01_IM{};
    TLojaArray<std::string> vLoja01_TELEFONE{};
    TLojaArray<std::string> vLoja01_EMAIL{};
    TLojaArray<std::string> vLoja01_COD_UF{};
    TLojaArray<std::string> vLoja01_COD_CIDA{};
    TLojaArray<std::string> vLoja01_UF{};
    TLojaArray<std::string> vLoja01_CIDADE{};
    TLojaArray<std::string> vLoja01_ENDERECO{};
    TLojaArray<std::string> vLoja01_BAIRRO{};
    TLojaArray<std::string> vLoja01_NUMERO{};
    TLojaArray<std::string> vLoja01_CEP{};
    TLojaArray<Currency> vLoja01_Taxa_Entrega{};
    TLojaArray<std::string> vLoja01_ObsEcf{};
    TLojaArray<std::string> vLoja01_ObsNfe{};
    TLojaArray<std::string> vLoja01_NfeCert_NumSerie{};
    TLojaArray<std::string> vLoja01_NfeCert_SubjectName{};
    // LOJA01_MODULO rows of the station's own store (vCfg_LOJA).
    Currency vLojaPar_RegimeTributario1Aliquota{};
    bool vLojaPar_UtilizarNFe_Gen_Nota01{};
    std::string vLojaPar_UtilizarNFe_Gen_Nota01_Loja;
    bool vLojaPar_NFeDiferencialDeAliquota{};
    bool vLojaPar_EXIBIR_ESTOQUE{};
    bool vLojaPar_ESTOQUE_TOTAL{};
    bool vLojaPar_FrmDevolucaoDeCliente{};
    bool vLojaPar_FrmDevolucaoDeClienteTempSAT{};
    bool vLojaPar_FrmDevolucaoDeCliente_F5{};
    bool vLojaPar_VendaCond01Promocao{};
    bool vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep{};
    bool vLojaPar_FrenteDeCaixaFechamentoRapido{};
    bool vLojaPar_frmMotivoCancelamento{};
    int vLojaPar_FrenteDeCaixa_OperadoraTefCodigo{};
    std::string vLojaPar_FrenteDeCaixa_OperadoraTefCnpj;  // no row: the station setting of the same name
    std::string vLojaPar_ChavePIX;
    bool vLojaPar_PixPrintNaPreVenda{};
    bool vLojaPar_PixPrintNaFrenteDeCaixa{};
    bool vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante{};
    std::string vLojaPar_PixApiCC;
    std::string vLojaPar_FrenteDeCaixa_ACBrTef_Registro;
    std::string vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP;
    std::string vLojaPar_PosMP_AccessToken;
    TParam01_Modulo_PosMP_MacId vLojaPar_PosMP_MacId{};  // the terminal of this cash desk
    std::string vLojaPar_CrmBonusCodLoja;
    std::string vLojaPar_CrmBonusAuthorization;
    std::string vLojaPar_CrmBonusCodEmpresa;
    std::string vLojaPar_CrmBonusBaseURL;
    bool vLojaPar_CrmBonusAutoChamar{};
    Currency vLojaPar_CrmBonusVendaMinVl{};
    // LOJA01_MODULO rows of every store.
    TLojaArray<int> vLojaPar_RegimeTributario{};  // 1, 2 or 3 from RegimeTributario1/2/3 (first on wins); 0
    TLojaArray<bool> vLojaPar_RegimeTributario3_Real{};
    TLojaArray<bool> vLojaPar_RegimeTributarioPresumido{};  // RegimeTributario3_Real off or _Presumido on
    TLojaArray<std::string> vLojaPar_WhatsAppFreePhp_Servidor{};
    TLojaArray<bool> vLojaPar_ReducaoDeBaseDeCalculo{};
    TLojaArray<std::string> vLojaPar_ReducaoDeBaseDeCalculo_cBenef{};
    TLojaArray<std::string> vLojaPar_FrenteDeCaixaDescCampEmProm{};
    TLojaArray<std::string> vLojaPar_FrenteDeCaixaFechamentoMsgF10{};
    TLojaArray<std::string> vLojaPar_NFCeIdToken{};
    TLojaArray<std::string> vLojaPar_NFCeToken{};
    TLojaArray<std::string> vLojaPar_NFeCert_Senha{};
    TLojaArray<bool> vLojaPar_FrmVenda_SubTrib{};
    TLojaArray<bool> vLojaPar_FrmVenda_ReducaoBC_PisCofins{};
    TLojaArray<bool> vLojaPar_frmEncomendasVendaInformaOperador{};
    TLojaArray<bool> vLojaPar_FrenteDeCaixa_TefApiCappta{};
    TLojaArray<int> vLojaPar_FrenteDeCaixa_TefApiCapptaModo{};  // 0 or 1
    TLojaArray<int> vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas{};
    TLojaArray<int> vLojaPar_FrmRestaurante_QtMesas{};
    // Derived by the loader.
    bool vCrmBonusConfigurado{};  // the five CrmBonus texts of the station's store are all filled
    bool vOffLineNaCarga{};  // the station loaded in the off-line database mode
    bool vVendaEstadoLivre{};  // no sale in progress (the sales screens clear and set it)
    // Layout of scale-label barcodes (positions count from 1).
    int vBalanca_CodigoIni{};
    int vBalanca_CodigoTam{};
    int vBalanca_ValorTipo{};  // 2: the value is in cents; 1: its last vBalanca_ValorDecimais digits are decimals
    int vBalanca_ValorIni{};
    int vBalanca_ValorTam{};
    int vBalanca_ValorDecimais{};
};
extern TLojaParametros loja;

} // namespace estado
