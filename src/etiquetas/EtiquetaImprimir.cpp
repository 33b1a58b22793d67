// EtiquetaImprimir.cpp
#include "etiquetas/EtiquetaImprimir.h"
#include "core/bibliotecaDB.h"
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dispositivos/ACBrETQ.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace etiquetas {

namespace {

// The list's fields, looked up once per print rather than by name on every row.
struct TEtiquetaImprimirCampos {
    // The text fields may be null when the list lacks them and are then read as empty text. The
    // three prices and QUANT are dereferenced without a test, so the constructor takes them with
    // FieldByName, which raises on a missing field. The pointers belong to the dataset and last
    // only as long as its fields.
    TField *CODIGO, *NUMERO, *NumeroNome, *CODBARRA, *DESCRICAO, *REFE, *lkForn01_Nome, *Grupo, *lkGrup01_Titulo,
        *Marca, *Colecao, *COR, *MedidasEmbalagem, *lkTabList, *Pedido, *PartCod, *PartNome, *PartCep, *PartCidade,
        *PartUf, *PartBairro, *PartEnde, *PRECO, *PrecoPromocaional, *PrecoAtacado, *QUANT;

    explicit TEtiquetaImprimirCampos(TDataSet& l)
        : CODIGO(l.FindField("CODIGO")), NUMERO(l.FindField("NUMERO")), NumeroNome(l.FindField("NumeroNome")),
          CODBARRA(l.FindField("CODBARRA")), DESCRICAO(l.FindField("DESCRICAO")), REFE(l.FindField("REFE")),
          lkForn01_Nome(l.FindField("lkForn01_Nome")), Grupo(l.FindField("Grupo")),
          lkGrup01_Titulo(l.FindField("lkGrup01_Titulo")), Marca(l.FindField("Marca")),
          Colecao(l.FindField("Colecao")), COR(l.FindField("COR")),
          MedidasEmbalagem(l.FindField("MedidasEmbalagem")), lkTabList(l.FindField("lkTabList")),
          Pedido(l.FindField("Pedido")), PartCod(l.FindField("PartCod")), PartNome(l.FindField("PartNome")),
          PartCep(l.FindField("PartCep")), PartCidade(l.FindField("PartCidade")), PartUf(l.FindField("PartUf")),
          PartBairro(l.FindField("PartBairro")), PartEnde(l.FindField("PartEnde")),
          PRECO(&l.FieldByName("PRECO")), PrecoPromocaional(&l.FieldByName("PrecoPromocaional")),
          PrecoAtacado(&l.FieldByName("PrecoAtacado")), QUANT(&l.FieldByName("QUANT"))
    {
    }
};

// One label of the list with the price of the choice.
TEtiquetaDados EtiquetaImprimir_DaLista(const TEtiquetaImprimirCampos& c, TEtiquetaPrecoEscolha pPreco)
{
    // QUANT is left at 0 here; MontarLinhas sets it, since it counts printed copies and not the
    // quantity of the list record.
    TEtiquetaDados d;
    const auto t = [](TField* f) { return f ? f->AsString() : std::string(); };
    d.CODIGO = t(c.CODIGO);
    d.NUMERO = t(c.NUMERO);
    d.NumeroNome = t(c.NumeroNome);
    d.CODBARRA = t(c.CODBARRA);
    d.DESCRICAO = t(c.DESCRICAO);
    d.REFE = t(c.REFE);
    d.lkForn01_Nome = t(c.lkForn01_Nome);
    d.Grupo = t(c.Grupo);
    d.lkGrup01_Titulo = t(c.lkGrup01_Titulo);
    d.Marca = t(c.Marca);
    d.Colecao = t(c.Colecao);
    d.COR = t(c.COR);
    d.MedidasEmbalagem = t(c.MedidasEmbalagem);
    d.lkTabList = t(c.lkTabList);
    d.Pedido = t(c.Pedido);
    d.PartCod = t(c.PartCod);
    d.PartNome = t(c.PartNome);
    d.PartCep = t(c.PartCep);
    d.PartCidade = t(c.PartCidade);
    d.PartUf = t(c.PartUf);
    d.PartBairro = t(c.PartBairro);
    d.PartEnde = t(c.PartEnde);
    // The choice settles which field feeds PRECO, so everything later reads one price. With
    // NaoImprime it is zero, and the stream builder also skips the items that hold a price tag.
    switch (pPreco) {
    case TEtiquetaPrecoEscolha::Venda: d.PRECO = c.PRECO->AsCurrency(); break;
    case TEtiquetaPrecoEscolha::Promocao: d.PRECO = c.PrecoPromocaional->AsCurrency(); break;
    case TEtiquetaPrecoEscolha::NaoImprime: d.PRECO = Currency(); break;
    }
    d.PrecoAtacado = c.PrecoAtacado->AsCurrency();
    return d;
}

using TEtiquetaImprimirChave = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;

// Two rows are the same print when code and grade number agree in all three positions. Empty
// positions take part, so a row with A, A and nothing differs from one with A, A, A.
TEtiquetaImprimirChave EtiquetaImprimir_Chave(const TEtiquetaLinha& l)
{
    return {l.Etiq[0].CODIGO, l.Etiq[0].NUMERO, l.Etiq[1].CODIGO, l.Etiq[1].NUMERO, l.Etiq[2].CODIGO,
            l.Etiq[2].NUMERO};
}

bool EtiquetaImprimir_Contem(const std::string& s, const std::string& parte)
{
    return s.find(parte) != std::string::npos;
}

} // namespace

// Works in two stages: the list is spread into vtTempAux, one position per copy, and equal rows
// are then gathered in vtTempFinal with their copies added up. Both results are cleared first. The
// list is walked twice and its cursor ends past the last record.
void MontarLinhas(TDataSet& pLista, int pPorLinha, TEtiquetaPrecoEscolha pPreco, TEtiquetaLinhasImpressas& pLinhas)
{
    pLinhas.vtTempAux.clear();
    pLinhas.vtTempFinal.clear();
    const int porLinha = std::clamp(pPorLinha, 1, 3);
    // Starting at a full row makes the first label open a new one. The position carries over from
    // record to record, so different products share a row: with 3 per row, 2 of A and 3 of B give
    // A A B and B B with an empty third position.
    int posicao = porLinha;
    const TEtiquetaImprimirCampos campos(pLista);
    // The rows of labels counted first: the list of them is laid out once, not grown and moved as it fills.
    size_t etiquetas = 0;
    for (pLista.First(); !pLista.Eof(); pLista.Next())
        etiquetas += size_t(std::max(campos.QUANT->AsInteger(), 0));
    // Division rounded up: 5 labels at 3 per row give (5 + 2) / 3 = 2 rows.
    pLinhas.vtTempAux.reserve((etiquetas + size_t(porLinha) - 1) / size_t(porLinha));
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        const int quant = campos.QUANT->AsInteger();
        if (quant <= 0)
            continue;
        TEtiquetaDados d = EtiquetaImprimir_DaLista(campos, pPreco);
        // A label without a code counts no copies; the stream builder treats such a position as
        // empty.
        d.QUANT = d.CODIGO.empty() ? 0 : 1;
        for (int c = 0; c < quant; ++c) {
            if (posicao == porLinha) {
                pLinhas.vtTempAux.emplace_back();
                posicao = 0;
            }
            // the last copy takes the label itself
            TEtiquetaDados& alvo = pLinhas.vtTempAux.back().Etiq[size_t(posicao++)];
            if (c + 1 == quant)
                alvo = std::move(d);
            else
                alvo = d;
        }
    }
    // Of the rows equal to one another only the newest can have fewer than 10 copies: it is the one that takes
    // the next equal row.
    std::map<TEtiquetaImprimirChave, size_t> aberta;
    pLinhas.vtTempFinal.reserve(pLinhas.vtTempAux.size());
    for (const TEtiquetaLinha& l : pLinhas.vtTempAux) {
        const TEtiquetaImprimirChave chave = EtiquetaImprimir_Chave(l);
        const auto a = aberta.find(chave);
        // The first position's count closes a row at 10 copies: 25 equal rows with a code in that
        // position become rows of 10, 10 and 5. Equal rows need not be adjacent; a later one joins
        // the open row at its earlier place in the output.
        if (a != aberta.end() && pLinhas.vtTempFinal[a->second].Etiq[0].QUANT < 10) {
            TEtiquetaLinha& f = pLinhas.vtTempFinal[a->second];
            for (size_t p = 0; p < 3; ++p) {
                // The sum is taken before the label is copied, because the copy overwrites QUANT
                // with that of the incoming row. The other data of the later row stays.
                const int q = f.Etiq[p].QUANT + l.Etiq[p].QUANT;
                f.Etiq[p] = l.Etiq[p];
                f.Etiq[p].QUANT = q;
            }
            continue;
        }
        // The size before the push is the index the new row will get. For a known key this
        // replaces the index of the full row, so later equal rows go to the new one.
        aberta[chave] = pLinhas.vtTempFinal.size();
        pLinhas.vtTempFinal.push_back(l);
    }
}

