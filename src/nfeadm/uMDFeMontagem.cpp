// uMDFeMontagem.cpp
#include "nfeadm/uMDFeMontagem.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/dfe/TextoLayout.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uSessao.h"
#include <cmath>
#include <memory>
#include <set>

namespace nfeadm {

namespace {

const char* const kMntTipos[] = {"%", "1", "3", "6"};
const char* const kMntDescricoes[] = {"Todas operações", "Venda", "Transferência", "Devolução para fábrica"};

// The document fields both lists share.
std::vector<TFieldDef> MntCamposDocumento()
{
    return {{"lkTipoDescricao", ftString, 30},      {"Pedido", ftString, 10},
            {"Tipo", ftString, 1},                  {"Loja", ftString, 2},
            {"lkLoja01_Email", ftString, 100},      {"lkLoja01Contador_Email", ftString, 100},
            {"Data", ftDate},                       {"Hora", ftString, 10},
            {"Numero", ftString, 10},               {"PedidoImp", ftString, 10},
            {"CodPart", ftString, 8},               {"lkPartic_Nome", ftString, 80},
            {"lkPartic_Email", ftString, 100},      {"lkPartic_CodUf", ftString, 2},
            {"lkPartic_Uf", ftString, 2},           {"lkPartic_CodCida", ftString, 7},
            {"lkPartic_Cidade", ftString, 80},      {"Nfe_Chave", ftString, 44},
            {"Xml", ftBlob},                        {"XmlDest", ftBlob},
            {"XmlStatus", ftString, 100},           {"QtCartaDeCorrecao", ftInteger},
            {"lkCartaDeCorrecao", ftString, 1},     {"Cancelado", ftString, 1},
            {"TotalProd", ftCurrency},              {"Desconto", ftCurrency},
            {"TotalLiq", ftCurrency},               {"TotalPesoLiq", ftFloat}};
}

void MntRotular(TDataSet& ds)
{
    const std::pair<const char*, const char*> rotulos[] = {
        {"lkTipoDescricao", "Tipo de movimentação"}, {"Loja", "Lj"}, {"PedidoImp", "Mod"},
        {"lkPartic_Nome", "Nome do Participante"}, {"lkPartic_Email", "Email do Participante"},
        {"lkPartic_Uf", "UF"}, {"lkPartic_Cidade", "Cidade"}, {"Nfe_Chave", "Chave"},
        {"XmlStatus", "Status NFe / NFCe"}, {"lkCartaDeCorrecao", "CC"}};
    for (const auto& [campo, rotulo] : rotulos)
        ds.FieldByName(campo).DisplayLabel(rotulo);
}

void MntTabelaCriar(TVirtualTable& t, const std::vector<TFieldDef>& campos)
{
    t.Close();
    t.FieldDefs().Clear();
    for (const TFieldDef& c : campos)
        t.AddField(c.Name, c.DataType, c.Size);
    t.CreateDataSet();
}

std::string MntCampo(TDataSet& ds, const char* nome) { return Trim(ds.FieldByName(nome).AsString()); }

} // namespace

void MDFeMontagem_Operacoes(core::TDynamicStringArray& pTipos, core::TDynamicStringArray& pDescricoes, int& pPadrao)
{
    pTipos.clear();
    pDescricoes.clear();
    for (size_t i = 0; i < std::size(kMntTipos); ++i) {
        pTipos.push_back(kMntTipos[i]);
        pDescricoes.push_back(kMntDescricoes[i]);
    }
    pPadrao = 1;
}

core::TDynamicStringArray MDFeMontagem_OperacaoTipos(const std::string& pOperacao)
{
    if (pOperacao == "%")
        return {"1", "3", "6"};
    if (pOperacao == "1" || pOperacao == "3" || pOperacao == "6")
        return {pOperacao};
    return {};
}

TMDFeMontagem::TMDFeMontagem(TIBCConnection& pConexao) : m_conexao(pConexao)
{
    cdsMntPedidoPesq.Name("cdsMntPedidoPesq");
    auto pesquisa = MntCamposDocumento();
    pesquisa.insert(pesquisa.begin(), {TFieldDef{"Checar", ftBoolean}, TFieldDef{"lk_Checar", ftString, 1}});
    pesquisa.push_back(TFieldDef{"Selecionado", ftBoolean});
    MntTabelaCriar(cdsMntPedidoPesq, pesquisa);
    MntRotular(cdsMntPedidoPesq);
    cdsMntPedidoPesq.BeforePost = [this](TDataSet& ds) { cdsMntPedidoPesqBeforePost(ds); };

    cdsMntPedidoSelecionado.Name("cdsMntPedidoSelecionado");
    auto selecionado = MntCamposDocumento();
    selecionado.push_back(TFieldDef{"lkDbSalvo", ftBoolean});
    MntTabelaCriar(cdsMntPedidoSelecionado, selecionado);
    MntRotular(cdsMntPedidoSelecionado);
    cdsMntPedidoSelecionado.AfterInsert = [this](TDataSet& ds) { cdsMntPedidoSelecionadoAfterInsert(ds); };

    cdsMntNota01Hist.Name("cdsMntNota01Hist");
    cdsMntNota01Hist.CriarComCampos({{"Id", ftInteger}, {"nSeq", ftInteger}});
}

TMDFeMontagem::~TMDFeMontagem()
{
    cdsMntPedidoPesq.BeforePost = nullptr;
    cdsMntPedidoSelecionado.AfterInsert = nullptr;
}

std::string TMDFeMontagem::TipoDescricao(const std::string& pTipo)
{
    if (shell::DmPedido)
        return shell::DmPedido->TipoParaDescr(pTipo);
    shell::TDmPedido dm(nullptr);
    return dm.TipoParaDescr(pTipo);
}

void TMDFeMontagem::cdsMntPedidoPesqBeforePost(TDataSet& DataSet)
{
    if (DataSet.State() == dsInsert)
        DataSet.FieldByName("Selecionado").AsBoolean(false);
    DataSet.FieldByName("TotalLiq").AsCurrency(DataSet.FieldByName("TotalProd").AsCurrency() -
                                              DataSet.FieldByName("Desconto").AsCurrency());
    DataSet.FieldByName("lkTipoDescricao").AsString(TipoDescricao(DataSet.FieldByName("Tipo").AsString()));
    DataSet.FieldByName("lkCartaDeCorrecao").AsString(DataSet.FieldByName("QtCartaDeCorrecao").AsInteger() > 0 ? "X" : "");
    DataSet.FieldByName("lk_Checar").AsString(DataSet.FieldByName("Checar").AsBoolean() ? "X" : "");
}

void TMDFeMontagem::cdsMntPedidoSelecionadoAfterInsert(TDataSet& DataSet)
{
    DataSet.FieldByName("lkDbSalvo").AsBoolean(false);
}

void TMDFeMontagem::Limpar()
{
    core::Vt_Abrir(cdsMntPedidoPesq, true);
    core::Vt_Abrir(cdsMntPedidoSelecionado, true);
    core::Vt_Abrir(cdsMntNota01Hist, true);
    vXmlStatus.clear();
    m_pendenteConferido = 0;
}

int TMDFeMontagem::Id() const
{
    auto& h = const_cast<TVirtualTable&>(cdsMntNota01Hist);
    return h.Active() && !h.IsEmpty() ? h.FieldByName("Id").AsInteger() : 0;
}

int TMDFeMontagem::NSeq() const
{
    auto& h = const_cast<TVirtualTable&>(cdsMntNota01Hist);
    return h.Active() && !h.IsEmpty() ? h.FieldByName("nSeq").AsInteger() : 0;
}

// ---------------------------------------------------------------- search

std::string TMDFeMontagem::SqlPesquisa(const TMDFeMontagemPesquisa& pPesquisa, core::TSqlParametros& pPar)
{
    std::string tipos;
    int i = 0;
    for (const std::string& t : MDFeMontagem_OperacaoTipos(pPesquisa.Operacao)) {
        const std::string nome = "TIPO" + std::to_string(++i);
        tipos += (tipos.empty() ? ":" : ", :") + nome;
        pPar.emplace_back(nome, TValor(t));
    }
    if (tipos.empty())
        tipos = "''";
    pPar.emplace_back("DATA1", TValor::Data(std::floor(pPesquisa.Data1)));
    pPar.emplace_back("DATA2", TValor::Data(std::floor(pPesquisa.Data2)));
    std::string loja;
    if (!pPesquisa.TodasLojas) {
        loja = "    and p.Loja = :LOJA\r\n";
        pPar.emplace_back("LOJA", TValor(pPesquisa.Loja));
    }
    // The participant is read through its own table's key; a document whose participant or store is missing
    // is left out (inner joins on the union of the three kinds).
    return "with Docs as (\r\n"
           "  select p.Pedido, p.Tipo, p.Loja, n.Data, n.Hora, n.Numero, p.PedidoImp,\r\n"
           "         case when p.Tipo in ('1', 'Z', '5', 'Y', '7') then '1'\r\n"
           "              when p.Tipo in ('2', 'P', '6', 'Q') then '2'\r\n"
           "              when p.Tipo in ('3', 'R', '4', 'S') then '3' end as TipoPartic,\r\n"
           "         iif(p.Tipo in ('3', 'R', '4', 'S'), p.Condicao, p.CodForn) as CodPartic,\r\n"
           "         p.Nfe_Chave, n.Xml, n.XmlDest, n.XmlStatus,\r\n"
           "         iif(n.Motivo is null, 'N', 'S') as Cancelado,\r\n"
           "         case p.Tipo when '1' then p.Bruto when '3' then n.Vr_Venda when '6' then p.Vl_Fatu else 0 end\r\n"
           "           as TotalProd,\r\n"
           "         iif(p.Tipo in ('1', '6'), p.Desconto, 0) as Desconto,\r\n"
           "         (select sum(coalesce(m.Qtdade, 0) * coalesce(pr.PesoLiq, 0)) from Movi01 m\r\n"
           "          left join Prod01 pr on (pr.CodProd = m.CodProd)\r\n"
           "          where m.Pedido = p.Pedido and m.Tipo = p.Tipo) as TotalPesoLiq,\r\n"
           "         (select count(*) from Nota01_Hist cc where cc.Pedido = p.Pedido and cc.Tipo = 'CC')\r\n"
           "           as QtCartaDeCorrecao\r\n"
           "  from Pedi01 p\r\n"
           "  join Nota01 n on (n.Pedido = p.Pedido)\r\n"
           "  where p.Tipo in (" + tipos + ")\r\n"
           "    and p.PedidoImp = '55'\r\n"
           "    and p.Nfe_Chave is not null and trim(p.Nfe_Chave) <> ''\r\n"
           "    and n.Motivo is null\r\n" + loja +
           "    and n.Data between :DATA1 and :DATA2\r\n"
           "    and not exists (select 1 from Nota01_Hist h\r\n"
           "                    join Nota01_Hist_Ln l on (l.IdHist = h.Id)\r\n"
           "                    where h.Tipo = 'MDFe' and h.NSeq <> 3\r\n"
           "                      and l.Pedido = p.Pedido and l.Numero = n.Numero)\r\n"
           "), Partic as (\r\n"
           "  select '1' as TipoPartic, CodClie as CodPartic, Nome, Obs8Vuzel as Email, Cod_Uf, Cod_Cida from Clie01\r\n"
           "  union all\r\n"
           "  select '2', CodForn, Nome, Email, Cod_Uf, Cod_Cida from Forn01\r\n"
           "  union all\r\n"
           "  select '3', CodLoja, Razao_Social, Email, Cod_Uf, Cod_Cida from Loja01\r\n"
           ")\r\n"
           "select d.Pedido, d.Tipo, d.Loja, d.Data, d.Hora, d.Numero, d.PedidoImp,\r\n"
           "       d.TipoPartic || '.' || d.CodPartic as CodPart, d.Nfe_Chave, d.Xml, d.XmlDest, d.XmlStatus,\r\n"
           "       d.Cancelado, d.TotalProd, d.Desconto, coalesce(d.TotalPesoLiq, 0) as TotalPesoLiq,\r\n"
           "       coalesce(d.QtCartaDeCorrecao, 0) as QtCartaDeCorrecao,\r\n"
           "       pa.Nome as lkPartic_Nome, pa.Email as lkPartic_Email, pa.Cod_Uf as lkPartic_CodUf,\r\n"
           "       u.Uf as lkPartic_Uf, pa.Cod_Cida as lkPartic_CodCida, c.Nome_Municipio as lkPartic_Cidade,\r\n"
           "       l.Email as lkLoja01_Email, lc.Email as lkLoja01Contador_Email\r\n"
           "from Docs d\r\n"
           "join Partic pa on (pa.TipoPartic = d.TipoPartic and pa.CodPartic = d.CodPartic)\r\n"
           "join Loja01 l on (l.CodLoja = d.Loja)\r\n"
           "left join Cad_Uf u on (u.Uf_Cod_Ibge = pa.Cod_Uf)\r\n"
           "left join Cad_Cidade c on (c.Municipio_Cod_Ibge = pa.Cod_Cida)\r\n"
           "left join Loja01_Contador lc on (lc.Contador_Id = l.Contador_Id)\r\n"
           "order by d.Numero, d.Data, d.Pedido";
}

bool TMDFeMontagem::Pesquisar(const TMDFeMontagemPesquisa& pPesquisa, int& pLinhas)
{
    pLinhas = 0;
    core::Vt_Abrir(cdsMntPedidoPesq, true);
    core::TSqlParametros par;
    const std::string sql = SqlPesquisa(pPesquisa, par);
    TIBCQuery q(m_conexao);
    if (!core::Sql_Abrir(q, sql, par, true))
        return false;
    std::set<std::string> selecionados;
    if (cdsMntPedidoSelecionado.Active()) {
        const int marca = cdsMntPedidoSelecionado.GetBookmark();
        cdsMntPedidoSelecionado.DisableControls();
        for (cdsMntPedidoSelecionado.First(); !cdsMntPedidoSelecionado.Eof(); cdsMntPedidoSelecionado.Next())
            selecionados.insert(MntCampo(cdsMntPedidoSelecionado, "Pedido"));
        cdsMntPedidoSelecionado.GotoBookmark(marca);
        cdsMntPedidoSelecionado.EnableControls();
    }
    cdsMntPedidoPesq.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        cdsMntPedidoPesq.Append();
        for (int i = 0; i < q.FieldCount(); ++i)
            if (TField* f = cdsMntPedidoPesq.FindField(q.Fields(i).FieldName()))
                f->Value(q.Fields(i).Value());
        cdsMntPedidoPesq.FieldByName("Checar").AsBoolean(false);
        cdsMntPedidoPesq.Post();
        if (selecionados.count(MntCampo(cdsMntPedidoPesq, "Pedido"))) {
            cdsMntPedidoPesq.Edit();
            cdsMntPedidoPesq.FieldByName("Selecionado").AsBoolean(true);
            cdsMntPedidoPesq.Post();
        }
        ++pLinhas;
    }
    cdsMntPedidoPesq.First();
    cdsMntPedidoPesq.EnableControls();
    return true;
}

