// MenuNfeAdmLista.cpp
#include "nfeadm/MenuNfeAdmLista.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include <cmath>
#include <cstdlib>

namespace nfeadm {

namespace {

constexpr const char* kAtualizando = "\r\n[Atualizando a tela]";

// The order types listed; the correction letters leave out the grouped sales ("H").
constexpr const char* kTiposDocumentos = "'1', '2', '3', '5', '6', '7', 'H', 'Z', 'P', 'R', 'Y', 'Q', 'K', 'n'";
constexpr const char* kTiposCartas = "'1', '2', '3', '5', '6', '7', 'Z', 'P', 'R', 'Y', 'Q', 'K', 'n'";

void Rotular(TDataSet& ds, const char* campo, const char* rotulo)
{
    ds.FieldByName(campo).DisplayLabel(rotulo);
}

// A whole number typed in a number edit; false for anything else.
bool NumeroDaNota(const std::string& pTexto, long long& pNumero)
{
    if (pTexto.empty() || pTexto.size() > 18)
        return false;
    for (char c : pTexto)
        if (c < '0' || c > '9')
            return false;
    pNumero = std::atoll(pTexto.c_str());
    return true;
}

} // namespace

TMenuNfeAdmLista::TMenuNfeAdmLista(TIBCConnection& pConexao) : m_conexao(pConexao)
{
    CdsNota01.Name("CdsNota01");
    // The participant key is the kind, "." and a code of six: eight characters.
    CdsNota01.CriarComCampos({{"BtnWhatsAppEnviar", ftString, 10},      {"BtnNota01StatusHistorico", ftString, 10},
                              {"BtnDescartar", ftString, 10},           {"BtnImprimir", ftString, 10},
                              {"lk_Checar", ftString, 1},               {"Checar", ftBoolean},
                              {"lkTipoDescricao", ftString, 30},        {"Pedido", ftString, 10},
                              {"Tipo", ftString, 1},                    {"Loja", ftString, 2},
                              {"lkLoja01_Email", ftString, 100},        {"lkLoja01Contador_Email", ftString, 100},
                              {"Data", ftDate},                         {"Hora", ftString, 10},
                              {"Numero", ftString, 10},                 {"Modelo", ftString, 10},
                              {"lkModelo", ftString, 10},               {"Serie", ftString, 10},
                              {"lkSerie", ftString, 10},                {"CodPart", ftString, 8},
                              {"lkPartic_Nome", ftString, 80},          {"lkPartic_CnpjCpf", ftString, 20},
                              {"lkPartic_IE", ftString, 20},            {"lkPartic_Email", ftString, 100},
                              {"lkPartic_Tele", ftString, 20},          {"lkVlLiquido", ftCurrency},
                              {"Nfe_Chave", ftString, 44},              {"Xml_Exist", ftString, 1},
                              {"XmlDest_Exist", ftString, 1},           {"Xml_Old", ftBlob},
                              {"XmlDest_Old", ftBlob},                  {"XmlNF", ftBlob},
                              {"XmlStatus", ftString, 100},             {"QtCartaDeCorrecao", ftInteger},
                              {"lkCartaDeCorrecao", ftString, 1},       {"Cancelado", ftString, 1},
                              {"QtNota01Status", ftInteger}});
    Rotular(CdsNota01, "lkTipoDescricao", "Tipo de movimento");
    Rotular(CdsNota01, "lkModelo", "Mod");
    Rotular(CdsNota01, "lkSerie", "Série");
    Rotular(CdsNota01, "lkPartic_Nome", "Nome do Participante");
    Rotular(CdsNota01, "lkPartic_CnpjCpf", "Cnpj/Cpf");
    Rotular(CdsNota01, "lkPartic_IE", "IE");
    Rotular(CdsNota01, "lkPartic_Email", "Email do Participante");
    Rotular(CdsNota01, "lkVlLiquido", "Valor");
    Rotular(CdsNota01, "Nfe_Chave", "Chave");
    Rotular(CdsNota01, "XmlStatus", "Status NFe / NFCe");
    Rotular(CdsNota01, "lkCartaDeCorrecao", "CC");
    CdsNota01.FieldByName("lkVlLiquido").DisplayFormat(",0.00");
    CdsNota01.BeforePost = [this](TDataSet& ds) { CdsNota01BeforePost(ds); };

    CdsNota01Hist_CC.Name("CdsNota01Hist_CC");
    CdsNota01Hist_CC.CriarComCampos({{"BtnPrint", ftString, 10},       {"BtnEnviarEmail", ftString, 10},
                                     {"Id", ftInteger},                {"Pedido", ftString, 10},
                                     {"Tipo", ftString, 10},           {"Loja", ftString, 2},
                                     {"Data", ftDate},                 {"Numero", ftString, 10},
                                     {"NSeq", ftInteger},              {"Justificativa", ftString, 999},
                                     {"Xml", ftBlob},                  {"Cancelado", ftString, 1}});
    CdsNota01Hist_CC.FieldByName("NSeq").DisplayFormat("0000");

    CdsNota01Hist_IN.Name("CdsNota01Hist_IN");
    CdsNota01Hist_IN.CriarComCampos({{"Id", ftInteger},                {"Tipo", ftString, 10},
                                     {"Loja", ftString, 2},            {"Data", ftDate},
                                     {"NumeroIni", ftInteger},         {"NumeroFim", ftInteger},
                                     {"Modelo", ftString, 2},          {"Serie", ftString, 3},
                                     {"Justificativa", ftString, 300}, {"Xml", ftBlob},
                                     {"XmlStatus", ftString, 100}});
    Rotular(CdsNota01Hist_IN, "NumeroIni", "Nº Inicial");
    Rotular(CdsNota01Hist_IN, "NumeroFim", "Nº Final");
}

TMenuNfeAdmLista::~TMenuNfeAdmLista()
{
    CdsNota01.BeforePost = nullptr;
}

// ---------------------------------------------------------------- counters, totals, panels

TMenuNfeAdmPaineis TMenuNfeAdmLista::Paineis() const
{
    TMenuNfeAdmPaineis p;
    p.NFe = vSumVlLiquido55 != Currency();
    p.SAT = vSumVlLiquido59 != Currency();
    p.NFCe = vSumVlLiquido65 != Currency();
    p.Cancelados = vSumVlLiquidoCancel != Currency();
    p.Contingencia = vSumVlLiquidoContigencia != Currency();
    p.Total = int(p.NFe) + int(p.SAT) + int(p.NFCe) >= 2;
    return p;
}

void TMenuNfeAdmLista::Resetar()
{
    vNota01_Locate.clear();
    vNota01HistCC_Locate.clear();
    vNota01ChecarCount = vNota01NFeChecarCount = vNota01NFCeChecarCount = vNota01SATChecarCount = 0;
    vNota01ChecarCount_ComXml = vNota01ChecarCount_ComXmlDest = 0;
    vSumVlLiquido55 = vSumVlLiquido59 = vSumVlLiquido65 = Currency();
    vSumVlLiquidoCancel = vSumVlLiquidoContigencia = Currency();
    core::Vt_Abrir(CdsNota01, true);
}

std::string TMenuNfeAdmLista::TipoDescricao(const std::string& pTipo)
{
    if (shell::DmPedido)
        return shell::DmPedido->TipoParaDescr(pTipo);
    if (!m_dmPedido)
        m_dmPedido = std::make_unique<shell::TDmPedido>(nullptr);
    return m_dmPedido->TipoParaDescr(pTipo);
}

void TMenuNfeAdmLista::CdsNota01BeforePost(TDataSet& DataSet)
{
    TField& modeloCampo = DataSet.FieldByName("Modelo");
    const std::string modelo = modeloCampo.AsString();
    DataSet.FieldByName("lkModelo").AsString(modelo == "55" ? "NFe" : modelo == "65" ? "NFCe" : modelo == "59" ? "SAT" : "");
    const std::string serie = DataSet.FieldByName("Serie").AsString();
    DataSet.FieldByName("lkSerie").AsString(modelo == "55" && !serie.empty() && serie != "B" ? serie : "001");
    DataSet.FieldByName("lkTipoDescricao").AsString(TipoDescricao(DataSet.FieldByName("Tipo").AsString()));
    TField& cnpjCpf = DataSet.FieldByName("lkPartic_CnpjCpf");
    if (!cnpjCpf.IsNull())
        cnpjCpf.AsString(core::FormataCnpjCpf(cnpjCpf.AsString()));
    DataSet.FieldByName("lkCartaDeCorrecao")
        .AsString(DataSet.FieldByName("QtCartaDeCorrecao").AsInteger() > 0 ? "X" : "");
    TField& checar = DataSet.FieldByName("Checar");
    DataSet.FieldByName("lk_Checar").AsString(checar.AsBoolean() ? "X" : "");

    const bool inserindo = DataSet.State() == dsInsert;
    const bool xml = DataSet.FieldByName("Xml_Exist").AsString() == "S";
    TField& xmlDest = DataSet.FieldByName("XmlDest_Exist");
    const bool autorizado = xmlDest.AsString() == "S";
    const bool cancelado = DataSet.FieldByName("Cancelado").AsString() == "S";

    int quantia = 0;
    if (inserindo)
        quantia = checar.AsBoolean() ? 1 : 0;
    else if (checar.AsBoolean() != checar.OldValue().AsBoolean())
        quantia = checar.AsBoolean() ? 1 : -1;
    if (quantia != 0) {
        vNota01ChecarCount += quantia;
        if (modelo == "55")
            vNota01NFeChecarCount += quantia;
        else if (modelo == "65")
            vNota01NFCeChecarCount += quantia;
        else if (modelo == "59")
            vNota01SATChecarCount += quantia;
        if (xml)
            vNota01ChecarCount_ComXml += quantia;
        if (autorizado)
            vNota01ChecarCount_ComXmlDest += quantia;
    }

    const Currency valor = DataSet.FieldByName("lkVlLiquido").AsCurrency();
    const auto totalDoModelo = [&]() -> Currency* {
        if (modelo == "55")
            return &vSumVlLiquido55;
        if (modelo == "59")
            return &vSumVlLiquido59;
        if (modelo == "65")
            return &vSumVlLiquido65;
        return nullptr;
    };
    if (inserindo) {
        if (cancelado)
            vSumVlLiquidoCancel += valor;
        else if (!autorizado)
            vSumVlLiquidoContigencia += valor;
        else if (Currency* t = totalDoModelo())
            *t += valor;
    } else if (!cancelado && autorizado && xmlDest.OldValue().AsString() == "N") {
        // A pending document resolved at the tax authority.
        vSumVlLiquidoContigencia -= valor;
        if (Currency* t = totalDoModelo())
            *t += valor;
    }
}

// ---------------------------------------------------------------- search

std::optional<TMenuNfeAdmRecusa> TMenuNfeAdmLista::Validar(TMenuNfeAdmPesquisa& pPesquisa) const
{
    if (pPesquisa.SelecioneLoja && Trim(pPesquisa.Loja).empty())
        pPesquisa.Loja = shell::vCfg_LOJA;
    if (!pPesquisa.SF && pPesquisa.DataIntervaloTipo == kIntervaloEntre &&
        !core::Data_IntervaloValido(false, pPesquisa.Data1, pPesquisa.Data2))
        return TMenuNfeAdmRecusa{kNfeAdmDataInvertida, TMenuNfeAdmFoco::Data1};
    const std::string ini = Trim(pPesquisa.NotaIni), fim = Trim(pPesquisa.NotaFim);
    if (ini.empty() != fim.empty())
        return TMenuNfeAdmRecusa{kNfeAdmNotaIncompleta,
                                 ini.empty() ? TMenuNfeAdmFoco::EdtNotaIni : TMenuNfeAdmFoco::EdtNotaFim};
    if (!ini.empty()) {
        long long a = 0, b = 0;
        // A number edit holds digits only; anything else cannot be compared nor searched for.
        if (!NumeroDaNota(ini, a))
            return TMenuNfeAdmRecusa{kNfeAdmNotaIncompleta, TMenuNfeAdmFoco::EdtNotaIni};
        if (!NumeroDaNota(fim, b))
            return TMenuNfeAdmRecusa{kNfeAdmNotaIncompleta, TMenuNfeAdmFoco::EdtNotaFim};
        if (a > b)
            return TMenuNfeAdmRecusa{kNfeAdmNotaInvertida, TMenuNfeAdmFoco::EdtNotaIni};
    }
    return std::nullopt;
}

std::string TMenuNfeAdmLista::Condicoes(const TMenuNfeAdmPesquisa& pPesquisa, const std::string& pLoja,
                                        const std::string& pData, bool pNumero, bool pDataHora,
                                        core::TSqlParametros& pPar) const
{
    std::string s;
    if (pPesquisa.SelecioneLoja) {
        s += "         and (" + pLoja + " = :LOJA)\r\n";
        pPar.emplace_back("LOJA", TValor(pPesquisa.Loja));
    }
    if (!pPesquisa.SF) {
        const TDateTime d1 = std::floor(pPesquisa.Data1), d2 = std::floor(pPesquisa.Data2);
        // A day of a moment column runs to its last second.
        const TDateTime fimDoDia = pDataHora ? EncodeTime(23, 59, 59) : 0;
        pPar.emplace_back("DATA1", TValor::Data(d1));
        if (pPesquisa.DataIntervaloTipo == kIntervaloEntre) {
            s += "         and (" + pData + " between :DATA1 and :DATA2)\r\n";
            pPar.emplace_back("DATA2", TValor::Data(d2 + fimDoDia));
        } else if (pPesquisa.DataIntervaloTipo == kIntervaloIgualA && pDataHora) {
            s += "         and (" + pData + " between :DATA1 and :DATA2)\r\n";
            pPar.emplace_back("DATA2", TValor::Data(d1 + fimDoDia));
        } else if (pPesquisa.DataIntervaloTipo == kIntervaloIgualA) {
            s += "         and (" + pData + " = :DATA1)\r\n";
        } else {
            s += "         and (" + pData + " >= :DATA1)\r\n";
        }
    }
    if (pNumero && !Trim(pPesquisa.NotaIni).empty()) {
        s += "         and (Cast(n.Numero as integer) between :NOTAINI and :NOTAFIM)\r\n";
        pPar.emplace_back("NOTAINI", TValor((long long)std::atoll(Trim(pPesquisa.NotaIni).c_str())));
        pPar.emplace_back("NOTAFIM", TValor((long long)std::atoll(Trim(pPesquisa.NotaFim).c_str())));
    }
    return s;
}

std::string TMenuNfeAdmLista::SqlDocumentos(const TMenuNfeAdmPesquisa& pPesquisa, core::TSqlParametros& pPar) const
{
    const std::string modelos = pPesquisa.Tela == docSAT ? "'59'" : "'55', '65'";
    // TblPartic's key is the participant's own table and its code: each kind is read through its table's key,
    // outer joined, so that a document without a registered participant is still listed (with an empty one) and
    // the lookup keeps to the index. The counts are read per document through their keys for the same reason.
    return "with TblNota01 as (\r\n"
           "  select p.Pedido, p.Tipo, p.Loja, coalesce(n.Modelo, p.PedidoImp) as Modelo, p.Fone as Serie,\r\n"
           "         coalesce(n.Chave, p.Nfe_Chave) as Nfe_Chave, n.Numero, n.Data, n.Hora,\r\n"
           "         iif(n.Xml is null, 'N', 'S') as Xml_Exist, iif(n.XmlDest is null, 'N', 'S') as XmlDest_Exist,\r\n"
           "         coalesce(n.XmlDest, n.Xml) as XmlNF, n.XmlStatus,\r\n"
           "         case when p.Tipo in ('1', 'H', 'Z', '5', 'Y', '7', 'K') then '1'\r\n"
           "              when p.Tipo in ('2', 'P', '6', 'Q', 'n') then '2'\r\n"
           "              when p.Tipo in ('3', 'R', '4', 'S') then '3' end as TipoPartic,\r\n"
           "         iif(p.Tipo in ('3', 'R', '4', 'S'), p.Condicao, p.CodForn) as CodPartic,\r\n"
           "         n.vr_venda as lkVlLiquido, p.Operador, iif(n.Motivo is null, 'N', 'S') as Cancelado\r\n"
           "  from PEDI01 p\r\n"
           "  join NOTA01 n on (n.Pedido = p.Pedido)\r\n"
           "  where (p.Tipo in (" + std::string(kTiposDocumentos) + "))\r\n"
           "         and (p.PedidoImp in (" + modelos + "))\r\n" +
           Condicoes(pPesquisa, "p.loja", "n.Data", true, false, pPar) +
           ")\r\n"
           "select t.Pedido, t.Tipo, t.Loja, t.Modelo, t.Serie, t.Nfe_Chave, t.Numero, t.Data, t.Hora, t.Xml_Exist,\r\n"
           "       t.XmlDest_Exist, t.XmlNF, t.XmlStatus, t.TipoPartic || '.' || t.CodPartic as CodPart, t.lkVlLiquido,\r\n"
           "       t.Operador, t.Cancelado,\r\n"
           "       coalesce(c.Nome, f.Nome, lp.Razao_Social) as lkPartic_Nome,\r\n"
           "       coalesce(coalesce(c.Cgc, c.Cpf), f.Cgc, lp.Cnpj) as lkPartic_CnpjCpf,\r\n"
           "       coalesce(c.Inscr, f.Inscr, lp.Inscr) as lkPartic_IE,\r\n"
           "       coalesce(c.Obs8Vuzel, f.Email, lp.Email) as lkPartic_Email,\r\n"
           "       coalesce(c.Tele, f.Tele) as lkPartic_Tele,\r\n"
           "       l.Email as lkLoja01_Email, lc.Email as lkLoja01Contador_Email,\r\n"
           "       (select count(*) from Nota01_Hist h where h.Pedido = t.Pedido and h.Tipo = 'CC') as QtCartaDeCorrecao,\r\n"
           "       (select count(*) from Nota01_Status s\r\n"
           "        where s.Pedido = t.Pedido and s.Numero = t.Numero and s.Modelo = t.Modelo) as QtNota01Status\r\n"
           "from TblNota01 t\r\n"
           "join LOJA01 l on (l.CodLoja = t.Loja)\r\n"
           "left join CLIE01 c on (t.TipoPartic = '1' and c.CodClie = t.CodPartic)\r\n"
           "left join FORN01 f on (t.TipoPartic = '2' and f.CodForn = t.CodPartic)\r\n"
           "left join LOJA01 lp on (t.TipoPartic = '3' and lp.CodLoja = t.CodPartic)\r\n"
           "left join Loja01_Contador lc on (lc.Contador_Id = l.Contador_Id)\r\n"
           "order by t.Numero, t.Data, t.Pedido";
}

std::string TMenuNfeAdmLista::SqlCartasDeCorrecao(const TMenuNfeAdmPesquisa& pPesquisa, core::TSqlParametros& pPar) const
{
    return "select p.Nfe_Chave, h.Id, h.Pedido, h.NSeq, h.Tipo, h.Loja, h.Data, h.Numero, h.Justificativa, h.Xml,\r\n"
           "       iif(n.Motivo is null, 'N', 'S') as Cancelado\r\n"
           "from PEDI01 p\r\n"
           "join NOTA01 n on (n.Pedido = p.Pedido)\r\n"
           "join Nota01_Hist h on (h.Pedido = p.Pedido)\r\n"
           // The order's other events (its cancellation) are no correction letters.
           "where (h.Tipo = 'CC')\r\n"
           "         and (p.Tipo in (" + std::string(kTiposCartas) + "))\r\n"
           "         and (p.PedidoImp in ('55', '65'))\r\n"
           "         and (n.Xml is not null)\r\n" +
           Condicoes(pPesquisa, "p.loja", "n.Data", true, false, pPar) +
           "order by n.Numero, n.Data, p.Pedido, h.NSeq";
}

std::string TMenuNfeAdmLista::SqlInutilizacoes(const TMenuNfeAdmPesquisa& pPesquisa, core::TSqlParametros& pPar) const
{
    return "select h.Id, h.Loja, h.Data, h.NumeroIni, h.NumeroFim, h.Tipo, h.Modelo, h.Serie, h.Justificativa, h.Xml,\r\n"
           "       h.XmlDest, h.XmlStatus\r\n"
           "from Nota01_Hist h\r\n"
           // A cancellation event keeps its document's model too: only voided ranges are listed here.
           "where (h.Tipo = 'IN')\r\n"
           "         and (h.Modelo in ('55', '65'))\r\n"
           "         and (h.Xml is not null)\r\n" +
           Condicoes(pPesquisa, "h.Loja", "h.Data", false, true, pPar) +
           "order by h.Id, h.Data";
}

bool TMenuNfeAdmLista::Carregar(const TMenuNfeAdmPesquisa& pPesquisa,
                                const std::function<void(const std::string&)>& pAguarde,
                                std::optional<TMenuNfeAdmRecusa>& pRecusa)
{
    const auto aguarde = [&](const std::string& t) {
        if (pAguarde)
            pAguarde(t);
    };
    pRecusa.reset();
    m_tela = pPesquisa.Tela;
    Resetar();
    core::Vt_Abrir(CdsNota01Hist_CC, true);
    core::Vt_Abrir(CdsNota01Hist_IN, true);

    vFiltroLoja = pPesquisa.SelecioneLoja ? pPesquisa.Loja : "";
    vFiltroSF = pPesquisa.SF;
    vFiltroDataIntervaloTipo = pPesquisa.DataIntervaloTipo;
    vFiltroDataIni = pPesquisa.Data1;
    vFiltroDataFim = pPesquisa.Data2;
    vFiltroNotaIni = pPesquisa.NotaIni;
    vFiltroNotaFim = pPesquisa.NotaFim;

    if (!pPesquisa.SF && pPesquisa.DataIntervaloTipo != kIntervaloEntre &&
        pPesquisa.DataIntervaloTipo != kIntervaloIgualA && pPesquisa.DataIntervaloTipo != kIntervaloApartirDe) {
        pRecusa = TMenuNfeAdmRecusa{kNfeAdmFuncaoNaoProgramada, TMenuNfeAdmFoco::Intervalo, true};
        return false;
    }

    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(m_conexao, q);
    bool ok = true;
    const auto copiar = [&](const std::string& aviso, auto sql, TVirtualTable& tabela) {
        aguarde(aviso);
        core::TSqlParametros par;
        const std::string texto = (this->*sql)(pPesquisa, par);
        if (!core::Sql_Abrir(*q, texto, par, true)) {
            ok = false;
            return;
        }
        aguarde(aviso + kAtualizando);
        tabela.DisableControls();
        try {
            core::Vt_Carregar(*q, tabela, false);
        } catch (...) {
            tabela.EnableControls();
            q->Close();
            throw;
        }
        tabela.EnableControls();
        q->Close();
    };
    copiar("Consultando a(s) nota(s)", &TMenuNfeAdmLista::SqlDocumentos, CdsNota01);
    if (pPesquisa.Tela == docNFeNFCe && ok && !CdsNota01.IsEmpty())
        copiar("Consultando CC", &TMenuNfeAdmLista::SqlCartasDeCorrecao, CdsNota01Hist_CC);
    if (pPesquisa.Tela == docNFeNFCe)
        copiar("Consultando Initilizações", &TMenuNfeAdmLista::SqlInutilizacoes, CdsNota01Hist_IN);
    CdsNota01.First();
    if (BarraDeStatus())
        FiltroAplicar(TMenuNfeAdmFiltro{});
    return ok;
}

// ---------------------------------------------------------------- in-memory filter

std::string TMenuNfeAdmLista::FiltroNomeTexto(const std::string& pNome)
{
    std::string s = "*";
    for (char c : pNome) {
        if (c == '*' || c == '%' || c == '_' || c == '\\')
            s += '\\';
        s += c;
    }
    return core::Sql_Texto(s + "*");
}

std::optional<TMenuNfeAdmRecusa> TMenuNfeAdmLista::FiltroMontar(const TMenuNfeAdmFiltro& pFiltro,
                                                                 std::string& pExpressao) const
{
    std::string s;
    if (m_tela == docNFeNFCe) {
        const bool c = pFiltro.Contingencia, x = pFiltro.Cancelada, a = pFiltro.Ativa;
        if (!c && !x && !a)
            return TMenuNfeAdmRecusa{kNfeAdmSemStatus, TMenuNfeAdmFoco::cbFiltroNFe_Ativa};
        if (a && !pFiltro.ComCC && !pFiltro.SemCC)
            return TMenuNfeAdmRecusa{kNfeAdmAtivaSemCC, TMenuNfeAdmFoco::cbFiltroNFe_AtivaComCC};
        std::string cc;
        if (pFiltro.ComCC && !pFiltro.SemCC)
            cc = " and(QtCartaDeCorrecao>0)";
        else if (!pFiltro.ComCC && pFiltro.SemCC)
            cc = " and(QtCartaDeCorrecao=0)";
        std::string st;
        if (c && !x && !a)
            st = "(XmlDest_Exist='N')";
        else if (c && !x && a)
            st = "(XmlDest_Exist='N') or ( (Cancelado='N' " + cc + ") )";
        else if (c && x && !a)
            st = "(XmlDest_Exist='N') or (Cancelado='S')";
        else if (!c && x && !a)
            st = "(XmlDest_Exist='S') and ( (Cancelado='S') )";
        else if (!c && x && a)
            st = "(XmlDest_Exist='S') " + cc;
        else if (!c && !x && a)
            st = "(XmlDest_Exist='S') and ( (Cancelado='N' " + cc + ") )";
        else
            st = "(XmlDest_Exist='N') or (XmlDest_Exist='S') or ( ((Cancelado='S') or (Cancelado='N')) " + cc + ")";
        s = "(" + st + ")";
    }
    if (!pFiltro.Nome.empty())
        s += std::string(s.empty() ? "" : " and ") + "(lkPartic_Nome like " + FiltroNomeTexto(pFiltro.Nome) +
             " escape '\\')";
    if (pFiltro.ValorFim > Currency())
        s += std::string(s.empty() ? "" : " and ") + "(lkVlLiquido>=" + core::Sql_Numero(pFiltro.ValorIni) +
             " and lkVlLiquido<=" + core::Sql_Numero(pFiltro.ValorFim) + ")";
    pExpressao = s;
    return std::nullopt;
}

std::optional<TMenuNfeAdmRecusa> TMenuNfeAdmLista::FiltroAplicar(const TMenuNfeAdmFiltro& pFiltro)
{
    std::string expressao;
    if (auto recusa = FiltroMontar(pFiltro, expressao))
        return recusa;
    if (expressao != CdsNota01.Filter()) {
        CdsNota01.DisableControls();
        core::Vt_Filtrar(CdsNota01, expressao);
        CdsNota01.First();
        CdsNota01.EnableControls();
    }
    return std::nullopt;
}

TMenuNfeAdmValorConferencia TMenuNfeAdmLista::ValorConferir(TMenuNfeAdmValorOrigem pOrigem, bool pInicioComFoco,
                                                            Currency& pValorIni, Currency& pValorFim)
{
    TMenuNfeAdmValorConferencia r;
    if (pValorIni < Currency())
        pValorIni = -pValorIni;
    if (pValorFim < Currency())
        pValorFim = -pValorFim;
    const bool doInicio = pOrigem == TMenuNfeAdmValorOrigem::Inicio;
    if (pValorIni != Currency() && pValorFim == Currency())
        r.FocoNoFim = doInicio;
    else if (pValorIni == Currency() && pValorFim == Currency())
        r.FocoNoFim = pInicioComFoco;
    else if (pValorIni > pValorFim) {
        if (!doInicio)
            r.Mensagem = kNfeAdmValorInvertido;
    } else {
        r.Filtrar = true;
        r.FocoNoFim = doInicio;
    }
    return r;
}

void TMenuNfeAdmLista::Data1Exit(TDateTime pData1, TDateTime& pData2)
{
    if (pData1 > pData2)
        pData2 = pData1;
}

} // namespace nfeadm