bool EtiquetaImprimir_PortaEhArquivo(const std::string& pPorta)
{
    // The LPT test looks at the start of the name and ignores case; the other accepts a drive path
    // such as "C:\saida.txt". Other names, a network share or a printer name among them, go to the
    // label component.
    return UpperCase(pPorta).rfind("LPT", 0) == 0 || (pPorta.size() >= 2 && pPorta[1] == ':');
}

bool EtiquetaImprimir_Zpl(const std::string& pDescricao)
{
    return EtiquetaImprimir_Contem(pDescricao, "[ZPL]");
}

// Builds the whole print as one text: the configuration once, then for each row its item lines
// followed by the quantity command with that row's copies. pPeloComponente leaves the last
// quantity command out, since the component issues that one itself from Copias.
TEtiquetaFluxo EtiquetaImprimir_Fluxo(const TEtiquetaModelo& pModelo, const std::vector<TEtiquetaLinha>& pFinal,
                                      const TEtiquetaImpressao& pImp, bool pPeloComponente)
{
    const bool zpl = EtiquetaImprimir_Zpl(pModelo.Descricao);
    const std::string separador = zpl ? "" : ",";
    const std::string configuracao =
        Trim(pModelo.ComandoConfiguracao).empty() ? "" : pModelo.ComandoConfiguracao + "\r\n";
    const std::string quantidade = Trim(pModelo.ComandoQtLinha).empty() ? "" : pModelo.ComandoQtLinha + "\r\n";
    const bool limparDepois = EtiquetaImprimir_Contem(pModelo.ComandoQtLinha, "P<QtEtiq>");
    const bool semPreco = pImp.Preco == TEtiquetaPrecoEscolha::NaoImprime;

    // What each item is, the same on every row: made ready once, filled per row.
    struct TItem {
        const TEtiquetaModeloItem* Item;
        TEtiquetaItemPronto Pronto;
        bool Preco, Aspas;
    };
    std::vector<TItem> itens;
    itens.reserve(pModelo.Itens.size());
    for (const TEtiquetaModeloItem& it : pModelo.Itens) {
        // The tags are numbered before anything is tested, because the number ties an item to one
        // of the positions of the row and the filling looks for it.
        const std::string nome = EtiquetaModelo_NomeCampoNumerado(it.NomeCampo, it.NrEtiq);
        itens.push_back({&it, EtiquetaItem_Pronto(nome, it.Texto, it.CharIni, it.CharQt, it.NrEtiq),
                         EtiquetaCampos_ContemPreco(nome),
                         !zpl && !EtiquetaCampos_ContemTag(nome, "<LogoTexto>") &&
                             !EtiquetaCampos_ContemTag(nome, "<FotoProduto>")});
    }

    TEtiquetaFluxo fluxo;
    std::string corpo;
    for (size_t r = 0; r < pFinal.size(); ++r) {
        const TEtiquetaLinha& linha = pFinal[r];
        std::string texto;
        for (const TItem& i : itens) {
            const int nr = i.Item->NrEtiq;
            // The range test must come first, as it guards the index into the three positions. On
            // a last row that is not full, the items of the empty positions produce nothing.
            if (nr < 1 || nr > 3 || linha.Etiq[size_t(nr - 1)].CODIGO.empty())
                continue;
            if (!texto.empty())
                texto += "\r\n";
            // Tested after the line break was added, so a skipped price item that follows other
            // text leaves an empty line in the stream.
            if (semPreco && i.Preco)
                continue;
            const TEtiquetaItem e = EtiquetaItem_Preencher(i.Pronto, pImp, linha);
            texto += e.Texto;
            // In EPL the value follows the command after a comma and in quotes: "A50,20,0,3,1,1,N"
            // with CAMISA gives A50,20,0,3,1,1,N,"CAMISA". ZPL gets the value joined directly. An
            // item whose value is blank sends its command alone, without separator.
            if (const std::string saida = Trim(e.Saida); !saida.empty()) {
                texto += separador;
                if (i.Aspas)
                    ((texto += '"') += saida) += '"';
                else
                    texto += saida;
            }
        }
        if (!corpo.empty())
            corpo += "\r\n";
        if (quantidade.empty())
            continue;
        (corpo += texto) += "\r\n";
        // The copies of the last row are returned rather than written; writing them here as well
        // would print that row twice over through the component.
        if (pPeloComponente && r + 1 == pFinal.size()) {
            fluxo.Copias = linha.Etiq[0].QUANT;
            continue;
        }
        // The quantity text already ends in a line break, so the N, which clears the image buffer
        // in EPL, starts the next line: 3 copies of "P<QtEtiq>" give P3 and then N. Without it the
        // next row would be drawn over this one.
        corpo += EtiquetaCampos_QtLinha(quantidade, linha.Etiq[0].QUANT) + (limparDepois ? "N" : "");
    }
    fluxo.Texto = configuracao + corpo + "\r\n";
    return fluxo;
}

