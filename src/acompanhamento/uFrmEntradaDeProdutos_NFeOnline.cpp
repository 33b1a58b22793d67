// uFrmEntradaDeProdutos_NFeOnline.cpp
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnline.h"
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "shell/uConfiguracaoEstacao.h"

namespace acompanhamento {

// Runs the supplier-document download for the station's store and turns the result into a dataset
// that bound controls can show. NFeDistribuicaoDFe gets a TDistribuicaoDFeLoja from Distribuicao
// and lets it work; Lista_Mostrar then copies that object's rows into cdsNotaCons. The object, and
// with it the list, lives on between calls and is replaced only when the store or the connection
// changes. Its log lines and its failures go to the main form's log.
TFrmEntradaDeProdutos_NFeOnline* FrmEntradaDeProdutos_NFeOnline = nullptr;

TFrmEntradaDeProdutos_NFeOnline::TFrmEntradaDeProdutos_NFeOnline(TComponent* AOwner)
    : TForm(AOwner), dsNotaCons(this)
{
    Name("FrmEntradaDeProdutos_NFeOnline");
    Caption("Entrada de Produtos - NF-e On-line");
    // The widths of Situacao, NSU, Nome, CnpjCpf and IE equal the cuts that Documento_Processar
    // makes with Coluna; change both together.
    cdsNotaCons.AddField("Ordem", ftInteger);
    cdsNotaCons.AddField("Id", ftString, 10);
    cdsNotaCons.AddField("Situacao", ftString, 4);
    cdsNotaCons.AddField("Pedido", ftString, 10);
    cdsNotaCons.AddField("Loja", ftString, 2);
    cdsNotaCons.AddField("Numero", ftInteger);
    cdsNotaCons.AddField("Serie", ftString, 3);
    cdsNotaCons.AddField("dhRecbto", ftDateTime);
    cdsNotaCons.AddField("Chave", ftString, 44);
    cdsNotaCons.AddField("NSU", ftString, 15);
    cdsNotaCons.AddField("Nome", ftString, 100);
    cdsNotaCons.AddField("CnpjCpf", ftString, 14);
    cdsNotaCons.AddField("IE", ftString, 20);
    cdsNotaCons.AddField("Valor", ftCurrency);
    cdsNotaCons.AddField("XmlSalvo", ftString, 250);
    // Declared by the list and left empty by this program.
    for (const char* vazio : {"BtnXmlImport", "BtnXml", "BtnImprimir", "BtnManifDest", "lkSituacao", "lkCnpjCpf",
                              "Download"})
        cdsNotaCons.AddField(vazio, ftString, 20);
    // Builds the dataset from the fields added so far, so a new column has to be added above this
    // call.
    cdsNotaCons.CreateDataSet();
    cdsNotaCons.FieldByName("Ordem").DisplayFormat("000");
    cdsNotaCons.FieldByName("Valor").DisplayFormat(",0.00");
    dsNotaCons.DataSet(&cdsNotaCons);
}

TFrmEntradaDeProdutos_NFeOnline::~TFrmEntradaDeProdutos_NFeOnline()
{
    // Destroying an instance that is not the registered one leaves the global pointer alone.
    if (FrmEntradaDeProdutos_NFeOnline == this)
        FrmEntradaDeProdutos_NFeOnline = nullptr;
}

// A connection passed in wins over the office one. With neither it throws: NFeDistribuicaoDFe logs
// that, the two forwarding methods below let it through. The reference holds until a call that
// changes store or connection, because that destroys the object together with its list.
TDistribuicaoDFeLoja& TFrmEntradaDeProdutos_NFeOnline::Distribuicao(TFDConnection* pConexao)
{
    TFDConnection* conexao = pConexao ? pConexao : (DmEscritorio ? &DmEscritorio->ConexaoPrincipal : nullptr);
    if (!conexao)
        throw Exception("A conexão com o banco de dados não foi aberta.");
    // The list of a run lives on between runs of the same store and connection.
    if (!m_distribuicao || m_conexao != conexao || m_distribuicao->ControleChave() != shell::vCfg_LOJA + cSufixoControleDFe) {
        m_conexao = conexao;
        m_distribuicao = std::make_unique<TDistribuicaoDFeLoja>(
            *conexao, shell::vCfg_LOJA, [](const std::string& pTexto, bool pPularLinha) {
                if (FrmAtualVud)
                    FrmAtualVud->AddLog(pTexto, pPularLinha);
            });
    }
    return *m_distribuicao;
}

// Needs an existing m_distribuicao, so it may run only after Distribuicao has succeeded. The rows
// are rebuilt from nothing, with the controls disabled to spare them an update for each row.
void TFrmEntradaDeProdutos_NFeOnline::Lista_Mostrar()
{
    cdsNotaCons.DisableControls();
    cdsNotaCons.EmptyDataSet();
    for (const TNotaCons& n : m_distribuicao->cdsNotaCons()) {
        cdsNotaCons.Append();
        cdsNotaCons.FieldByName("Ordem").AsInteger(n.Ordem);
        cdsNotaCons.FieldByName("Id").AsString(n.Id);
        cdsNotaCons.FieldByName("Situacao").AsString(n.Situacao);
        cdsNotaCons.FieldByName("Pedido").AsString(n.Pedido);
        cdsNotaCons.FieldByName("Loja").AsString(n.Loja);
        cdsNotaCons.FieldByName("Numero").AsInteger(n.Numero);
        cdsNotaCons.FieldByName("Serie").AsString(n.Serie);
        cdsNotaCons.FieldByName("dhRecbto").AsDateTime(n.dhRecbto);
        cdsNotaCons.FieldByName("Chave").AsString(n.Chave);
        cdsNotaCons.FieldByName("NSU").AsString(n.NSU);
        cdsNotaCons.FieldByName("Nome").AsString(n.Nome);
        cdsNotaCons.FieldByName("CnpjCpf").AsString(n.CnpjCpf);
        cdsNotaCons.FieldByName("IE").AsString(n.IE);
        cdsNotaCons.FieldByName("Valor").AsCurrency(n.Valor);
        cdsNotaCons.FieldByName("XmlSalvo").AsString(n.XmlSalvo);
        cdsNotaCons.Post();
    }
    cdsNotaCons.First();
    cdsNotaCons.EnableControls();
}

bool TFrmEntradaDeProdutos_NFeOnline::NFeDistribuicaoDFe(const std::string& pChave, TFDConnection* pConexao)
{
    // The list's source is detached for the run and given back however it ends.
    struct TFonteDesligada {
        TDataSource& fonte;
        TDataSet* antes;
        explicit TFonteDesligada(TDataSource& f) : fonte(f), antes(f.DataSet()) { fonte.DataSet(nullptr); }
        ~TFonteDesligada() { fonte.DataSet(antes); }
    } desligada(dsNotaCons);
    bool ok = false;
    try {
        TDistribuicaoDFeLoja& d = Distribuicao(pConexao);
        ok = d.NFeDistribuicaoDFe(pChave);
    } catch (const std::exception& e) {
        if (FrmAtualVud)
            FrmAtualVud->AddLog(cMsgDownloadFalhou + std::string(e.what()), true);
        return false;
    }
    // Also reached when the run answered false, since it may have registered documents before it
    // stopped; after an exception the previous rows stay. The source is still detached here and is
    // reattached on return, when the list is complete.
    Lista_Mostrar();
    return ok;
}

bool TFrmEntradaDeProdutos_NFeOnline::Documento_Registrar(TNotaCons& pLinha, const std::string& pXmlCompleto)
{
    // Works on the office connection: after a run on another connection this call starts a new
    // object with an empty list.
    return Distribuicao(nullptr).Documento_Registrar(pLinha, pXmlCompleto);
}

void TFrmEntradaDeProdutos_NFeOnline::Manifestacao_Enviar()
{
    Distribuicao(nullptr).Manifestacao_Enviar();
}

} // namespace acompanhamento