// ---------------------------------------------------------------- ticking and adding

std::string TMDFeMontagem::Marcar(bool& pDesmarcouTodas)
{
    pDesmarcouTodas = false;
    TVirtualTable& d = cdsMntPedidoPesq;
    if (!d.Active() || d.IsEmpty())
        return "";
    if (d.FieldByName("Selecionado").AsBoolean())
        return cMsgMntJaSelecionado;
    const bool marcado = d.FieldByName("Checar").AsBoolean();
    if (!marcado) {
        const std::string nome = MntCampo(d, "lkPartic_Nome");
        if (MntCampo(d, "lkPartic_CodUf").empty() || MntCampo(d, "lkPartic_Uf").empty())
            return cMsgMntSemUF + nome + "!";
        if (MntCampo(d, "lkPartic_CodCida").empty() || MntCampo(d, "lkPartic_Cidade").empty())
            return cMsgMntSemCidade + nome + "!";
    }
    d.Edit();
    d.FieldByName("Checar").AsBoolean(!marcado);
    d.Post();
    pDesmarcouTodas = marcado;
    return "";
}

void TMDFeMontagem::MarcarTodas(bool pMarcar)
{
    TVirtualTable& d = cdsMntPedidoPesq;
    if (!d.Active())
        return;
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Cancel();
    const int marca = d.GetBookmark();
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next())
        if (!d.FieldByName("Selecionado").AsBoolean() && d.FieldByName("Checar").AsBoolean() != pMarcar) {
            d.Edit();
            d.FieldByName("Checar").AsBoolean(pMarcar);
            d.Post();
        }
    d.GotoBookmark(marca);
    d.EnableControls();
}

