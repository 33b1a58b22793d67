// ImpressoraFiscal.h - the station's fiscal printer, as the fiscal-printer layer drives it: the commands it sends
// and the readings it takes. A command the printer refuses raises EImpressoraFiscal with the printer's message,
// which the layer turns into its result code.
//
// The one backend here is the emulator, serial "EMULADOR": it keeps the printer's state (fiscal day, counters, grand
// total, tables, the open document, the Z reductions, paper) in a file under the work root, so that the next run
// finds the same printer, and records every command and reading as a real printer would receive it, so tests read
// what went out and script the printer's faults. The process has one current printer, the emulator unless another
// is set.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// A command or reading the printer refused or could not answer; the text is the printer's.
class EImpressoraFiscal : public Exception {
public:
    using Exception::Exception;
};

// Messages of the printer that its users rely on.
inline constexpr const char* kImpressoraFiscal_FimDePapel = "FIM DE PAPEL";
inline constexpr const char* kImpressoraFiscal_CupomAberto = "Cupom Fiscal aberto";
inline constexpr const char* kImpressoraFiscal_NaoEmLinha = "Impressora não está em linha";
// How the printer words a refusal of its own; the layer shows these.
inline constexpr const char* kImpressoraFiscal_ErroRetornado = "Erro retornado pela impressora: ";

// A payment form or a non-fiscal receipt programmed in the printer.
struct TFormaPagamentoFiscal {
    std::string Indice, Descricao;
    bool PermiteVinculado = false;
};
struct TComprovanteNaoFiscal {
    std::string Indice, Descricao;  // a "+" or "-" first marks a supply or a withdrawal
    bool PermiteVinculado = false;
};

// A tax rate programmed in the printer: its index, "T" (ICMS) or "S" (ISS), and the percentage.
struct TAliquotaFiscal {
    std::string Indice, Tipo;
    double Aliquota = 0;
};

// One totalizer of a Z reduction: its code ("01T1800", "F1", "I1", "N1", ...) and its amount.
struct TTotalizadorFiscal {
    std::string Codigo;
    double Total = 0;
    bool operator==(const TTotalizadorFiscal&) const = default;
};

// What the printer keeps of its last Z reduction.
struct TDadosReducaoZ {
    TDateTime DataMovimento = 0;   // the fiscal day it closed
    TDateTime DataHora = 0;        // when it was printed
    int CRZ = 0, COO = 0, CRO = 0;
    double VendaBruta = 0, GrandeTotal = 0;
    // ICMS rates with their totals, in the printer's order, then the other totalizers (substitution, exempt, ...).
    std::vector<TTotalizadorFiscal> ICMS, Outros;
};

// The range of a memory reading or file: dates, Z counters (CRZ) or coupon counters (COO).
struct TFaixaFiscal {
    enum TTipo { Datas, Crz, Coo } Tipo = Datas;
    TDateTime DataInicial = 0, DataFinal = 0;
    int Inicial = 0, Final = 0;
    static TFaixaFiscal PorDatas(TDateTime pInicial, TDateTime pFinal) { return {Datas, pInicial, pFinal, 0, 0}; }
    static TFaixaFiscal PorCrz(int pInicial, int pFinal) { return {Crz, 0, 0, pInicial, pFinal}; }
    static TFaixaFiscal PorCoo(int pInicial, int pFinal) { return {Coo, 0, 0, pInicial, pFinal}; }
};

// The purpose of a memory file: fiscal memory, detail memory, the state's documents file, the Z reductions.
enum class TFinalidadeMFD { MF, MFD, TDM, RZ };

// The state-programme marks and the executables' digest printed in the coupon's footer.
struct TInfoRodapeCupom {
    std::string MD5;
    bool CupomMania = false, MinasLegal = false, ParaibaLegal = false;
};

// The document state of the printer.
enum class TEstadoEcf { Livre, Venda, Pagamento, Relatorio, RequerZ, Bloqueada };

// How the host sets the printer up before activating it.
struct TImpressoraFiscalConfig {
    int Modelo = 0;         // the station's model code (setting IF)
    std::string Porta;      // serial port (setting COM)
    int Baud = 115200;
    int TimeOutSegundos = 10;
    int PausaMs = 100;      // after each command
    std::string ArqLog;     // the printer's log file
    std::string PastaBibliotecas;
    int MsgPoucoPapel = 10;
};

class TImpressoraFiscal {
public:
    virtual ~TImpressoraFiscal() = default;