void ConfigurarImpressora(TACBrETQ& pEtq, const std::string& pDescricao, const std::string& pPorta)
{
    // Closed before the settings change and opened only after the last one, so a component still
    // active from earlier use starts again with the new model and port.
    pEtq.Desativar();
    pEtq.DPI = dpi203;
    pEtq.Modelo = EtiquetaImprimir_Zpl(pDescricao) ? etqZPLII : etqEpl2;
    pEtq.Porta = pPorta;
    pEtq.LimparMemoria = true;
    pEtq.Temperatura = 10;
    pEtq.Velocidade = -1;
    pEtq.BackFeed = bfNone;
    pEtq.Unidade = etqMilimetros;
    pEtq.MargemEsquerda = 10;
    pEtq.Origem = ogNone;
    pEtq.PaginaDeCodigo = 850;
    pEtq.Ativar();
}

void EnviarPeloComponente(TACBrETQ& pEtq, const std::string& pDescricao, const std::string& pPorta,
                          const TEtiquetaFluxo& pFluxo)
{
    ConfigurarImpressora(pEtq, pDescricao, pPorta);
    try {
        pEtq.IniciarEtiqueta();
        // IniciarEtiqueta queues a start command of its own; it is removed so that the list
        // carries just the model's stream, with the model's own configuration. The deletion relies
        // on that command being the first entry.
        pEtq.ListaCmd.Delete(0);
        pEtq.ListaCmd.Add(pFluxo.Texto);
        pEtq.Imprimir(pFluxo.Copias, 0);
    } catch (...) {
        pEtq.Desativar();
        throw;
    }
    pEtq.Desativar();
}