bool TMDFeMontagem::Adicionar()
{
    TVirtualTable& d = cdsMntPedidoPesq;
    if (!d.Active())
        return false;
    core::Vt_Abrir(cdsMntPedidoSelecionado, false);
    const int marca = d.GetBookmark();
    bool algum = false;
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next()) {
        if (!d.FieldByName("Checar").AsBoolean() || d.FieldByName("Selecionado").AsBoolean())
            continue;
        core::Ds_RegistroCopiar(d, cdsMntPedidoSelecionado, true);
        d.Edit();
        d.FieldByName("Checar").AsBoolean(false);
        d.FieldByName("Selecionado").AsBoolean(true);
        d.Post();
        algum = true;
    }
    d.GotoBookmark(marca);
    d.EnableControls();
    return algum;
}

std::optional<TMDFeMontagemAviso> TMDFeMontagem::Conferir() const
{
    auto& s = const_cast<TVirtualTable&>(cdsMntPedidoSelecionado);
    if (!s.Active() || s.IsEmpty())
        return TMDFeMontagemAviso{cMsgMntSemDados};
    std::optional<TMDFeMontagemAviso> r;
    std::set<std::string> ufs;
    const int marca = s.GetBookmark();
    s.DisableControls();
    for (s.First(); !s.Eof() && !r; s.Next()) {
        const std::string nome = MntCampo(s, "lkPartic_Nome");
        if (MntCampo(s, "lkPartic_CodUf").empty() || MntCampo(s, "lkPartic_Uf").empty())
            r = TMDFeMontagemAviso{cMsgMntSemUF + nome + "!"};
        else if (MntCampo(s, "lkPartic_CodCida").empty() || MntCampo(s, "lkPartic_Cidade").empty())
            r = TMDFeMontagemAviso{cMsgMntSemCidade + nome + "!"};
        ufs.insert(MntCampo(s, "lkPartic_Uf"));
    }
    s.GotoBookmark(marca);
    s.EnableControls();
    if (!r && ufs.size() > 1)
        r = TMDFeMontagemAviso{cMsgMntVariasUF};
    return r;
}

