// Sat.h - the SAT unit of a station: its configuration, the commands of the unit's standard library functions and
// their answers, the CF-e being built and the extracts (ESC/POS on the receipt printer, a roll page for printers of
// the system and PDF).
//
// Model 1 is a shared library of the standard function names (cdecl), loaded at run time; model 2 (stdcall calls)
// and model 3 (the integrator program) do not exist on this system and every command refuses them with a message;
// model 0 is no unit. Each command draws a session number, logs what it sends and gets (the activation code and
// the application's signature masked), and answers the unit's pipe-separated text, parsed into Resposta.
#pragma once
#include "plataforma/dfe/CFe.h"
#include "plataforma/sistema/Excecoes.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TACBrPosPrinter;

// A command that could not reach the unit (no library, a model that does not exist here, no activation code).
class EACBrSATErro : public Exception {
public:
    using Exception::Exception;
};

enum TACBrSATModelo { satNenhum, satDinamico_cdecl, satDinamico_stdcall, mfe_Integrador_XML };

struct TACBrSATConfig {
    double infCFe_versaoDadosEnt = 0.07;
    std::string ide_CNPJ;  // the software house
    int ide_numeroCaixa = 0;
    dfe::TpcnTipoAmbienteSat ide_tpAmb = dfe::taSatProducao;
    std::string emit_CNPJ, emit_IE, emit_IM;
    dfe::TpcnRegTrib emit_cRegTrib = dfe::RTSimplesNacional;
    dfe::TpcnRegTribISSQN emit_cRegTribISSQN = dfe::RTISSNenhum;
    dfe::TpcnindRatISSQN emit_indRatISSQN = dfe::irSim;
    bool EhUTF8 = true;      // off: texts go to the unit in the Windows code page
    int PaginaDeCodigo = 0;  // the code page number the unit is told (informative here)
};

// Keeping the documents: sale CF-e, cancellation CF-e and the data sent, in folders per CNPJ and per month.
struct TACBrSATConfigArquivos {
    bool SalvarCFe = false, SalvarCFeCanc = false, SalvarEnvio = false;
    bool SepararPorCNPJ = false, SepararPorMes = false;
    std::string PastaCFeVenda = "C:\\Mervan\\SAT\\Vendas";
    std::string PastaCFeCancelamento = "C:\\Mervan\\SAT\\Cancelamentos";
    std::string PastaEnvio = "C:\\Mervan\\SAT\\Enviados";
    // The folder of a document of that CNPJ and date under the base folder.
    std::string Pasta(const std::string& pBase, const std::string& pCnpj, TDateTime pData) const;
};

enum TTipoInterface { infETHE, infWIFI };
enum TTipoLan { lanDHCP, lanPPPoE, lanIPFIX };

// The network data the unit is configured with (ConfigurarInterfaceDeRede).
struct TACBrSATRede {
    TTipoInterface tipoInter = infETHE;
    std::string SSID, seg, codigo;
    TTipoLan tipoLan = lanDHCP;
    std::string lanIP, lanMask, lanGW, lanDNS1, lanDNS2, usuario, senha;
    int proxy = 0;
    std::string proxy_ip, proxy_user, proxy_senha;
    int proxy_porta = 0;
    // <config><tipoInter>ETHE</tipoInter><tipoLan>DHCP</tipoLan>...</config>
    std::string AsXMLString() const;
};

// The unit's answer to the last command.
struct TACBrSATResposta {
    int numeroSessao = 0;
    int codigoDeRetorno = 0;
    int codigoDeErro = 0;
    std::string mensagemRetorno;
    int codigoSEFAZ = 0;
    std::string mensagemSEFAZ;
    std::string RetornoStr;               // the answer as it came
    std::vector<std::string> RetornoLst;  // its fields
    void Clear() { *this = TACBrSATResposta(); }
};

