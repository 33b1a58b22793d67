// ConfiguracaoEstacao.h - the station configuration, read once per run from the station key by the
// services' loader; the rest of the system reads these values directly.
#pragma once
#include <string>

namespace estado {

struct TConfiguracaoEstacao {
    // Store
    std::string vCfg_LOJA;
    // The authorisation codes of the administrative operations, each the salted digest of the code (the code
    // itself is never kept); empty: the installation's default code.
    std::string vCfg_CodigoAutorizacaoAdm, vCfg_CodigoAutorizacaoPadrao;
    int vCfg_LojaNum = 0;  // 0 when LOJA is not a number
    // Database location
    std::string vCfg_USER;
    std::string vCfg_CNH;  // the database password in clear: never logged or shown
    std::string vCfg_DbPorta;
    bool vCfg_UsaBancoOffLine = false;
    bool vCfg_USA_VARIOS_BANCOS = false;
    std::string vCfg_SERVIDORLETRA;
    std::string vCfg_CaminhoA;
    std::string vCfg_LETRABANCO;
    std::string vCfg_CAMINHO;
    bool vCfg_LOCAL_SERVER = false;  // the station works on CAMINHO, not on the head office's CaminhoA
    std::string vCfg_BancoLocalRemoto;  // "Local", "Remoto" or ""
    std::string vCfg_SerieNFe;  // "001", or "002" on the local off-line database
    std::string vCfg_ServidorC;  // database folder in use
    bool vCfg_TemEscritorio = false;
    // BancoEmbutido: CAMINHO/MERVAN.GDB opens through the embedded engine; no server is looked for.
    bool vCfg_BancoEmbutido = false;
    // General station options
    bool vCfg_CONSISTIR_ESTOQUE = false;
    std::string vCfg_hora_encomenda;
    std::string vCfg_Impressora_Salgado;
    std::string vCfg_Porta_ImpressoraLocal;
    std::string vCfg_Porta_ImpressoraEtiqueta;
    bool vCfg_CONF_PLACA_VENDA = false;
    std::string vCfg_Dia_Parcela;
    std::string vCfg_Venda_CliPadrao;
    bool vCfg_EXIBIR_EMBALAGEM = false;
    bool vCfg_EXIBIR_ICMS = false;
    bool vCfg_MobileAvaliador_Ativar = false;
    int vCfg_MobileAvaliador_Local = 0;
    bool vCfg_IMPRIME_ORCAMENTO = false;
    std::string vCfg_Impressora_PRN;  // the quotes' matrix printer: a port name, a file or "cups:<queue>"
    bool vCfg_PROMOCAO_PDV = true;
    bool vCfg_ESC_PDV = false;
    bool vCfg_CONFIRMA_DATA = false;
    bool vCfg_DT_VALIDADE = false;
    bool vCfg_CONFIRMA_PRECO = false;
    bool vCfg_CONFIRMA_PRECO_TROCA = false;
    int vCfg_ALIQUOTA = 0;
    bool vCfg_EXIBE_CONDPAGTO = true;
    bool vCfg_CREDIARIO = false;
    bool vCfg_TIPO_PROMOCAO = false;  // never read: always false
    bool vCfg_PROMOCAOENTREDATAS = true;
    bool vCfg_POSSUI_GAVETA = false;
    bool vCfg_EAN13 = true;
    bool vCfg_CONFEITARIA = false;
    bool vCfg_QTD_FRACIONADA = false;
    bool vCfg_TROCANODESCONTO = false;
    bool vCfg_CONTAPED = false;
    bool vCfg_LJ_CODCLI = false;
    int vCfg_NUMCONTAPED = 0;
    int vCfg_Segmento = 0;
    int vCfg_Caixa_Num = 0;
    // NFC-e, printing, NF-e web services, fiscal printer and scale
    bool vCfg_NFCe = false;
    int vCfg_NFePrint_Drive = 0;
    std::string vCfg_NFePrint_DevicePorta;
    int vCfg_NFePrint_DeviceBaud = 0;
    int vCfg_NFePrint_PaginaDeCodigo = 0;
    std::string vCfg_NFCePrint_Windows;
    double vCfg_NFCePrint_Windows_MargemSuperior = 0.8;
    double vCfg_NFCePrint_Windows_MargemInferior = 0.8;
    double vCfg_NFCePrint_Windows_MargemEsquerda = 0.5;
    double vCfg_NFCePrint_Windows_MargemDireita = 4.0;
    int vCfg_NFeGeral_TpDanfe = 0;
    int vCfg_NFeGeral_FormaEmis = 0;
    bool vCfg_NFeGeral_Salvar = false;
    std::string vCfg_NFeGeral_PathSalvar;
    std::string vCfg_NFeGeral_PathSalvar_2;
    std::string vCfg_PastaSchemasMDFe;
    std::string vCfg_NFeGeral_LogoMarca;
    int vCfg_NFeWebServ_TpAmb = 0;
    bool vCfg_NFeWebServ_Visualizar = false;
    bool vCfg_NFeWebServ_AjustarAut = false;
    int vCfg_NFeWebServ_Aguardar = 0;
    int vCfg_NFeWebServ_Tentativas = 0;
    int vCfg_NFeWebServ_Intervalo = 0;
    std::string vCfg_ProxyHost;
    std::string vCfg_ProxyPorta;
    std::string vCfg_ProxyUser;
    std::string vCfg_ProxySenha;  // secret: never logged or shown
    std::string vCfg_POSSUI_IF;  // "S": the station drives a fiscal printer
    std::string vCfg_ICMS_7;
    std::string vCfg_ICMS_12;
    std::string vCfg_ICMS_17;
    std::string vCfg_ICMS_25;
    std::string vCfg_ISENTO;
    std::string vCfg_SUBS_TRIB;
    std::string vCfg_MSG_IF;
    int vCfg_COPIAS_TEF = 0;
    int vCfg_COPIAS_ORCAMENTO = 0;
    bool vCfg_IMPRESSORA_RESTAURANTE = false;
    bool vCfg_POSSUI_BALANCA = false;
    int vCfg_BalancaModelo = 0;
    int vCfg_BalancaBaud = 0;
    int vCfg_BalancaData = 0;
    int vCfg_BalancaParity = 0;
    int vCfg_BalancaStop = 0;
    int vCfg_BalancaHandShake = 0;
    int vCfg_BalancaTimeOut = 0;
    std::string vCfg_BalancaPorta;
    bool vCfg_BalancaMonitorar = false;
    std::string vCfg_VidalinkDiretorio;
    int vCfg_IF = 0;  // fiscal-printer model; 0 when never read
    std::string vCfg_COM;  // "COM1".."COM10", "USB" or ""
    // SAT
    bool vCfg_SAT = false;
    int vCfg_SAT_Modelo = 0;
    std::string vCfg_SAT_CodAtivacao;  // secret: never logged or shown
    std::string vCfg_SAT_NomeDLL;
    bool vCfg_SAT_UTF8 = false;
    int vCfg_SAT_PagCod = 0;
    std::string vCfg_SAT_SwHAssinatura;
    std::string vCfg_SAT_CnpjLayout008;  // the store CNPJ whose CF-e go in data layout 0.08
    // TEF
    int vCfg_TIPO_TEF = 2;
    bool vCfg_ACBrTipoTEF = false;
    // Seconds the closing waits for the TEF manager to answer before leaving the payment pending.
    int vCfg_TefGerenciadorEspera = 120;
    int vCfg_ACBrTefQRCode = 0;  // manager kind (4: CliSiTef)
    int vCfg_ACBrTefExibicaoQRCode = 1;
    bool vCfg_ACBrTefCliSiTef = false;
    // The line the manager prints on its receipts before the card number block (default set by the loader).
    std::string vCfg_TefMarcadorAuttar;
    // Loader state
    bool vCfgCarregada = false;
    bool vBancoLocalOffLine = false;  // local off-line database: generated codes offset by store × 10000
    // The main form paints its watermark only once the configuration has been read.
    bool vMarcaDaguaAtiva = false;
};
extern TConfiguracaoEstacao estacao;

} // namespace estado