// ---------------------------------------------------------------- saving

bool TMDFeMontagem::Gravar(bool pTransporte)
{
    if (auto aviso = Conferir(); aviso && aviso->Texto == cMsgMntSemDados)
        return false;
    TVirtualTable& s = cdsMntPedidoSelecionado;
    TVirtualTable& h = cdsMntNota01Hist;
    core::Vt_Abrir(h, false);
    const bool novo = h.IsEmpty();
    const std::string placa = vMDFe_Rodo.veicTracao.placa, motorista = vMDFe_Motorista;
    int id = novo ? 0 : h.FieldByName("Id").AsInteger();
    std::vector<int> gravadas;  // the positions of the lines this save writes

    const int marca = s.GetBookmark();
    s.DisableControls();
    struct TReposicao {
        TVirtualTable& s;
        int marca;
        ~TReposicao()
        {
            s.GotoBookmark(marca);
            s.EnableControls();
        }
    } reposicao{s, marca};

    bool confirmado = false;
    try {
        core::TTransacaoEscopo t(m_conexao);
        if (!t.Iniciada())
            return false;
        if (novo) {
            id = int(shell::DMMaster->GeneratorValue("GEN_NOTA01_HIST", 1, &t.Transacao()));
            core::TSqlComando c;
            c.Campo("ID", TValor(id))
                .Campo("LOJA", TValor(shell::vCfg_LOJA))
                .Campo("DATA", TValor::Data(std::floor(shell::vDataHoje)))
                .Campo("NSEQ", TValor(cMDFeSalvo))
                .Campo("TIPO", TValor("MDFe"));
            if (!c.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "nota01_hist", "ID"))
                return false;
        }
        for (s.First(); !s.Eof(); s.Next()) {
            if (s.FieldByName("lkDbSalvo").AsBoolean())
                continue;
            core::TSqlComando c;
            c.Campo("IDHIST", TValor(id))
                .Campo("PEDIDO", TValor(MntCampo(s, "Pedido")))
                .Campo("NUMERO", TValor(MntCampo(s, "Numero")));
            if (!c.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "nota01_hist_ln", "IdHist,Pedido,Numero"))
                return false;
            gravadas.push_back(s.RecNo());
        }
        if (pTransporte) {
            // Only plate and driver are written: a carrier the order already has (a transfer's) stays.
            if (!core::Sql_Executar(t.Query(),
                                    "merge into Pedi01Transp t\r\n"
                                    "using (select distinct l.Pedido from Nota01_Hist_Ln l where l.IdHist = :ID) s\r\n"
                                    "on (t.Pedido = s.Pedido)\r\n"
                                    "when matched then update set t.Placa = :PLACA, t.Motorista = :MOTORISTA\r\n"
                                    "when not matched then insert (Pedido, Placa, Motorista)\r\n"
                                    "  values (s.Pedido, :PLACA2, :MOTORISTA2)",
                                    {{"ID", TValor(id)}, {"PLACA", TValor(placa)}, {"MOTORISTA", TValor(motorista)},
                                     {"PLACA2", TValor(placa)}, {"MOTORISTA2", TValor(motorista)}},
                                    false, false))
                return false;
        }
        confirmado = t.Confirmar();
    } catch (const EDatabaseError& e) {
        if (!e.ResultadoIncerto())
            throw;
    }
    // A lost commit answer: what landed is read back by its key before anything is shown.
    if (!confirmado && !Reler(id, cMDFeSalvo, ""))
        return false;
    if (novo) {
        h.Append();
        h.FieldByName("Id").AsInteger(id);
        h.FieldByName("nSeq").AsInteger(cMDFeSalvo);
        h.Post();
    }
    for (int recno : gravadas) {
        s.RecNo(recno);
        s.Edit();
        s.FieldByName("lkDbSalvo").AsBoolean(true);
        s.Post();
    }
    return true;
}

