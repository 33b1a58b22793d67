// EtiquetaImprimir.h - the label list printed: its labels laid into printed rows of up to three and grouped into
// copies, each printed row rendered through a label model into one stream in the printer's language and sent to
// the station's label printer (as a file to "LPT…" or a drive path, else through the label-printer component),
// or the labels laid out on A4 sheets.
#pragma once
#include "etiquetas/EtiquetaCampos.h"
#include "etiquetas/EtiquetaModelos.h"
#include "plataforma/relatorios/FolhaEtiquetasA4.h"
#include <string>
#include <vector>

class TACBrETQ;
class TDataSet;
class TIBCConnection;

namespace etiquetas {

// The printed rows: vtTempAux one per row of labels before grouping, vtTempFinal the rows printed, QUANT of each
// position the copies of the row.
struct TEtiquetaLinhasImpressas {
    std::vector<TEtiquetaLinha> vtTempAux, vtTempFinal;
};

// The rows of the label list (the fields of EtiquetaLista_CriarCampos) with QUANT above 0, QUANT copies each in
// list order, laid pPorLinha (1 to 3) to a row and grouped: a row equal in CODIGO and NUMERO of every position to
// a printed row of fewer than 10 copies joins it, else it starts one. The price follows the choice.
void MontarLinhas(TDataSet& pLista, int pPorLinha, TEtiquetaPrecoEscolha pPreco, TEtiquetaLinhasImpressas& pLinhas);

// A port in upper case beginning with "LPT" or with ":" as its second character is written as a file.
bool EtiquetaImprimir_PortaEhArquivo(const std::string& pPorta);
// A model whose description holds "[ZPL]" is in ZPL II, any other in EPL2.
bool EtiquetaImprimir_Zpl(const std::string& pDescricao);

struct TEtiquetaFluxo {
    std::string Texto;  // the program's text; the port's code page is applied when it is sent
    int Copias = 1;     // through the component: the copies of the last row, which carries no quantity command
};
// The stream of the printed rows through the model; pPeloComponente as the port decides.
TEtiquetaFluxo EtiquetaImprimir_Fluxo(const TEtiquetaModelo& pModelo, const std::vector<TEtiquetaLinha>& pFinal,
                                      const TEtiquetaImpressao& pImp, bool pPeloComponente);

// The component for the model: 203 dpi, EPL2 or ZPL II, the port, memory cleared, darkness 10, the printer's
// speed, millimetres, left margin 10, code page 850; activated. EACBrETQ when the port cannot be opened.
void ConfigurarImpressora(TACBrETQ& pEtq, const std::string& pDescricao, const std::string& pPorta);
// The stream through the component: a label started, its first command dropped, the stream added as one command,
// printed with the copies, deactivated. EACBrETQ with the reason.
void EnviarPeloComponente(TACBrETQ& pEtq, const std::string& pDescricao, const std::string& pPorta,
                          const TEtiquetaFluxo& pFluxo);

// Renders the printed rows through the model and sends the stream to the port: empty when it went, else the
// message to show. A port written as a file that does not take the stream gives "Falha ao gravar "<port>"."
// with the reason, and nothing else is lost.
std::string ImprimirModelo(const TEtiquetaModelo& pModelo, const TEtiquetaLinhasImpressas& pLinhas,
                           const TEtiquetaImpressao& pImp, const std::string& pPorta);

// When an item of the model prints "<GrupoFoto>" (positions 1 to 3): the picture of each group of the list
// (Cad_Foto of "GRUP01"), taken once in list order, made monochrome and stored in the printer under the group
// code. A group without picture is skipped. The component is opened for the model only then, and closed again
// whatever the outcome; EACBrETQ when the printer does not take them ("Falha ao gravar "<port>"." and the reason
// for a port written as a file).
void CarregarFotosDosGrupos(TIBCConnection& pBanco, TACBrETQ& pEtq, const TEtiquetaModelo& pModelo, TDataSet& pLista,
                            const std::string& pPorta);

// The labels of the A4 sheet (vtTempA4): QUANT copies of each list row, none for 0 or less.
std::vector<TFolhaEtiqueta> EtiquetaImprimir_FolhaA4(TDataSet& pLista);

} // namespace etiquetas
