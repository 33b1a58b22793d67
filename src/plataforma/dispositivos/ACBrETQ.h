// ACBrETQ.h - the label-printer component: a label's commands gathered in a list and sent to the printer's port
// in its language (EPL2 or ZPL II), and pictures stored in the printer's memory under a name.
//
// IniciarEtiqueta fills the command list with the label's start and its settings, in this order: the start
// ("N" in EPL2 when LimparMemoria is on; "^XA" in ZPL, then "^MCY" or "^MCN"), the character set of
// PaginaDeCodigo (EPL2 "I8,<n>,001", ZPL "^CI<n>"), the darkness Temperatura (EPL2 "D", ZPL "~SD"), the speed
// when Velocidade is 0 or more (EPL2 "S", ZPL "^PR"), the back feed when asked (EPL2 "JF"/"JB", ZPL
// "~JSA"/"~JSO"), the left margin in dots (EPL2 "R<x>,0", ZPL "^LH<x>,0") and the origin when asked (EPL2
// "ZT"/"ZB", ZPL "^PON"/"^POI"). The caller may change the list; Imprimir adds the print command for the copies
// (EPL2 "P<n>", ZPL "^PQ<n>" and "^XZ") and sends every entry followed by CR LF to the port, the texts in the
// code page; the list is then empty. The port is the station's name for the printer (PortaImpressora.h), open
// between Ativar and Desativar.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <memory>
#include <string>
#include <vector>

class TPortaImpressora;

// The printer could not be reached or did not take the bytes; the text names the port and the reason.
class EACBrETQ : public Exception {
public:
    using Exception::Exception;
};

enum TACBrETQModelo { etqNenhum, etqEpl2, etqZPLII };
enum TACBrETQDPI { dpi203, dpi300, dpi600 };
enum TACBrETQUnidade { etqMilimetros, etqPolegadas, etqDots, etqDecimoDeMilimetros };
enum TACBrETQBackFeed { bfNone, bfOn, bfOff };
enum TACBrETQOrigem { ogNone, ogTop, ogBottom };

// The command list: entries are sent in order, each followed by CR LF.
class TACBrETQListaCmd {
public:
    int Count() const { return int(m_itens.size()); }
    const std::string& operator[](int i) const { return m_itens.at(size_t(i)); }
    void Add(const std::string& pTexto) { m_itens.push_back(pTexto); }
    // Nothing happens for an index outside the list.
    void Delete(int i);
    void Clear() { m_itens.clear(); }
    const std::vector<std::string>& Itens() const { return m_itens; }

private:
    std::vector<std::string> m_itens;
};

class TACBrETQ {
public:
    TACBrETQ();
    ~TACBrETQ();
    TACBrETQ(const TACBrETQ&) = delete;
    TACBrETQ& operator=(const TACBrETQ&) = delete;

    TACBrETQModelo Modelo = etqEpl2;
    TACBrETQDPI DPI = dpi203;
    std::string Porta;
    bool LimparMemoria = true;
    int Temperatura = 10;
    int Velocidade = -1;  // -1: the printer's own
    TACBrETQBackFeed BackFeed = bfNone;
    TACBrETQUnidade Unidade = etqMilimetros;
    int MargemEsquerda = 0;  // in Unidade
    TACBrETQOrigem Origem = ogNone;
    int PaginaDeCodigo = 850;  // 437, 850, 852, 860 or 1252
    TACBrETQListaCmd ListaCmd;

    // Opens the port; EACBrETQ when it cannot be opened or there is no model.
    void Ativar();
    // Closes the port; nothing when it is closed.
    void Desativar();
    bool Ativo() const { return m_porta != nullptr; }

    // The list emptied and filled with the label's start and settings.
    void IniciarEtiqueta();
    // The print command for pCopias (below 1 taken as 1) added and the list sent; pAvancoEtiqueta above 0 is the
    // tear-off position in Unidade (ZPL "~TA<dots>" before the print; EPL2 has none and ignores it). EACBrETQ when
    // inactive or the port does not take the bytes.
    void Imprimir(int pCopias, int pAvancoEtiqueta);
    // A picture (a Windows bitmap of any depth, made monochrome here) stored in the printer's memory under
    // pNome: EPL2 deletes the name ("GK") and stores a PCX ("GM"), ZPL downloads a graphic ("~DGR:<nome>.GRF").
    // pTipo "" or "BMP"; pFlipped stores it upside down. Sent at once. EACBrETQ when inactive, for a stream that
    // is no bitmap, or when the port does not take the bytes.
    void CarregarImagem(const std::string& pBmp, const std::string& pNome, bool pFlipped, const std::string& pTipo);

    // A length in Unidade as printer dots at DPI.
    int EmDots(int pValor) const;
    // The bytes of the last send, as the port received them.
    const std::string& UltimoEnvio() const { return m_ultimo; }

private:
    void Enviar(const std::string& pTexto);

    std::unique_ptr<TPortaImpressora> m_porta;
    std::string m_ultimo;
};

// The bits of a monochrome picture as printers take them: each row MSB first, padded to whole bytes, a set bit
// black. False when the bytes are no picture.
struct TACBrETQImagem {
    int Largura = 0, Altura = 0, BytesPorLinha = 0;
    std::string Bits;
};
bool ACBrETQ_ImagemMonocromatica(const std::string& pBmp, bool pFlipped, TACBrETQImagem& pImagem);