    // Connection. A command before Ativar works on an emulator; a real driver refuses it.
    virtual void Ativar(const TImpressoraFiscalConfig& pConfig) = 0;
    virtual void Desativar() = 0;
    virtual bool Ativo() = 0;
    // The printer's programmed tables.
    virtual std::vector<TFormaPagamentoFiscal> CarregaFormasPagamento() = 0;
    virtual std::vector<TComprovanteNaoFiscal> CarregaComprovantesNaoFiscais() = 0;
    virtual bool PoucoPapelAviso() { return false; }
    // The lines of paper left at which the printer warns, changed while active (a driver without it ignores it).
    virtual void MsgPoucoPapel(int) {}

    // Identity: brand ("BEMATECH", "DARUMA", "EPSON" ...), sub-model, serial, grand total, ECF number, the owner's
    // CNPJ and IE, firmware version.
    virtual std::string ModeloStr() = 0;
    virtual std::string SubModeloECF() = 0;
    virtual std::string NumSerie() = 0;
    virtual double GrandeTotal() = 0;
    virtual std::string NumECF() = 0;
    virtual std::string CNPJ() = 0;
    virtual std::string IE() = 0;
    virtual std::string NumVersao() = 0;
    // The fiscal day the printer holds open (0 when none), and when the last Z reduction was printed.
    virtual TDateTime DataMovimento() = 0;
    virtual TDateTime DataHoraUltimaReducaoZ() = 0;
    // Counters as the printer gives them: fiscal coupons, general non-fiscal, management reports, credit/debit.
    virtual std::string NumCCF() = 0;
    virtual std::string NumGNF() = 0;
    virtual std::string NumGRG() = 0;
    virtual std::string NumCDC() = 0;
    // Puts the printer out of an error state (an open document closed, a pending Z printed when allowed).
    virtual void CorrigeEstadoErro(bool pReducaoZ) = 0;
    // The CAT52 files of the period written into the folder: one per Z reduction.
    virtual void PafMF_GerarCAT52(TDateTime pInicial, TDateTime pFinal, const std::string& pPasta) = 0;
    virtual TEstadoEcf Estado() = 0;

