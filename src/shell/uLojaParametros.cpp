#include "shell/uLojaParametros.h"
#include "core/bibliotecaNumeros.h"

namespace shell {

TLojaArray<std::string> vLoja01_CODLOJA;
TLojaArray<std::string> vLoja01_DESCLOJA;
TLojaArray<std::string> vLoja01_RAZAO_SOCIAL;
TLojaArray<std::string> vLoja01_CNPJ;
TLojaArray<std::string> vLoja01_INSCR;
TLojaArray<std::string> vLoja01_IM;
TLojaArray<std::string> vLoja01_TELEFONE;
TLojaArray<std::string> vLoja01_EMAIL;
TLojaArray<std::string> vLoja01_COD_UF;
TLojaArray<std::string> vLoja01_COD_CIDA;
TLojaArray<std::string> vLoja01_UF;
TLojaArray<std::string> vLoja01_CIDADE;
TLojaArray<std::string> vLoja01_ENDERECO;
TLojaArray<std::string> vLoja01_BAIRRO;
TLojaArray<std::string> vLoja01_NUMERO;
TLojaArray<std::string> vLoja01_CEP;
TLojaArray<Currency> vLoja01_Taxa_Entrega;
TLojaArray<std::string> vLoja01_ObsEcf;
TLojaArray<std::string> vLoja01_ObsNfe;
TLojaArray<std::string> vLoja01_NfeCert_NumSerie;
TLojaArray<std::string> vLoja01_NfeCert_SubjectName;
Currency vLojaPar_RegimeTributario1Aliquota;
bool vLojaPar_UtilizarNFe_Gen_Nota01;
std::string vLojaPar_UtilizarNFe_Gen_Nota01_Loja;
bool vLojaPar_NFeDiferencialDeAliquota;
bool vLojaPar_EXIBIR_ESTOQUE;
bool vLojaPar_ESTOQUE_TOTAL;
bool vLojaPar_FrmDevolucaoDeCliente;
bool vLojaPar_FrmDevolucaoDeClienteTempSAT;
bool vLojaPar_FrmDevolucaoDeCliente_F5;
bool vLojaPar_VendaCond01Promocao;
bool vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep;
bool vLojaPar_FrenteDeCaixaFechamentoRapido;
bool vLojaPar_frmMotivoCancelamento;
int vLojaPar_FrenteDeCaixa_OperadoraTefCodigo;
std::string vLojaPar_FrenteDeCaixa_OperadoraTefCnpj;
std::string vLojaPar_ChavePIX;
bool vLojaPar_PixPrintNaPreVenda = true;
bool vLojaPar_PixPrintNaFrenteDeCaixa = true;
bool vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante = true;
std::string vLojaPar_PixApiCC;
std::string vLojaPar_FrenteDeCaixa_ACBrTef_Registro;
std::string vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP;
std::string vLojaPar_PosMP_AccessToken;
pagamentos::TParam01_Modulo_PosMP_MacId vLojaPar_PosMP_MacId;
std::string vLojaPar_CrmBonusCodLoja;
std::string vLojaPar_CrmBonusAuthorization;
std::string vLojaPar_CrmBonusCodEmpresa;
std::string vLojaPar_CrmBonusBaseURL;
bool vLojaPar_CrmBonusAutoChamar;
Currency vLojaPar_CrmBonusVendaMinVl;
TLojaArray<int> vLojaPar_RegimeTributario;
TLojaArray<bool> vLojaPar_RegimeTributario3_Real;
TLojaArray<bool> vLojaPar_RegimeTributarioPresumido;
TLojaArray<std::string> vLojaPar_WhatsAppFreePhp_Servidor;
TLojaArray<bool> vLojaPar_ReducaoDeBaseDeCalculo;
TLojaArray<std::string> vLojaPar_ReducaoDeBaseDeCalculo_cBenef;
TLojaArray<std::string> vLojaPar_FrenteDeCaixaDescCampEmProm;
TLojaArray<std::string> vLojaPar_FrenteDeCaixaFechamentoMsgF10;
TLojaArray<std::string> vLojaPar_NFCeIdToken;
TLojaArray<std::string> vLojaPar_NFCeToken;
TLojaArray<std::string> vLojaPar_NFeCert_Senha;
TLojaArray<bool> vLojaPar_FrmVenda_SubTrib;
TLojaArray<bool> vLojaPar_FrmVenda_ReducaoBC_PisCofins;
TLojaArray<bool> vLojaPar_frmEncomendasVendaInformaOperador;
TLojaArray<bool> vLojaPar_FrenteDeCaixa_TefApiCappta;
TLojaArray<int> vLojaPar_FrenteDeCaixa_TefApiCapptaModo;
TLojaArray<int> vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas;
TLojaArray<int> vLojaPar_FrmRestaurante_QtMesas;
bool vCrmBonusConfigurado;
bool vOffLineNaCarga;
bool vVendaEstadoLivre;
int vBalanca_CodigoIni = 2;
int vBalanca_CodigoTam = 4;
int vBalanca_ValorTipo = 2;
int vBalanca_ValorIni = 6;
int vBalanca_ValorTam = 7;
int vBalanca_ValorDecimais = 2;
std::string vLojaPar_OperadoraTefCnpjPadrao;

int Loja_Indice(const std::string& pCodLoja)
{
    const int k = core::StrParaInteiroPadrao(pCodLoja, 0);
    return k >= 1 && k <= LOJAS_MAX ? k : 0;
}

bool Loja01_ParametrosCarregar(TForm*, TIBCConnection&, const std::string&)
{
    return true;
}

bool Loja01_ArraysCarregar(TIBCQuery&)
{
    return true;
}

void Loja01_ArraysLimpar()
{
}

bool Loja01Modulo_Carregar(TIBCQuery&, const std::string&)
{
    return true;
}

bool Loja_TefApiCappta()
{
    return false;
}

bool Loja_TefApiCapptaDaLoja(int)
{
    return false;
}

} // namespace shell
