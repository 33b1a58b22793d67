// EscPos.h - receipt texts in the receipts' markup turned into the bytes of a thermal printer's command set.
//
// One command set serves every model: the models differ in what the station configures around it (lines fed
// between receipts, the port kept open), not in the bytes. The text model (ppTexto) gets the text without tags
// and without commands.
#pragma once
#include <string>

enum TACBrPosPrinterModelo { ppTexto, ppEscPosEpson, ppEscBematech, ppEscDaruma, ppEscVox, ppEscDiebold, ppEscGPrinter };

// The station's code-page numbers: none (the Windows code page, no selection command), 437, 850, 852, 860,
// UTF-8, 1252.
enum TACBrPosPaginaCodigo { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };

struct TEscPosConfig {
    TACBrPosPrinterModelo Modelo = ppTexto;
    int Colunas = 48;                        // characters of a normal line
    TACBrPosPaginaCodigo PaginaDeCodigo = pcNone;
    int LinhasEntreCupons = 0;               // lines fed by "</pular_linhas>"
    bool CortaPapel = true;                  // the cut tags cut
    bool TraduzirTags = true;                // tags become commands; off: the text goes as written
    bool IgnorarTags = false;                // tags are dropped, the text stays
};

// The translation of one print: formatting and alignment carry from one text to the next.
class TEscPosTradutor {
public:
    explicit TEscPosTradutor(const TEscPosConfig& pConfig) : m_cfg(pConfig) {}

    // The printer reset and the code page; empty for the text model.
    std::string Inicio() const;
    // The text (UTF-8, lines ended by "\r\n" or "\n") as bytes: tags turned into commands, text in the code page,
    // each line ended by LF. An unknown word between angle brackets is text.
    std::string Traduzir(const std::string& pTexto);
    // The pulse that opens drawer 1 or 2; empty for the text model.
    std::string AbrirGaveta(int pGaveta) const;

private:
    struct TModo {
        bool negrito = false, expandido = false, condensado = false;
    };
    enum TAlinhamento { alEsquerda = 0, alCentro = 1, alDireita = 2 };

    bool Comandos() const { return m_cfg.Modelo != ppTexto && m_cfg.TraduzirTags && !m_cfg.IgnorarTags; }
    void Texto(std::string& r, const std::string& pTexto);
    void Modo(std::string& r);
    void Alinhar(std::string& r);
    void NovaLinha(std::string& r);
    bool Bloco(std::string& r, const std::string& pTag, const std::string& pConteudo);
    bool Simples(std::string& r, const std::string& pTag, bool pFecha);

    TEscPosConfig m_cfg;
    TModo m_modo;
    TAlinhamento m_base = alEsquerda;       // set by the single alignment tags
    int m_centro = 0, m_direita = 0;        // open "<ce>" and "<ad>" blocks
    int m_alinhamentoEnviado = -1;
    bool m_inicio = true;                   // nothing printed on the current line yet
    int m_qrModulo = 4;
};

// The text's characters in the code page (unknown ones as "?"); UTF-8 stays UTF-8.
std::string EscPos_Codificar(const std::string& pTexto, TACBrPosPaginaCodigo pPagina);