bool TMDFeMontagem::Reler(int pId, int pNSeq, const std::string& pNumero) const
{
    if (pId <= 0)
        return false;
    TIBCQuery q(m_conexao);
    if (!core::Sql_Abrir(q,
                         "select h.NSeq, h.Numero, (select count(*) from Nota01_Hist_Ln l where l.IdHist = h.Id) as QT\r\n"
                         "from Nota01_Hist h where h.Id = :ID",
                         {{"ID", TValor(pId)}}) ||
        q.Eof())
        return false;
    auto& s = const_cast<TVirtualTable&>(cdsMntPedidoSelecionado);
    return q.FieldByName("NSeq").AsInteger() >= pNSeq && q.FieldByName("QT").AsInteger() >= s.RecordCount() &&
           (pNumero.empty() || Trim(q.FieldByName("Numero").AsString()) == pNumero);
}

// ---------------------------------------------------------------- building and sending

bool TMDFeMontagem::MDFeMontar(TACBrMDFe& pMDFe)
{
    const int id = Id();
    // The number is noted on the manifest's row in the draw's own commit: a number drawn is never lost.
    const auto anotar = [id](TIBCQuery& q, int n) {
        return core::Sql_Executar(q, "update Nota01_Hist set Numero = :NUMERO where Id = :ID",
                                  {{"NUMERO", TValor(core::IntParaStrZeros(n, 6))}, {"ID", TValor(id)}}, false, false);
    };
    if (!fiscal::DmEcf || !fiscal::DmEcf->Gera_Seq_Inc(fiscal::IdMDFe, 1, anotar))
        return false;
    vMDFe_Numero = core::IntParaStrZeros(fiscal::DmEcf->vGera_Seq_IncId, 6);
    vMDFe_Modelo = "58";
    vMDFe_Serie = 1;
    vMDFe_DhEmi = Now();
    vMDFe_QtNFe = 0;

    TVirtualTable& s = cdsMntPedidoSelecionado;
    const std::string loja = shell::vCfg_LOJA;
    dfe::TMDFe& m = pMDFe.Manifestos.Add().MDFe;
    MDFe_IdeCarregar(m.ide, dfe::teTranspCargaPropria, dfe::moRodoviario, MntCampo(s, "lkPartic_Uf"), loja);
    MDFe_EmitCarregar(m.Emit, loja);
    MDFe_PercursoCarregar(m.ide.infPercurso);
    MDFe_RodoCarregar(m.rodo);

    // One unloading municipality per participant municipality, in the order the documents first name them.
    Currency vCarga;
    double qCarga = 0;
    const int marca = s.GetBookmark();
    s.DisableControls();
    for (s.First(); !s.Eof(); s.Next()) {
        const int cMun = dfe::DFe_Inteiro(MntCampo(s, "lkPartic_CodCida"));
        dfe::TMunDescarga* mun = nullptr;
        for (auto& d : m.infMunDescarga)
            if (d.cMunDescarga == cMun)
                mun = &d;
        if (!mun)
            mun = &m.infMunDescarga.emplace_back(dfe::TMunDescarga{cMun, MntCampo(s, "lkPartic_Cidade"), {}});
        MDFe_NFeAdicionar(mun->infNFe, MntCampo(s, "Nfe_Chave"), "");
        vCarga = vCarga + s.FieldByName("TotalLiq").AsCurrency();
        qCarga += s.FieldByName("TotalPesoLiq").AsFloat();
    }
    s.GotoBookmark(marca);
    s.EnableControls();
    m.tot.qCTe = vMDFe_QtCTe;
    m.tot.qNFe = vMDFe_QtNFe;
    m.tot.vCarga = vCarga;
    m.tot.cUnid = 1;  // kg
    m.tot.qCarga = qCarga;
    m.infCpl.clear();
    pMDFe.Manifestos.GerarMDFe();
    return true;
}