    // Fiscal coupon. An empty document goes without name and address.
    virtual void AbreCupom(const std::string& pCpfCnpj, const std::string& pNome, const std::string& pEndereco) = 0;
    // The open coupon, or the last one when none is open.
    virtual void CancelaCupom() = 0;
    // Raises kImpressoraFiscal_CupomAberto while a coupon is open.
    virtual void TestaPodeAbrirCupom() = 0;
    // Coupon order counter (COO) of the last document.
    virtual int NumCupom() = 0;
    // The number of the last item registered in the open coupon; 0 when none is open or it holds none.
    virtual int NumUltimoItem() = 0;
    // Items, subtotal, payments and closing of the open coupon. Amounts travel as the printer takes them: text
    // with a decimal comma (quantity with 3 decimals, money with 2).
    virtual void VendeItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                           const std::string& pQtdade, const std::string& pValorUnitario,
                           const std::string& pDesconto, const std::string& pUnidade) = 0;
    // A negative amount is a discount of the coupon, a positive one an increase; the footer message with it.
    virtual void SubtotalizaCupom(const std::string& pDescontoAcrescimo, const std::string& pMensagemRodape) = 0;
    // Under the printer's payment form of that index; with pVinculado the printer expects a linked receipt of it.
    virtual void EfetuaPagamento(const std::string& pCodFormaPagto, const std::string& pValor,
                                 const std::string& pObservacao, bool pVinculado) = 0;
    virtual void FechaCupom(const std::string& pMensagem) = 0;

    // Non-fiscal receipt: opened, one or more amounts under receipts of the printer's table (by index), subtotal,
    // payments under payment forms (by index), closed with its message.
    virtual void AbreNaoFiscal(const std::string& pCpfCnpj, const std::string& pNome, const std::string& pEndereco) = 0;
    virtual void RegistraItemNaoFiscal(const std::string& pCodCNF, const std::string& pValor,
                                       const std::string& pObservacao) = 0;
    virtual void SubtotalizaNaoFiscal(const std::string& pDescontoAcrescimo, const std::string& pMensagemRodape) = 0;
    virtual void EfetuaPagamentoNaoFiscal(const std::string& pCodFormaPagto, const std::string& pValor,
                                          const std::string& pObservacao, bool pVinculado) = 0;
    virtual void FechaNaoFiscal(const std::string& pMensagem) = 0;

    // Management report.
    virtual void AbreRelatorioGerencial(int pIndice) = 0;
    virtual void LinhaRelatorioGerencial(const std::string& pLinha, int pIndiceBMP) = 0;
    // Closes an open report or linked receipt; nothing when none is open.
    virtual void FechaRelatorio() = 0;
    // Reverses the last linked receipt (card or debit voucher).
    virtual void EstornaCCD() = 0;
    // A linked receipt of a payment of the coupon pCOO under the payment form's index; its lines; FechaRelatorio
    // closes it.
    virtual void AbreCupomVinculado(const std::string& pCOO, const std::string& pIndiceFormaPagamento,
                                    const std::string& pValor) = 0;
    virtual void LinhaCupomVinculado(const std::string& pLinha) = 0;
    // The footer of the next coupon closed.
    virtual void InfoRodapeCupom(const TInfoRodapeCupom& pRodape) = 0;

    // Readings and the end of the fiscal day. The Z reduction closes the open day (or the printer's date when
    // none is open); after it the printer refuses documents until its date moves on.
    virtual void LeituraX() = 0;
    virtual void ReducaoZ(TDateTime pDataHora) = 0;
    virtual TDadosReducaoZ DadosUltimaReducaoZ() = 0;
    virtual std::vector<TAliquotaFiscal> CarregaAliquotas() = 0;
    // Gross sales of the open day.
    virtual double VendaBruta() = 0;
    // Fiscal-memory readings printed (complete and simplified), or written to a file.
    virtual void PafMF_LMFC_Impressao(const TFaixaFiscal& pFaixa) = 0;
    virtual void PafMF_LMFS_Impressao(const TFaixaFiscal& pFaixa) = 0;
    virtual void PafMF_LMFC_Espelho(const TFaixaFiscal& pFaixa, const std::string& pArquivo) = 0;
    virtual void PafMF_LMFS_Espelho(const TFaixaFiscal& pFaixa, const std::string& pArquivo) = 0;
    virtual void PafMF_LMFC_Cotepe1704(const TFaixaFiscal& pFaixa, const std::string& pArquivo) = 0;
    // The detail memory's mirror, and its files, of all document kinds.
    virtual void EspelhoMFD_DLL(const TFaixaFiscal& pFaixa, const std::string& pArquivo) = 0;
    virtual void ArquivoMFD_DLL(const TFaixaFiscal& pFaixa, const std::string& pArquivo, TFinalidadeMFD pFinalidade) = 0;
    // Withdrawal and supply: a non-fiscal receipt of that description paid under that payment form.
    virtual void Sangria(const std::string& pValor, const std::string& pObservacao, const std::string& pComprovante,
                         const std::string& pFormaPagamento) = 0;
    virtual void Suprimento(const std::string& pValor, const std::string& pObservacao, const std::string& pComprovante,
                            const std::string& pFormaPagamento) = 0;

    // Cash drawer.
    virtual bool GavetaAberta() = 0;
    virtual void AbreGaveta() = 0;

    // Status: true with little paper; raises kImpressoraFiscal_FimDePapel without paper.
    virtual bool PoucoPapel() = 0;
    // The printer's clock.
    virtual TDateTime DataHora() = 0;
};

// What the printer received: the command's name and its arguments as sent.
struct TComandoFiscal {
    std::string nome;
    std::vector<std::string> argumentos;
    bool operator==(const TComandoFiscal&) const = default;
};

enum class TPapelFiscal { Normal, Pouco, Fim };

// What the emulator keeps of a coupon: amounts in cents, quantities in thousandths.
struct TItemCupomEmulado {
    std::string Codigo, Descricao, Aliquota, Unidade;
    int64_t QtdadeMil = 0, UnitarioCentavos = 0, DescontoCentavos = 0;
};
struct TCupomEmulado {
    int COO = 0, CCF = 0;
    TDateTime DataHora = 0;
    int64_t Subtotal = 0, Desconto = 0, Acrescimo = 0;  // cents
    bool Cancelado = false;
    std::vector<TItemCupomEmulado> Itens;
    std::vector<std::pair<std::string, int64_t>> Pagamentos;  // payment form's description, cents
};
struct TReducaoZEmulada {
    int CRZ = 0, COO = 0, CRO = 0;
    TDateTime DataMovimento = 0, DataHora = 0;
    int64_t VendaBruta = 0, GrandeTotal = 0;  // cents
    std::vector<TCupomEmulado> Cupons;
    std::vector<std::pair<std::string, int64_t>> Meios;  // payments of the day by form
};