// Returns an empty text on success and the message to show on failure. Only the exceptions of the
// port and of the label component become messages; others pass through to the caller.
std::string ImprimirModelo(const TEtiquetaModelo& pModelo, const TEtiquetaLinhasImpressas& pLinhas,
                           const TEtiquetaImpressao& pImp, const std::string& pPorta)
{
    const bool arquivo = EtiquetaImprimir_PortaEhArquivo(pPorta);
    // The route decides the form of the stream: a file or LPT port gets every quantity command in
    // the text, while the component is left to print the last row.
    const TEtiquetaFluxo fluxo = EtiquetaImprimir_Fluxo(pModelo, pLinhas.vtTempFinal, pImp, !arquivo);
    if (arquivo) {
        // One write of the whole stream: a port that refuses it has received nothing of this print.
        try {
            PortaImpressora_AbrirPorNome(pPorta, 9600)->Escrever(Utf8ParaCp1252(fluxo.Texto));
        } catch (const EImpressoraRecibo& e) {
            return "Falha ao gravar \"" + pPorta + "\".\r\n\r\n" + e.what();
        }
        return "";
    }
    TACBrETQ etq;
    try {
        EnviarPeloComponente(etq, pModelo.Descricao, pPorta, fluxo);
    } catch (const EACBrETQ& e) {
        return e.what();
    }
    return "";
}