bool TMDFeMontagem::GravarEnviado(const std::string& pXml, const std::string& pXmlDest, const std::string& pXmlStatus)
{
    const int id = Id();
    bool confirmado = false;
    try {
        core::TTransacaoEscopo t(m_conexao);
        if (!t.Iniciada())
            return false;
        core::TSqlComando c;
        c.Campo("ID", TValor(id))
            .Campo("LOJA", TValor(shell::vCfg_LOJA))
            .Campo("DATA", TValor::Data(vMDFe_DhEmi))
            .Campo("NUMERO", TValor(vMDFe_Numero))
            .Campo("MODELO", TValor("58"))
            .Campo("SERIE", TValor("1"))
            .Campo("NSEQ", TValor(cMDFeEnviado))
            .Campo("TIPO", TValor("MDFe"));
        // The signed XML goes as its bytes: a signature holds only over the very bytes it signed.
        if (!pXml.empty())
            c.Campo("XML", TValor::Binario(pXml));
        if (!pXmlDest.empty())
            c.Campo("XMLDEST", TValor::Binario(pXmlDest));
        if (!pXmlStatus.empty())
            c.Campo("XMLSTATUS", TValor(pXmlStatus));
        if (!c.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "nota01_hist", "ID"))
            return false;
        confirmado = t.Confirmar();
    } catch (const EDatabaseError& e) {
        if (!e.ResultadoIncerto())
            throw;
    }
    if (!confirmado && !Reler(id, cMDFeEnviado, vMDFe_Numero))
        return false;
    cdsMntNota01Hist.Edit();
    cdsMntNota01Hist.FieldByName("nSeq").AsInteger(cMDFeEnviado);
    cdsMntNota01Hist.Post();
    return true;
}