class TImpressoraFiscalEmulador : public TImpressoraFiscal {
public:
    void Ativar(const TImpressoraFiscalConfig& pConfig) override;
    void Desativar() override;
    bool Ativo() override { return m_ativo; }
    std::vector<TFormaPagamentoFiscal> CarregaFormasPagamento() override;
    std::vector<TComprovanteNaoFiscal> CarregaComprovantesNaoFiscais() override;
    std::string ModeloStr() override;
    std::string SubModeloECF() override;
    std::string NumSerie() override;
    double GrandeTotal() override;
    std::string NumECF() override;
    std::string CNPJ() override;
    std::string IE() override;
    std::string NumVersao() override;
    TDateTime DataMovimento() override;
    TDateTime DataHoraUltimaReducaoZ() override;
    std::string NumCCF() override;
    std::string NumGNF() override;
    std::string NumGRG() override;
    std::string NumCDC() override;
    void CorrigeEstadoErro(bool pReducaoZ) override;
    // One file per Z reduction of the period: "CAT52_<serial>_<yyyymmdd>.txt" with the records E01, E02, E12, E14,
    // E15 and E18.
    void PafMF_GerarCAT52(TDateTime pInicial, TDateTime pFinal, const std::string& pPasta) override;
    TEstadoEcf Estado() override;
    // The configuration of the last activation (with the warning's lines as last changed).
    const TImpressoraFiscalConfig& Config() const { return m_config; }
    // Recorded as "MsgPoucoPapel" with the lines; never failed.
    void MsgPoucoPapel(int pLinhas) override;
    // The tables as a test programs them (empty: the printer's defaults).
    void FormasPagamento(std::vector<TFormaPagamentoFiscal> p);
    void ComprovantesNaoFiscais(std::vector<TComprovanteNaoFiscal> p);
    void Aliquotas(std::vector<TAliquotaFiscal> p);
    // The owner programmed in the printer.
    void Proprietario(const std::string& pCnpj, const std::string& pIE);

