// ImpressoraFiscal.h - the station's fiscal printer, as the fiscal-printer layer drives it: the commands it sends
// and the readings it takes. A command the printer refuses raises EImpressoraFiscal with the printer's message,
// which the layer turns into its result code.
//
// The one backend here is the emulator: it keeps the printer's state (coupon open, drawer, paper, coupon counter)
// and records every command and reading as a real printer would receive it, so tests read what went out and
// script the printer's faults. The process has one current printer, the emulator unless another is set.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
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

// A payment form or a non-fiscal receipt programmed in the printer.
struct TFormaPagamentoFiscal {
    std::string Indice, Descricao;
    bool PermiteVinculado = false;
};
struct TComprovanteNaoFiscal {
    std::string Indice, Descricao;  // a "+" or "-" first marks a supply or a withdrawal
    bool PermiteVinculado = false;
};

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
    // The CAT52 file of the period written into the folder.
    virtual void PafMF_GerarCAT52(TDateTime pInicial, TDateTime pFinal, const std::string& pPasta) = 0;

    // Fiscal coupon. An empty document goes without name and address.
    virtual void AbreCupom(const std::string& pCpfCnpj, const std::string& pNome, const std::string& pEndereco) = 0;
    // The open coupon, or the last one when none is open.
    virtual void CancelaCupom() = 0;
    // Raises kImpressoraFiscal_CupomAberto while a coupon is open.
    virtual void TestaPodeAbrirCupom() = 0;
    // Coupon order counter (COO) of the last document.
    virtual int NumCupom() = 0;
    // Items, subtotal, payments and closing of the open coupon. Amounts travel as the printer takes them: text
    // with a decimal comma (quantity with 3 decimals, money with 2).
    virtual void VendeItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                           const std::string& pQtdade, const std::string& pValorUnitario,
                           const std::string& pDesconto, const std::string& pUnidade) = 0;
    // pTipo "D" discount, "A" increase.
    virtual void SubtotalizaCupom(const std::string& pTipo, const std::string& pValor) = 0;
    // Under the printer's payment form of that description.
    virtual void EfetuaPagamento(const std::string& pFormaPagamento, const std::string& pValor) = 0;
    virtual void FechaCupom(const std::string& pMensagem) = 0;

    // Management report.
    virtual void AbreRelatorioGerencial(int pIndice) = 0;
    virtual void LinhaRelatorioGerencial(const std::string& pLinha, int pIndiceBMP) = 0;
    // Closes an open report or linked receipt; nothing when none is open.
    virtual void FechaRelatorio() = 0;
    // Reverses the last linked receipt (card or debit voucher).
    virtual void EstornaCCD() = 0;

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
    void PafMF_GerarCAT52(TDateTime pInicial, TDateTime pFinal, const std::string& pPasta) override;
    // The configuration of the last activation.
    const TImpressoraFiscalConfig& Config() const { return m_config; }
    // The tables as a test programs them.
    void FormasPagamento(std::vector<TFormaPagamentoFiscal> p) { m_formas = std::move(p); }
    void ComprovantesNaoFiscais(std::vector<TComprovanteNaoFiscal> p) { m_cnfs = std::move(p); }

    void AbreCupom(const std::string& pCpfCnpj, const std::string& pNome, const std::string& pEndereco) override;
    void CancelaCupom() override;
    void TestaPodeAbrirCupom() override;
    int NumCupom() override;
    void VendeItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                   const std::string& pQtdade, const std::string& pValorUnitario, const std::string& pDesconto,
                   const std::string& pUnidade) override;
    void SubtotalizaCupom(const std::string& pTipo, const std::string& pValor) override;
    void EfetuaPagamento(const std::string& pFormaPagamento, const std::string& pValor) override;
    void FechaCupom(const std::string& pMensagem) override;
    void AbreRelatorioGerencial(int pIndice) override;
    void LinhaRelatorioGerencial(const std::string& pLinha, int pIndiceBMP) override;
    void FechaRelatorio() override;
    void EstornaCCD() override;
    bool GavetaAberta() override;
    void AbreGaveta() override;
    bool PoucoPapel() override;
    TDateTime DataHora() override;

    // Back to a printer just switched on: paper, no coupon, drawer shut, COO 0, nothing recorded, no fault.
    void Reiniciar();

    // Faults. The next pVezes commands named pComando (any command when empty; every one from now on when pVezes
    // is negative) raise pMensagem instead of running; they are recorded all the same.
    void Falhar(const std::string& pComando, const std::string& pMensagem, int pVezes = 1);
    // The printer answers nothing at all until Responder.
    void NaoResponder() { Falhar("", kImpressoraFiscal_NaoEmLinha, -1); }
    void Responder() { m_falhas.clear(); }

    // State, as a test sets it up.
    void Papel(TPapelFiscal pPapel) { m_papel = pPapel; }
    void COO(int pCoo) { m_coo = pCoo; }
    void CupomAberto(bool pAberto) { m_cupomAberto = pAberto; }
    // The cashier pushed the drawer shut.
    void FecharGaveta() { m_gavetaAberta = false; }
    // The printer's clock; 0 (the start) follows the program's clock.
    void DefinirDataHora(TDateTime pAgora) { m_relogio = pAgora; }

    bool CupomAberto() const { return m_cupomAberto; }
    // The open coupon was subtotalled (payments may follow).
    bool CupomSubtotalizado() const { return m_subtotalizado; }
    bool GavetaAbertaAgora() const { return m_gavetaAberta; }
    int COO() const { return m_coo; }
    // The COO of the last coupon cancelled; 0 when none.
    int CupomCancelado() const { return m_cooCancelado; }
    // Lines of the report open or last printed.
    const std::vector<std::string>& Relatorio() const { return m_relatorio; }

    const std::vector<TComandoFiscal>& Comandos() const { return m_comandos; }
    // The names of the commands received, in order.
    std::vector<std::string> Nomes() const;
    void EsquecerComandos() { m_comandos.clear(); }

private:
    struct Falha {
        std::string comando, mensagem;
        int vezes;
    };
    // Records the command and raises its scripted fault, if any.
    void Receber(const std::string& pNome, std::vector<std::string> pArgumentos = {});
    void ExigirPapel() const;
    void ExigirCupomAberto() const;

    std::vector<TComandoFiscal> m_comandos;
    std::deque<Falha> m_falhas;
    TPapelFiscal m_papel = TPapelFiscal::Normal;
    bool m_cupomAberto = false;
    bool m_subtotalizado = false;
    bool m_relatorioAberto = false;
    bool m_gavetaAberta = false;
    bool m_ultimoECupom = false;  // the last document printed is a coupon not yet cancelled
    int m_coo = 0;
    int m_cooCancelado = 0;
    TDateTime m_relogio = 0;
    std::vector<std::string> m_relatorio;
    bool m_ativo = false;
    TImpressoraFiscalConfig m_config;
    std::vector<TFormaPagamentoFiscal> m_formas;
    std::vector<TComprovanteNaoFiscal> m_cnfs;
};

// The current printer of the process.
TImpressoraFiscal& ImpressoraFiscal_Atual();
// Puts p in place as the current printer (nullptr: the emulator again); p must outlive its use.
void ImpressoraFiscal_Definir(TImpressoraFiscal* p);
// The process's emulator, current unless another printer was set.
TImpressoraFiscalEmulador& ImpressoraFiscal_Emulador();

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
