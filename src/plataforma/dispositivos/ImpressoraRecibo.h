// ImpressoraRecibo.h - the station's receipt printer: a thermal printer driven by commands on a port, or a printer
// of the system (a roll or a page) that takes a formatted document.
//
// Two backends: the port printer (ImpressoraRecibo_Porta), which sends the thermal printer's bytes to its port and
// documents to the print system (or to PDF files while the report layer's print redirection is set), and the
// emulator, which records every job as the printer received it (the markup lines, the bytes they make, the
// drawer pulses) and refuses jobs as a test scripts it. The process has one current receipt printer, the emulator
// unless another is set.
#pragma once
#include "plataforma/dispositivos/EscPos.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/sistema/Excecoes.h"
#include <memory>
#include <string>
#include <vector>

class QTextDocument;

// A thermal printer's settings for the prints between Ativar and Desativar.
struct TPosPrinterConfig : TEscPosConfig {
    std::string Porta;                 // see PortaImpressora.h
    int Baud = 9600;
    bool ControlePorta = false;        // the port stays open from Ativar to Desativar; else opened per job
    int LinhasBuffer = 0;              // lines the printer buffers (informative)
    bool GavetaSinalInvertido = false; // the drawer's open signal reads inverted
    int IntervaloMs = 0;               // pause after each block of bytes sent
    int BlocoBytes = 0;                // bytes per block; 0: a job in one block
    // The port printer writes each job also as a PDF file of an 80 mm roll in this folder (a Windows path):
    // "recibo-<yyyymmdd-hhmmss>-<n>.pdf". Empty: none.
    std::string PastaPdf;
};

// The job's markup as the PDF copy draws it: bold, centred and right-aligned text, QR codes as pictures; the other
// commands are left out.
std::unique_ptr<QTextDocument> ImpressoraRecibo_DocumentoDoTrabalho(const std::vector<std::string>& pLinhas);

// What a status read tells; empty when the printer does not answer status.
struct TPosPrinterStatus {
    bool Imprimindo = false;
    bool SemPapel = false;
    bool Vazio() const { return !Imprimindo && !SemPapel; }
};

// The paper of a print on a printer of the system.
struct TFolhaRecibo {
    std::string Impressora;            // the printer's name in the print system
    bool Rolo80mm = false;             // a roll 80 mm wide of unlimited length; else an A4 page
    double MargemSuperior = 0, MargemInferior = 0, MargemEsquerda = 0, MargemDireita = 0;  // millimetres
};

class TImpressoraRecibo {
public:
    virtual ~TImpressoraRecibo() = default;
    // Prints the lines (markup) as one job of the thermal printer; raises EImpressoraRecibo when not taken.
    virtual void Imprimir(const std::vector<std::string>& pLinhas) = 0;
    // Opens the thermal printer with the settings for the jobs that follow; Desativar closes it.
    virtual void Ativar(const TPosPrinterConfig& pConfig);
    virtual void Desativar();
    // The pulse that opens drawer 1 or 2 of the thermal printer.
    virtual void AbrirGaveta(int pGaveta);
    virtual TPosPrinterStatus LerStatus();
    // One copy of the document on the printer of the system; raises EImpressoraRecibo when not taken.
    virtual void ImprimirDocumento(const QTextDocument& pDocumento, const TFolhaRecibo& pFolha);

protected:
    TPosPrinterConfig m_config;
};

// Sends to the port of the settings: the printer reset and code page, then each job's bytes.
class TImpressoraReciboPorta : public TImpressoraRecibo {
public:
    TImpressoraReciboPorta();
    ~TImpressoraReciboPorta() override;
    void Imprimir(const std::vector<std::string>& pLinhas) override;
    void Ativar(const TPosPrinterConfig& pConfig) override;
    void Desativar() override;
    void AbrirGaveta(int pGaveta) override;
    void ImprimirDocumento(const QTextDocument& pDocumento, const TFolhaRecibo& pFolha) override;

private:
    void Enviar(const std::string& pBytes);
    std::unique_ptr<TPortaImpressora> m_porta;
    std::unique_ptr<TEscPosTradutor> m_tradutor;
    bool m_inicioEnviado = false;
};