    void AbreCupom(const std::string& pCpfCnpj, const std::string& pNome, const std::string& pEndereco) override;
    void CancelaCupom() override;
    void TestaPodeAbrirCupom() override;
    int NumCupom() override;
    int NumUltimoItem() override;
    void VendeItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                   const std::string& pQtdade, const std::string& pValorUnitario, const std::string& pDesconto,
                   const std::string& pUnidade) override;
    void SubtotalizaCupom(const std::string& pDescontoAcrescimo, const std::string& pMensagemRodape) override;
    // Under a payment form's index (or description); an index the printer does not have is refused.
    void EfetuaPagamento(const std::string& pCodFormaPagto, const std::string& pValor, const std::string& pObservacao,
                         bool pVinculado) override;
    void FechaCupom(const std::string& pMensagem) override;
    void AbreNaoFiscal(const std::string& pCpfCnpj, const std::string& pNome, const std::string& pEndereco) override;
    // A receipt index the printer does not have is refused as the printer words it.
    void RegistraItemNaoFiscal(const std::string& pCodCNF, const std::string& pValor,
                               const std::string& pObservacao) override;
    void SubtotalizaNaoFiscal(const std::string& pDescontoAcrescimo, const std::string& pMensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const std::string& pCodFormaPagto, const std::string& pValor,
                                  const std::string& pObservacao, bool pVinculado) override;
    void FechaNaoFiscal(const std::string& pMensagem) override;
    void AbreRelatorioGerencial(int pIndice) override;
    void LinhaRelatorioGerencial(const std::string& pLinha, int pIndiceBMP) override;
    void FechaRelatorio() override;
    void EstornaCCD() override;
    void AbreCupomVinculado(const std::string& pCOO, const std::string& pIndiceFormaPagamento,
                            const std::string& pValor) override;
    void LinhaCupomVinculado(const std::string& pLinha) override;
    void InfoRodapeCupom(const TInfoRodapeCupom& pRodape) override;
    bool GavetaAberta() override;
    void AbreGaveta() override;
    bool PoucoPapel() override;
    TDateTime DataHora() override;
    void LeituraX() override;
    void ReducaoZ(TDateTime pDataHora) override;
    TDadosReducaoZ DadosUltimaReducaoZ() override;
    std::vector<TAliquotaFiscal> CarregaAliquotas() override;
    double VendaBruta() override;
    void PafMF_LMFC_Impressao(const TFaixaFiscal& pFaixa) override;
    void PafMF_LMFS_Impressao(const TFaixaFiscal& pFaixa) override;
    void PafMF_LMFC_Espelho(const TFaixaFiscal& pFaixa, const std::string& pArquivo) override;
    void PafMF_LMFS_Espelho(const TFaixaFiscal& pFaixa, const std::string& pArquivo) override;
    void PafMF_LMFC_Cotepe1704(const TFaixaFiscal& pFaixa, const std::string& pArquivo) override;
    void EspelhoMFD_DLL(const TFaixaFiscal& pFaixa, const std::string& pArquivo) override;
    void ArquivoMFD_DLL(const TFaixaFiscal& pFaixa, const std::string& pArquivo, TFinalidadeMFD pFinalidade) override;
    void Sangria(const std::string& pValor, const std::string& pObservacao, const std::string& pComprovante,
                 const std::string& pFormaPagamento) override;
    void Suprimento(const std::string& pValor, const std::string& pObservacao, const std::string& pComprovante,
                    const std::string& pFormaPagamento) override;

    // Back to a printer just switched on for the first time: paper, no coupon, drawer shut, counters 0, no fiscal
    // day, no Z, nothing recorded, no fault; its state file starts afresh.
    void Reiniciar();
    // The program ends and starts again: what is in memory is dropped and the state file read back.
    void Religar();
    // The state file: by default "Dispositivos/ImpressoraFiscalEmulador.txt" under the work root.
    std::string ArquivoEstado() const;
    void ArquivoEstado(const std::string& pArquivo) { m_arquivo = pArquivo; }

    // Faults. The next pVezes commands named pComando (any command when empty; every one from now on when pVezes
    // is negative) raise pMensagem instead of running; they are recorded all the same. With pDepois, that many
    // such commands run first (a printer that stops in the middle of a receipt).
    void Falhar(const std::string& pComando, const std::string& pMensagem, int pVezes = 1, int pDepois = 0);
    // The printer answers nothing at all until Responder.
    void NaoResponder() { Falhar("", kImpressoraFiscal_NaoEmLinha, -1); }
    // The next pVezes items sold are registered and then answered with pMensagem, as a printer that printed the
    // line and reports its paper running out.
    void FalharAposVenderItem(const std::string& pMensagem, int pVezes = 1);
    void Responder()
    {
        m_falhas.clear();
        m_falhasAposItem.clear();
    }

    // State, as a test sets it up.
    void Papel(TPapelFiscal pPapel);
    void COO(int pCoo);
    void CupomAberto(bool pAberto);
    // The cashier pushed the drawer shut.
    void FecharGaveta();
    // The printer's clock; 0 (the start) follows the program's clock.
    void DefinirDataHora(TDateTime pAgora);
    // The fiscal day the printer holds open (0: none).
    void DefinirDataMovimento(TDateTime pDia);

    bool CupomAberto() const { return m_e.cupomAberto; }
    // A non-fiscal receipt is open.
    bool NaoFiscalAberto() const { return m_e.naoFiscalAberto; }
    // The open coupon was subtotalled (payments may follow).
    bool CupomSubtotalizado() const { return m_e.subtotalizado; }
    bool GavetaAbertaAgora() const { return m_e.gavetaAberta; }
    int COO() const { return m_e.coo; }
    // The COO of the last coupon cancelled; 0 when none.
    int CupomCancelado() const { return m_e.cooCancelado; }
    // Lines of the report or linked receipt open or last printed.
    const std::vector<std::string>& Relatorio() const { return m_relatorio; }
    const std::vector<TReducaoZEmulada>& Reducoes() const { return m_e.reducoes; }
    // The coupons of the open day, the one open last.
    const std::vector<TCupomEmulado>& CuponsDoDia() const { return m_e.cupons; }
    const TInfoRodapeCupom& Rodape() const { return m_e.rodape; }

    const std::vector<TComandoFiscal>& Comandos() const { return m_comandos; }
    // The names of the commands received, in order.
    std::vector<std::string> Nomes() const;
    void EsquecerComandos() { m_comandos.clear(); }