enum TACBrSATStatusLan { slCONECTADO, slNAO_CONECTADO };
enum TACBrSATNivelBateria { nbAlto, nbMedio, nbBaixo };
enum TACBrSATEstadoOperacao { eoDESBLOQUEADO, eoBLOQUEIO_SEFAZ, eoBLOQUEIO_CONTRIBUINTE, eoBLOQUEIO_AUTONOMO,
                              eoBLOQUEIO_DESATIVACAO };
// "CONECTADO", "NAO_CONECTADO"; "ALTO", "MEDIO", "BAIXO"; "DESBLOQUEADO", "BLOQUEIO_SEFAZ" ...
std::string SatStatusLanTexto(TACBrSATStatusLan s);
std::string SatNivelBateriaTexto(TACBrSATNivelBateria n);
std::string SatEstadoOperacaoTexto(TACBrSATEstadoOperacao e);

// The operational status of the unit (ConsultarStatusOperacional).
struct TACBrSATStatus {
    std::string NSERIE, LAN_IP, LAN_MAC;
    TACBrSATStatusLan STATUS_LAN = slNAO_CONECTADO;
    TACBrSATNivelBateria NIVEL_BATERIA = nbAlto;
    std::string MT_TOTAL, MT_USADA;
    TDateTime DH_ATUAL = 0;
    std::string VER_SB, VER_LAYOUT, ULTIMO_CFe, LISTA_INICIAL, LISTA_FINAL;
    TDateTime DH_CFe = 0, DH_ULTIMA = 0, CERT_EMISSAO = 0, CERT_VENCIMENTO = 0;
    TACBrSATEstadoOperacao ESTADO_OPERACAO = eoDESBLOQUEADO;
    void Clear() { *this = TACBrSATStatus(); }
};

class TACBrSAT;

enum TACBrSATExtratoFiltro { fiNenhum, fiPDF };

// What both extracts share: the unit whose CF-e they print, the lines around it and where a page goes.
class TACBrSATExtrato {
public:
    virtual ~TACBrSATExtrato() = default;
    TACBrSAT* ACBrSAT = nullptr;
    std::string Sistema, Site;
    bool ImprimeQRCode = true;
    bool ImprimeEmUmaLinha = false;
    bool MostrarPreview = false;
    std::string Impressora;  // the system printer; empty: the default one
    double MargemSuperior = 2, MargemInferior = 2, MargemEsquerda = 2, MargemDireita = 2;
    std::string Logo;
    bool LogoLateral = false, QRCodeLateral = false;
    TACBrSATExtratoFiltro Filtro = fiNenhum;
    std::string PathPDF;
    // The last PDF written (Filtro fiPDF); empty before.
    const std::string& ArquivoPDF() const { return m_arquivoPdf; }

    // The sale's extract of the unit's CF-e, and the cancellation's of its CF-e and cancellation.
    virtual void ImprimirExtrato() = 0;
    virtual void ImprimirExtratoCancelamento() = 0;

protected:
    dfe::TCFeExtratoOpcoes Opcoes() const;
    std::string m_arquivoPdf;
};

// On the thermal printer, as the printer's markup.
class TACBrSATExtratoESCPOS : public TACBrSATExtrato {
public:
    TACBrPosPrinter* PosPrinter = nullptr;
    int Colunas() const;
    void ImprimirExtrato() override;
    void ImprimirExtratoCancelamento() override;
    // A line of its own after the extract (a second copy's notice).
    void ImprimirLinha(const std::string& pLinha);

private:
    void Imprimir(const std::vector<std::string>& pLinhas);
};

// On an 80 mm roll page: the printer of the system, or a PDF file in PathPDF with Filtro fiPDF.
class TACBrSATExtratoFortes : public TACBrSATExtrato {
public:
    void ImprimirExtrato() override;
    void ImprimirExtratoCancelamento() override;

private:
    void Saida(const TQRDocumento& pDoc, const std::string& pNome);
};