class TImpressoraReciboEmulador : public TImpressoraRecibo {
public:
    void Imprimir(const std::vector<std::string>& pLinhas) override;
    void Ativar(const TPosPrinterConfig& pConfig) override;
    void Desativar() override;
    void AbrirGaveta(int pGaveta) override;
    TPosPrinterStatus LerStatus() override;
    // Records the document's text, one line per paragraph, as a job.
    void ImprimirDocumento(const QTextDocument& pDocumento, const TFolhaRecibo& pFolha) override;

    // Back to a printer just switched on: nothing printed, no fault.
    void Reiniciar();
    // The next pVezes jobs (every one from now on when negative) are refused with pMensagem.
    void Falhar(const std::string& pMensagem, int pVezes = 1);
    // The next pLeituras status reads say the printer is printing.
    void Imprimindo(int pLeituras) { m_imprimindo = pLeituras; }

    // The jobs printed, in order.
    const std::vector<std::vector<std::string>>& Trabalhos() const { return m_trabalhos; }
    // Jobs offered, refused ones included.
    int Tentativas() const { return m_tentativas; }
    // The bytes a thermal printer received: each activation's reset, the jobs, the drawer pulses.
    const std::string& Bytes() const { return m_bytes; }
    // The settings of the last activation, and how many activations are still open.
    const TPosPrinterConfig& Config() const { return m_config; }
    int Ativacoes() const { return m_ativacoes; }
    int Gavetas() const { return m_gavetas; }
    int Leituras() const { return m_leituras; }
    // The paper of each document printed, in order (their text is in Trabalhos).
    const std::vector<TFolhaRecibo>& Folhas() const { return m_folhas; }

private:
    void Tentar();
    std::vector<std::vector<std::string>> m_trabalhos;
    std::vector<TFolhaRecibo> m_folhas;
    std::shared_ptr<TEscPosTradutor> m_tradutor;
    std::string m_bytes;
    std::string m_falha;
    int m_falhas = 0;
    int m_tentativas = 0;
    int m_ativacoes = 0;
    int m_gavetas = 0;
    int m_imprimindo = 0;
    int m_leituras = 0;
};

// The current receipt printer of the process.
TImpressoraRecibo& ImpressoraRecibo_Atual();
// Puts p in place as the current printer (nullptr: the emulator again); p must outlive its use.
void ImpressoraRecibo_Definir(TImpressoraRecibo* p);
// The process's emulator, current unless another printer was set.
TImpressoraReciboEmulador& ImpressoraRecibo_Emulador();
// The process's port printer, which the program puts in place at start.
TImpressoraReciboPorta& ImpressoraRecibo_Porta();

// The thermal printer of one print: its settings, then Ativar, the jobs and Desativar on the current receipt
// printer.
class TACBrPosPrinter {
public:
    TACBrPosPrinter() = default;
    // A printer left active by a failure is closed.
    ~TACBrPosPrinter();
    TACBrPosPrinter(const TACBrPosPrinter&) = delete;
    TACBrPosPrinter& operator=(const TACBrPosPrinter&) = delete;
    TPosPrinterConfig Config;
    bool Ativo() const { return m_ativo; }
    void Ativar();
    void Desativar();
    // One job of lines (each may hold several, "\r\n" between them), each line ended by a line feed.
    void Imprimir(const std::vector<std::string>& pLinhas);
    // The status, a failed read tried again up to pTentativas times; the last failure raises.
    TPosPrinterStatus LerStatusImpressora(int pTentativas);
    void AbrirGaveta(int pGaveta);

private:
    bool m_ativo = false;
};

// For a test: the emulator current and just switched on while it lives, and again when it ends.
class TImpressoraReciboEmuladorEscopo {
public:
    TImpressoraReciboEmuladorEscopo() { Zerar(); }
    ~TImpressoraReciboEmuladorEscopo() { Zerar(); }
    TImpressoraReciboEmuladorEscopo(const TImpressoraReciboEmuladorEscopo&) = delete;
    TImpressoraReciboEmuladorEscopo& operator=(const TImpressoraReciboEmuladorEscopo&) = delete;
    TImpressoraReciboEmulador* operator->() const { return &ImpressoraRecibo_Emulador(); }

private:
    static void Zerar()
    {
        ImpressoraRecibo_Definir(nullptr);
        ImpressoraRecibo_Emulador().Reiniciar();
    }
};