private:
    struct Falha {
        std::string comando, mensagem;
        int vezes;
        int depois = 0;
    };
    // Everything the printer keeps across a restart.
    struct TEstado {
        TPapelFiscal papel = TPapelFiscal::Normal;
        bool cupomAberto = false, subtotalizado = false, relatorioAberto = false, vinculadoAberto = false;
        bool naoFiscalAberto = false;
        bool gavetaAberta = false;
        bool ultimoECupom = false;  // the last document printed is a coupon not yet cancelled
        int coo = 0, cooCancelado = 0, ccf = 0, gnf = 0, grg = 0, cdc = 0, crz = 0, cro = 1;
        TDateTime relogio = 0, movimento = 0;
        int64_t grandeTotal = 0, vendaBruta = 0;  // cents
        // The owner programmed at installation: the demo store.
        std::string cnpj = "11222333000181", ie = "110042490114";
        std::vector<TFormaPagamentoFiscal> formas;
        std::vector<TComprovanteNaoFiscal> cnfs;
        std::vector<TAliquotaFiscal> aliquotas;
        std::vector<TCupomEmulado> cupons;
        std::vector<TReducaoZEmulada> reducoes;
        TInfoRodapeCupom rodape;
    };
    // Records the command and raises its scripted fault, if any; the state file is read at the first command.
    void Receber(const std::string& pNome, std::vector<std::string> pArgumentos = {});
    void ExigirPapel() const;
    void ExigirCupomAberto() const;
    void ExigirNaoFiscalAberto() const;
    void ExigirNaoFiscalFechado() const;
    // No coupon, report, linked receipt or non-fiscal receipt open.
    void ExigirSemDocumentoAberto() const;
    // The description of the payment form of that index or description; refused as the printer words it.
    std::string FormaExigida(const std::string& pCodFormaPagto) const;
    // Opens the fiscal day at the first document of the day; refuses one while a Z is pending or after today's Z.
    void ExigirDiaAberto();
    TDateTime Agora() const;
    TCupomEmulado& CupomAtual();
    void Carregar();
    // The state, read from its file first when no command read it yet (a test's setter may come first).
    TEstado& Lido();
    void Gravar() const;
    // The tables in force: the ones programmed, else the printer's defaults.
    std::vector<TFormaPagamentoFiscal> FormasEmUso() const;
    std::vector<TComprovanteNaoFiscal> ComprovantesEmUso() const;
    std::vector<TAliquotaFiscal> AliquotasEmUso() const;
    // The payment form of the index; refused as the printer words it when there is none.
    TFormaPagamentoFiscal FormaDoIndice(const std::string& pIndice) const;
    void FecharDia(TDateTime pDataHora);
    void NaoFiscal(const char* pNome, const std::string& pValor, const std::string& pObservacao,
                   const std::string& pComprovante, const std::string& pFormaPagamento);
    void LeituraDaMemoria(const char* pNome, const TFaixaFiscal& pFaixa);
    void ArquivoDaMemoria(const std::string& pTitulo, const TFaixaFiscal& pFaixa, const std::string& pArquivo) const;
    // The Ato COTEPE/ICMS 17/04 records of the range: E01, E02, then per reduction E12 and E13, and with
    // pDocumentos its coupons (E14, E15) and payments (E18).
    void ArquivoCotepe(const TFaixaFiscal& pFaixa, const std::string& pArquivo, bool pDocumentos) const;

    std::vector<TComandoFiscal> m_comandos;
    std::deque<Falha> m_falhas;
    std::deque<Falha> m_falhasAposItem;
    std::vector<std::string> m_relatorio;
    bool m_ativo = false;
    bool m_carregado = false;
    std::string m_arquivo;
    TImpressoraFiscalConfig m_config;
    TEstado m_e;
};

// The current printer of the process.
TImpressoraFiscal& ImpressoraFiscal_Atual();
// Puts p in place as the current printer (nullptr: the emulator again); p must outlive its use.
void ImpressoraFiscal_Definir(TImpressoraFiscal* p);
// The process's emulator, current unless another printer was set.
TImpressoraFiscalEmulador& ImpressoraFiscal_Emulador();
// The state file of every emulator that was given none (empty: the work root's); a test run takes one of its own.
void ImpressoraFiscal_EmuladorArquivoPadrao(const std::string& pArquivo);

// For a test: the emulator current and just switched on while it lives, and again when it ends.
class TImpressoraFiscalEmuladorEscopo {
public:
    TImpressoraFiscalEmuladorEscopo();
    ~TImpressoraFiscalEmuladorEscopo();
    TImpressoraFiscalEmuladorEscopo(const TImpressoraFiscalEmuladorEscopo&) = delete;
    TImpressoraFiscalEmuladorEscopo& operator=(const TImpressoraFiscalEmuladorEscopo&) = delete;
    TImpressoraFiscalEmulador& operator*() const { return ImpressoraFiscal_Emulador(); }
    TImpressoraFiscalEmulador* operator->() const { return &ImpressoraFiscal_Emulador(); }
};