class TACBrSAT {
public:
    TACBrSAT();
    ~TACBrSAT();
    TACBrSAT(const TACBrSAT&) = delete;
    TACBrSAT& operator=(const TACBrSAT&) = delete;

    TACBrSATModelo Modelo = satNenhum;
    std::string NomeDLL;
    std::string ArqLOG;  // the log file (a Windows path); empty: no log
    TACBrSATConfig Config;
    TACBrSATConfigArquivos ConfigArquivos;
    TACBrSATRede Rede;
    dfe::TCFe CFe;
    dfe::TCFeCanc CFeCanc;
    TACBrSATResposta Resposta;
    TACBrSATStatus Status;
    TACBrSATExtrato* Extrato = nullptr;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;

    // Asked for the activation code and the application's signature before each command that needs them.
    std::function<void(std::string&)> OnGetcodigoDeAtivacao;
    std::function<void(std::string&)> OnGetsignAC;
    // Each log line before it is written; Tratado true keeps it out of the file.
    std::function<void(const std::string& pLinha, bool& Tratado)> OnGravarLog;

    // Loads the model's library (model 1); a failure is kept and raised by every command.
    void Inicializar();
    void DesInicializar();
    bool Inicializado() const { return m_inicializado; }

    // A new empty CF-e with the configuration's identification and issuer.
    void InicializaCFe();
    // The CF-e (or its application's tags) as XML; the text becomes the CF-e's current XML (AsXMLString).
    std::string GerarXML(bool pApenasTagsAplicacao);
    // The current XML of the CF-e: the last generated, loaded or received.
    const std::string& AsXMLString() const { return m_xmlCFe; }
    void CarregarXML(const std::string& pXml);
    bool CarregarArquivo(const std::string& pArquivo);
    const std::string& CFeCancAsXMLString() const { return m_xmlCanc; }
    // The cancellation of the current CF-e (CFeCanc) and its XML.
    void CFe2CFeCanc();

    // Commands: the answer text; Resposta parsed. An answer with the CF-e loads it (CFe or CFeCanc) and keeps it
    // in the configured folders.
    std::string EnviarDadosVenda(const std::string& pXml = "");
    std::string CancelarUltimaVenda(const std::string& pChave = "", const std::string& pXml = "");
    std::string ConsultarSAT();
    std::string ConsultarStatusOperacional();
    std::string ConsultarNumeroSessao(int cNumeroDeSessao);
    std::string ConfigurarInterfaceDeRede(const std::string& pXml = "");
    std::string AtualizarSoftwareSAT();
    // The unit's log written to the file (a Windows path).
    std::string ExtrairLogs(const std::string& pArquivo);

    // The extract of the sale or of the cancellation through Extrato.
    void ImprimirExtrato();
    void ImprimirExtratoCancelamento();

    // The file a sale or cancellation was kept as by the last command; empty when none.
    const std::string& ArquivoGravado() const { return m_arquivoGravado; }

private:
    struct TBiblioteca;
    void Log(const std::string& pTexto);
    std::string Mascarar(const std::string& pTexto) const;
    // The text as the unit takes it (UTF-8 or the Windows code page, EhUTF8) and the unit's text back in UTF-8.
    std::string Texto8(const std::string& pTexto) const;
    std::string TextoUtf8(const std::string& pTexto) const;
    void Exigir();
    std::string CodigoDeAtivacao();
    int NovaSessao();
    std::string Chamar(const std::string& pComando, const std::function<const char*()>& pChamada, bool pComErro);
    void Guardar(const std::string& pBase, const std::string& pPrefixo, const std::string& pChave,
                 const std::string& pCnpj, TDateTime pData, const std::string& pXml);

    std::unique_ptr<TBiblioteca> m_lib;
    std::string m_erroCarga;
    bool m_inicializado = false;
    std::string m_xmlCFe, m_xmlCanc, m_arquivoGravado;
    std::string m_codigo, m_signAC;  // the secrets of the last command, masked in the log
};