void CarregarFotosDosGrupos(TIBCConnection& pBanco, TACBrETQ& pEtq, const TEtiquetaModelo& pModelo, TDataSet& pLista,
                            const std::string& pPorta)
{
    // A model without a group photo tag returns before the printer is opened or the list is moved.
    // The names are numbered first, because the tags searched for carry their position number.
    const bool usaFoto = std::any_of(pModelo.Itens.begin(), pModelo.Itens.end(), [](const TEtiquetaModeloItem& i) {
        const std::string nome = EtiquetaModelo_NomeCampoNumerado(i.NomeCampo, i.NrEtiq);
        for (const char* tag : {"<GrupoFoto1>", "<GrupoFoto2>", "<GrupoFoto3>"})
            if (EtiquetaImprimir_Contem(nome, tag))
                return true;
        return false;
    });
    if (!usaFoto)
        return;
    std::vector<std::string> grupos;
    std::set<std::string> vistos;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        const std::string g = pLista.FieldByName("Grupo").AsString();
        // The set finds repeats and the vector keeps the order of the list, so each group's photo
        // is fetched and loaded once however many records share it.
        if (!g.empty() && vistos.insert(g).second)
            grupos.push_back(g);
    }
    try {
        ConfigurarImpressora(pEtq, pModelo.Descricao, pPorta);
        TIBCQuery q(pBanco);
        for (const std::string& g : grupos) {
            // A query that fails ends the loading without an exception: the remaining groups are
            // left out and the component is closed below as usual. A group without a photo row is
            // merely passed over.
            if (!core::Sql_Abrir(q,
                                 "select cf.ValorChave, cf.Foto\r\nfrom Cad_Foto cf\r\nwhere (cf.Tabela=upper('Grup01'))"
                                 "\r\n  and (cf.ValorChave = :VALORCHAVE)",
                                 {{"VALORCHAVE", g}}, true))
                break;
            if (q.Eof())
                continue;
            const std::string bmp = Etiqueta_FotoDoGrupoBmp(q.FieldByName("Foto").AsBytes());
            // The group code is also the name given to the image.
            if (!bmp.empty())
                pEtq.CarregarImagem(bmp, g, true, "");
        }
    } catch (const EACBrETQ& e) {
        pEtq.Desativar();
        // For a file or LPT port the message is put behind the port name, in the same wording
        // ImprimirModelo uses. The component is closed before either throw.
        if (EtiquetaImprimir_PortaEhArquivo(pPorta))
            throw EACBrETQ("Falha ao gravar \"" + pPorta + "\".\r\n\r\n" + e.what());
        throw;
    } catch (...) {
        pEtq.Desativar();
        throw;
    }
    pEtq.Desativar();
}

std::vector<TFolhaEtiqueta> EtiquetaImprimir_FolhaA4(TDataSet& pLista)
{
    std::vector<TFolhaEtiqueta> r;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        const int quant = pLista.FieldByName("QUANT").AsInteger();
        if (quant <= 0)
            continue;
        const TFolhaEtiqueta e{pLista.FieldByName("lkCodigo").AsString(), pLista.FieldByName("DESCRICAO").AsString(),
                               pLista.FieldByName("REFE").AsString(), pLista.FieldByName("COR").AsString()};
        // One sheet entry for each copy, in list order: quantities 2 and 1 give A, A, B. The test
        // above also keeps a negative quantity from turning into a huge unsigned count here.
        r.insert(r.end(), size_t(quant), e);
    }
    return r;
}

} // namespace etiquetas