bool TMDFeMontagem::PendenteResolver(TACBrMDFe& pMDFe)
{
    const int id = Id();
    if (NSeq() != cMDFeEnviado || id <= 0 || m_pendenteConferido == id)
        return false;
    // No answer from the authority raises here: the manifest keeps its number and nothing new is drawn.
    if (MDFe_ConsultarGravar(pMDFe, id) != TMDFeConsultaResultado::Autorizado) {
        m_pendenteConferido = id;
        return false;
    }
    TIBCQuery q(m_conexao);
    if (core::Sql_Abrir(q, "select Numero, XmlDest, XmlStatus from Nota01_Hist where Id = :ID", {{"ID", TValor(id)}}) &&
        !q.Eof()) {
        vMDFe_Numero = Trim(q.FieldByName("Numero").AsString());
        vXmlStatus = q.FieldByName("XmlStatus").AsString();
        pMDFe.Manifestos.Clear();
        if (const std::string xml = q.FieldByName("XmlDest").AsString(); !xml.empty())
            pMDFe.Manifestos.LoadFromString(xml);
    }
    return true;
}

TMDFeCriacao TMDFeMontagem::Criar(TACBrMDFe& pMDFe)
{
    vXmlStatus.clear();
    if (Conferir())
        return TMDFeCriacao::Falhou;
    if (PendenteResolver(pMDFe))
        return TMDFeCriacao::JaAutorizado;
    if (!Gravar(true))
        return TMDFeCriacao::Falhou;
    pMDFe.Manifestos.Clear();
    if (!MDFeMontar(pMDFe))
        return TMDFeCriacao::Falhou;
    pMDFe.Manifestos.Assinar();
    // Checked before it is stored as sent: a manifest the schemas refuse never leaves a row "Enviado".
    pMDFe.Manifestos.Validar();
    pMDFe.Manifestos.GravarXML();
    const std::string assinado = pMDFe.Manifestos[0].XMLAssinado;
    if (!GravarEnviado(assinado, "", ""))
        return TMDFeCriacao::Falhou;

    pMDFe.Enviar(dfe::DFe_Digitos(vMDFe_Numero));
    const int cStat = pMDFe.Retorno.ComProtocolo ? pMDFe.Retorno.protMDFe.cStat : pMDFe.Retorno.cStat;
    const std::string xMotivo = pMDFe.Retorno.ComProtocolo ? pMDFe.Retorno.protMDFe.xMotivo : pMDFe.Retorno.xMotivo;
    const bool autorizado = cStat == 100;
    const std::string autorizadoXml = autorizado ? pMDFe.Manifestos[0].XML() : "";
    vXmlStatus = xMotivo.empty() ? "" : core::TextoCopia(std::to_string(cStat) + " - " + xMotivo, 1, 100);
    if (!GravarEnviado(autorizadoXml, autorizadoXml, vXmlStatus))
        return TMDFeCriacao::Falhou;
    return autorizado ? TMDFeCriacao::Autorizado : TMDFeCriacao::Recusado;
}

} // namespace nfeadm
